#include "simchannel.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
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

void MakeRaw(termios& t)
{
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD | CSTOPB;
    cfsetispeed(&t, B4800);
    cfsetospeed(&t, B4800);
}

}  // namespace

CFdChannel::CFdChannel(Kind kind, int fd, std::string path) : m_kind(kind), m_fd(fd), m_path(std::move(path))
{
    if (pipe2(m_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        m_stopPipe[0] = m_stopPipe[1] = -1;
}

CFdChannel::~CFdChannel()
{
    ::close(m_fd);
    if (m_stopPipe[0] >= 0) {
        ::close(m_stopPipe[0]);
        ::close(m_stopPipe[1]);
    }
}

std::unique_ptr<CFdChannel> CFdChannel::OpenPseudoTerminal(std::string& error)
{
    int master = -1;
    int slave = -1;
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
    fcntl(master, F_SETFD, FD_CLOEXEC);
    return std::unique_ptr<CFdChannel>(new CFdChannel(Kind::PseudoTerminal, master, name));
}

std::unique_ptr<CFdChannel> CFdChannel::OpenDevice(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    termios t{};
    if (tcgetattr(fd, &t) != 0) {
        error = path + ": keine serielle Schnittstelle";
        ::close(fd);
        return nullptr;
    }
    MakeRaw(t);
    tcsetattr(fd, TCSANOW, &t);
    std::unique_ptr<CFdChannel> channel(new CFdChannel(Kind::Device, fd, path));
    int lines = 0;
    channel->m_modemLines = ioctl(fd, TIOCMGET, &lines) == 0;
    return channel;
}

void CFdChannel::Stop()
{
    if (m_stopPipe[1] >= 0) {
        const char c = 's';
        [[maybe_unused]] const auto n = ::write(m_stopPipe[1], &c, 1);
    }
}

bool CFdChannel::Stopped()
{
    pollfd p{m_stopPipe[0], POLLIN, 0};
    return m_stopPipe[0] >= 0 && ::poll(&p, 1, 0) > 0;
}

bool CFdChannel::PeerPresent()
{
    if (m_kind == Kind::PseudoTerminal) {
        pollfd p{m_fd, POLLIN, 0};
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
        if (PeerPresent()) {
            m_openedOnce = true;
            return true;
        }
        if (!Pause(IdlePoll))
            return false;
    }
    return false;
}

CSimChannel::Result CFdChannel::Read(std::uint8_t& byte, int timeoutMs)
{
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
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        const int n = ::poll(p, 2, wait);
        if (n < 0 && errno != EINTR)
            return Result::Hangup;
        if (p[1].revents)
            return Result::Stop;
        if (p[0].revents & POLLIN) {
            if (::read(m_fd, &byte, 1) == 1) {
                if (m_paced) {
                    // The byte's last bit arrives one character time after the previous one.
                    m_lineFree = std::max(Clock::now(), m_lineFree + CharTime);
                    std::this_thread::sleep_until(m_lineFree);
                }
                return Result::Byte;
            }
            return Result::Hangup;
        }
        if (p[0].revents & (POLLHUP | POLLERR))
            return Result::Hangup;
        if (m_modemLines && n == 0 && timeoutMs < 0 && !PeerPresent())
            return Result::Hangup;
    }
}

void CFdChannel::Write(const std::uint8_t* data, std::size_t length)
{
    for (std::size_t i = 0; i < length;) {
        const std::size_t chunk = m_paced ? 1 : length - i;
        if (m_paced) {
            m_lineFree = std::max(Clock::now(), m_lineFree) + CharTime;
            std::this_thread::sleep_until(m_lineFree);
        }
        const ssize_t n = ::write(m_fd, data + i, chunk);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;  // the program has gone; the next read notices
        }
        i += std::size_t(n);
    }
}

void CFdChannel::SetDropWhenFull()
{
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
}

bool CFdChannel::Pause(int ms)
{
    if (ms <= 0)
        return !Stopped();
    pollfd p{m_stopPipe[0], POLLIN, 0};
    return ::poll(&p, 1, ms) == 0;
}
