// Transfers on Windows through a wine COM port that scripts/wine-run maps to
// the pseudo-terminal of a Linux tolvarin-sim it starts for each test
// (TOLVARIN_WINE_UNIT names the port, TOLVARIN_WINE_UNIT_SAVED the file where
// the unit keeps what it was written), at the simulated unit's timing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"
#include "configimage.h"
#include "transferrecording.h"

namespace {

QString UnitPort() { return qEnvironmentVariable("TOLVARIN_WINE_UNIT"); }

class WineLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (UnitPort().isEmpty())
            GTEST_SKIP() << "no unit behind a wine COM port (scripts/wine-run --unit)";
    }
};

std::vector<std::uint8_t> NewImageBytes()
{
    CConfigImage image;
    image.LoadDefaults();
    return image.data;
}

TEST_F(WineLink, ReadGetsTheUnitsConfiguration)
{
    CConfigImage image;
    CRecordingObserver observer;
    ASSERT_TRUE(ReadFromUnit(image, observer, SimulatedTransfer(UnitPort()))) << observer.message.toStdString();
    // The simulated unit holds a new configuration.
    EXPECT_EQ(image.data, NewImageBytes());
    EXPECT_EQ(observer.finished, 1);
}

TEST_F(WineLink, WriteWithVerifyStoresTheConfigurationInTheUnit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sent.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("29=Haus 1/2.")}).exitCode, 0);
    const CliResult write = RunCli({QStringLiteral("write"), file, QStringLiteral("--port"), UnitPort(),
                                    QStringLiteral("--verify"), QStringLiteral("--no-backup")}, 60000);
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    const CliResult stored = RunCli({QStringLiteral("get"), qEnvironmentVariable("TOLVARIN_WINE_UNIT_SAVED"), QStringLiteral("29")});
    EXPECT_EQ(stored.out.trimmed(), QStringLiteral("Haus 1/2.")) << stored.err.toStdString();
}

TEST_F(WineLink, CancelledReadEndsAsCancelledAndLeavesTheImage)
{
    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    CRecordingObserver observer;
    observer.cancelAt = 5;
    EXPECT_FALSE(ReadFromUnit(image, observer, SimulatedTransfer(UnitPort())));
    EXPECT_EQ(observer.message, Msg(MSG_CANCELLED));
    EXPECT_EQ(image.data, before);
}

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
