/*
 * Gives the link tests a real TCP path on 127.0.0.1. CSer2Net picks a free port, writes a
 * configuration for one terminal into its own temporary directory, starts the server and reports
 * Ready once the kernel's socket table shows the port listening. CRelay listens on a port of its
 * own and opens a connection to its target for each client it accepts; a single thread moves the
 * bytes through two queues of timed chunks. The two classes share no state: the server's Port()
 * can be given to the relay as its target, and the server then has to outlive the relay's use.
 */
#pragma once

// A serial device server on loopback for the tests: Debian's ser2net serving a
// pseudo-terminal on a free port of 127.0.0.1, and a relay between the link and
// it that delays every byte and may cut the connection.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

// A port of 127.0.0.1 that nothing listens on just now.
inline int FreeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    // Port 0 in the zeroed address lets the kernel choose, and getsockname tells which port it
    // took. On failure 0 is returned, which CSer2Net checks before it starts anything.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A socket that listens on a free port of 127.0.0.1, and that port; -1 when none could.
inline int ListenOnLoopback(int& port, int backlog)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, backlog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Whether something listens on 127.0.0.1:port, without connecting (a
// connection to ser2net would open the terminal).
inline bool LoopbackListening(int port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        // simplified() drops the leading blanks, so field 0 is the row number, 1 the local
        // address, 2 the remote one and 3 the state, where 0A means listening. The heading row
        // matches neither value.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields.at(1) == local && fields.at(3) == "0A")
            return true;
    }
    return false;
}

enum class Ser2NetMode { Raw, Rfc2217 };

class CSer2Net {
public:
    CSer2Net(const QString& terminal, Ser2NetMode mode) : m_port(FreeLoopbackPort())
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("ser2net"), {"/usr/sbin", "/usr/bin"});
        if (program.isEmpty() || m_port == 0)
            return;
        const QString accepter = mode == Ser2NetMode::Raw ? QStringLiteral("tcp,127.0.0.1,%1").arg(m_port)
                                                          : QStringLiteral("telnet(rfc2217),tcp,127.0.0.1,%1").arg(m_port);
        const QString config = m_dir.filePath(QStringLiteral("ser2net.yaml"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // 4800n82 means 4800 baud, no parity, 8 data bits and 2 stop bits; local makes the server
        // ignore the modem control lines.
        file.write(QStringLiteral("connection: &unit\n  accepter: %1\n  connector: serialdev,%2,4800n82,local\n")
                       .arg(accepter, terminal)
                       .toUtf8());
        file.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-c"), config, QStringLiteral("-P"),
                                  m_dir.filePath(QStringLiteral("ser2net.pid"))});
        m_process.waitForStarted();
        // Up to 500 looks 10 ms apart give the server about 5 seconds. If it exits early the loop
        // ends at once and Ready() stays false.
        for (int i = 0; i < 500 && m_process.state() == QProcess::Running; ++i) {
            if (LoopbackListening(m_port)) {
                m_ready = true;
                return;
            }
            QThread::msleep(10);
        }
    }
    ~CSer2Net()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    CSer2Net(const CSer2Net&) = delete;
    CSer2Net& operator=(const CSer2Net&) = delete;

    bool Ready() const { return m_ready; }
    int Port() const { return m_port; }
    QString Output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    // Declared before m_process and so destroyed after it: the configuration and pid files outlive
    // the server.
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port;
    bool m_ready = false;
};

// Between the link and a server on loopback, one connection after the other:
// each byte is handed on delayMs after it came, both ways; once cutAfter bytes
// have come from the server within one connection, both ends are closed.
class CRelay {
public:
    CRelay(int target, int delayMs, long cutAfter = -1) : m_target(target), m_delay(delayMs), m_cutAfter(cutAfter)
    {
        m_listener = ListenOnLoopback(m_port, 4);
        if (m_listener >= 0)
            m_thread = std::thread([this] { Run(); });
    }
    ~CRelay()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    CRelay(const CRelay&) = delete;
    CRelay& operator=(const CRelay&) = delete;

    int Port() const { return m_port; }
    int Cuts() const { return m_cuts; }

private:
    using Clock = std::chrono::steady_clock;
    struct CHUNK {
        Clock::time_point due;
        QByteArray bytes;
    };

    void Run()
    {
        while (!m_stop) {
            pollfd wait{m_listener, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(quint16(m_target));
            if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                Serve(client, server);
            ::close(server);
            ::close(client);
        }
    }

    void Serve(int client, int server)
    {
        std::deque<CHUNK> toServer;
        std::deque<CHUNK> toClient;
        long fromServer = 0;
        bool open = true;
        // After one end has closed, the loop goes on until both queues are empty, so the last
        // bytes still arrive after their delay.
        while (!m_stop && (open || !toServer.empty() || !toClient.empty())) {
            const Clock::time_point now = Clock::now();
            for (auto* queue : {&toServer, &toClient}) {
                // Every chunk gets the same delay, so the due times in a queue never fall and
                // looking at the front is enough.
                while (!queue->empty() && queue->front().due <= now) {
                    const QByteArray& bytes = queue->front().bytes;
                    // Without MSG_NOSIGNAL a peer that has gone would raise SIGPIPE and end the
                    // whole test program; this way only the connection ends.
                    if (::send(queue == &toServer ? server : client, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) < 0)
                        return;
                    queue->pop_front();
                }
            }
            if (!open)
                QThread::msleep(1);
            if (!open)
                continue;
            pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(fds, 2, 1) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[4096];
                const ssize_t got = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    open = false;
                    break;
                }
                (i == 0 ? toServer : toClient).push_back({Clock::now() + std::chrono::milliseconds(m_delay), QByteArray(buffer, got)});
                // fromServer starts at 0 for each connection. With cutAfter 10 and two reads of 6
                // bytes, the second makes 12 and cuts; chunks still queued, this one included, are
                // dropped. The cut is counted before Run() closes the sockets, so whoever sees the
                // connection end finds it in Cuts().
                if (i == 1 && m_cutAfter >= 0 && (fromServer += got) >= m_cutAfter) {
                    ++m_cuts;
                    return;
                }
            }
        }
    }

    int m_target;
    int m_delay;
    long m_cutAfter;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_cuts{0};
    std::thread m_thread;
};
