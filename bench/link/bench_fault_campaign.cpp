// Many more random fault schedules than the test runs (see
// tests/link/faultcampaign.h), with figures: outcomes, time per transfer and
// how close the slowest came to its bound. Usage: bench_fault_campaign [SCHEDULES]
// (default 2000); TOLVARIN_CAMPAIGN_SEED fixes the seed. Exit status 1 when an
// invariant broke.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "faultcampaign.h"

// Draws one random fault schedule per run, plays it with RunSchedule and folds the result into
// totals and maxima. Each broken invariant is printed at once with its schedule and seed, so the
// evidence appears even if a long campaign is stopped. The summary follows the loop and is worked
// out from the totals alone. All runs share one temporary directory.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so such an argument, like 0 or a negative one,
    // means one run. The divisions by runs below rely on this.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const std::uint64_t seed = CampaignSeed();
    QTemporaryDir dir;
    int reads = 0;
    int writes = 0;
    int broken = 0;
    double readMs = 0;
    double writeMs = 0;
    double slowestRead = 0;
    double slowestWrite = 0;
    double boundShare = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        // The seeds are consecutive: from 100, the third run (i = 2) draws from 102.
        const FAULTSCHEDULE schedule = DrawSchedule(seed + std::uint64_t(i));
        const CAMPAIGNRESULT r = RunSchedule(schedule, dir);
        reads += int(r.readOk);
        writes += int(r.writeOk);
        // Failed transfers add their time too, and the means divide by runs, not by successes.
        readMs += r.readMs;
        writeMs += r.writeMs;
        slowestRead = std::max(slowestRead, r.readMs);
        slowestWrite = std::max(slowestWrite, r.writeMs);
        // A maximum of its own, which may come from another run than slowestRead or slowestWrite.
        boundShare = std::max(boundShare, r.boundShare);
        for (const std::string& what : r.broken) {
            // One schedule can break several invariants, so this count can exceed runs.
            ++broken;
            std::printf("BROKEN %s\n  schedule: %s\n  replay: TOLVARIN_CAMPAIGN_SEED=%llu\n", what.c_str(),
                        schedule.description.c_str(), static_cast<unsigned long long>(schedule.seed));
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("schedules            %d (seed %llu)\n", runs, static_cast<unsigned long long>(seed));
    std::printf("reads succeeded      %d (%.1f %%)\n", reads, 100.0 * reads / runs);
    std::printf("writes succeeded     %d (%.1f %%)\n", writes, 100.0 * writes / runs);
    std::printf("read ms mean / max   %.1f / %.1f\n", readMs / runs, slowestRead);
    std::printf("write ms mean / max  %.1f / %.1f\n", writeMs / runs, slowestWrite);
    std::printf("slowest / its bound  %.3f\n", boundShare);
    std::printf("broken invariants    %d\n", broken);
    std::printf("wall time            %.1f s\n", wall);
    return broken == 0 ? 0 : 1;
}
