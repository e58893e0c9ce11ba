#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

#include "linktiming.h"
#include "portdiagnosis.h"

// A serial port through the plain Win32 communications calls: one exclusive,
// synchronous handle with the unit's line settings and read time-outs, read
// one byte at a time. QSerialPort reads overlapped; under wine those reads
// miss bytes that arrive while nothing is written, so the unit's greeting got
// lost. Offers the blocking calls the link uses (write, waitForBytesWritten,
// waitForReadyRead, getChar, read, bytesAvailable).
class CWin32SerialChannel : public QIODevice {
public:
    ~CWin32SerialChannel() override;

    // device: "COM1" … "COM256" (a "\\.\" in front is added). On failure
    // null, with why in diagnosis.
    static std::unique_ptr<CWin32SerialChannel> Open(const QString& device, const LINKTIMING& timing,
                                                     PORTDIAGNOSIS& diagnosis);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool waitForReadyRead(int msecs) override;
    bool waitForBytesWritten(int msecs) override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    explicit CWin32SerialChannel(void* handle);
    // Bytes waiting in the driver's input queue.
    qint64 QueuedInput() const;

    void* m_handle;
    // The byte a waitForReadyRead received, until it is read.
    int m_pending = -1;
};

// What a failed CreateFile of a port means: missing, held by another program, or else.
PORTDIAGNOSIS DiagnoseWin32OpenFailure(unsigned long error);
// Opens the port without its line settings and closes it at once.
PortAccess CheckWin32PortAccess(const QString& device);
