// Export and import of the text form: the model's own work, and tolvarin-cli
// as a whole process (start-up included), which is what a script waits for.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "configtext.h"

// Times export and import of the text form by direct calls and again through the command line
// program, working on files made from the same image. RunCli puts the program's path in front of
// the arguments, and RunProcess starts one child per iteration and waits for it. /bin/true takes
// the same route, so its figure can be set against the others. The files are made on first use and
// removed at exit.
extern char** environ;

namespace {

// The fixed seed gives the same bytes on every call, so the figures of separate benchmarks and
// runs rest on equal input.
std::vector<std::uint8_t> RandomImage()
{
    std::mt19937 rng(42);
    std::vector<std::uint8_t> data(ConfigImageSize);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(rng() & 0xff);
    return data;
}

struct Files {
    std::string dir, tvc, text, out;
    Files()
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/bench_text_XXXXXX";
        dir = mkdtemp(pattern) ? pattern : "/tmp";
        tvc = dir + "/a.tvc";
        text = dir + "/a.txt";
        out = dir + "/b.tvc";
        CConfigImage image;
        image.data = RandomImage();
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a child reads it.
        std::ofstream(tvc, std::ios::binary).write(reinterpret_cast<const char*>(image.data.data()), ConfigImageSize);
        std::ofstream(text, std::ios::binary) << ExportConfigText(image, true);
    }
    ~Files()
    {
        // rmdir removes only an empty directory, so a file that a new benchmark writes there must
        // be added to this list.
        for (const std::string& f : {tvc, text, out, dir + "/x.txt"})
            std::remove(f.c_str());
        rmdir(dir.c_str());
    }
};

Files& TheFiles()
{
    static Files files;
    return files;
}

void RunProcess(benchmark::State& state, std::vector<std::string> args)
{
    // The pointers lead into the strings of args, which must stay unchanged until the last child
    // has started.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptors 1 and 2 go to /dev/null, so the child's output does not mix with the figures.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        // posix_spawn returns the error number itself and does not search PATH, so argv[0] must be
        // a path.
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the program does not start");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The exit status means something only after a normal exit; a child ended by a signal
        // counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

void RunCli(benchmark::State& state, std::vector<std::string> args)
{
    args.insert(args.begin(), TOLVARIN_CLI_PATH);
    RunProcess(state, std::move(args));
}

void BM_ExportInProcess(benchmark::State& state)
{
    CConfigImage image;
    image.data = RandomImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportConfigText(image, true));
}
BENCHMARK(BM_ExportInProcess)->Unit(benchmark::kMicrosecond);

void BM_ImportInProcess(benchmark::State& state)
{
    CConfigImage image;
    image.data = RandomImage();
    const std::string text = ExportConfigText(image, true);
    const std::vector<std::uint8_t> base(ConfigImageSize, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportConfigText(text, base));
}
BENCHMARK(BM_ImportInProcess)->Unit(benchmark::kMicrosecond);

// What starting any process costs on this machine right now, to read the others by.
void BM_TrueProcess(benchmark::State& state) { RunProcess(state, {"/bin/true"}); }
// The work happens in the child, whose CPU time is not part of this process's own, hence real
// time.
BENCHMARK(BM_TrueProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliHelpProcess(benchmark::State& state) { RunCli(state, {"--help"}); }
BENCHMARK(BM_CliHelpProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliExportProcess(benchmark::State& state)
{
    // The arguments are built before the timed loop starts, so making the files is not measured.
    RunCli(state, {"export", TheFiles().tvc, "--with-pin", "-o", TheFiles().dir + "/x.txt"});
}
BENCHMARK(BM_CliExportProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliImportProcess(benchmark::State& state)
{
    RunCli(state, {"import", TheFiles().text, "-o", TheFiles().out, "--force"});
}
BENCHMARK(BM_CliImportProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
