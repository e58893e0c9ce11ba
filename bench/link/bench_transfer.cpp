// Each iteration moves the whole image once (about 45 s), so one iteration is
// enough: run build/.../bench/link/bench_transfer.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <ctime>

#include "paramtable.h"
#include "safewrite.h"
#include "simfixture.h"

namespace {

// Every data byte costs its pair out and the echo back (4 characters of 11
// bits at 4800 baud) plus the 24 ms of quiet that end the reply burst.
constexpr double FloorMs = ConfigImageSize * (4 * 11 * 1000.0 / 4800 + 24);

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::vector<std::uint8_t> Image()
{
    std::vector<std::uint8_t> image(ConfigImageSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint8_t(i * 7);
    return image;
}

template <bool Write>
void BM_Transfer(benchmark::State& state)
{
    const auto image = Image();
    CSimulatedUnit sim(image, {}, SIMTIMING{}, true);
    double dataMs = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        CRecordingObserver observer;
        std::vector<std::uint8_t> data = Write ? image : std::vector<std::uint8_t>(image.size());
        const double cpuStart = ProcessCpuMs();
        CSerialLink link(sim.Port());  // the unit's timing
        const auto start = std::chrono::steady_clock::now();
        const bool ok = Write ? link.WriteConfig(data.data(), unsigned(data.size()), observer)
                              : link.ReadConfig(data.data(), unsigned(data.size()), observer);
        dataMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpuMs = ProcessCpuMs() - cpuStart;
        if (!ok)
            state.SkipWithError(observer.message.toStdString().c_str());
    }
    state.counters["transfer_ms"] = dataMs;  // after the greeting, including the activation
    state.counters["floor_ms"] = FloorMs;
    state.counters["ratio"] = dataMs / FloorMs;
    state.counters["process_cpu_ms"] = cpuMs;  // program and simulated unit together
}

BENCHMARK_TEMPLATE(BM_Transfer, true)->Name("WriteConfig/paced4800")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Transfer, false)->Name("ReadConfig/paced4800")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        const SAFEWRITERESULT result = WriteToUnitSafely(image, observer, options, {Safeguards, folder.path(), Safeguards, {}});
        totalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!result.success)
            state.SkipWithError(result.message.toStdString().c_str());
    }
    state.counters["command_ms"] = totalMs;
    state.counters["floor_ms"] = (Safeguards ? 3 : 1) * FloorMs;
}

BENCHMARK_TEMPLATE(BM_WriteCommand, false)->Name("Write/paced4800")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_WriteCommand, true)->Name("BackupWriteVerify/paced4800")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
