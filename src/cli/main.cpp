/*
 * Turns the command line into one run of an entry in a command table: the first argument that
 * names a command picks the entry, its options parse the remaining arguments, and its function's
 * result goes through FinishOutput to become the exit code. The application object has to exist
 * before the arguments are collected, because constructing it changes argv. Usage errors go to
 * stderr and return EXIT_USAGE, while help and version that were asked for go to stdout.
 */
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

// The order of the rows is the order in the printed overview. The summaries are only marked for
// translation here and translated when printed, since the table is already searched before a
// language is installed.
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

QString OverviewSynopsis()
{
    return QCoreApplication::translate("Cli", "Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)");
}

// The match is exact and case-sensitive, and null means no such command. The pointer refers to the
// static table and stays valid throughout the run.
const CliCommand* FindCommand(const QString& name)
{
    for (const CliCommand& c : Commands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// To stdout when asked for, to stderr after a usage error.
void PrintOverview(void (*print)(const QString&))
{
    print(OverviewSynopsis());
    print(QString());
    print(QCoreApplication::translate("Cli", "Befehle:"));
    // The width of -8 pads names on the right, so "get" is followed by five extra spaces and the
    // summaries line up. A name longer than eight characters would push its summary out of the
    // column.
    for (const CliCommand& c : Commands)
        print(QStringLiteral("  %1  %2").arg(QString::fromLatin1(c.name), -8).arg(CliText(c.summary)));
    print(QString());
    print(QCoreApplication::translate("Cli", "Optionen:"));
    print(QCoreApplication::translate("Cli", "  -h, --help     diese Übersicht ausgeben"));
    print(QCoreApplication::translate("Cli", "  -v, --version  die Version ausgeben"));
    print(QCoreApplication::translate("Cli", "  help BEFEHL    die Hilfe eines Befehls ausgeben"));
    print(QString());
    print(QCoreApplication::translate("Cli", "-q, --quiet, --format und die anderen Optionen eines Befehls dürfen auch vor ihm stehen."));
}

}  // namespace

int main(int argc, char** argv)
{
    // Only commands that lay out text load Qt Gui (through the report module).
    std::unique_ptr<QCoreApplication> app;
    // The command decides which application class is created, so it is looked up in the raw argv
    // first. For "-q report x" the scan stops at index 2.
    int named = 1;
    while (named < argc && !FindCommand(QString::fromLocal8Bit(argv[named])))
        ++named;
    if (named < argc && CommandNeedsGui(argv[named]))
        app.reset(CreateReportApplication(argc, argv));
    // Also the fallback when CreateReportApplication returned null.
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin-cli"));
    // Comes before the first output, so that the overview and usage errors appear in the chosen
    // language too.
    InstallLanguage(ChosenLanguage(), false);
    // Names as the file system spells them, even where they are not UTF-8;
    // the application has taken its own options out of argv by now.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(PathFromNative(QByteArray(argv[i])));
    if (args.isEmpty()) {
        PrintOverview(Err);
        return EXIT_USAGE;
    }
    // Looks at the first argument only; "show --help" goes on to the command's own parsing.
    if (args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        PrintOverview(Out);
        return FinishOutput(EXIT_OK);
    }
    if (args.first() == QStringLiteral("--version") || args.first() == QStringLiteral("-v")) {
        Out(QStringLiteral("tolvarin-cli %1").arg(QLatin1String(TOLVARIN_VERSION)));
        return FinishOutput(EXIT_OK);
    }
    // "help CMD" is "CMD --help"; "help" alone the overview.
    if (args.first() == QStringLiteral("help")) {
        if (args.size() == 1) {
            PrintOverview(Out);
            return FinishOutput(EXIT_OK);
        }
        // Words after the command's name are dropped. An unknown name, as in "help foo", is
        // refused by the search below as an unknown command.
        args = QStringList{args.at(1), QStringLiteral("--help")};
    }
    // Options may come before the command too (tolvarin-cli -q --format json show ...):
    // the command reads them as its own, so that one table says what each takes.
    qsizetype at = 0;
    while (at < args.size() && !FindCommand(args.at(at)))
        ++at;
    // Only the first word must look like an option, because later ones may be option values:
    // "--format json show" passes with at = 2, while "foo show" is refused for "foo".
    if (at == args.size() || (at > 0 && !args.at(0).startsWith(QLatin1Char('-')))) {
        const QString& first = args.first();
        // A lone "-" is reported as a command, not as an option. For "--abc=1" the message names
        // just "--abc".
        if (first.startsWith(QLatin1Char('-')) && first.size() > 1)
            Err(QCoreApplication::translate("Cli", "tolvarin-cli: unbekannte Option %1").arg(first.section(QLatin1Char('='), 0, 0)));
        else
            Err(QCoreApplication::translate("Cli", "tolvarin-cli: unbekannter Befehl \"%1\"").arg(first));
        Err(OverviewSynopsis());
        return EXIT_USAGE;
    }
    // Looked up before takeAt removes the name, after which the index would point at the next word
    // or past the end.
    const CliCommand& command = *FindCommand(args.at(at));
    // Options before and after the command end up in one list: "-q show a" leaves "-q a" for the
    // parser.
    const QString name = args.takeAt(at);
    QString error;
    const std::optional<CliArgs> parsed = ParseCliArgs(name, args, command.options, error);
    if (!parsed) {
        Err(error);
        Err(UsageSynopsis(command.usage));
        return EXIT_USAGE;
    }
    // Reached only when parsing succeeded, so a mistake in the other arguments is reported instead
    // of the help.
    if (parsed->IsSet("--help")) {
        Out(CliText(command.usage));
        Out(QString());
        Out(CliOptionsHelp(command.options));
        return FinishOutput(EXIT_OK);
    }
    // The command receives nothing but its parsed arguments, so the quiet setting and the default
    // PIN have to be in place before it runs.
    SetQuiet(parsed->IsSet("--quiet"));
    ApplyInstallationDefaultPin();
    return FinishOutput(command.run(*parsed));
}
