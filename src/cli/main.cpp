#include <QCoreApplication>

#include <iterator>
#include <memory>

#include "cliio.h"
#include "commands.h"
#include "language.h"
#include "safefile.h"
#include "settings.h"

namespace {

const CliCommand Commands[] = {
    {"new", "eine neue Konfigurationsdatei anlegen", UsageNew, RunNew},
    {"show", "alle Parameter einer Datei auflisten", UsageShow, RunShow},
    {"get", "einen Parameter lesen", UsageGet, RunGet},
    {"set", "Parameter ändern und die Datei speichern", UsageSet, RunSet},
    {"diff", "zwei Dateien vergleichen", UsageDiff, RunDiff},
    {"export", "eine Datei als lesbaren Text ausgeben", UsageExport, RunExport},
    {"import", "einen Text auf eine Datei anwenden und speichern", UsageImport, RunImport},
    {"report", "den Ausdruck einer Datei als PDF schreiben", UsageReport, RunReport},
    {"read", "die Konfiguration aus dem Gerät lesen", UsageRead, RunRead},
    {"write", "eine Konfiguration in das Gerät schreiben", UsageWrite, RunWrite},
    {"verify", "die Konfiguration im Gerät mit einer Datei vergleichen", UsageVerify, RunVerify},
    {"ports", "die seriellen Schnittstellen auflisten", UsagePorts, RunPorts},
};

void PrintOverview()
{
    Out(QStringLiteral("Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)"));
    Out(QString());
    Out(QStringLiteral("Befehle:"));
    for (const CliCommand& c : Commands)
        Out(QStringLiteral("  %1  %2").arg(QString::fromLatin1(c.name), -8).arg(QString::fromUtf8(c.summary)));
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
        PrintOverview();
        return args.isEmpty() ? EXIT_USAGE : EXIT_OK;
    }
    const QString name = args.takeFirst();
    for (const CliCommand& c : Commands) {
        if (name != QLatin1String(c.name))
            continue;
        if (WantsHelp(args)) {
            Out(QString::fromUtf8(c.usage));
            return EXIT_OK;
        }
        ApplyInstallationDefaultPin();
        return c.run(args);
    }
    Err(QStringLiteral("tolvarin-cli: unbekannter Befehl \"%1\"").arg(name));
    PrintOverview();
    return EXIT_USAGE;
}
