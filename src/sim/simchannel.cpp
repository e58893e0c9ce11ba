/*
 * Carries the simulated unit's bytes over a file descriptor, which is a pseudo-terminal master, a
 * serial device or an accepted TCP connection. One of the Open functions builds the channel,
 * WaitForOpen polls until a peer shows up, and Read and Write then serve that session until Read
 * reports a hang-up. WaitForOpen, Read and Pause also watch a pipe that Stop writes to; its byte
 * is not read back, so one Stop ends later waits too. In packet mode m_reopened carries an opening
 * that Read noticed over to the next WaitForOpen.
 */
#include "simchannel.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
// 11 bit times at 4800 baud.
constexpr auto CharTime = std::chrono::microseconds(2292);
constexpr int IdlePoll = 10;  // ms between looks for the program's open

// cfmakeraw already gives 8 data bits without parity. CSTOPB adds the second stop bit, which makes
// 1 + 8 + 2 = 11 bits per character: 11 / 4800 s is the 2292 µs of CharTime, rounded up.
void MakeRaw(termios& t)
{
    cfmakeraw(&t);
    // CLOCAL makes the driver ignore the modem lines, so a port without carrier can still be used;
    // PeerPresent looks at those lines itself.
    t.c_cflag |= CLOCAL | CREAD | CSTOPB;
    cfsetispeed(&t, B4800);
    cfsetospeed(&t, B4800);
}

}  // namespace

// Takes over fd, which the destructor closes. A listener passes -1 here and sets m_listenFd
// afterwards.
CFdChannel::CFdChannel(Kind kind, int fd, std::string path) : m_kind(kind), m_fd(fd), m_path(std::move(path))
{
    // Non-blocking, so that Stop cannot hang on a full pipe. If the pipe fails, both ends stay -1
    // and poll skips them, so reading and pausing still work.
    if (pipe2(m_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        m_stopPipe[0] = m_stopPipe[1] = -1;
}

CFdChannel::~CFdChannel()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_stopPipe[0] >= 0) {
        ::close(m_stopPipe[0]);
        ::close(m_stopPipe[1]);
    }
}

std::unique_ptr<CFdChannel> CFdChannel::OpenPseudoTerminal(std::string& error)
{
    int master = -1;
    int slave = -1;
    // A new terminal has no settings to start from, so they are built from zero; OpenDevice
    // instead changes what the port already has.
    termios raw{};
    MakeRaw(raw);
    char name[256] = {};
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        error = std::string("openpty: ") + std::strerror(errno);
        return nullptr;
    }
    // Until the program opens the slave, the master reports a hang-up: that is
    // how the unit notices the program's open and close.
    ::close(slave);
    // openpty takes no flags, so close-on-exec has to be set separately; a child process would
    // otherwise hold the master open.
    fcntl(master, F_SETFD, FD_CLOEXEC);
    std::unique_ptr<CFdChannel> channel(new CFdChannel(Kind::PseudoTerminal, master, name));
    int packets = 1;
    // If packet mode is refused, m_packets stays false: Read then takes plain single bytes and
    // openings are told by the hang-up alone.
    channel->m_packets = ioctl(master, TIOCPKT, &packets) == 0;
    return channel;
}

std::unique_ptr<CFdChannel> CFdChannel::OpenDevice(const std::string& path, std::string& error)
{
    // O_NOCTTY keeps the port from becoming the simulator's controlling terminal, where a hang-up
    // on the line could signal the process.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    termios t{};
    // Doubles as the check of the path: the call fails on whatever is not a terminal, such as a
    // plain file.
    if (tcgetattr(fd, &t) != 0) {
        error = path + ": keine serielle Schnittstelle";
        ::close(fd);
        return nullptr;
    }
    MakeRaw(t);
    tcsetattr(fd, TCSANOW, &t);
    std::unique_ptr<CFdChannel> channel(new CFdChannel(Kind::Device, fd, path));
    int lines = 0;
    // Some adapters and terminals cannot report modem lines; for these PeerPresent grants a single
    // session.
    channel->m_modemLines = ioctl(fd, TIOCMGET, &lines) == 0;
    return channel;
}

std::unique_ptr<CFdChannel> CFdChannel::OpenListener(const std::string& host, int port, std::string& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int failed = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); failed != 0) {
        error = host + ": " + gai_strerror(failed);
        return nullptr;
    }
    int fd = -1;
    // Tries the resolved addresses in order until one can be bound. error may keep the text of an
    // earlier failure even if a later address succeeds, so the returned pointer alone tells
    // success.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        const int on = 1;
        // Lets a restarted simulator bind the port again while connections of the previous run
        // still linger in the kernel.
        if (fd >= 0)
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (fd >= 0 && (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 1) != 0)) {
            error = host + ":" + service + ": " + std::strerror(errno);
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0)
        return nullptr;
    // With port 0 the kernel picks the port, so the address is asked back from the bound socket
    // rather than taken from the arguments.
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    char name[NI_MAXHOST] = {};
    char number[NI_MAXSERV] = {};
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size);
    ::getnameinfo(reinterpret_cast<sockaddr*>(&bound), size, name, sizeof name, number, sizeof number, NI_NUMERICHOST | NI_NUMERICSERV);
    const std::string address = bound.ss_family == AF_INET6 ? "[" + std::string(name) + "]" : std::string(name);
    std::unique_ptr<CFdChannel> channel(new CFdChannel(Kind::Listener, -1, "socket://" + address + ":" + number));
    channel->m_listenFd = fd;
    return channel;
}

// Closes a listener's connection alone. The master or the device must stay open for the next
// session, and m_fd at -1 is what makes PeerPresent accept again.
void CFdChannel::EndConnection()
{
    if (m_kind == Kind::Listener && m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void CFdChannel::Stop()
{
    if (m_stopPipe[1] >= 0) {
        const char c = 's';
        // The result may be ignored: if the pipe is full, earlier stop bytes are still in it and
        // have the same effect.
        [[maybe_unused]] const auto n = ::write(m_stopPipe[1], &c, 1);
    }
}

bool CFdChannel::Stopped()
{
    pollfd p{m_stopPipe[0], POLLIN, 0};
    return m_stopPipe[0] >= 0 && ::poll(&p, 1, 0) > 0;
}

// Not a pure query: for a listener it accepts a waiting connection or closes one that has ended.
// It does not wait in either case.
bool CFdChannel::PeerPresent()
{
    if (m_kind == Kind::Listener) {
        if (m_fd < 0) {
            pollfd p{m_listenFd, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0)
                m_fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            return m_fd >= 0;
        }
        // POLLRDHUP shows the peer's close even while unread bytes are pending, which POLLIN alone
        // could not tell apart from data.
        pollfd p{m_fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            EndConnection();
            return false;
        }
        return true;
    }
    if (m_kind == Kind::PseudoTerminal) {
        pollfd p{m_fd, POLLIN, 0};
        // The master reports POLLHUP as long as nobody holds the slave open, so its absence means
        // that the program is there.
        return ::poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP);
    }
    if (!m_modemLines)
        return !m_openedOnce;  // one session from the start, for ever
    int lines = 0;
    return ioctl(m_fd, TIOCMGET, &lines) == 0 && (lines & (TIOCM_DSR | TIOCM_CD)) != 0;
}

bool CFdChannel::WaitForOpen()
{
    while (!Stopped()) {
        // m_reopened comes first: Read has already seen the flush of a new opening, so no further
        // proof of a peer is needed.
        if (m_reopened || PeerPresent()) {
            m_reopened = false;
            m_openedOnce = true;
            m_wroteThisSession = false;
            TakeOpeningFlush();
            return true;
        }
        if (!Pause(IdlePoll))
            return false;
    }
    return false;
}

// A negative timeoutMs waits without limit, 0 looks once. Hangup stands for a closed peer, a
// failed poll and a new opening seen in packet mode alike.
CSimChannel::Result CFdChannel::Read(std::uint8_t& byte, int timeoutMs)
{
    // A unit that reads on after a new opening's hang-up has let it pass.
    m_reopened = false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (bool looked = false;; looked = true) {
        int wait = -1;
        if (timeoutMs >= 0) {
            // Rounded up: a wait cut to 0 ms would poll without sleeping until the deadline.
            wait = int(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count());
            // At the deadline one look without waiting, so that a read of 0 ms
            // still tells a byte or a hang-up from silence.
            if (wait <= 0 && looked)
                return Result::Timeout;
            wait = std::max(wait, 0);
        } else if (m_modemLines) {
            wait = 100;  // a device has no hang-up: look at the modem lines now and then
        }
        if (m_fd < 0)
            return Result::Hangup;
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        const int n = ::poll(p, 2, wait);
        // An interrupted poll leaves revents at zero, so the loop simply goes round again with the
        // remaining time.
        if (n < 0 && errno != EINTR)
            return Result::Hangup;
        // Checked before the data: a stop wins over bytes that are still waiting.
        if (p[1].revents)
            return Result::Stop;
        if (p[0].revents & POLLIN) {
            // In packet mode a read gives a status byte first: 0 before data,
            // the flush bits alone otherwise.
            std::uint8_t packet[2] = {};
            // Status byte plus one data byte, so that a call takes no more than the single byte it
            // can return.
            const ssize_t wanted = m_packets ? 2 : 1;
            const ssize_t got = ::read(m_fd, packet, std::size_t(wanted));
            // A lone status byte carries no data. Without a flush bit it is skipped; with one the
            // slave was opened anew, and the session ends here although a peer is present.
            if (m_packets && got == 1) {
                if (!(packet[0] & (TIOCPKT_FLUSHREAD | TIOCPKT_FLUSHWRITE)))
                    continue;
                m_reopened = true;
                return Result::Hangup;
            }
            if (got == wanted) {
                byte = packet[wanted - 1];
                // Bytes from a burst are handed out 2.292 ms apart, so ten buffered bytes take
                // about 20.6 ms. After a longer gap now() is the later time and nothing sleeps.
                if (m_paced) {
                    // The byte's last bit arrives one character time after the previous one.
                    m_lineFree = std::max(Clock::now(), m_lineFree + CharTime);
                    std::this_thread::sleep_until(m_lineFree);
                }
                return Result::Byte;
            }
            EndConnection();
            return Result::Hangup;
        }
        // Comes after POLLIN, so that bytes sent just before the close are still delivered.
        if (p[0].revents & (POLLHUP | POLLERR)) {
            EndConnection();
            return Result::Hangup;
        }
        // Looks at the modem lines after a silent 100 ms, so a byte that has arrived is returned
        // first.
        if (m_modemLines && n == 0 && timeoutMs < 0 && !PeerPresent())
            return Result::Hangup;
    }
}

void CFdChannel::Write(const std::uint8_t* data, std::size_t length)
{
    if (!m_wroteThisSession) {
        // Up to the unit's first word, a flush is the program's own opening.
        TakeOpeningFlush();
        m_wroteThisSession = true;
    }
    for (std::size_t i = 0; i < length;) {
        // Paced output goes byte by byte, as each one has to wait for its own slot on the line.
        const std::size_t chunk = m_paced ? 1 : length - i;
        if (m_paced) {
            // Here CharTime is added after the max, unlike in Read: a byte needs a full character
            // time to leave even on an idle line.
            m_lineFree = std::max(Clock::now(), m_lineFree) + CharTime;
            std::this_thread::sleep_until(m_lineFree);
        }
        if (m_fd < 0)
            return;
        // A connection the program closed must not end the simulator with SIGPIPE.
        const ssize_t n = m_kind == Kind::Listener ? ::send(m_fd, data + i, chunk, MSG_NOSIGNAL) : ::write(m_fd, data + i, chunk);
        // After SetDropWhenFull a full buffer ends up here as EAGAIN, and the rest of the data is
        // dropped.
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;  // the program has gone; the next read notices
        }
        i += std::size_t(n);
    }
}

// Read is not disturbed by the flag, since it calls read once poll has reported data.
void CFdChannel::SetDropWhenFull()
{
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
}

// Eats the flush notices that belong to the opening just accepted. Left in place, Read would take
// them for another opening and end the session at once.
void CFdChannel::TakeOpeningFlush()
{
    if (!m_packets)
        return;
    for (;;) {
        pollfd p{m_fd, POLLPRI, 0};
        // In packet mode POLLPRI marks a pending status, so data the program has sent already is
        // left for Read.
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLPRI))
            return;
        std::uint8_t status = 0;
        if (::read(m_fd, &status, 1) != 1 || status == TIOCPKT_DATA)
            return;
    }
}

bool CFdChannel::Pause(int ms)
{
    // poll would take a negative time as endless; here it means no wait, but a stop is still
    // noticed.
    if (ms <= 0)
        return !Stopped();
    pollfd p{m_stopPipe[0], POLLIN, 0};
    // True if the time ran out undisturbed, false if the stop pipe became readable or poll failed.
    return ::poll(&p, 1, ms) == 0;
}
