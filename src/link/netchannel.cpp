#include "netchannel.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#elif defined(Q_OS_WIN)
#include <winsock2.h>
#include <mstcpip.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "linkmessages.h"
#include "netport.h"

namespace {

// Telnet (RFC 854) and its COM-PORT-OPTION (RFC 2217).
constexpr unsigned char IAC = 255;
constexpr unsigned char DONT = 254;
constexpr unsigned char DO = 253;
constexpr unsigned char WONT = 252;
constexpr unsigned char WILL = 251;
constexpr unsigned char SB = 250;
constexpr unsigned char SE = 240;
constexpr unsigned char OPT_BINARY = 0;
constexpr unsigned char OPT_SGA = 3;
constexpr unsigned char OPT_COMPORT = 44;
// The server answers each command with its number plus this.
constexpr unsigned char COMPORT_REPLY = 100;
constexpr unsigned char SET_BAUDRATE = 1;
constexpr unsigned char SET_DATASIZE = 2;
constexpr unsigned char SET_PARITY = 3;
constexpr unsigned char SET_STOPSIZE = 4;
constexpr unsigned char PURGE_DATA = 12;
constexpr unsigned char NO_PARITY = 1;  // not PARITY_NONE: a macro of windows.h
constexpr unsigned char STOPSIZE_TWO = 2;
constexpr unsigned char PURGE_BOTH = 3;

// The options this side takes part in; any other is refused.
bool WantedOption(unsigned char option)
{
    constexpr unsigned char wanted[] = {OPT_BINARY, OPT_SGA, OPT_COMPORT};
    return std::find(std::begin(wanted), std::end(wanted), option) != std::end(wanted);
}

struct LOOKUP {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    QHostInfo info;
};

// The system's resolver may wait far longer than a user would: it runs on a
// thread of its own, which is left to finish alone when it takes too long.
std::optional<QHostInfo> LookUp(const QString& host)
{
    const auto state = std::make_shared<LOOKUP>();
    std::thread([state, host] {
        QHostInfo info = QHostInfo::fromName(host);
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->info = info;
        state->finished = true;
        state->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(state->mutex);
    if (!state->done.wait_for(lock, std::chrono::milliseconds(NET_CONNECT_TIMEOUT_MS), [&] { return state->finished; }))
        return std::nullopt;
    return state->info;
}

class CNetChannel : public QIODevice {
public:
    CNetChannel(const NETPORT& port, const QString& name) : m_telnet(port.kind == NetPortKind::Rfc2217), m_name(name) {}
    ~CNetChannel() override;

    bool Connect(const QHostAddress& address, int port, QString& failure)
    {
        QElapsedTimer timer;
        timer.start();
        m_socket.connectToHost(address, quint16(port));
        if (!m_socket.waitForConnected(NET_CONNECT_TIMEOUT_MS)) {
            switch (m_socket.error()) {
            case QAbstractSocket::ConnectionRefusedError:
                failure = LinkText(MSG_NET_REFUSED).arg(m_name);
                break;
            case QAbstractSocket::SocketTimeoutError:
                failure = LinkText(MSG_NET_TIMEOUT).arg(m_name).arg(NET_CONNECT_TIMEOUT_MS / 1000);
                break;
            default:
                failure = LinkText(MSG_NET_FAILED).arg(m_name, m_socket.errorString());
                break;
            }
            return false;
        }
        // The handshake took one round trip.
        m_roundTrip = int(timer.elapsed());
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        AcknowledgeAtOnce();
        QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        return !m_telnet || SetUpLine(failure);
    }

    int RoundTrip() const { return m_roundTrip; }

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;
    bool waitForReadyRead(int msecs) override;
    bool waitForBytesWritten(int msecs) override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    enum class State { Data, Iac, Option, Sub, SubIac };

    // What the socket holds, after waiting at most msecs for anything when it
    // holds nothing; false once the connection is gone.
    bool Pump(int msecs)
    {
        if (m_socket.bytesAvailable() == 0)
            m_socket.waitForReadyRead(msecs);
        Decode(m_socket.readAll());
        AcknowledgeAtOnce();
        if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.bytesAvailable() == 0) {
            Lost();
            return false;
        }
        return true;
    }

    // A device server that sends with Nagle's algorithm holds the rest of a
    // reply back until its first part is acknowledged; a delayed
    // acknowledgement (40 ms on Linux, 200 ms on Windows) would split the
    // reply in two for the link. Linux drops this setting after a while, so it
    // is renewed at each read; Windows keeps it for the connection (wine may
    // refuse it, and then the acknowledgement stays delayed).
    void AcknowledgeAtOnce()
    {
        const qintptr fd = m_socket.socketDescriptor();
        if (fd < 0)
            return;
#if defined(Q_OS_LINUX)
        const int on = 1;
        ::setsockopt(int(fd), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#elif defined(Q_OS_WIN)
        if (m_acknowledgesAtOnce)
            return;
        m_acknowledgesAtOnce = true;
        DWORD everySegment = 1;
        DWORD returned = 0;
        ::WSAIoctl(SOCKET(fd), SIO_TCP_SET_ACK_FREQUENCY, &everySegment, sizeof everySegment, nullptr, 0, &returned,
                   nullptr, nullptr);
#endif
    }

    void Lost()
    {
        setErrorString(LinkText(MSG_NET_DROPPED).arg(m_name));
        if (isOpen())
            QIODevice::close();
        m_in.clear();
    }

    void SendRaw(std::initializer_list<unsigned char> bytes)
    {
        QByteArray out;
        for (const unsigned char b : bytes)
            out += char(b);
        m_socket.write(out);
    }

    void ComPort(unsigned char command, std::initializer_list<unsigned char> value)
    {
        QByteArray out;
        out += char(IAC);
        out += char(SB);
        out += char(OPT_COMPORT);
        out += char(command);
        for (const unsigned char b : value) {
            out += char(b);
            if (b == IAC)
                out += char(IAC);
        }
        out += char(IAC);
        out += char(SE);
        m_socket.write(out);
    }

    // 4800 baud, 8 data bits, no parity, 2 stop bits at the far port, and its
    // buffers emptied. What came meanwhile is kept: the device server opened
    // the line when the connection came, so behind a slow network the greeting
    // may well be in it (anything older in front of it spoils the greeting,
    // and the link then waits out the unit's session and opens again).
    // The round trip of these settings is the network's.
    bool SetUpLine(QString& failure)
    {
        QElapsedTimer timer;
        timer.start();
        m_will.insert(OPT_COMPORT);
        m_will.insert(OPT_BINARY);
        m_do.insert(OPT_BINARY);
        SendRaw({IAC, WILL, OPT_COMPORT, IAC, WILL, OPT_BINARY, IAC, DO, OPT_BINARY});
        ComPort(SET_BAUDRATE, {0x00, 0x00, 0x12, 0xc0});
        ComPort(SET_DATASIZE, {8});
        ComPort(SET_PARITY, {NO_PARITY});
        ComPort(SET_STOPSIZE, {STOPSIZE_TWO});
        ComPort(PURGE_DATA, {PURGE_BOTH});
        m_socket.flush();
        const std::set<unsigned char> expected{COMPORT_REPLY + SET_BAUDRATE, COMPORT_REPLY + SET_DATASIZE,
                                               COMPORT_REPLY + SET_PARITY, COMPORT_REPLY + SET_STOPSIZE,
                                               COMPORT_REPLY + PURGE_DATA};
        while (!m_comPortRefused && !std::includes(m_replies.begin(), m_replies.end(), expected.begin(), expected.end())) {
            const qint64 left = NET_CONNECT_TIMEOUT_MS - timer.elapsed();
            if (left <= 0 || !Pump(int(left)) || !isOpen()) {
                failure = isOpen() ? LinkText(MSG_NET_NO_COMPORT).arg(m_name) : LinkText(MSG_NET_DROPPED).arg(m_name);
                return false;
            }
        }
        if (m_comPortRefused) {
            failure = LinkText(MSG_NET_NO_COMPORT).arg(m_name);
            return false;
        }
        m_roundTrip = std::max(m_roundTrip, int(timer.elapsed()));
        return true;
    }

    void Decode(const QByteArray& raw)
    {
        if (!m_telnet) {
            m_in += raw;
            return;
        }
        for (const char c : raw)
            m_state = After(m_state, static_cast<unsigned char>(c));
    }

    // Telnet's bytes, one at a time: the state that follows byte in state.
    State After(State state, unsigned char byte)
    {
        switch (state) {
        case State::Data:
            return Keep(m_in, byte, State::Iac, State::Data);
        case State::Iac:
            return AfterIac(byte);
        case State::Option:
            Negotiate(m_verb, byte);
            return State::Data;
        case State::Sub:
            return Keep(m_sub, byte, State::SubIac, State::Sub);
        case State::SubIac:
            return AfterSubIac(byte);
        }
        return State::Data;
    }

    // A byte of the line's data or of a subnegotiation: kept, unless it is IAC.
    static State Keep(QByteArray& into, unsigned char byte, State escaped, State kept)
    {
        if (byte == IAC)
            return escaped;
        into += char(byte);
        return kept;
    }

    State AfterIac(unsigned char byte)
    {
        if (byte == IAC) {
            m_in += char(byte);
            return State::Data;
        }
        if (byte >= WILL) {
            m_verb = byte;
            return State::Option;
        }
        if (byte == SB) {
            m_sub.clear();
            return State::Sub;
        }
        return State::Data;  // a command without an option (NOP, GA, ...)
    }

    State AfterSubIac(unsigned char byte)
    {
        if (byte != SE) {
            m_sub += char(byte);
            return byte == IAC ? State::Sub : State::Data;
        }
        if (m_sub.size() >= 2 && static_cast<unsigned char>(m_sub.at(0)) == OPT_COMPORT)
            m_replies.insert(static_cast<unsigned char>(m_sub.at(1)));
        return State::Data;
    }

    // Answers only a change, so that two sides never answer each other for ever.
    void Negotiate(unsigned char verb, unsigned char option)
    {
        const bool wanted = WantedOption(option);
        switch (verb) {
        case DO:
            Offered(m_will, option, wanted, wanted, WILL, WONT);
            break;
        case DONT:
            if (option == OPT_COMPORT)
                m_comPortRefused = true;
            Withdrawn(m_will, option, WONT);
            break;
        case WILL:
            // The far side's own COM port option is no use here: neither asked for nor refused.
            Offered(m_do, option, wanted && option != OPT_COMPORT, wanted, DO, DONT);
            break;
        case WONT:
            Withdrawn(m_do, option, DONT);
            break;
        default:
            break;
        }
    }

    // An option offered by the far side (WILL) or asked of this side (DO):
    // taken, when accepted, with yes once; refused with no when unwanted.
    void Offered(std::set<unsigned char>& enabled, unsigned char option, bool accepted, bool wanted, unsigned char yes,
                 unsigned char no)
    {
        if (accepted && enabled.insert(option).second)
            SendRaw({IAC, yes, option});
        else if (!wanted)
            SendRaw({IAC, no, option});
    }

    // An option withdrawn by the far side: confirmed with no, if it was on.
    void Withdrawn(std::set<unsigned char>& enabled, unsigned char option, unsigned char no)
    {
        if (enabled.erase(option) > 0)
            SendRaw({IAC, no, option});
    }

    QTcpSocket m_socket;
    const bool m_telnet;
    const QString m_name;
    int m_roundTrip = 0;
    QByteArray m_in;  // the line's bytes, telnet removed
    State m_state = State::Data;
    unsigned char m_verb = 0;
    QByteArray m_sub;
    std::set<unsigned char> m_will;  // options this side performs
    std::set<unsigned char> m_do;    // options asked of the far side
    std::set<unsigned char> m_replies;
    bool m_comPortRefused = false;
#ifdef Q_OS_WIN
    bool m_acknowledgesAtOnce = false;
#endif
};

// The device's side, as the link uses it.
CNetChannel::~CNetChannel()
{
    close();
}

bool CNetChannel::isSequential() const
{
    return true;
}

qint64 CNetChannel::bytesAvailable() const
{
    if (m_in.isEmpty() && isOpen())
        const_cast<CNetChannel*>(this)->Pump(0);
    return m_in.size() + QIODevice::bytesAvailable();
}

qint64 CNetChannel::bytesToWrite() const
{
    return m_socket.bytesToWrite();
}

bool CNetChannel::waitForReadyRead(int msecs)
{
    if (!isOpen())
        return false;
    if (!m_in.isEmpty())
        return true;
    // A reply comes a round trip later than on a cable.
    const qint64 total = msecs < 0 ? -1 : msecs + (msecs > 0 ? m_roundTrip : 0);
    QElapsedTimer timer;
    timer.start();
    do {
        const qint64 left = total < 0 ? -1 : std::max<qint64>(0, total - timer.elapsed());
        if (!Pump(int(left)))
            return false;
        if (!m_in.isEmpty())
            return true;
    } while (total < 0 || timer.elapsed() < total);
    return false;
}

bool CNetChannel::waitForBytesWritten(int msecs)
{
    if (!isOpen())
        return false;
    if (m_socket.bytesToWrite() == 0)
        return true;
    if (m_socket.waitForBytesWritten(msecs < 0 ? -1 : msecs + m_roundTrip))
        return true;
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        Lost();
    return false;
}

void CNetChannel::close()
{
    if (isOpen())
        QIODevice::close();
    m_socket.abort();
}

qint64 CNetChannel::readData(char* data, qint64 maxSize)
{
    if (m_in.isEmpty())
        Pump(0);
    const qint64 count = std::min<qint64>(maxSize, m_in.size());
    std::copy_n(m_in.constData(), count, data);
    m_in.remove(0, count);
    return count;
}

qint64 CNetChannel::writeData(const char* data, qint64 maxSize)
{
    QByteArray bytes(data, maxSize);
    if (m_telnet)
        bytes.replace(QByteArray(1, char(IAC)), QByteArray(2, char(IAC)));
    if (m_socket.state() != QAbstractSocket::ConnectedState || m_socket.write(bytes) != bytes.size()) {
        Lost();
        return -1;
    }
    return maxSize;
}

}  // namespace

std::unique_ptr<QIODevice> OpenNetworkChannel(const QString& name, QString& failure)
{
    const auto port = ParseNetworkPort(name);
    if (!port) {
        failure = LinkText(MSG_NET_MALFORMED).arg(name);
        return nullptr;
    }
    QHostAddress address;
    if (!address.setAddress(port->host)) {
        const auto info = LookUp(port->host);
        if (!info) {
            failure = LinkText(MSG_NET_LOOKUP_TIMEOUT).arg(name, port->host).arg(NET_CONNECT_TIMEOUT_MS / 1000);
            return nullptr;
        }
        if (info->error() != QHostInfo::NoError || info->addresses().isEmpty()) {
            failure = LinkText(MSG_NET_UNKNOWN_HOST).arg(name, port->host);
            return nullptr;
        }
        address = info->addresses().constFirst();
    }
    auto channel = std::make_unique<CNetChannel>(*port, name);
    if (!channel->Connect(address, port->port, failure))
        return nullptr;
    return channel;
}
