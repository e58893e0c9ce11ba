// Ports on the network: the names, telnet's negotiation, the messages of each
// failure, and whole transfers through Debian's ser2net on loopback in raw and
// RFC 2217 mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "clirunner.h"
#include "configimage.h"
#include "linkmessages.h"
#include "netchannel.h"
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

// Telnet's bytes as the tests write them.
constexpr unsigned char T_IAC = 255, T_DONT = 254, T_DO = 253, T_WONT = 252, T_WILL = 251, T_SB = 250, T_NOP = 241,
                        T_SE = 240;
constexpr unsigned char OPT_BINARY = 0, OPT_ECHO = 1, OPT_SGA = 3, OPT_TTYPE = 24, OPT_COMPORT = 44;

QByteArray Bytes(std::initializer_list<unsigned char> bytes)
{
    QByteArray out;
    for (const unsigned char b : bytes)
        out += char(b);
    return out;
}

// An RFC 2217 server of the test's own on loopback, for one connection: it
// waits for the link's opening (its options, then the line settings up to the
// purge), sends script, then the settings' answers unless told not to, and
// keeps what the link sends after its opening until the link hangs up.
class CTelnetScript {
public:
    CTelnetScript(const QByteArray& script, bool answer)
    {
        m_listener = ListenOnLoopback(m_port, 1);
        if (m_listener >= 0)
            m_thread = std::thread([this, script, answer] { Serve(script, answer); });
    }
    ~CTelnetScript()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    CTelnetScript(const CTelnetScript&) = delete;
    CTelnetScript& operator=(const CTelnetScript&) = delete;

    int Port() const { return m_port; }
    // What the link sent after its opening, once it has hung up.
    QByteArray AfterOpening()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_after;
    }

private:
    // Up to a minute for each step: only a link that hangs is slower.
    bool Wait(int fd)
    {
        for (int slice = 0; slice < 1200 && !m_stop; ++slice) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) > 0)
                return true;
        }
        return false;
    }
    bool Receive(int fd, QByteArray& into)
    {
        char buffer[512];
        const ssize_t got = Wait(fd) ? ::recv(fd, buffer, sizeof buffer, 0) : 0;
        if (got > 0)
            into += QByteArray(buffer, got);
        return got > 0;
    }
    void Serve(QByteArray script, bool answer)
    {
        const int client = Wait(m_listener) ? ::accept(m_listener, nullptr, nullptr) : -1;
        if (client < 0)
            return;
        const QByteArray purge = Bytes({T_IAC, T_SB, OPT_COMPORT, 12, 3, T_IAC, T_SE});
        QByteArray got;
        while (!got.contains(purge) && Receive(client, got)) {
        }
        if (answer) {
            // The baud rate's answer holds an escaped IAC.
            script += Bytes({T_IAC, T_SB, OPT_COMPORT, 101, 0, 0, T_IAC, T_IAC, 0xc0, T_IAC, T_SE});
            for (const unsigned char command : {2, 3, 4, 12})
                script += Bytes({T_IAC, T_SB, OPT_COMPORT, static_cast<unsigned char>(100 + command), 1, T_IAC, T_SE});
        }
        ::send(client, script.constData(), std::size_t(script.size()), MSG_NOSIGNAL);
        m_after = got.mid(got.indexOf(purge) + purge.size());
        while (Receive(client, m_after)) {
        }
        ::close(client);
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    QByteArray m_after;
    std::thread m_thread;
};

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

// The link answers an option only when its state changes, refuses what it
// does not take part in, and keeps the line's bytes apart from telnet's.
TEST(NetPorts, TelnetNegotiationAnswersOnlyChanges)
{
    struct Case {
        const char* name;
        QByteArray script;  // from the server, ahead of the line settings' answers
        QByteArray answer;  // from the link
        QByteArray data;    // for the link's reader
    };
    const Case cases[] = {
        {"unwanted offer", Bytes({T_IAC, T_WILL, OPT_ECHO}), Bytes({T_IAC, T_DONT, OPT_ECHO}), {}},
        {"unwanted request", Bytes({T_IAC, T_DO, OPT_TTYPE}), Bytes({T_IAC, T_WONT, OPT_TTYPE}), {}},
        {"offer taken once", Bytes({T_IAC, T_WILL, OPT_SGA, T_IAC, T_WILL, OPT_SGA}), Bytes({T_IAC, T_DO, OPT_SGA}), {}},
        {"request granted once", Bytes({T_IAC, T_DO, OPT_SGA, T_IAC, T_DO, OPT_SGA}), Bytes({T_IAC, T_WILL, OPT_SGA}), {}},
        {"request granted already", Bytes({T_IAC, T_DO, OPT_BINARY}), {}, {}},
        {"far side's COM port option", Bytes({T_IAC, T_WILL, OPT_COMPORT}), {}, {}},
        {"withdrawal confirmed once", Bytes({T_IAC, T_WONT, OPT_BINARY, T_IAC, T_WONT, OPT_BINARY}),
         Bytes({T_IAC, T_DONT, OPT_BINARY}), {}},
        {"request withdrawn", Bytes({T_IAC, T_DONT, OPT_BINARY}), Bytes({T_IAC, T_WONT, OPT_BINARY}), {}},
        {"line bytes", "a" + Bytes({T_IAC, T_IAC}) + "b" + Bytes({T_IAC, T_NOP}) + "c" + Bytes({T_IAC, T_SB, OPT_TTYPE, 0, T_IAC, T_SE}),
         {}, "a\xff" "bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTelnetScript server(c.script, true);
        ASSERT_NE(server.Port(), 0);
        QString failure;
        std::unique_ptr<QIODevice> channel = OpenNetworkChannel(QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.Port()), failure);
        ASSERT_TRUE(channel) << failure.toStdString();
        EXPECT_EQ(channel->readAll().toHex(' ').toStdString(), c.data.toHex(' ').toStdString());
        EXPECT_TRUE(channel->waitForBytesWritten(30000));
        channel.reset();
        EXPECT_EQ(server.AfterOpening().toHex(' ').toStdString(), c.answer.toHex(' ').toStdString());
    }
    // A server that will not take the COM port option cannot set the line.
    CTelnetScript refusing(Bytes({T_IAC, T_DONT, OPT_COMPORT}), false);
    const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(refusing.Port());
    QString failure;
    EXPECT_FALSE(OpenNetworkChannel(url, failure));
    EXPECT_EQ(failure, LinkText(MSG_NET_NO_COMPORT).arg(url));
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
