// What a series adds to each unit on top of its transfers: one row of a series
// (waiting for the greeting, read, backup, write, verify, log) against the
// same read and verified write on their own, at the tests' simulated timing
// and at the unit's own timing against the simulated unit paced at 4800 baud
// (about four minutes: one iteration), each in the standard and in fast mode,
// and the steps outside the transfers one by one at the unit's own timing.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>

#include "backupstore.h"
#include "paramtable.h"
#include "portprobe.h"
#include "safewrite.h"
#include "seriesrecord.h"
#include "seriesrun.h"
#include "simfixture.h"

namespace {

using Clock = std::chrono::steady_clock;

QByteArray ReadLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Simulated: the short timing of the tests against an unpaced unit.
template <bool Simulated, bool Fast = false>
TRANSFEROPTIONS Timing(const CSimulatedUnit& sim)
{
    TRANSFEROPTIONS options;
    options.port = sim.Path();
    options.timing = Simulated ? SimulatedUnitTiming() : LINKTIMING{};  // whatever the environment says
    options.fast = Fast;
    return options;
}

// At the unit's own timing a read gives up after about 60 ms of silence, which
// a machine busy with builds can cause: a pass that fails so is run again
// (at most three times), and the figures come from passes that succeeded.
constexpr int Attempts = 3;

// Fast: every transfer, in the series and alone, in fast mode; series_to_transfers
// is the row's time over that of its transfers alone (the goal: at most 1.05).
template <bool Simulated, bool Fast = false>
void BM_SeriesOverhead(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("backups"));
    CConfigImage base;
    const SeriesTableLoad table = LoadSeriesTable("Gerät;29\nHaus 1;Tor 1\n", base);
    CSimulatedUnit sim(base.data, {}, Simulated ? ShortSimTiming() : SIMTIMING{}, !Simulated);
    double transfersMs = 0;
    double rowMs = 0;
    int retries = 0;
    for (auto _ : state) {
        // The transfers alone: read (as the backup does), then write with verify.
        QString failure;
        for (int attempt = 0; attempt < Attempts; ++attempt, ++retries) {
            const auto start = Clock::now();
            CRecordingObserver reading;
            CConfigImage unit;
            if (!ReadFromUnit(unit, reading, Timing<Simulated, Fast>(sim))) {
                failure = reading.message;
                continue;
            }
            CRecordingObserver writing;
            CConfigImage image;
            image.data = unit.data;
            SAFEWRITEOPTIONS safe;
            safe.verify = true;
            if (!WriteToUnitSafely(image, writing, Timing<Simulated, Fast>(sim), safe).success) {
                failure = writing.message;
                continue;
            }
            transfersMs = MsSince(start);
            failure.clear();
            break;
        }
        // One row of a series on the same unit.
        for (int attempt = 0; failure.isEmpty() && attempt < Attempts; ++attempt, ++retries) {
            SERIESOPTIONS options;
            options.transfer = Timing<Simulated, Fast>(sim);
            options.backupFolder = dir.filePath(QStringLiteral("backups"));
            options.logPath = dir.filePath(QStringLiteral("series%1.log.csv").arg(attempt));
            CSeriesObserver observer;
            const auto start = Clock::now();
            const SERIESSUMMARY summary = RunSeries(base, table.table, options, observer);
            if (!summary.Success()) {
                failure = summary.message + QLatin1Char('\n') + QString::fromUtf8(ReadLog(options.logPath));
                continue;
            }
            rowMs = MsSince(start);
            failure.clear();
            break;
        }
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
    state.counters["transfers_ms"] = transfersMs;
    state.counters["series_row_ms"] = rowMs;
    state.counters["added_per_unit_ms"] = rowMs - transfersMs;
    state.counters["series_to_transfers"] = transfersMs > 0 ? rowMs / transfersMs : 0;
    state.counters["failed_passes"] = retries;
}

// What a row does besides its transfers, each step at the unit's own timing:
// the greeting probe that finds the unit (the pause after opening), the
// backup saved and synced, the row's image, its checksum, and the log line
// appended and synced. Needs no transfer, so a busy machine cannot fail it.
void BM_SeriesSteps(benchmark::State& state)
{
    QTemporaryDir dir;
    CConfigImage base;
    const SeriesTableLoad table = LoadSeriesTable("Gerät;29\nHaus 1;Tor 1\n", base);
    CSimulatedUnit sim(base.data, {}, SIMTIMING{}, true);
    const QString folder = dir.filePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    CAppendFile log;
    log.Open(dir.filePath(QStringLiteral("series.log.csv")));
    double probeMs = 0, localMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const PROBERESULT probe = ProbeGreeting({sim.Path(), sim.Path()}, LINKTIMING{});
        probeMs = MsSince(start);
        if (!probe.greeted)
            state.SkipWithError(probe.reason.toStdString().c_str());
        start = Clock::now();
        QString path;
        if (!SaveBackup(folder, base, path).ok)
            state.SkipWithError("backup not saved");
        CConfigImage image;
        SeriesRowImage(table.table, 0, base, image);
        const QByteArray bytes(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
        const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        log.Append("1;Haus 1;2026-12-15 10:00:00;2026-12-15 10:02:00;ok;Die Daten wurden erfolgreich geschrieben;" + path.toUtf8() + ";" + sha + "\r\n");
        log.Sync();
        localMs = MsSince(start);
    }
    state.counters["greeting_probe_ms"] = probeMs;
    state.counters["backup_image_log_ms"] = localMs;
    state.counters["added_per_unit_ms"] = probeMs + localMs;
}

// Ends a capture once its unit is in the table.
class CAfterOneUnit : public CSeriesObserver {
public:
    void UnitCaptured(int, const QString&) override { m_done = true; }
    bool CancelRequested() override { return m_done; }

private:
    std::atomic<bool> m_done{false};
};

// A check and a capture of one unit against a plain read of it: what either
// adds per unit (the greeting probe, the comparison, the table written).
template <bool Simulated>
void BM_RecordPerUnit(benchmark::State& state)
{
    QTemporaryDir dir;
    CConfigImage base;
    const SeriesTableLoad table = LoadSeriesTable("Gerät;29\nHaus 1;TOLVARIN\n", base);
    CSimulatedUnit sim(base.data, {}, Simulated ? ShortSimTiming() : SIMTIMING{}, !Simulated);
    double readMs = 0, checkMs = 0, captureMs = 0;
    int pass = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        CRecordingObserver reading;
        CConfigImage unit;
        if (!ReadFromUnit(unit, reading, Timing<Simulated>(sim)))
            state.SkipWithError(reading.message.toStdString().c_str());
        readMs = MsSince(start);

        SERIESCHECKOPTIONS check;
        check.transfer = Timing<Simulated>(sim);
        CSeriesObserver quiet;
        start = Clock::now();
        const SERIESCHECKREPORT report = RunSeriesCheck(base, table.table, check, quiet);
        checkMs = MsSince(start);
        if (!report.AllMatch())
            state.SkipWithError(report.message.toStdString().c_str());

        SERIESCAPTUREOPTIONS capture;
        capture.transfer = Timing<Simulated>(sim);
        capture.tablePath = dir.filePath(QStringLiteral("capture%1.csv").arg(pass++));
        CAfterOneUnit once;
        start = Clock::now();
        const SERIESCAPTURESUMMARY captured = RunSeriesCapture(capture, once);
        captureMs = MsSince(start);
        if (captured.captured != 1)
            state.SkipWithError(captured.message.toStdString().c_str());
    }
    state.counters["read_ms"] = readMs;
    state.counters["check_ms"] = checkMs;
    state.counters["capture_ms"] = captureMs;
}

BENCHMARK_TEMPLATE(BM_RecordPerUnit, true)->Name("record_per_unit/simulated_timing")->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_RecordPerUnit, false)->Name("record_per_unit/unit_timing_paced4800")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SeriesSteps)->Name("series_steps_outside_transfers/unit_timing")->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_SeriesOverhead, true)->Name("series_added_per_unit/simulated_timing")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_SeriesOverhead, false)->Name("series_added_per_unit/unit_timing_paced4800")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_SeriesOverhead, true, true)->Name("series_added_per_unit/simulated_timing_fast")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_SeriesOverhead, false, true)->Name("series_added_per_unit/unit_timing_paced4800_fast")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
