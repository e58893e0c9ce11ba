// A building's record: series --check and --capture, which only read units.
#include <QFileInfo>

#include "cliio.h"
#include "commands.h"
#include "configtext.h"
#include "modeltranslation.h"
#include "seriesconsole.h"
#include "seriesrecord.h"
#include "seriestable.h"
#include "transfercli.h"

namespace {

// The steps on stderr as a series shows them; the last line too, since
// stdout holds the report.
class CRecordObserver : public CConsoleSeriesObserver {
public:
    void Finished(const SERIESSUMMARY& summary) override { Err(Printable(summary.message)); }
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

void PrintCheckText(const SERIESCHECKREPORT& report, const SeriesTable& table)
{
    for (const SERIESCHECKENTRY& entry : report.units) {
        Out(Printable(CheckEntryText(entry)));
        for (const QString& line : DifferenceLines(entry.differences))
            Out(QStringLiteral("  ") + line);
    }
    for (int row : report.unseen)
        Out(QCoreApplication::translate("Cli", "Zeile %1 (%2): kein Gerät geprüft")
                .arg(QString::number(row), Printable(Text(table.rows[static_cast<std::size_t>(row - 1)].label))));
    Out(Printable(report.message));
}

// One line per differing parameter or byte, one for a unit without any.
void PrintCheckTsv(const SERIESCHECKREPORT& report)
{
    Out(QStringLiteral("unit\trow\tlabel\tresult\tid\tdescription\tbefore\tafter"));
    for (const SERIESCHECKENTRY& e : report.units) {
        const QStringList unit{TsvField(e.unit), e.row ? QString::number(e.row) : QString(), TsvField(e.label),
                               QLatin1String(CheckVerdictKey(e.verdict))};
        for (const ParamDifference& d : e.differences.params)
            Out((unit + QStringList{QString::number(d.row->id), TsvField(QString::fromUtf8(d.row->description)),
                                    TsvField(Text(d.before)), TsvField(Text(d.after))})
                    .join(QLatin1Char('\t')));
        for (const ByteDifference& d : e.differences.bytes)
            Out((unit + QStringList{QString(), QStringLiteral("Byte 0x%1").arg(d.offset, 3, 16, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(d.before, 2, 16, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(d.after, 2, 16, QLatin1Char('0'))})
                    .join(QLatin1Char('\t')));
        if (e.differences.None())
            Out((unit + QStringList{QString(), QString(), QString(), QString()}).join(QLatin1Char('\t')));
    }
}

void PrintCheckJson(const SERIESCHECKREPORT& report, const SeriesTable& table, const QString& base, const QString& tablePath)
{
    QList<CJsonObject> units;
    for (const SERIESCHECKENTRY& e : report.units) {
        CJsonObject unit;
        unit.String("unit", e.unit)
            .Add("row", e.row ? QString::number(e.row) : QStringLiteral("null"))
            .String("label", e.label)
            .String("result", QLatin1String(CheckVerdictKey(e.verdict)))
            .String("message", e.message.simplified());
        AddDifferencesJson(unit, e.differences);
        units.append(unit);
    }
    QList<CJsonObject> unseen;
    for (int row : report.unseen)
        unseen.append(CJsonObject().Number("row", row).String("label", Text(table.rows[static_cast<std::size_t>(row - 1)].label)));
    CJsonObject json;
    json.String("base", base)
        .String("table", tablePath)
        .Number("rows", report.rows)
        .Bool("all_match", report.AllMatch())
        .Array("units", units)
        .Array("unseen", unseen);
    Out(json.Document());
}

// The trace opened, Ctrl+C caught and an automatic port resolved around run.
template <typename Run>
int WithPort(TRANSFEROPTIONS& transfer, Run run)
{
    if (!OpenTraceOrReport(transfer, "series"))
        return EXIT_FAILED;
    const CInterruptScope interrupt;
    if (!ResolveAutoPort(transfer))
        return EXIT_FAILED;
    return run();
}

}  // namespace

int RunSeriesCheckCommand(const CConfigImage& base, const SeriesTable& table, const std::vector<std::int32_t>& keep,
                          const CliArgs& args)
{
    QString format;
    int status = EXIT_OK;
    if (!FormatOption(args, "series", {QStringLiteral("tsv"), QStringLiteral("json")}, format, UsageSeries, status))
        return status;
    for (const char* option : {"--dry-run", "--force", "--resume", "--log", "--no-verify", "--columns"})
        if (args.IsSet(option))
            return UsageError(QCoreApplication::translate("Cli", "--check gilt nicht mit %1").arg(QLatin1String(option)), UsageSeries);
    SERIESCHECKOPTIONS options;
    options.keep = keep;
    if (args.IsSet("--match")) {
        options.match.clear();
        if (!ParseParamIds("--match", args.Value("--match"), options.match, UsageSeries))
            return EXIT_USAGE;
    }
    ReadTransferOptions(args, options.transfer);
    options.next = SeriesNextOption(args).value_or(SeriesNext::Disconnect);
    return WithPort(options.transfer, [&] {
        CRecordObserver observer;
        const SERIESCHECKREPORT report = RunSeriesCheck(base, table, options, observer);
        ReportTraceTrouble(options.transfer);
        const QStringList& files = args.Positional();
        if (format == QLatin1String("json"))
            PrintCheckJson(report, table, files.at(0), files.at(1));
        else if (format == QLatin1String("tsv"))
            PrintCheckTsv(report);
        else
            PrintCheckText(report, table);
        return FinishOutput(report.AllMatch() ? EXIT_OK : EXIT_FAILED);
    });
}

int RunSeriesCaptureCommand(const CliArgs& args)
{
    const QString table = args.Value("--capture");
    if (table.isEmpty() || !args.Positional().isEmpty())
        return UsageError(QCoreApplication::translate("Cli", "--capture erwartet eine Tabelle und sonst keine Datei"), UsageSeries);
    for (const char* option : {"--check", "--match", "--format", "--dry-run", "--resume", "--log", "--no-verify", "--keep"})
        if (args.IsSet(option))
            return UsageError(QCoreApplication::translate("Cli", "--capture gilt nicht mit %1").arg(QLatin1String(option)), UsageSeries);
    if (!SeriesNextOption(args))
        return UsageError(QCoreApplication::translate("Cli", SERIES_NEXT_MISTAKE), UsageSeries);
    SERIESCAPTUREOPTIONS options;
    if (args.IsSet("--columns")) {
        if (!ParseParamIds("--columns", args.Value("--columns"), options.columns, UsageSeries))
            return EXIT_USAGE;
        for (std::int32_t id : options.columns)
            if (!IsCaptureColumn(id))
                return UsageError(QCoreApplication::translate("Cli", "--columns %1: PIN, Datum und Uhrzeit werden nicht erfasst").arg(id),
                                  UsageSeries);
    }
    // A table a person may have edited is replaced only on request.
    if (!MayWriteOutput(table, args.IsSet("--force")))
        return EXIT_FAILED;
    options.tablePath = table;
    ReadTransferOptions(args, options.transfer);
    options.next = SeriesNextOption(args).value_or(SeriesNext::Disconnect);
    return WithPort(options.transfer, [&] {
        CRecordObserver observer;
        const SERIESCAPTURESUMMARY summary = RunSeriesCapture(options, observer);
        ReportTraceTrouble(options.transfer);
        return summary.stopped || summary.failed > 0 ? EXIT_FAILED : EXIT_OK;
    });
}
