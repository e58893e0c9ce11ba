#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "portname.h"
#include "settings.h"
#include "simfixture.h"
#include "missingdevice.h"

namespace {

struct GreetingCase {
    const char* name;
    bool noGreeting;
    const char* greeting;
    bool opens;
};

class Greeting : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(Greeting, DecidesWhetherTheLinkIsOpen)
{
    SIMFAULTS faults;
    faults.noGreeting = GetParam().noGreeting;
    faults.greeting = GetParam().greeting;
    CSimulatedUnit sim({1, 2, 3}, faults);
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_EQ(link.IsOpen(), GetParam().opens);
    EXPECT_TRUE(link.OpenFailure().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Link, Greeting,
                         ::testing::Values(GreetingCase{"lower", false, "ok\r", true},
                                           GreetingCase{"upper", false, "OK\r", true},
                                           GreetingCase{"mixed", false, "Ok\r", true},
                                           GreetingCase{"byteAhead", false, "xok\r", false},
                                           GreetingCase{"withoutCr", false, "ok", false},
                                           GreetingCase{"none", true, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Link, MissingDeviceGivesReasonAndFailsAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    const QString missing = MissingDevice();
    CSerialLink link(SERIALPORT{QStringLiteral("Com3"), missing}, SimulatedUnitTiming());
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.OpenFailure(), QStringLiteral("Die Schnittstelle Com3 (%1) ist nicht vorhanden.").arg(missing));
    std::uint8_t buffer[8] = {1, 1, 1};
    EXPECT_EQ(link.ReadBytes(buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_FALSE(link.WriteBytes("x", 1));
    EXPECT_FALSE(link.SendCommand("open_write\r"));

    CRecordingObserver observer;
    const std::uint8_t data[4] = {};
    EXPECT_FALSE(link.WriteConfig(data, sizeof data, observer));
    EXPECT_EQ(observer.message, WithCause(link.OpenFailure(), MSG_OPEN_WRITE));
    EXPECT_LT(timer.elapsed(), 5000);  // no waiting on a port that is not open
}

TEST(Link, PortHeldByAnotherLinkIsReportedAsInUse)
{
    CSimulatedUnit sim({1, 2, 3});
    CSerialLink first(sim.Port(), SimulatedUnitTiming());
    ASSERT_TRUE(first.IsOpen());
    CSerialLink second(sim.Port(), SimulatedUnitTiming());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(second.OpenFailure().contains(QStringLiteral("von einem anderen Programm benutzt")))
        << second.OpenFailure().toStdString();
}

TEST(Link, ReadBytesTerminatesOnlyBelowCapacity)
{
    CSimulatedUnit sim({1, 2, 3});
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    ASSERT_TRUE(link.IsOpen());
    const std::string reply = "syntax error\r";  // the simulated unit's answer to an unknown command
    std::uint8_t buffer[32];

    std::fill(std::begin(buffer), std::end(buffer), 0xaa);
    link.WriteBytes("what\r", 5);
    ASSERT_EQ(link.ReadBytes(buffer, unsigned(reply.size())), reply.size());
    EXPECT_EQ(std::string(buffer, buffer + reply.size()), reply);
    EXPECT_EQ(buffer[reply.size()], 0xaa);

    std::fill(std::begin(buffer), std::end(buffer), 0xaa);
    link.WriteBytes("what\r", 5);
    ASSERT_EQ(link.ReadBytes(buffer, sizeof buffer), reply.size());
    EXPECT_EQ(buffer[reply.size()], 0);

    EXPECT_EQ(link.ReadBytes(buffer, sizeof buffer), 0u);  // silent line
}

TEST(Link, SendCommandGivesUpAfterTheResendCap)
{
    SIMFAULTS faults;
    faults.commandSyntaxErrors = -1;
    CSimulatedUnit sim({1, 2, 3}, faults);
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    ASSERT_TRUE(link.IsOpen());
    EXPECT_FALSE(link.SendCommand("close\r"));
}

TEST(Link, SendCommandIsConfirmedAfterAFewSyntaxErrors)
{
    SIMFAULTS faults;
    faults.commandSyntaxErrors = 3;
    CSimulatedUnit sim({1, 2, 3}, faults);
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    ASSERT_TRUE(link.IsOpen());
    EXPECT_TRUE(link.SendCommand("close\r"));
}

TEST(Link, SendCommandNoAckConsumesTheFirstReplyAndReturnsFalse)
{
    CSimulatedUnit sim({1, 2, 3});
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    ASSERT_TRUE(link.IsOpen());
    EXPECT_FALSE(link.SendCommandNoAck("close\r"));  // the unit confirms with "ok\r" all the same
    std::uint8_t buffer[16];
    EXPECT_EQ(link.ReadBytes(buffer, sizeof buffer), 0u);
}

struct PortCase {
    const char* given;
    const char* name;
    const char* device;
};

class PortNames : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortNames, ResolveToDevices)
{
    WriteTextSetting("Com2", QStringLiteral("/dev/ttyUSB0"));
    const SERIALPORT port = PortFromText(QString::fromUtf8(GetParam().given));
    EXPECT_EQ(port.name, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(port.device, QString::fromUtf8(GetParam().device));
}

INSTANTIATE_TEST_SUITE_P(Link, PortNames,
                         ::testing::Values(PortCase{"COM1", "Com1", "/dev/ttyS0"}, PortCase{"com6", "Com6", "/dev/ttyS5"},
                                           PortCase{"COM2", "Com2", "/dev/ttyUSB0"},
                                           PortCase{"/dev/pts/7", "/dev/pts/7", "/dev/pts/7"},
                                           PortCase{"COM7", "COM7", "COM7"}));

TEST(Link, ComportSettingChoosesThePort)
{
    EXPECT_EQ(PortFromSettings().name, QStringLiteral("Com1"));
    WriteSetting(COMPORT, 5);
    EXPECT_EQ(PortFromSettings().name, QStringLiteral("Com6"));
    EXPECT_EQ(PortFromSettings().device, QStringLiteral("/dev/ttyS5"));
    WriteSetting(COMPORT, 0);
}

}  // namespace
