#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cliargs.h"

class CConfigImage;
class CJsonObject;
class QCoreApplication;
struct ImageDifferences;

// One subcommand of tolvarin-cli: main parses its arguments against its
// options (and handles --help and --quiet) before it runs.
struct CliCommand {
    const char* name;
    const char* summary;  // one line for the overview
    const char* usage;    // full help text; the options' lines follow from the table
    const CliOptions& options;
    int (*run)(const CliArgs& args);
};

int RunNew(const CliArgs& args);
int RunShow(const CliArgs& args);
int RunGet(const CliArgs& args);
int RunSet(const CliArgs& args);
int RunDiff(const CliArgs& args);
int RunReport(const CliArgs& args);
int RunRead(const CliArgs& args);
int RunWrite(const CliArgs& args);
int RunVerify(const CliArgs& args);
int RunPorts(const CliArgs& args);
int RunExport(const CliArgs& args);
int RunImport(const CliArgs& args);
int RunSeriesCommand(const CliArgs& args);
int RunHistory(const CliArgs& args);

extern const char* const UsageNew;
extern const char* const UsageShow;
extern const char* const UsageGet;
extern const char* const UsageSet;
extern const char* const UsageDiff;
extern const char* const UsageReport;
extern const char* const UsageRead;
extern const char* const UsageWrite;
extern const char* const UsageVerify;
extern const char* const UsagePorts;
extern const char* const UsageExport;
extern const char* const UsageImport;
extern const char* const UsageSeries;
extern const char* const UsageHistory;

extern const CliOptions OptionsNew;
extern const CliOptions OptionsShow;
extern const CliOptions OptionsGet;
extern const CliOptions OptionsSet;
extern const CliOptions OptionsDiff;
extern const CliOptions OptionsReport;
extern const CliOptions OptionsRead;
extern const CliOptions OptionsWrite;
extern const CliOptions OptionsVerify;
extern const CliOptions OptionsPorts;
extern const CliOptions OptionsExport;
extern const CliOptions OptionsImport;
extern const CliOptions OptionsSeries;
extern const CliOptions OptionsHistory;

// --format: text or one of formats; false after a usage error went out (status set).
bool FormatOption(const CliArgs& args, const char* command, const QStringList& formats, QString& format,
                  const char* usage, int& status);

// tolvarin-cli series --check and --capture (cmd_record.cpp); RunSeriesCommand hands them over.
int RunSeriesCheckCommand(const CConfigImage& base, const struct SeriesTable& table, const std::vector<std::int32_t>& keep,
                          const CliArgs& args);
int RunSeriesCaptureCommand(const CliArgs& args);

// The names of a comparison's two sides in JSON, such as "file" and "unit".
struct DifferenceSides {
    const char* before;
    const char* after;
};
// Adds "equal", "parameters" and "bytes" as diff and verify write them in JSON.
void AddDifferencesJson(CJsonObject& json, const ImageDifferences& differences, std::optional<DifferenceSides> sides = std::nullopt);

// The date (parameter 42) and time (43) a write stamped into an image, in
// ISO 8601 ("2026-12-16", "00:16"); empty when the field holds no valid one.
QString IsoStamp(const CConfigImage& image, std::int32_t id);

// Commands that lay out text need a QGuiApplication (fonts); the rest run on QtCore alone.
bool CommandNeedsGui(const char* name);
// Loads the report module and lets it create the application; null when the
// module is missing (RunReport then says so).
QCoreApplication* CreateReportApplication(int& argc, char** argv);
