// The report module linked into the program (reportpdf.cpp is part of it).
#include "reportmodule.h"

extern "C" {
QCoreApplication* TolvarinReportCreateApplication(int* argc, char** argv);
int TolvarinReportRun(const CliArgs* args, const char* usage);
}

const ReportModule& FindReportModule()
{
    static const ReportModule module{TolvarinReportCreateApplication, TolvarinReportRun, {}};
    return module;
}
