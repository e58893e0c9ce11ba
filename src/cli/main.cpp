#include <QCoreApplication>

#include <iterator>
#include <memory>
#include <optional>

#include "cliio.h"
#include "commands.h"
#include "language.h"
#include "safefile.h"
#include "settings.h"
#include "tolvarinversion.h"

namespace {

const CliCommand Commands[] = {
    {"new", QT_TRANSLATE_NOOP("Cli", "eine neue Konfigurationsdatei anlegen"), UsageNew, OptionsNew, RunNew},
    {"show", QT_TRANSLATE_NOOP("Cli", "alle Parameter einer Datei auflisten"), UsageShow, OptionsShow, RunShow},
    {"get", QT_TRANSLATE_NOOP("Cli", "einen Parameter lesen"), UsageGet, OptionsGet, RunGet},
    {"set", QT_TRANSLATE_NOOP("Cli", "Parameter ändern und die Datei speichern"), UsageSet, OptionsSet, RunSet},
    {"diff", QT_TRANSLATE_NOOP("Cli", "zwei Dateien vergleichen"), UsageDiff, OptionsDiff, RunDiff},
    {"export", QT_TRANSLATE_NOOP("Cli", "eine Datei als lesbaren Text ausgeben"), UsageExport, OptionsExport, RunExport},
    {"import", QT_TRANSLATE_NOOP("Cli", "einen Text auf eine Datei anwenden und speichern"), UsageImport, OptionsImport, RunImport},
    {"report", QT_TRANSLATE_NOOP("Cli", "den Ausdruck einer Datei als PDF schreiben"), UsageReport, OptionsReport, RunReport},
    {"read", QT_TRANSLATE_NOOP("Cli", "die Konfiguration aus dem Gerät lesen"), UsageRead, OptionsRead, RunRead},
    {"write", QT_TRANSLATE_NOOP("Cli", "eine Konfiguration in das Gerät schreiben"), UsageWrite, OptionsWrite, RunWrite},
    {"verify", QT_TRANSLATE_NOOP("Cli", "die Konfiguration im Gerät mit einer Datei vergleichen"), UsageVerify, OptionsVerify, RunVerify},
    {"series", QT_TRANSLATE_NOOP("Cli", "viele Geräte nacheinander nach einer Tabelle programmieren"), UsageSeries, OptionsSeries, RunSeriesCommand},
    {"ports", QT_TRANSLATE_NOOP("Cli", "die seriellen Schnittstellen auflisten"), UsagePorts, OptionsPorts, RunPorts},
    {"history", QT_TRANSLATE_NOOP("Cli", "den Verlauf der Schreibvorgänge auflisten"), UsageHistory, OptionsHistory, RunHistory},
};

// To stdout when asked for, to stderr after a usage error.
void PrintOverview(void (*print)(const QString&))
{
    print(QCoreApplication::translate("Cli", "Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)"));
    print(QString());
    print(QCoreApplication::translate("Cli", "Befehle:"));
    for (const CliCommand& c : Commands)
        print(QStringLiteral("  %1  %2").arg(QString::fromLatin1(c.name), -8).arg(CliText(c.summary)));
    print(QString());
    print(QCoreApplication::translate("Cli", "Optionen:"));
    print(QCoreApplication::translate("Cli", "  -h, --help     diese Übersicht ausgeben"));
    print(QCoreApplication::translate("Cli", "  -v, --version  die Version ausgeben"));
}

}  // namespace

int main(int argc, char** argv)
{
    // Only commands that lay out text load Qt Gui (through the report module).
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && CommandNeedsGui(argv[1]))
        app.reset(CreateReportApplication(argc, argv));
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin-cli"));
    InstallLanguage(ChosenLanguage(), false);
    // Names as the file system spells them, even where they are not UTF-8;
    // the application has taken its own options out of argv by now.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(PathFromNative(QByteArray(argv[i])));
    if (args.isEmpty() || args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        if (args.isEmpty()) {
            PrintOverview(Err);
            return EXIT_USAGE;
        }
        PrintOverview(Out);
        return FinishOutput(EXIT_OK);
    }
    if (args.first() == QStringLiteral("--version") || args.first() == QStringLiteral("-v")) {
        Out(QStringLiteral("tolvarin-cli %1").arg(QLatin1String(TOLVARIN_VERSION)));
        return FinishOutput(EXIT_OK);
    }
    const QString name = args.takeFirst();
    for (const CliCommand& c : Commands) {
        if (name != QLatin1String(c.name))
            continue;
        QString error;
        const std::optional<CliArgs> parsed = ParseCliArgs(name, args, c.options, error);
        if (!parsed) {
            Err(error);
            Err(CliText(c.usage));
            return EXIT_USAGE;
        }
        if (parsed->IsSet("--help")) {
            Out(CliText(c.usage));
            Out(QString());
            Out(CliOptionsHelp(c.options));
            return FinishOutput(EXIT_OK);
        }
        SetQuiet(parsed->IsSet("--quiet"));
        ApplyInstallationDefaultPin();
        return FinishOutput(c.run(*parsed));
    }
    Err(QCoreApplication::translate("Cli", "tolvarin-cli: unbekannter Befehl \"%1\"").arg(name));
    PrintOverview(Err);
    return EXIT_USAGE;
}
