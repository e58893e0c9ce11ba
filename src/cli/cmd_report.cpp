// The printed report of a configuration, as a PDF. The work is done by a module
// loaded only for this command (see reportmodule.h).
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "cliio.h"
#include "commands.h"
#include "reportmodule.h"

const char* const UsageReport =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli report DATEI --pdf AUSGABE.pdf [--margins L,R,O,U] [--paper A4|Letter] [--force]\n"
    "Schreibt den Ausdruck der Konfiguration (Adresse, Beschreibung, Wert) als PDF.\n"
    "--margins: Seitenränder links, rechts, oben, unten in mm (Vorgabe: die Einstellungen).\n"
    "--paper: Papierformat, Vorgabe A4. Eine vorhandene AUSGABE wird nur mit --force ersetzt,\n"
    "und nur bei Erfolg.");

const CliOptions OptionsReport = {
    {"--pdf", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "AUSGABE.pdf"), QT_TRANSLATE_NOOP("Cli", "die PDF-Datei, die geschrieben wird")},
    {"--margins", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "L,R,O,U"), QT_TRANSLATE_NOOP("Cli", "Seitenränder in mm")},
    {"--paper", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "PAPIER"), QT_TRANSLATE_NOOP("Cli", "A4 (Vorgabe) oder Letter")},
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "eine vorhandene AUSGABE ersetzen")},
};

// The null test comes first because strcmp must not be given a null pointer.
bool CommandNeedsGui(const char* name) { return name && std::strcmp(name, "report") == 0; }

namespace {

// After LoadModule() either both functions are set and error is empty, or both are null and error
// holds the reason.
struct ReportModule {
    ReportCreateApplicationFn createApplication = nullptr;
    ReportRunFn run = nullptr;
    std::string error;
};

// One instance for the whole process, created on first use. CreateReportApplication fills it and
// RunReport reads it later.
ReportModule& LoadedModule()
{
    static ReportModule module;
    return module;
}

// Folder without the trailing slash: "/opt/x/tolvarin-cli" gives "/opt/x". Empty when the link
// cannot be read.
std::string ExecutableFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    // readlink writes no terminating zero, so the string is built from the returned length.
    std::string folder(path, static_cast<size_t>(n));
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

// Beside the program in a build tree, else where the package installs it.
void LoadModule()
{
    ReportModule& module = LoadedModule();
    std::vector<std::string> candidates;
    if (const std::string folder = ExecutableFolder(); !folder.empty())
        candidates.push_back(folder + "/" REPORT_MODULE_FILE);
    candidates.push_back(TOLVARIN_MODULE_DIR "/" REPORT_MODULE_FILE);
    for (const std::string& path : candidates) {
        // A candidate that does not exist passes the turn to the next. The first one that exists
        // decides: if it fails to load, the installed module is not tried instead.
        if (access(path.c_str(), F_OK) != 0)
            continue;
        // Never closed: the application it creates lives until the end.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves the module's functions at load time, so a missing library shows up
        // here and not in the middle of a report. The text of dlerror() is copied at once, since a
        // later dl call may replace it.
        if (!handle) {
            module.error = dlerror();
            return;
        }
        module.createApplication =
            reinterpret_cast<ReportCreateApplicationFn>(dlsym(handle, ReportCreateApplicationSymbol));
        module.run = reinterpret_cast<ReportRunFn>(dlsym(handle, ReportRunSymbol));
        // A module with one of its two functions is dropped whole. The reset clears error as well,
        // so the message has to be set after it.
        if (!module.createApplication || !module.run) {
            module = {};
            module.error = path + ": unvollständiges Modul";
        }
        return;
    }
    // Reached when no candidate exists; the message names the last one, the installed path.
    module.error = candidates.back() + " fehlt";
}

}  // namespace

// Has to run before RunReport, because the module is loaded here. A null result leaves the reason
// in the module's error for RunReport to print. argc goes on by address because a Qt application
// object keeps referring to the caller's variable.
QCoreApplication* CreateReportApplication(int& argc, char** argv)
{
    LoadModule();
    const ReportModule& module = LoadedModule();
    return module.createApplication ? module.createApplication(&argc, argv) : nullptr;
}

int RunReport(const CliArgs& args)
{
    const ReportModule& module = LoadedModule();
    // run is null after a failed load, and equally if CreateReportApplication was not called
    // before.
    if (!module.run) {
        Err(QCoreApplication::translate("Cli", "tolvarin-cli: Der PDF-Ausdruck ist nicht installiert (%1).")
                .arg(QString::fromStdString(module.error)));
        return EXIT_FAILED;
    }
    return module.run(&args, UsageReport);
}
