#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSerialPort>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "portdiagnosis.h"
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

// The link opens only when the answer is exactly "ok\r", in upper, lower or mixed case; one byte
// in front or a missing CR is enough to refuse it.
TEST_P(Greeting, DecidesWhetherTheLinkIsOpen)
{
    SIMFAULTS faults;
    faults.noGreeting = GetParam().noGreeting;
    faults.greeting = GetParam().greeting;
    CSimulatedUnit sim({1, 2, 3}, faults);
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_EQ(link.IsOpen(), GetParam().opens);
    // A refused greeting is not a port failure: the port itself could be opened, so no reason is
    // given in either outcome.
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

// What the system's refusal to open a device means, and what the list of ports says of it.
TEST(Link, RefusedOpenNamesItsCause)
{
    using Cause = PORTDIAGNOSIS::Cause;
    const struct {
        int error;
        Cause cause;
        PortAccess access;
    } cases[] = {
        {EBUSY, Cause::Busy, PortAccess::Busy},       {EACCES, Cause::Denied, PortAccess::Forbidden},
        {EPERM, Cause::Denied, PortAccess::Forbidden}, {ENOENT, Cause::Missing, PortAccess::Missing},
        // A USB adapter pulled out between the look at its device and the open.
        {ENODEV, Cause::Missing, PortAccess::Missing}, {ENXIO, Cause::Missing, PortAccess::Missing},
        {EIO, Cause::Other, PortAccess::Unusable},     {EINVAL, Cause::Other, PortAccess::Unusable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        PORTDIAGNOSIS diagnosis;
        diagnosis.cause = OpenErrorCause(c.error);
        EXPECT_EQ(diagnosis.cause, c.cause);
        EXPECT_EQ(diagnosis.Access(), c.access);
    }
}

TEST(Link, PortHeldByAnotherLinkIsReportedAsInUse)
{
    CSimulatedUnit sim({1, 2, 3});
    CSerialLink first(sim.Port(), SimulatedUnitTiming());
    // Without this the second link could fail for another reason and prove nothing. The first link
    // stays alive to the end, so the port is still held.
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

    // The reply has 13 bytes. A capacity of 13 is filled completely and buffer[13] keeps its 0xaa;
    // a capacity of 32 leaves room, so buffer[13] becomes 0.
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
    // -1 makes the unit reject the command without end, so only the link's own cap can finish the
    // call.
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
    // The empty read shows that the call itself took the "ok\r" off the line, so a later command
    // cannot mistake it for its answer.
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
    // By the pattern of COM1 and COM6, number minus one, COM2 would be /dev/ttyS1; this stored
    // text takes precedence.
    WriteTextSetting("Com2", QStringLiteral("/dev/ttyUSB0"));
    const SERIALPORT port = PortFromText(QString::fromUtf8(GetParam().given));
    EXPECT_EQ(port.name, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(port.device, QString::fromUtf8(GetParam().device));
}

INSTANTIATE_TEST_SUITE_P(Link, PortNames,
                         ::testing::Values(PortCase{"COM1", "Com1", "/dev/ttyS0"}, PortCase{"com6", "Com6", "/dev/ttyS5"},
                                           PortCase{"COM2", "Com2", "/dev/ttyUSB0"},
                                           PortCase{"/dev/pts/7", "/dev/pts/7", "/dev/pts/7"},
                                           // Names without a slash are devices in /dev, as the serial library opens them.
                                           PortCase{"COM7", "COM7", "/dev/COM7"}, PortCase{"tty", "tty", "/dev/tty"},
                                           PortCase{"/dev/../dev/tty", "/dev/../dev/tty", "/dev/../dev/tty"}));

TEST(Link, RelativePortPathsCountFromTheWorkingFolder)
{
    EXPECT_EQ(PortFromText(QStringLiteral("./tty")).device, QDir::current().filePath(QStringLiteral("tty")));
    EXPECT_EQ(PortFromText(QStringLiteral("sub/../tty")).device, QDir::current().filePath(QStringLiteral("tty")));
}

// COMPORT counts from zero, so 5 means Com6. The test expects to start at index 0 and puts it back
// at the end.
TEST(Link, ComportSettingChoosesThePort)
{
    EXPECT_EQ(PortFromSettings().name, QStringLiteral("Com1"));
    WriteSetting(COMPORT, 5);
    EXPECT_EQ(PortFromSettings().name, QStringLiteral("Com6"));
    EXPECT_EQ(PortFromSettings().device, QStringLiteral("/dev/ttyS5"));
    WriteSetting(COMPORT, 0);
}

// A read of 0 ms is a look at the line: until the program opens its end the
// master reports a hang-up, afterwards silence. A scripted unit waits for the
// open this way; a look that saw nothing at all let it start a session on a
// closed terminal over and over, which starved whoever waited for its end.
TEST(SimChannel, AReadOfZeroMillisecondsLooksAtTheLine)
{
    std::string error;
    const std::unique_ptr<CFdChannel> channel = CFdChannel::OpenPseudoTerminal(error);
    ASSERT_NE(channel, nullptr) << error;
    std::uint8_t byte = 0;
    EXPECT_EQ(channel->Read(byte, 0), CSimChannel::Result::Hangup);
    QSerialPort port(QString::fromStdString(channel->Path()));
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    EXPECT_EQ(channel->Read(byte, 0), CSimChannel::Result::Timeout);
    ASSERT_EQ(port.write("A", 1), 1);
    ASSERT_TRUE(port.waitForBytesWritten(-1));
    // The byte is there once the terminal has passed it on; a hang-up never comes while the port is open.
    CSimChannel::Result result = CSimChannel::Result::Timeout;
    while (result == CSimChannel::Result::Timeout)
        result = channel->Read(byte, 10);
    EXPECT_EQ(result, CSimChannel::Result::Byte);
    EXPECT_EQ(byte, 'A');
    port.close();
    EXPECT_EQ(channel->Read(byte, 0), CSimChannel::Result::Hangup);
}

// The program empties its input once after every open. The unit takes that
// for a new opening when its session has begun already: on a busy machine it
// may not be looking while the port is closed and opened again, and it then
// greets the new opening all the same.
TEST(SimChannel, AnOpeningAfterAnUnseenCloseIsANewOpening)
{
    std::string error;
    const std::unique_ptr<CFdChannel> channel = CFdChannel::OpenPseudoTerminal(error);
    ASSERT_NE(channel, nullptr) << error;
    QSerialPort port(QString::fromStdString(channel->Path()));
    const auto openAsTheProgramDoes = [&port] {
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
        ASSERT_TRUE(port.clear(QSerialPort::Input));
    };
    const std::uint8_t greeting = 'G';
    std::uint8_t byte = 0;
    openAsTheProgramDoes();
    ASSERT_TRUE(channel->WaitForOpen());
    channel->Write(&greeting, 1);
    EXPECT_EQ(channel->Read(byte, 20), CSimChannel::Result::Timeout) << "its own opening's flush";
    port.close();
    openAsTheProgramDoes();
    EXPECT_EQ(channel->Read(byte, 5000), CSimChannel::Result::Hangup);
    ASSERT_TRUE(channel->WaitForOpen());
    channel->Write(&greeting, 1);
    EXPECT_EQ(channel->Read(byte, 20), CSimChannel::Result::Timeout);
}

// A port that says it has input but gives none (one in an error state, a
// line hung up): every wait returns at once, so only the link's own counts
// bound it. It greets and answers the opening command, then says nothing.
class CHollowPort : public QIODevice {
public:
    explicit CHollowPort(long long& waits) : m_waits(waits)
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        m_input = "ok\r";
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_input.size() + QIODevice::bytesAvailable(); }
    bool waitForReadyRead(int) override
    {
        ++m_waits;
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_input.size());
        std::memcpy(data, m_input.constData(), std::size_t(n));
        m_input.remove(0, n);
        return n;
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        const QByteArray sent(data, size);
        if (sent == "open_read\r")
            m_input += "ok\rA\r";
        else if (sent == "open_write\r")
            m_input += "ok\r";
        return size;
    }

private:
    long long& m_waits;
    QByteArray m_input;
};

struct HollowCase {
    const char* name;
    bool write;
    bool fast;
};

class HollowPort : public ::testing::TestWithParam<HollowCase> {};

// Counted, not timed: no more waits than the transfer's worst case allows for
// what the port gave (the greeting and one reply per opening).
TEST_P(HollowPort, EndsTheTransferWithoutSpinning)
{
    const HollowCase& c = GetParam();
    LINKTIMING timing = SimulatedUnitTiming();
    timing.openPause = 0;
    timing.reopenPause = 0;
    timing.sessionTimeout = 0;
    long long waits = 0;
    long long opens = 0;
    std::vector<std::uint8_t> data(2, 0x5a);
    CRecordingObserver observer;
    {
        CSerialLink link(SERIALPORT{QStringLiteral("/dev/hollow"), QStringLiteral("/dev/hollow")},
                         [&] {
                             ++opens;
                             return std::make_unique<CHollowPort>(waits);
                         },
                         timing);
        link.SetFast(c.fast);
        EXPECT_FALSE(c.write ? link.WriteConfig(data.data(), 2, observer) : link.ReadConfig(data.data(), 2, observer));
    }
    EXPECT_EQ(observer.finished, 1);
    const UNITREPLIES replies{2 * opens, 8 * opens};
    EXPECT_LE(waits, TransferWorstCase(timing, c.write, c.fast, 2, replies).waits);
}

INSTANTIATE_TEST_SUITE_P(Link, HollowPort,
                         ::testing::Values(HollowCase{"Read", false, false}, HollowCase{"FastRead", false, true},
                                           HollowCase{"Write", true, false}, HollowCase{"FastWrite", true, true}),
                         [](const ::testing::TestParamInfo<HollowCase>& info) { return std::string(info.param.name); });

}  // namespace
