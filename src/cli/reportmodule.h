#pragma once

// The interface between tolvarin-cli and its separately loaded PDF report
// module. Both sides are built from this tree with the same compiler and Qt.
// On Windows the module is linked into the program: a DLL of its own would
// need Qt's DLLs found beside it and gains nothing, as the program's start
// there loads them from its own folder either way.

#include <QCoreApplication>
#include <QStringList>

#include <string>

#include "cliargs.h"

#ifdef _WIN32
#define REPORT_MODULE_EXPORT
#else
#define REPORT_MODULE_FILE "tolvarin-cli-pdf.so"
#define REPORT_MODULE_EXPORT __attribute__((visibility("default")))
#endif

// The application the report needs (a QGuiApplication, headless unless
// QT_QPA_PLATFORM says otherwise); owned by the caller.
using ReportCreateApplicationFn = QCoreApplication* (*)(int* argc, char** argv);
inline constexpr const char* ReportCreateApplicationSymbol = "TolvarinReportCreateApplication";

// Runs `report` with its parsed arguments; usage is the command's help text
// for usage errors. Returns the exit code.
using ReportRunFn = int (*)(const CliArgs* args, const char* usage);
inline constexpr const char* ReportRunSymbol = "TolvarinReportRun";

// The entry points, found on the first call (reportload.cpp loads the module,
// reportlinked.cpp has it linked in); error says why they are missing.
struct ReportModule {
    ReportCreateApplicationFn createApplication = nullptr;
    ReportRunFn run = nullptr;
    std::string error;
};
const ReportModule& FindReportModule();
