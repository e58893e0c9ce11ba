#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "simunit.h"

// The unit's end on a file descriptor: the master of a pseudo-terminal, whose
// slave the program opens, or a real serial device. Stop() may be called from
// any thread and ends every wait.
class CFdChannel : public CSimChannel {
public:
    ~CFdChannel() override;

    // A new pseudo-terminal; Path() is the slave to connect to.
    static std::unique_ptr<CFdChannel> OpenPseudoTerminal(std::string& error);
    // A serial device at 4800 8N2. A rising DSR or DCD line marks the program's
    // open where the adapter reports modem lines; otherwise the port counts as
    // opened once, at the start.
    static std::unique_ptr<CFdChannel> OpenDevice(const std::string& path, std::string& error);
    // A TCP port of host (a name or an address, IPv6 without brackets); port 0
    // takes a free one. Each connection is an opening of the program, its end
    // the close; one at a time. Path() is "socket://HOST:PORT" to connect to.
    static std::unique_ptr<CFdChannel> OpenListener(const std::string& host, int port, std::string& error);

    const std::string& Path() const { return m_path; }
    // Each byte takes as long as at 4800 baud with 8N2 (11 bits) in both directions.
    void SetPaced(bool paced) { m_paced = paced; }
    // Writes that would block are dropped: for a scripted unit that may talk
    // on after the program stopped reading, where a full terminal buffer would
    // otherwise hold it forever.
    void SetDropWhenFull();
    void Stop();

    bool WaitForOpen() override;
    Result Read(std::uint8_t& byte, int timeoutMs) override;
    void Write(const std::uint8_t* data, std::size_t length) override;
    bool Pause(int ms) override;

private:
    enum class Kind { PseudoTerminal, Device, Listener };
    CFdChannel(Kind kind, int fd, std::string path);
    bool PeerPresent();
    void EndConnection();
    bool Stopped();
    void TakeOpeningFlush();

    Kind m_kind;
    int m_fd;  // a listener's connection; -1 between connections
    int m_listenFd = -1;
    int m_stopPipe[2] = {-1, -1};
    std::string m_path;
    bool m_paced = false;
    bool m_modemLines = false;  // a device that reports DSR/DCD
    bool m_openedOnce = false;
    // Pseudo-terminal in packet mode: the master learns of each flush of the
    // slave's input, which the program makes once after every open. One that
    // comes after the session's opening is a new opening, even where the
    // unit was too slow to see the close in between.
    bool m_packets = false;
    bool m_wroteThisSession = false;
    bool m_reopened = false;
    std::chrono::steady_clock::time_point m_lineFree{};
};
