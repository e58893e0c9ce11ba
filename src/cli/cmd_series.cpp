// Series programming: one base configuration, one table row per unit.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

#include "backupstore.h"
#include "cliio.h"
#include "commands.h"
#include "configfile.h"
#include "configtext.h"
#include "imagecheck.h"
#include "modeltranslation.h"
#include "seriesconsole.h"
#include "seriesrun.h"
#include "seriestable.h"
#include "transfercli.h"

const char* const UsageSeries =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli series BASIS.tvc TABELLE.csv [--port PORT|auto]… [--log PROTOKOLL.csv] [--resume]\n"
    "                          [--keep ID,ID…] [--no-verify] [--fast] [--next disconnect|enter]\n"
    "                          [--dry-run ORDNER [--force]]\n"
    "       tolvarin-cli series BASIS.tvc TABELLE.csv --check [--match ID,ID…] [--keep ID,ID…]\n"
    "                          [--format text|tsv|json] [--port PORT|auto] [--next disconnect|enter]\n"
    "       tolvarin-cli series --capture TABELLE.csv [--columns ID,ID…] [--force] [--port PORT|auto]\n"
    "                          [--next disconnect|enter]\n"
    "Programmiert Gerät für Gerät an einer Schnittstelle: BASIS.tvc mit den Werten einer Zeile der Tabelle.\n"
    "TABELLE.csv: UTF-8, Trennzeichen ; oder , (aus der Kopfzeile). Die Kopfzeile nennt je Spalte einen\n"
    "Parameter: ID (29), Beschreibung wie in der Textform (Stationsname) oder beides (29 Stationsname);\n"
    "eine erste Spalte \"Gerät\" benennt die Zeilen. Zellen enthalten Werte wie in der Textform; eine leere\n"
    "Zelle behält den Wert aus BASIS.tvc. Die ganze Tabelle wird vorher geprüft.\n"
    "Je Zeile: warten, bis sich ein Gerät meldet; lesen und sichern (wie write --backup, Ordner\n"
    "BACKUPFOLDER); schreiben mit Datum und Uhrzeit; nach dem Neustart prüfen; eine Zeile ins Protokoll;\n"
    "warten, bis das Gerät abgezogen ist (meldet sich weiter eines, wird es ab und zu gelesen: ist es ein\n"
    "anderes, ist es das nächste; Enter nimmt das angeschlossene Gerät als nächstes). Ein Gerät, das\n"
    "diese Serie schon beschrieben hat, wird erkannt und nicht noch einmal beschrieben.\n"
    "--port: wie bei write; mehrmals: an jeder Schnittstelle zugleich, jede nimmt die nächste freie Zeile;\n"
    "auto: jede Schnittstelle, an der sich ein Gerät meldet. --log: das Protokoll (Vorgabe: TABELLE.log.csv\n"
    "neben der Tabelle).\n"
    "--resume: Zeilen, die das Protokoll als ok führt, überspringen. --keep: diese Parameter behält jedes\n"
    "Gerät (aus dem gelesenen Gerät). --no-verify: nicht zurücklesen. --fast: schnelle Übertragung.\n"
    "--next enter: vor jedem weiteren Gerät auf Enter warten statt auf das Abziehen.\n"
    "--dry-run: keine Schnittstelle; je Zeile eine .tvc-Datei nach ORDNER (nach Gerät benannt), vorhandene\n"
    "Dateien nur mit --force ersetzen.\n"
    "--check: nur lesen, nie schreiben: je Gerät die Zeile mit seinem Stationsnamen suchen (--match: mit\n"
    "diesen Parametern) und vergleichen, was die Zeile schreiben würde (ohne Datum, Uhrzeit und --keep):\n"
    "\"stimmt überein\", \"weicht ab\" (mit den Unterschieden wie diff) oder \"keine Zeile passt\". Endet, wenn\n"
    "jede Zeile gefunden ist, oder mit Strg+C; dann der Bericht (--format). Exit-Status 0: jedes Gerät stimmt\n"
    "überein, 1: eines weicht ab, hat keine Zeile oder war nicht lesbar.\n"
    "--capture: jedes Gerät lesen und als Zeile in die neue Tabelle TABELLE.csv schreiben (nach jedem\n"
    "Gerät ganz): die Spalten von --columns oder jeder Parameter, der in einem Gerät von einer neuen\n"
    "Konfiguration abweicht (ohne PIN, Datum und Uhrzeit). Ein Gerät, das schon erfasst ist, wird erkannt.\n"
    "Eine vorhandene Tabelle nur mit --force ersetzen. Endet mit Strg+C. series NEU.tvc TABELLE.csv mit\n"
    "einer neuen Konfiguration schreibt die Geräte wieder.\n"
    "\"Zeile N\" im Lauf und im Protokoll zählt die Zeilen unter der Kopfzeile; Meldungen zur Tabelle\n"
    "nennen die Zeile der Datei. Strg+C, SIGTERM und SIGHUP beenden die Serie nach dem laufenden Schritt.\n"
    "Exit-Status 0: jede Zeile ok, 1: eine Zeile misslang oder die Serie wurde beendet,\n"
    "2: die Tabelle oder der Aufruf ist falsch.");

const CliOptions OptionsSeries = TransferCommandOptions({
    {"--log", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "PROTOKOLL"), QT_TRANSLATE_NOOP("Cli", "das Protokoll der Serie (Vorgabe: TABELLE.log.csv)")},
    {"--resume", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "Zeilen überspringen, die das Protokoll als ok führt")},
    {"--keep", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "ID,ID…"), QT_TRANSLATE_NOOP("Cli", "diese Parameter behält jedes Gerät")},
    {"--no-verify", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "nicht zurücklesen")},
    {"--next", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "WIE"), QT_TRANSLATE_NOOP("Cli", "disconnect (Vorgabe) oder enter")},
    {"--dry-run", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "ORDNER"), QT_TRANSLATE_NOOP("Cli", "keine Schnittstelle: je Zeile eine .tvc-Datei nach ORDNER")},
    {"--force", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "mit --dry-run oder --capture vorhandene Dateien ersetzen")},
    {"--check", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "nur lesen und mit der Tabelle vergleichen")},
    {"--match", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "ID,ID…"), QT_TRANSLATE_NOOP("Cli", "mit --check: die Zeile nach diesen Parametern suchen (Vorgabe 29)")},
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "mit --check: text (Vorgabe), tsv oder json")},
    {"--capture", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "TABELLE"), QT_TRANSLATE_NOOP("Cli", "die Geräte lesen und in diese neue Tabelle schreiben")},
    {"--columns", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "ID,ID…"), QT_TRANSLATE_NOOP("Cli", "mit --capture: diese Spalten")},
});

namespace {

// A table file whole, refusing a huge one before reading it; false after the reason went out.
bool ReadTable(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Err(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    // Reads at most one byte more than SERIES_MAX_BYTES. That byte is enough to tell a table of
    // exactly the limit from a longer one, and memory stays bounded whatever the file's size. The
    // length is not judged here; the bytes go to LoadSeriesTable as they are.
    bytes = file.read(static_cast<qint64>(SERIES_MAX_BYTES) + 1);
    // A short read can mean the end of the file or a failure; only error() tells the two apart.
    if (file.error() != QFileDevice::NoError) {
        Err(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// One file per row, named after its label; nothing is saved unless every name may be written.
int DryRun(const CConfigImage& base, const SeriesTable& table, const QString& folder, bool force)
{
    if (!QDir().mkpath(folder)) {
        Err(QCoreApplication::translate("Cli", "%1: Der Ordner kann nicht angelegt werden.").arg(folder));
        return EXIT_FAILED;
    }
    std::vector<QString> paths;
    std::set<QString> taken;
    for (const SeriesRow& row : table.rows) {
        QString stem = FileNameSafe(QString::fromStdString(row.label));
        // A label of dots and blanks alone would give a hidden or nameless file.
        if (stem.isEmpty())
            stem = QStringLiteral("Zeile %1").arg(paths.size() + 1);
        QString name = stem + QStringLiteral(".tvc");
        for (int n = 2; !taken.insert(name.toLower()).second; ++n)
            name = QStringLiteral("%1 (%2).tvc").arg(stem).arg(n);
        paths.push_back(QDir(folder).filePath(name));
        if (!MayWriteOutput(paths.back(), force, LinkPolicy::Refuse))
            return EXIT_FAILED;
    }
    CConfigImage image;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (const auto problem = SeriesRowImage(table, i, base, image)) {
            Err(Printable(SeriesProblemText(*problem)));
            return EXIT_USAGE;
        }
        // Each file is on the disk before its line says so; their names, all in one folder, after the last.
        if (!SaveOrReport(paths[i], image, LinkPolicy::Refuse, FolderSync::Later))
            return EXIT_FAILED;
        Err(QCoreApplication::translate("Cli", "Zeile %1 von %2 (%3): gespeichert: %4")
                .arg(QString::number(i + 1), QString::number(table.rows.size()),
                     Printable(QString::fromStdString(table.rows[i].label)), Printable(paths[i])));
    }
    if (const FileResult synced = SyncFolder(folder); !synced.ok) {
        Err(QStringLiteral("%1: %2").arg(folder, synced.message));
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

// An option that only one mode of series takes; without it the call is refused.
struct SeriesModeRule {
    const char* option;
    const char* mode;  // --capture is handled before these rules, so --columns never passes
    const char* message;
};

const SeriesModeRule SeriesModeRules[] = {
    {"--match", "--check", QT_TRANSLATE_NOOP("Cli", "--match und --format gelten nur mit --check")},
    {"--format", "--check", QT_TRANSLATE_NOOP("Cli", "--match und --format gelten nur mit --check")},
    {"--columns", "--capture", QT_TRANSLATE_NOOP("Cli", "--columns gilt nur mit --capture")},
    {"--force", "--dry-run", QT_TRANSLATE_NOOP("Cli", "--force gilt nur mit --dry-run")},
};

// The first mistake of a call that writes the series, dry or not, or checks it; empty when there is none.
QString SeriesCallMistake(const CliArgs& args)
{
    if (args.Positional().size() != 2)
        return QCoreApplication::translate("Cli", "series erwartet eine Konfiguration und eine Tabelle");
    if (!SeriesNextOption(args))
        return QCoreApplication::translate("Cli", SERIES_NEXT_MISTAKE);
    for (const char* option : {"--port", "--log", "--dry-run"})
        if (args.IsSet(option) && args.Value(option).isEmpty())
            return QCoreApplication::translate("Cli", "--port, --log, --keep, --next und --dry-run erwarten einen Wert");
    for (const SeriesModeRule& rule : SeriesModeRules)
        if (args.IsSet(rule.option) && !args.IsSet(rule.mode))
            return CliText(rule.message);
    return {};
}

// Every row becomes a unit's configuration: a base that is none is refused as
// write refuses it. Null after the reason went out.
std::unique_ptr<CConfigImage> LoadSeriesBase(const QString& path)
{
    auto base = LoadOrReport(path);
    if (!base)
        return nullptr;
    const std::vector<ModelText> doubts = ConfigurationDoubtTexts(*base, QFileInfo(path).size());
    if (doubts.empty())
        return base;
    Err(QStringLiteral("%1: %2").arg(path, QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION)));
    for (const ModelText& doubt : doubts)
        Err(QStringLiteral("  ") + TranslatedText(doubt));
    return nullptr;
}

// The table checked whole against base, its warnings told; false after its error went out.
bool ReadSeriesTableFile(const QString& path, const CConfigImage& base, SeriesTable& table)
{
    QByteArray csv;
    if (!ReadTable(path, csv))
        return false;
    SeriesTableLoad load = LoadSeriesTable(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())), base);
    if (!load.ok()) {
        Err(QStringLiteral("%1: %2").arg(path, Printable(SeriesProblemText(*load.error))));
        return false;
    }
    for (const SeriesProblem& warning : load.warnings)
        Err(QCoreApplication::translate("Cli", "%1: Warnung: %2").arg(path, Printable(SeriesProblemText(warning))));
    table = std::move(load.table);
    return true;
}

// --keep and a column of the table cannot both have a parameter; false after the usage error went out.
bool KeepLeavesTableAlone(const std::vector<std::int32_t>& keep, const SeriesTable& table)
{
    for (std::int32_t id : keep)
        for (const SeriesColumn& column : table.columns)
            if (column.id == id) {
                UsageError(QCoreApplication::translate("Cli", "--keep %1: die Tabelle setzt diesen Parameter in der Spalte „%2“")
                               .arg(id)
                               .arg(QString::fromStdString(column.header)),
                           UsageSeries);
                return false;
            }
    return true;
}

// Several --port: one lane each; auto among them stands for every port where
// a unit greets. One port alone is the transfer's own. False after the reason went out.
bool CollectSeriesPorts(const CliArgs& args, SERIESOPTIONS& options)
{
    for (const QString& port : args.Values("--port")) {
        if (port.compare(QStringLiteral("auto"), Qt::CaseInsensitive) != 0) {
            options.ports.append(port);
            continue;
        }
        TRANSFEROPTIONS search = options.transfer;
        search.port = port;
        QStringList greeting;
        if (!ResolveAutoPort(search, &greeting))
            return false;
        options.ports += greeting;
    }
    options.ports.removeDuplicates();
    if (options.ports.size() == 1) {
        options.transfer.port = options.ports.front();
        options.ports.clear();
    }
    return true;
}

// The series at the ports, row by row.
int WriteSeriesUnits(const CliArgs& args, const CConfigImage& base, const SeriesTable& table, const QString& tablePath,
                     SERIESOPTIONS& options)
{
    ReadTransferOptions(args, options.transfer);
    options.verify = !args.IsSet("--no-verify");
    options.resume = args.IsSet("--resume");
    options.logPath = args.IsSet("--log") ? args.Value("--log") : SeriesLogPath(tablePath);
    options.next = SeriesNextOption(args).value_or(SeriesNext::Disconnect);
    if (!OpenTraceOrReport(options.transfer, "series"))
        return EXIT_FAILED;
    const CInterruptScope interrupt;
    if (!CollectSeriesPorts(args, options))
        return EXIT_FAILED;
    CConsoleSeriesObserver observer(options.ports.size() > 1);
    const SERIESSUMMARY summary = RunSeries(base, table, options, observer);
    ReportTraceTrouble(options.transfer);
    return summary.Success() ? EXIT_OK : EXIT_FAILED;
}

}  // namespace

int RunSeriesCommand(const CliArgs& args)
{
    // A check and a capture read at one port.
    if (args.Values("--port").size() > 1 && (args.IsSet("--check") || args.IsSet("--capture")))
        return UsageError(QCoreApplication::translate("Cli", "--port mehrmals gilt nicht mit --check und --capture"), UsageSeries);
    if (args.IsSet("--capture"))
        return RunSeriesCaptureCommand(args);
    if (const QString mistake = SeriesCallMistake(args); !mistake.isEmpty())
        return UsageError(mistake, UsageSeries);
    SERIESOPTIONS options;
    if (args.IsSet("--keep") && !ParseParamIds("--keep", args.Value("--keep"), options.keep, UsageSeries))
        return EXIT_USAGE;
    const QString tablePath = args.Positional().at(1);
    const auto base = LoadSeriesBase(args.Positional().at(0));
    SeriesTable table;
    if (!base || !ReadSeriesTableFile(tablePath, *base, table) || !KeepLeavesTableAlone(options.keep, table))
        return EXIT_USAGE;
    if (args.IsSet("--check"))
        return RunSeriesCheckCommand(*base, table, options.keep, args);
    if (args.IsSet("--dry-run"))
        return DryRun(*base, table, args.Value("--dry-run"), args.IsSet("--force"));
    return WriteSeriesUnits(args, *base, table, tablePath, options);
}
