#include <QDir>
#include <QRegularExpression>

#include "cliio.h"
#include "commands.h"
#include "journal.h"

const char* const UsageHistory =
    QT_TRANSLATE_NOOP("Cli", "Aufruf: tolvarin-cli history [--unit NAME] [--since DATUM] [--format text|tsv|json]\n"
    "Listet den Verlauf: jeden Schreibvorgang in ein Gerät, ältesten zuerst, mit Zeit, Station,\n"
    "Schnittstelle, Vorgang, Ergebnis, Prüfung, Benutzer, Rechner, Sicherung und Meldung.\n"
    "--unit nennt nur die Vorgänge der Station NAME (ohne Rücksicht auf Groß- und Kleinschreibung),\n"
    "--since nur die ab DATUM (JJJJ-MM-TT oder JJJJ-MM-TTThh:mm). Eine unvollständige Zeile\n"
    "(ein abgebrochener Schreibvorgang) wird übergangen und gemeldet.\n"
    "Exit-Status 0, 1 wenn der Verlauf nicht gelesen werden kann.");

const CliOptions OptionsHistory = {
    {"--unit", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "NAME"), QT_TRANSLATE_NOOP("Cli", "nur die Vorgänge dieser Station")},
    {"--since", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "DATUM"), QT_TRANSLATE_NOOP("Cli", "nur die Vorgänge ab diesem Tag oder Zeitpunkt")},
    {"--format", CliValue::Required, QT_TRANSLATE_NOOP("Cli", "FORMAT"), QT_TRANSLATE_NOOP("Cli", "text (Vorgabe), tsv oder json")},
};

namespace {

QString VerifyText(const QString& key)
{
    if (key == QLatin1String("same"))
        return QCoreApplication::translate("Cli", "übereinstimmend");
    if (key == QLatin1String("different"))
        return QCoreApplication::translate("Cli", "abweichend");
    if (key == QLatin1String("impossible"))
        return QCoreApplication::translate("Cli", "nicht möglich");
    return QCoreApplication::translate("Cli", "aus");
}

// A field of the text form: one line, nothing that steers the terminal.
QString TextField(const QString& text)
{
    return Printable(text.split(QRegularExpression(QStringLiteral("[\\t\\n]+")), Qt::SkipEmptyParts).join(QLatin1Char(' ')));
}

}  // namespace

int RunHistory(const CliArgs& args)
{
    const QString format = args.Value("--format", QStringLiteral("text"));
    if (!QStringList{QStringLiteral("text"), QStringLiteral("tsv"), QStringLiteral("json")}.contains(format))
        return CommandUsageError("history", QCoreApplication::translate("Cli", "--format erwartet text, tsv oder json"), UsageHistory);
    if (!args.Positional().isEmpty())
        return UsageError(QCoreApplication::translate("Cli", "history erwartet keine Argumente"), UsageHistory);
    QDateTime since;
    if (args.IsSet("--since")) {
        const QString text = args.Value("--since").trimmed();
        since = QDateTime::fromString(text, Qt::ISODate);
        if (!since.isValid())
            since = QDate::fromString(text, Qt::ISODate).startOfDay();
        if (!since.isValid())
            return CommandUsageError("history", QCoreApplication::translate("Cli", "--since erwartet ein Datum wie 2026-12-15"), UsageHistory);
    }
    const QString unit = args.Value("--unit").trimmed();

    const QString folder = JournalFolderSetting();
    const JOURNALREAD read = ReadJournal(folder);
    if (!read.result.ok) {
        Err(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(QDir(folder).filePath(QLatin1String(JOURNAL_FILE))), read.result.message));
        return EXIT_FAILED;
    }
    if (read.damaged > 0)
        Err(JournalDamagedText(read.damaged));

    const bool json = format == QLatin1String("json");
    const bool tsv = format == QLatin1String("tsv");
    if (tsv)
        Out(QStringLiteral("time\tstation\tport\tcommand\toutcome\tverify\tuser\thost\tversion\tbefore_sha256\twritten_sha256\tbackup\tmessage"));
    else if (!json)
        Out(QCoreApplication::translate("Cli", "Zeit\tStation\tSchnittstelle\tVorgang\tErgebnis\tPrüfung\tBenutzer\tRechner\tSicherung\tMeldung"));
    QList<CJsonObject> records;
    for (const JOURNALRECORD& r : read.records) {
        if (!unit.isEmpty() && r.station.trimmed().compare(unit, Qt::CaseInsensitive) != 0)
            continue;
        if (since.isValid() && r.time < since)
            continue;
        if (json) {
            records.append(CJsonObject()
                               .String("time", r.time.toString(Qt::ISODateWithMs))
                               .String("station", r.station)
                               .String("port", r.port)
                               .String("command", r.command)
                               .String("outcome", JournalOutcomeKey(r.outcome))
                               .String("verify", r.verify)
                               .String("user", r.user)
                               .String("host", r.host)
                               .String("version", r.version)
                               .String("before_sha256", r.before)
                               .String("written_sha256", r.written)
                               .String("backup", r.backup)
                               .String("message", r.message));
        } else if (tsv) {
            Out(QStringList{TsvField(r.time.toString(Qt::ISODateWithMs)), TsvField(r.station), TsvField(r.port), TsvField(r.command),
                            JournalOutcomeKey(r.outcome), TsvField(r.verify), TsvField(r.user), TsvField(r.host), TsvField(r.version),
                            r.before, r.written, TsvField(r.backup), TsvField(r.message)}
                    .join(QLatin1Char('\t')));
        } else {
            Out(QStringList{r.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), TextField(r.station), TextField(r.port),
                            TextField(r.command), JournalOutcomeText(r.outcome), VerifyText(r.verify), TextField(r.user),
                            TextField(r.host), TextField(QDir::toNativeSeparators(r.backup)), TextField(r.message)}
                    .join(QLatin1Char('\t')));
        }
    }
    if (json)
        Out(CJsonObject()
                .String("journal", QDir::toNativeSeparators(QDir(folder).filePath(QLatin1String(JOURNAL_FILE))))
                .Number("damaged_lines", read.damaged)
                .Array("records", records)
                .Document());
    return FinishOutput(EXIT_OK);
}
