#include "win32serialchannel.h"

#include <QElapsedTimer>

#include <algorithm>

#include <windows.h>

namespace {

HANDLE OpenPortHandle(const QString& device)
{
    // Ports above COM9 open only under their device name; the lower ones accept it too.
    const QString path = device.startsWith(QStringLiteral("\\\\.\\")) ? device : QStringLiteral("\\\\.\\") + device;
    return ::CreateFileA(path.toLatin1().constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_NO_BUFFERING, nullptr);
}

}  // namespace

CWin32SerialChannel::CWin32SerialChannel(void* handle) : m_handle(handle) {}

CWin32SerialChannel::~CWin32SerialChannel()
{
    close();
}

std::unique_ptr<CWin32SerialChannel> CWin32SerialChannel::Open(const QString& device, const LINKTIMING& timing,
                                                               PORTDIAGNOSIS& diagnosis)
{
    diagnosis = {};
    const HANDLE handle = OpenPortHandle(device);
    if (handle == INVALID_HANDLE_VALUE) {
        diagnosis = DiagnoseWin32OpenFailure(::GetLastError());
        return nullptr;
    }
    ::SetupComm(handle, 2048, 2048);
    // From a defined state: BuildCommDCB sets only what its text names.
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    ::BuildCommDCBA("baud=4800 parity=N data=8 stop=2", &dcb);
    dcb.fBinary = TRUE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    // A pseudo-terminal behind a wine port has no modem lines and may refuse
    // them; the unit does not need them, so the result is no failure.
    ::SetCommState(handle, &dcb);
    // The same lines once more on their own, in case the state as a whole was refused.
    ::EscapeCommFunction(handle, SETDTR);
    ::EscapeCommFunction(handle, CLRRTS);
    COMMTIMEOUTS timeouts{};
    ::GetCommTimeouts(handle, &timeouts);
    timeouts.ReadIntervalTimeout = DWORD(timing.readIntervalTimeout);
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = DWORD(std::max(timing.readTotalTimeout, 1));
    timeouts.WriteTotalTimeoutMultiplier = DWORD(timing.writeTotalTimeoutMultiplier);
    timeouts.WriteTotalTimeoutConstant = DWORD(timing.writeTotalTimeoutConstant);
    ::SetCommTimeouts(handle, &timeouts);
    // The unit greets only after this opening: what waits in the driver is
    // left over from an earlier connection and would spoil the greeting.
    ::PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    std::unique_ptr<CWin32SerialChannel> channel(new CWin32SerialChannel(handle));
    channel->QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    return channel;
}

void CWin32SerialChannel::close()
{
    if (isOpen())
        QIODevice::close();
    if (m_handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }
    m_pending = -1;
}

qint64 CWin32SerialChannel::QueuedInput() const
{
    DWORD errors = 0;
    COMSTAT status{};
    if (m_handle == INVALID_HANDLE_VALUE || !::ClearCommError(m_handle, &errors, &status))
        return 0;
    return qint64(status.cbInQue);
}

qint64 CWin32SerialChannel::bytesAvailable() const
{
    return (m_pending >= 0 ? 1 : 0) + QueuedInput() + QIODevice::bytesAvailable();
}

bool CWin32SerialChannel::waitForReadyRead(int msecs)
{
    if (!isOpen())
        return false;
    if (m_pending >= 0 || QueuedInput() > 0)
        return true;
    if (msecs == 0)
        return false;
    // Each read waits at most the port's total read time-out for one byte.
    QElapsedTimer timer;
    timer.start();
    do {
        char byte = 0;
        DWORD got = 0;
        if (!::ReadFile(m_handle, &byte, 1, &got, nullptr))
            return false;
        if (got == 1) {
            m_pending = static_cast<unsigned char>(byte);
            return true;
        }
    } while (msecs < 0 || timer.elapsed() < msecs);
    return false;
}

bool CWin32SerialChannel::waitForBytesWritten(int)
{
    // WriteFile returns when the driver has the bytes; nothing waits here.
    return isOpen();
}

qint64 CWin32SerialChannel::readData(char* data, qint64 maxSize)
{
    qint64 count = 0;
    if (m_pending >= 0 && maxSize > 0) {
        data[count++] = char(m_pending);
        m_pending = -1;
    }
    // Only what is already there, so that the read does not wait.
    const qint64 queued = std::min(QueuedInput(), maxSize - count);
    if (queued > 0) {
        DWORD got = 0;
        if (::ReadFile(m_handle, data + count, DWORD(queued), &got, nullptr))
            count += qint64(got);
    }
    return count;
}

qint64 CWin32SerialChannel::writeData(const char* data, qint64 maxSize)
{
    DWORD written = 0;
    if (!::WriteFile(m_handle, data, DWORD(maxSize), &written, nullptr))
        return -1;
    return qint64(written);
}

PORTDIAGNOSIS DiagnoseWin32OpenFailure(unsigned long error)
{
    PORTDIAGNOSIS diagnosis;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
        diagnosis.cause = PORTDIAGNOSIS::Cause::Missing;
        break;
    // A port is opened without sharing: another holder makes the system refuse access.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        diagnosis.cause = PORTDIAGNOSIS::Cause::Busy;
        break;
    default:
        diagnosis.cause = PORTDIAGNOSIS::Cause::Other;
        diagnosis.detail = qt_error_string(int(error));
        break;
    }
    return diagnosis;
}

PortAccess CheckWin32PortAccess(const QString& device)
{
    const HANDLE handle = OpenPortHandle(device);
    if (handle == INVALID_HANDLE_VALUE)
        return DiagnoseWin32OpenFailure(::GetLastError()).Access();
    ::CloseHandle(handle);
    return PortAccess::Free;
}
