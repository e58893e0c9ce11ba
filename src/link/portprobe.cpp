/*
 * Two short tests of a port: one only opens and closes the device, the other turns the state of a
 * fresh link into greeted, stopped or a reason.
 */
#include "portprobe.h"

#include "linkmessages.h"
#include "portclaim.h"
#include "seriallink.h"
#ifdef Q_OS_WIN
#include "win32serialchannel.h"
#endif

PortAccess CheckPortAccess(const QString& device)
{
    // Claimed before the open and held until the return; without the claim the answer is Busy and
    // no open is tried.
    const CPortClaim claim(SERIALPORT{device, device});
    if (!claim.Held())
        return PortAccess::Busy;
#ifdef Q_OS_WIN
    return CheckWin32PortAccess(device);
#else
    QSerialPort port;
    port.setPortName(OpenablePortName(device));
    if (!port.open(QIODevice::ReadWrite))
        return DiagnoseOpenFailure(port.error(), device, port.errorString()).Access();
    port.close();
    return PortAccess::Free;
#endif
}

PROBERESULT ProbeGreeting(const SERIALPORT& port, const LINKTIMING& timing, const std::function<bool()>& stop)
{
    PROBERESULT result;
    const CSerialLink link(port, timing, stop);
    if (link.IsOpen()) {
        result.greeted = true;
    } else if (!link.OpenFailure().isEmpty()) {
        // An open failure is reported even when a stop was asked for too.
        result.reason = link.OpenFailure();
    } else if (stop && stop()) {
        result.stopped = true;
    } else {
        result.reason = LinkText(MSG_NO_GREETING).arg(PortDisplayName(port));
    }
    return result;
}
