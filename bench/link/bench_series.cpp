// What a series adds to each unit on top of its transfers, at the unit's own
// timing against the simulated unit paced at 4800 baud: one row of a series
// (waiting for the greeting, read, backup, write, verify, log) against the
// same read and verified write on their own. About four minutes: one iteration.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>

#include "paramtable.h"
#include "safewrite.h"
#include "seriesrun.h"
#include "simfixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

TRANSFEROPTIONS UnitTiming(const CSimulatedUnit& sim)
{
    TRANSFEROPTIONS options;
    options.port = sim.Path();
    options.timing = LINKTIMING{};  // the unit's own, whatever the environment says
    return options;
}

void BM_SeriesOverhead(benchmark::State& state)
{
    QTemporaryDir dir;
    CConfigImage base;
    const SeriesTableLoad table = LoadSeriesTable("Gerät;29\nHaus 1;Tor 1\n", base);
    CSimulatedUnit sim(base.data, {}, SIMTIMING{}, true);
    double transfersMs = 0;
    double rowMs = 0;
    for (auto _ : state) {
        // The transfers alone: read (as the backup does), then write with verify.
        auto start = Clock::now();
        CRecordingObserver reading;
        CConfigImage unit;
        const bool read = ReadFromUnit(unit, reading, UnitTiming(sim));
        CRecordingObserver writing;
        CConfigImage image;
        image.data = unit.data;
        SAFEWRITEOPTIONS safe;
        safe.verify = true;
        const bool written = WriteToUnitSafely(image, writing, UnitTiming(sim), safe).success;
        transfersMs = MsSince(start);
        if (!read || !written)
            state.SkipWithError("transfer failed");

        // One row of a series on the same unit.
        SERIESOPTIONS options;
        options.transfer = UnitTiming(sim);
        options.backupFolder = dir.filePath(QStringLiteral("backups"));
        options.logPath = dir.filePath(QStringLiteral("series.log.csv"));
        CSeriesObserver observer;
        start = Clock::now();
        const SERIESSUMMARY summary = RunSeries(base, table.table, options, observer);
        rowMs = MsSince(start);
        if (!summary.Success())
            state.SkipWithError(summary.message.toStdString().c_str());
    }
    state.counters["transfers_ms"] = transfersMs;
    state.counters["series_row_ms"] = rowMs;
    state.counters["added_per_unit_ms"] = rowMs - transfersMs;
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
