#pragma once

// The interface between tolvarin-cli and its separately loaded PDF report
// module. Both sides are built from this tree with the same compiler and Qt.

#include <QCoreApplication>
#include <QStringList>

#include "cliargs.h"

#define REPORT_MODULE_FILE "tolvarin-cli-pdf.so"
#define REPORT_MODULE_EXPORT __attribute__((visibility("default")))

// The application the report needs (a QGuiApplication, headless unless
// QT_QPA_PLATFORM says otherwise); owned by the caller.
using ReportCreateApplicationFn = QCoreApplication* (*)(int* argc, char** argv);
inline constexpr const char* ReportCreateApplicationSymbol = "TolvarinReportCreateApplication";

// Runs `report` with its parsed arguments; usage is the command's help text
// for usage errors. Returns the exit code.
using ReportRunFn = int (*)(const CliArgs* args, const char* usage);
inline constexpr const char* ReportRunSymbol = "TolvarinReportRun";
