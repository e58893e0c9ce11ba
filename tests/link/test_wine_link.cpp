// Transfers on Windows to a Linux tolvarin-sim that scripts/wine-run starts
// for each test, at the simulated unit's timing, in two ways: through a wine
// COM port that wine maps to the simulator's pseudo-terminal
// (TOLVARIN_WINE_UNIT names the port, TOLVARIN_WINE_UNIT_SAVED the file where
// the unit keeps what it was written), and through Winsock to a second one
// listening on loopback (TOLVARIN_WINE_NET_UNIT, TOLVARIN_WINE_NET_UNIT_SAVED).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"
#include "configfile.h"
#include "configimage.h"
#include "transferrecording.h"

namespace {

struct WINEUNIT {
    const char* name;
    const char* portVariable;
    const char* savedVariable;
};

class WineLink : public ::testing::TestWithParam<WINEUNIT> {
protected:
    void SetUp() override
    {
        if (UnitPort().isEmpty())
            GTEST_SKIP() << "no unit behind wine (scripts/wine-run --unit)";
    }

    QString UnitPort() const { return qEnvironmentVariable(GetParam().portVariable); }
    QString UnitSaved() const { return qEnvironmentVariable(GetParam().savedVariable); }
};

std::vector<std::uint8_t> NewImageBytes()
{
    CConfigImage image;
    image.LoadDefaults();
    return image.data;
}

TEST_P(WineLink, ReadGetsTheUnitsConfiguration)
{
    CConfigImage image;
    CRecordingObserver observer;
    ASSERT_TRUE(ReadFromUnit(image, observer, SimulatedTransfer(UnitPort()))) << observer.message.toStdString();
    // The simulated unit holds a new configuration.
    EXPECT_EQ(image.data, NewImageBytes());
    EXPECT_EQ(observer.finished, 1);
}

TEST_P(WineLink, CliReadSavesTheUnitsConfiguration)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("read.tvc"));
    const CliResult read = RunCli({QStringLiteral("read"), QStringLiteral("--port"), UnitPort(), file}, 60000);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    CConfigImage image;
    ASSERT_TRUE(LoadConfigFile(file, image).ok);
    EXPECT_EQ(image.data, NewImageBytes());
}

TEST_P(WineLink, WriteWithVerifyStoresTheConfigurationInTheUnit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sent.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("29=Haus 1/2.")}).exitCode, 0);
    const CliResult write = RunCli({QStringLiteral("write"), file, QStringLiteral("--port"), UnitPort(),
                                    QStringLiteral("--verify"), QStringLiteral("--no-backup")}, 60000);
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    const CliResult stored = RunCli({QStringLiteral("get"), UnitSaved(), QStringLiteral("29")});
    EXPECT_EQ(stored.out.trimmed(), QStringLiteral("Haus 1/2.")) << stored.err.toStdString();
}

TEST_P(WineLink, CancelledReadEndsAsCancelledAndLeavesTheImage)
{
    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    CRecordingObserver observer;
    observer.cancelAt = 5;
    EXPECT_FALSE(ReadFromUnit(image, observer, SimulatedTransfer(UnitPort())));
    EXPECT_EQ(observer.message, Msg(MSG_CANCELLED));
    EXPECT_EQ(image.data, before);
}

INSTANTIATE_TEST_SUITE_P(Through, WineLink,
                         ::testing::Values(WINEUNIT{"ComPort", "TOLVARIN_WINE_UNIT", "TOLVARIN_WINE_UNIT_SAVED"},
                                           WINEUNIT{"Network", "TOLVARIN_WINE_NET_UNIT", "TOLVARIN_WINE_NET_UNIT_SAVED"}),
                         [](const auto& info) { return std::string(info.param.name); });

// No unit needed: a COM port this wine prefix does not have.
TEST(WineLinkPort, MissingPortAddsTheReasonLine)
{
    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    CRecordingObserver observer;
    EXPECT_FALSE(ReadFromUnit(image, observer, SimulatedTransfer(QStringLiteral("COM250"))));
    EXPECT_EQ(observer.message.toStdString(),
              (Msg(MSG_PORT_MISSING).arg(QStringLiteral("COM250")) + QLatin1Char('\n') + Msg(MSG_INCOMPLETE)).toStdString());
    EXPECT_EQ(image.data, before);
}

}  // namespace
