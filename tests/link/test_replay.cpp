// tolvarin-sim --replay: a trace recorded against the simulator with each of
// its faults, played back, gives the same transfer the same result and messages.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"
#include "simprocess.h"

namespace {

struct ReplayCase {
    const char* name;
    const char* command;  // "read" or "write" (with --verify)
    QStringList fault;    // tolvarin-sim's options for the recorded run
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {
protected:
    // The command's outcome with the names that differ between the runs replaced.
    CliResult Run(const QString& port, const QString& trace, const QString& output)
    {
        const ReplayCase& c = GetParam();
        QStringList args{QString::fromLatin1(c.command)};
        args << (QLatin1String(c.command) == QLatin1String("read") ? output : file);
        if (QLatin1String(c.command) == QLatin1String("write"))
            args << QStringLiteral("--verify");
        CliResult result = RunCli(args + QStringList{QStringLiteral("--port"), port, QStringLiteral("--trace"), trace});
        for (QString* text : {&result.out, &result.err}) {
            text->replace(port, QStringLiteral("PORT"));
            text->replace(output, QStringLiteral("AUSGABE"));
        }
        return result;
    }
    // With a PIN, which the trace hides: the replay still answers for it.
    void SetUp() override
    {
        SetInstallationPin(QStringLiteral("73519"));
        ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
        SetInstallationPin({});
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("konfig.tvc"));
};

TEST_P(ReplayTest, TheReplayedTransferEndsAsTheRecordedOne)
{
    const QString trace = dir.filePath(QStringLiteral("vor-ort.log"));
    CliResult recorded;
    {
        Simulator sim(GetParam().fault);
        ASSERT_FALSE(sim.port.isEmpty());
        recorded = Run(sim.port, trace, dir.filePath(QStringLiteral("vor-ort.tvc")));
    }
    // The replay keeps the recorded pauses, and a busy machine may add to
    // them until a reply comes later than the program waits, which the unit
    // never did: such a replay is tried again, a replay that is wrong stays
    // wrong in every attempt.
    CliResult replayed;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        Simulator replay({QStringLiteral("--replay"), trace});
        ASSERT_FALSE(replay.port.isEmpty());
        replayed = Run(replay.port, dir.filePath(QStringLiteral("hier-%1.log").arg(attempt)),
                       dir.filePath(QStringLiteral("hier-%1.tvc").arg(attempt)));
        if (replayed.exitCode == recorded.exitCode && replayed.err == recorded.err && replayed.out == recorded.out)
            break;
    }
    ASSERT_FALSE(ReadWholeFile(trace).contains("37 33 35 31 39")) << "the trace hides the PIN";
    EXPECT_EQ(replayed.exitCode, recorded.exitCode) << replayed.err.toStdString();
    EXPECT_EQ(replayed.err, recorded.err);
    EXPECT_EQ(replayed.out, recorded.out);
}

QStringList Fault(const char* option, const char* value = nullptr)
{
    QStringList args{QString::fromLatin1(option)};
    if (value)
        args << QString::fromLatin1(value);
    return args;
}

const ReplayCase Cases[] = {
    {"Write", "write", {}},
    {"Read", "read", {}},
    {"NoGreeting", "write", Fault("--no-greeting")},
    {"CommandSyntaxError", "write", Fault("--command-syntax-errors", "1")},
    {"SyntaxErrorAt", "write", Fault("--syntax-error-at", "10")},
    {"WrongEchoAt", "write", Fault("--wrong-echo-at", "10")},
    {"OpenTimeoutAt", "write", Fault("--open-timeout-at", "10")},
    {"ActivationWithoutCr", "write", Fault("--activation-without-cr")},
    {"StoreWrongAt", "write", Fault("--store-wrong-at", "300")},
    {"RestartSilence", "write", Fault("--restart-silence", "1")},
    {"SilenceAfterWrite", "write", Fault("--silence-after", "50")},
    {"DeafAfterEcho", "write", Fault("--deaf-after-echo", "20")},
    {"LateEcho", "write", Fault("--late-echo-at", "10")},
    {"HoldOk", "write", Fault("--hold-ok", "300")},
    {"HoldSession", "write", Fault("--hold-session")},
    {"ReadVerifyError", "read", Fault("--read-verify-error-at", "100")},
    {"ReadSyntaxError", "read", Fault("--read-syntax-error-at", "10")},
    {"PacketTimeout", "read", Fault("--packet-timeout-at", "10")},
    {"ExtraPair", "read", Fault("--extra-pair")},
    {"SilenceAfterRead", "read", Fault("--silence-after", "50")},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReplayTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
