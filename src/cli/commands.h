#pragma once

#include <QStringList>
#include <memory>

class CConfigImage;
class QCoreApplication;

// One subcommand of tolvarin-cli. args excludes the program and command name.
struct CliCommand {
    const char* name;
    const char* summary;  // one line for the overview
    const char* usage;    // full help text
    int (*run)(const QStringList& args);
};

int RunNew(const QStringList& args);
int RunShow(const QStringList& args);
int RunGet(const QStringList& args);
int RunSet(const QStringList& args);
int RunDiff(const QStringList& args);
int RunReport(const QStringList& args);
int RunRead(const QStringList& args);
int RunWrite(const QStringList& args);
int RunVerify(const QStringList& args);
int RunPorts(const QStringList& args);
int RunExport(const QStringList& args);
int RunImport(const QStringList& args);
int RunSeriesCommand(const QStringList& args);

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


// Commands that lay out text need a QGuiApplication (fonts); the rest run on QtCore alone.
bool CommandNeedsGui(const char* name);
// Loads the report module and lets it create the application; null when the
// module is missing (RunReport then says so).
QCoreApplication* CreateReportApplication(int& argc, char** argv);
