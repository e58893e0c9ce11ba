// Each iteration moves the whole image once (standard about 45 s, fast about
// 13 s), so one iteration is enough: run build/.../bench/link/bench_transfer.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <ctime>

#include "linkmessages.h"
#include "paramtable.h"
#include "safewrite.h"
#include "simfixture.h"

namespace {

constexpr double CharMs = 11 * 1000.0 / 4800;
// What the line itself can carry: every data byte is its pair out and the
// reply back, 4 characters of 11 bits at 4800 baud.
constexpr double LineLimitMs = ConfigImageSize * 4 * CharMs;
// The standard mode adds the 24 ms of quiet that end each reply burst.
constexpr double StandardFloorMs = ConfigImageSize * (4 * CharMs + 24);

double CpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::vector<std::uint8_t> Image()
{
    std::vector<std::uint8_t> image(ConfigImageSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint8_t(i * 7);
    return image;
}

template <bool Write, bool Fast, int DeafMs = 0>
void BM_Transfer(benchmark::State& state)
{
    const auto image = Image();
    SIMFAULTS faults;
    faults.deafAfterEcho = DeafMs;
    CSimulatedUnit sim(Write ? std::vector<std::uint8_t>(image.size()) : image, faults, SIMTIMING{}, true);
    double dataMs = 0;
    double processCpuMs = 0;
    double linkCpuMs = 0;
    bool fellBack = false;
    for (auto _ : state) {
        CRecordingObserver observer;
        std::vector<std::uint8_t> data = Write ? image : std::vector<std::uint8_t>(image.size());
        CSerialLink link(sim.Port());  // the unit's timing
        link.SetFast(Fast);
        const double processStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = Write ? link.WriteConfig(data.data(), unsigned(data.size()), observer)
                              : link.ReadConfig(data.data(), unsigned(data.size()), observer);
        dataMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        linkCpuMs = CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart;
        processCpuMs = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        fellBack = observer.statuses.contains(Msg(STATUS_FAST_RESTART))
                   || observer.statuses.contains(Msg(STATUS_FAST_FALLBACK));
        if (!ok || (Write ? sim.unit.Image() : data) != image)
            state.SkipWithError(observer.message.toStdString().c_str());
    }
    state.counters["transfer_ms"] = dataMs;  // after the greeting, including the activation
    state.counters["line_limit_ms"] = LineLimitMs;
    state.counters["x_line_limit"] = dataMs / LineLimitMs;
    state.counters["standard_floor_ms"] = StandardFloorMs;
    state.counters["link_cpu_ms"] = linkCpuMs;        // the program's side alone
    state.counters["process_cpu_ms"] = processCpuMs;  // program and simulated unit together
    state.counters["fell_back"] = fellBack ? 1 : 0;
}

#define TRANSFER_BENCHMARK(name, ...)                                                                                  \
    BENCHMARK_TEMPLATE(BM_Transfer, __VA_ARGS__)                                                                       \
        ->Name(name)                                                                                                   \
        ->Iterations(1)                                                                                                \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime()

TRANSFER_BENCHMARK("WriteConfig/paced4800/standard", true, false);
TRANSFER_BENCHMARK("WriteConfig/paced4800/fast", true, true);
TRANSFER_BENCHMARK("ReadConfig/paced4800/standard", false, false);
TRANSFER_BENCHMARK("ReadConfig/paced4800/fast", false, true);
// A unit deaf for 5 ms after each echo: fast mode gives up at once and the
// standard write runs after it on a new connection.
TRANSFER_BENCHMARK("WriteConfig/paced4800/fast/deaf5ms", true, true, 5);

// The whole write command, port opening included: plain, and with the backup
// read before and the read back after (the simulated unit restarts at once).
template <bool Safeguards>
void BM_WriteCommand(benchmark::State& state)
{
    CSimulatedUnit sim(std::vector<std::uint8_t>(ConfigImageSize), {}, SIMTIMING{}, true);
    QTemporaryDir folder;
    double totalMs = 0;
    for (auto _ : state) {
        CRecordingObserver observer;
        CConfigImage image;
        image.data = Image();
        TRANSFEROPTIONS options;
        options.port = sim.Path();  // the unit's timing
        const auto start = std::chrono::steady_clock::now();
        const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, options, {Safeguards, folder.path(), Safeguards, {}, {}, {}, {}, {}});
        totalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!result.success)
            state.SkipWithError(result.message.toStdString().c_str());
    }
    state.counters["command_ms"] = totalMs;
    state.counters["floor_ms"] = (Safeguards ? 3 : 1) * StandardFloorMs;
}

BENCHMARK_TEMPLATE(BM_WriteCommand, false)->Name("Write/paced4800")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_WriteCommand, true)->Name("BackupWriteVerify/paced4800")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
