// Ports on the network: the names, the messages of each failure, and whole
// transfers through Debian's ser2net on loopback in raw and RFC 2217 mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "clirunner.h"
#include "configimage.h"
#include "linkmessages.h"
#include "netfixture.h"
#include "netport.h"
#include "portpath.h"
#include "seriallink.h"
#include "simfixture.h"
#include "simprocess.h"

namespace {

QString Url(Ser2NetMode mode, int port)
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(mode == Ser2NetMode::Raw ? "socket" : "rfc2217").arg(port);
}

// A unit that greets a while after the device server opened its terminal, as
// a real unit on a device server's line: the line's settings come first.
SIMTIMING NetworkSimTiming()
{
    SIMTIMING timing = ShortSimTiming();
    timing.greetingDelay = 50;
    return timing;
}

std::vector<std::uint8_t> PatternImage()
{
    CConfigImage image;
    std::vector<std::uint8_t> bytes = image.data;
    // 0xff among the data (where the format keeps fill bytes): telnet's escape must carry it through.
    for (std::size_t i = 200; i < 260; ++i)
        bytes[i] = std::uint8_t(0xff - (i % 3));
    return bytes;
}

}  // namespace

TEST(NetPortNames, SpelledOneWayAndNeverTakenForAPath)
{
    struct Case {
        const char* text;
        const char* normal;  // nullptr: malformed
    };
    const Case cases[] = {
        {"socket://127.0.0.1:2000", "socket://127.0.0.1:2000"},
        {" SOCKET://Server.Example:02000 ", "socket://server.example:2000"},
        {"Rfc2217://[::1]:7000", "rfc2217://[::1]:7000"},
        {"rfc2217://[FE80::1]:65535", "rfc2217://[fe80::1]:65535"},
        {"socket://::1:7000", nullptr},
        {"rfc2217://[::1]", nullptr},
        {"socket://host", nullptr},
        {"socket://:2000", nullptr},
        {"socket://host:0", nullptr},
        {"socket://host:65536", nullptr},
        {"socket://host:+20", nullptr},
        {"socket://ho st:20", nullptr},
        {"socket://host/x:20", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        ASSERT_TRUE(IsNetworkPortName(text));
        EXPECT_EQ(ParseNetworkPort(text).has_value(), c.normal != nullptr);
        const SERIALPORT port = PortFromText(text);
        const QString reason = UnusablePortReason(port);
        EXPECT_EQ(CheckPortPresence(text), c.normal ? PortPresence::Present : PortPresence::NotSerial);
        if (c.normal) {
            EXPECT_EQ(port.device, QString::fromUtf8(c.normal));
            EXPECT_EQ(DiagnosePortPath(port.device), PortPathFault::None);
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        } else {
            EXPECT_FALSE(port.device.startsWith(QLatin1Char('/'))) << port.device.toStdString();
            EXPECT_EQ(reason, LinkText(MSG_NET_MALFORMED).arg(text.trimmed()));
        }
    }
    EXPECT_FALSE(IsNetworkPortName(QStringLiteral("/dev/ttyUSB0")));
    EXPECT_FALSE(IsNetworkPortName(QStringLiteral("socket:/x:1")));
}

class ThroughSer2Net : public ::testing::TestWithParam<Ser2NetMode> {};

TEST_P(ThroughSer2Net, ReadAndVerifiedWriteSucceed)
{
    CSimulatedUnit sim(PatternImage(), {}, NetworkSimTiming());
    ASSERT_FALSE(sim.Path().isEmpty());
    CSer2Net server(sim.Path(), GetParam());
    ASSERT_TRUE(server.Ready()) << "ser2net (scripts/setup installs it): " << server.Output().toStdString();
    const QString url = Url(GetParam(), server.Port());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("unit.tvc"));

    const CliResult read = RunCli({QStringLiteral("read"), file, QStringLiteral("--port"), url});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString() << server.Output().toStdString() << sim.LogText();
    const QByteArray saved = ReadWholeFile(file);
    EXPECT_EQ(std::vector<std::uint8_t>(saved.cbegin(), saved.cend()), PatternImage());

    const CliResult write =
        RunCli({QStringLiteral("write"), file, QStringLiteral("--force"), QStringLiteral("--verify"), QStringLiteral("--no-backup"),
                QStringLiteral("--port"), url});
    EXPECT_EQ(write.exitCode, 0) << write.err.toStdString() << sim.LogText();
    EXPECT_TRUE(write.out.contains(Msg(MSG_WRITE_VERIFIED).section(QLatin1Char('\n'), 0, 0))) << write.out.toStdString();
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ThroughSer2Net, ::testing::Values(Ser2NetMode::Raw, Ser2NetMode::Rfc2217),
                         [](const auto& info) { return std::string(info.param == Ser2NetMode::Raw ? "Raw" : "Rfc2217"); });

// Each failure says what went wrong, and a read saves nothing of it.
TEST(NetPorts, EachFailureNamesItsCauseAndSavesNothing)
{
    CSimulatedUnit sim(PatternImage(), {}, NetworkSimTiming());
    CSer2Net server(sim.Path(), Ser2NetMode::Raw);
    ASSERT_TRUE(server.Ready()) << server.Output().toStdString();
    // The connection ends after the unit's first 300 bytes.
    CRelay cutting(server.Port(), 0, 300);
    const int nobody = FreeLoopbackPort();
    struct Case {
        QString port;
        QString message;
    };
    const QString cut = QStringLiteral("socket://127.0.0.1:%1").arg(cutting.Port());
    const QString refused = QStringLiteral("socket://127.0.0.1:%1").arg(nobody);
    const QString refused6 = QStringLiteral("rfc2217://[::1]:%1").arg(nobody);
    const QString unknown = QStringLiteral("socket://no-such-unit.invalid:2000");
    const Case cases[] = {
        {unknown, LinkText(MSG_NET_UNKNOWN_HOST).arg(unknown, QStringLiteral("no-such-unit.invalid"))},
        {refused, LinkText(MSG_NET_REFUSED).arg(refused)},
        {refused6, LinkText(MSG_NET_REFUSED).arg(refused6)},
        {QStringLiteral("socket://127.0.0.1"), LinkText(MSG_NET_MALFORMED).arg(QStringLiteral("socket://127.0.0.1"))},
        {cut, LinkText(MSG_NET_DROPPED).arg(cut)},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        const QString file = dir.filePath(QStringLiteral("unit.tvc"));
        const CliResult read = RunCli({QStringLiteral("read"), file, QStringLiteral("--port"), c.port});
        EXPECT_NE(read.exitCode, 0);
        EXPECT_TRUE(read.err.contains(c.message)) << read.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_EQ(cutting.Cuts(), 1);
    // A write cut in its data phase: the unit never gets "close", so it keeps what it had.
    const QString file = dir.filePath(QStringLiteral("new.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    const CliResult write = RunCli({QStringLiteral("write"), file, QStringLiteral("--no-backup"), QStringLiteral("--port"), cut});
    EXPECT_NE(write.exitCode, 0);
    EXPECT_TRUE(write.err.contains(LinkText(MSG_NET_DROPPED).arg(cut))) << write.err.toStdString();
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);
    EXPECT_EQ(sim.unit.Image(), PatternImage());
}

// 100 ms each way between the link and the device server: at the unit's own
// timing a reply comes later than the unit's waits allow on a cable, so the
// link must add the round trip it measured when connecting.
TEST(NetPorts, WaitsAllowForTheRoundTrip)
{
    CSimulatedUnit sim(PatternImage(), {}, NetworkSimTiming());
    CSer2Net server(sim.Path(), Ser2NetMode::Rfc2217);
    ASSERT_TRUE(server.Ready()) << server.Output().toStdString();
    CRelay slow(server.Port(), 100);
    const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(slow.Port());
    CSerialLink link(PortFromText(url), LINKTIMING{});
    ASSERT_TRUE(link.IsOpen()) << link.PortFailure().toStdString();
    constexpr unsigned count = 6;
    std::uint8_t data[count] = {};
    CRecordingObserver observer;
    link.ReadConfig(data, count, observer);
    ASSERT_FALSE(observer.positions.empty()) << observer.message.toStdString();
    EXPECT_EQ(observer.positions.back(), int(count)) << observer.message.toStdString();
    EXPECT_TRUE(std::equal(data, data + count, PatternImage().cbegin()));
}

// tolvarin-sim --listen: a simulated unit over TCP, without a device server.
TEST(NetPorts, SimulatorServesAUnitOverTcp)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("unit.tvc"));
    Simulator sim({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    ASSERT_TRUE(sim.port.startsWith(QStringLiteral("socket://127.0.0.1:"))) << sim.port.toStdString();
    for (int round = 0; round < 2; ++round) {
        const CliResult read = RunCli({QStringLiteral("read"), file, QStringLiteral("--force"), QStringLiteral("--port"), sim.port});
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    }
    const CliResult write = RunCli({QStringLiteral("write"), file, QStringLiteral("--verify"), QStringLiteral("--no-backup"),
                                    QStringLiteral("--port"), sim.port});
    EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
}

// At the unit's own timing and pace (about 45 s), where a reply's two bytes
// leave the device server as two segments: the second must not wait for a
// delayed acknowledgement of the first (ser2net sends with Nagle's
// algorithm), or the pair falls apart into two bursts.
TEST(NetPorts, PacedUnitReadsThroughSer2NetAtItsOwnTiming)
{
    CSimulatedUnit sim(PatternImage(), {}, SIMTIMING{}, true);
    CSer2Net server(sim.Path(), Ser2NetMode::Raw);
    ASSERT_TRUE(server.Ready()) << server.Output().toStdString();
    TRANSFEROPTIONS options;
    options.port = Url(Ser2NetMode::Raw, server.Port());
    options.timing = LINKTIMING{};
    CConfigImage image;
    CRecordingObserver observer;
    EXPECT_TRUE(ReadFromUnit(image, observer, options)) << observer.message.toStdString();
    EXPECT_EQ(image.data, PatternImage());
}
