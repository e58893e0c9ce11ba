// The port search over k silent ports at the unit's own timing: what a search
// that finds nothing costs, against the bound k × (pause after opening + 0.3 s).
#include <benchmark/benchmark.h>


#include <chrono>
#include <memory>

#include "portsearch.h"
#include "simfixture.h"

namespace {

// Times SearchUnit over simulated units with a port each, first with every unit silent, then with
// only the last one greeting. The units are set up outside the timed loop and stay alive in their
// vector while the search uses their ports. The counters come from a clock read around SearchUnit
// alone and hold the last pass. A search with the wrong outcome marks the benchmark as failed.
void BM_SearchSilentPorts(benchmark::State& state)
{
    const int count = int(state.range(0));
    SIMFAULTS silent;
    silent.noGreeting = true;
    std::vector<std::unique_ptr<CSimulatedUnit>> units;
    std::vector<SERIALPORT> candidates;
    for (int i = 0; i < count; ++i) {
        units.push_back(std::make_unique<CSimulatedUnit>(std::vector<std::uint8_t>{1}, silent, SIMTIMING{}));
        candidates.push_back(units.back()->Port());
    }
    const LINKTIMING timing;
    double searchMs = 0;
    for (auto _ : state) {
        CPortSearchObserver observer;
        const auto start = std::chrono::steady_clock::now();
        const SEARCHRESULT result = SearchUnit(candidates, observer, timing);
        searchMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Every candidate must be listed as failed, so a search that stopped early cannot pass for
        // a fast one.
        if (result.found || result.failed.size() != candidates.size())
            state.SkipWithError("a silent port answered");
    }
    // All in milliseconds: three ports give 3 × openPause + 900.
    const double boundMs = count * (timing.openPause + 300.0);
    state.counters["search_ms"] = searchMs;
    state.counters["per_port_ms"] = searchMs / count;
    state.counters["bound_ms"] = boundMs;
    // Only reported: a ratio above 1 does not fail the run.
    state.counters["ratio"] = searchMs / boundMs;
}

// A unit that greets behind k - 1 silent ports.
void BM_SearchFindsLastPort(benchmark::State& state)
{
    const int count = int(state.range(0));
    SIMFAULTS silent;
    silent.noGreeting = true;
    std::vector<std::unique_ptr<CSimulatedUnit>> units;
    std::vector<SERIALPORT> candidates;
    for (int i = 0; i < count; ++i) {
        // With count 3, units 0 and 1 are silent and unit 2 greets. With count 1 the only unit
        // greets, which gives the cost without any silent port.
        units.push_back(std::make_unique<CSimulatedUnit>(std::vector<std::uint8_t>{1}, i + 1 < count ? silent : SIMFAULTS{},
                                                         SIMTIMING{}));
        candidates.push_back(units.back()->Port());
    }
    double searchMs = 0;
    for (auto _ : state) {
        CPortSearchObserver observer;
        const auto start = std::chrono::steady_clock::now();
        const SEARCHRESULT result = SearchUnit(candidates, observer);
        searchMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!result.found)
            state.SkipWithError("the greeting unit was not found");
    }
    state.counters["search_ms"] = searchMs;
}

// A search mostly waits, which costs hardly any CPU time, so real time is the figure to report.
BENCHMARK(BM_SearchSilentPorts)->Name("SearchUnit/silent")->Arg(1)->Arg(3)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchFindsLastPort)->Name("SearchUnit/greetsLast")->Arg(1)->Arg(3)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
