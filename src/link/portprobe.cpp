#include "portprobe.h"

#include <QFileInfo>

#include "linkmessages.h"
#include "seriallink.h"

PortAccess AccessFromOpenError(QSerialPort::SerialPortError error, const QString& device)
{
    switch (error) {
    case QSerialPort::NoError:
        return PortAccess::Free;
    case QSerialPort::DeviceNotFoundError:
        return PortAccess::Missing;
    case QSerialPort::PermissionError: {
        const QFileInfo info(device);
        return info.exists() && info.isReadable() && info.isWritable() ? PortAccess::Busy : PortAccess::Forbidden;
    }
    default:
        return PortAccess::Unusable;
    }
}

PortAccess CheckPortAccess(const QString& device)
{
    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite))
        return AccessFromOpenError(port.error(), device);
    port.close();
    return PortAccess::Free;
}

QString PortAccessText(PortAccess access)
{
    switch (access) {
    case PortAccess::Free:
        return QString::fromUtf8(ACCESS_FREE);
    case PortAccess::Busy:
        return QString::fromUtf8(ACCESS_BUSY);
    case PortAccess::Forbidden:
        return QString::fromUtf8(ACCESS_FORBIDDEN);
    case PortAccess::Missing:
        return QString::fromUtf8(ACCESS_MISSING);
    case PortAccess::Unusable:
        break;
    }
    return QString::fromUtf8(ACCESS_UNUSABLE);
}

PROBERESULT ProbeGreeting(const SERIALPORT& port, const LINKTIMING& timing, const std::function<bool()>& stop)
{
    PROBERESULT result;
    const CSerialLink link(port, timing, stop);
    if (link.IsOpen()) {
        result.greeted = true;
    } else if (!link.OpenFailure().isEmpty()) {
        result.reason = link.OpenFailure();
    } else if (stop && stop()) {
        result.stopped = true;
    } else {
        result.reason = LinkText(MSG_NO_GREETING).arg(PortDisplayName(port));
    }
    return result;
}
