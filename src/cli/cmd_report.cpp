// The printed report of a configuration, as a PDF. The work is done by a module
// loaded only for this command, or linked in where there is none (see
// reportmodule.h).
#include <cstring>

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

QCoreApplication* CreateReportApplication(int& argc, char** argv)
{
    const ReportModule& module = FindReportModule();
    return module.createApplication ? module.createApplication(&argc, argv) : nullptr;
}

int RunReport(const CliArgs& args)
{
    const ReportModule& module = FindReportModule();
    if (!module.run) {
        Err(QCoreApplication::translate("Cli", "tolvarin-cli: Der PDF-Ausdruck ist nicht installiert (%1).")
                .arg(QString::fromStdString(module.error)));
        return EXIT_FAILED;
    }
    return module.run(&args, UsageReport);
}
