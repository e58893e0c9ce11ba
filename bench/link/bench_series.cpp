// What a series adds to each unit on top of its transfers, at the unit's own
// timing against the simulated unit paced at 4800 baud: one row of a series
// (waiting for the greeting, read, backup, write, verify, log) against the
// same read and verified write on their own. About four minutes: one iteration.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

#include "paramtable.h"
#include "safewrite.h"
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

TRANSFEROPTIONS UnitTiming(const CSimulatedUnit& sim)
{
    TRANSFEROPTIONS options;
    options.port = sim.Path();
    options.timing = LINKTIMING{};  // the unit's own, whatever the environment says
    return options;
}

// At the unit's own timing a read gives up after about 60 ms of silence, which
// a machine busy with builds can cause: a pass that fails so is run again
// (at most three times), and the figures come from passes that succeeded.
constexpr int Attempts = 3;

void BM_SeriesOverhead(benchmark::State& state)
{
    QTemporaryDir dir;
    CConfigImage base;
    const SeriesTableLoad table = LoadSeriesTable("Gerät;29\nHaus 1;Tor 1\n", base);
    CSimulatedUnit sim(base.data, {}, SIMTIMING{}, true);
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
            if (!ReadFromUnit(unit, reading, UnitTiming(sim))) {
                failure = reading.message;
                continue;
            }
            CRecordingObserver writing;
            CConfigImage image;
            image.data = unit.data;
            SAFEWRITEOPTIONS safe;
            safe.verify = true;
            if (!WriteToUnitSafely(image, writing, UnitTiming(sim), safe).success) {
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
            options.transfer = UnitTiming(sim);
            options.backupFolder = dir.filePath(QStringLiteral("backups"));
            options.logPath = dir.filePath(QStringLiteral("series%1.log.csv").arg(attempt));
            CSeriesObserver observer;
            const auto start = Clock::now();
            const SERIESSUMMARY summary = RunSeries(base, table.table, options, observer);
            if (!summary.Success()) {
                failure = QString::fromUtf8(ReadLog(options.logPath));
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
    state.counters["failed_passes"] = retries;
}

BENCHMARK(BM_SeriesOverhead)->Name("series_added_per_unit")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
