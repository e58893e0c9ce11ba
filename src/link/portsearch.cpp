/*
 * Finds the port a unit answers on. A candidate list is built from the user's choice, the settings
 * and the system's ports, then probed one after another until a port greets or the observer
 * cancels. The result keeps each failed port with its reason, and the text functions turn it into
 * one line or a full report.
 */
#include "portsearch.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

#include <algorithm>

#include "linkmessages.h"
#include "settings.h"

CPortSearchObserver::~CPortSearchObserver() = default;
void CPortSearchObserver::Trying(const SERIALPORT&) {}
bool CPortSearchObserver::CancelRequested() { return false; }

std::vector<PORTINFO> SystemPorts()
{
    std::vector<PORTINFO> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        // "COM7", the name the user knows; the system location is "\\.\COM7".
        const QString device = info.portName();
#else
        const QString device = info.systemLocation();
#endif
        ports.push_back({device, info.description(), info.manufacturer(), info.serialNumber(), info.hasVendorIdentifier()});
    }
    // The stable sort keeps the system's order within both groups: ttyS0, ttyUSB0, ttyS1, ttyUSB1
    // becomes ttyUSB0, ttyUSB1, ttyS0, ttyS1.
    std::stable_sort(ports.begin(), ports.end(), [](const PORTINFO& a, const PORTINFO& b) { return a.usb && !b.usb; });
    return ports;
}

QString PortInfoLabel(const PORTINFO& info)
{
    QStringList known;
    if (!info.manufacturer.isEmpty())
        known << info.manufacturer;
    if (!info.serialNumber.isEmpty())
        known << QCoreApplication::translate("LinkMessages", "Nr. %1").arg(info.serialNumber);
    QString label = info.device;
    if (!info.description.isEmpty() || !known.isEmpty())
        label += QStringLiteral(" –");
    if (!info.description.isEmpty())
        label += QLatin1Char(' ') + info.description;
    if (!known.isEmpty())
        label += QStringLiteral(" (%1)").arg(known.join(QStringLiteral(", ")));
    return label;
}

std::vector<SERIALPORT> SearchCandidates(const PORTCHOICE& chosenNow)
{
    std::vector<SERIALPORT> candidates;
    QStringList seen;
    // A udev symlink and the node it points to are one port.
    const auto add = [&](const SERIALPORT& port) {
        // The canonical path is empty when no such file exists, as for an unplugged adapter; the
        // device text is then the key, so that missing ports are not all taken for the same one.
        const QString canonical = QFileInfo(port.device).canonicalFilePath();
        const QString key = canonical.isEmpty() ? port.device : canonical;
        if (port.device.isEmpty() || seen.contains(key))
            return;
        seen << key;
        candidates.push_back(port);
    };
    // PortFromChoice turns an index out of range into the default port, so "no port" (-1) must be
    // kept out here or it would add a port nobody chose.
    if (!chosenNow.device.isEmpty() || (chosenNow.comIndex >= 0 && chosenNow.comIndex < 6))
        add(PortFromChoice(chosenNow));
    for (int index = 0; index < 6; ++index) {
        const QString name = QStringLiteral("Com%1").arg(index + 1);
        // Without a text setting PortFromIndex would give the system's numbered device, whether it
        // exists or not; such ports enter only through the system's list below.
        if (const auto device = ReadTextSetting(name.toLatin1().constData()); device && !device->trimmed().isEmpty())
            add(PortFromIndex(index));
    }
    for (const PORTINFO& info : SystemPorts())
        add(SERIALPORT{info.device, info.device});
    return candidates;
}

SEARCHRESULT SearchUnit(const std::vector<SERIALPORT>& candidates, CPortSearchObserver& observer,
                        const LINKTIMING& timing)
{
    SEARCHRESULT result;
    const auto stop = [&observer] { return observer.CancelRequested(); };
    for (const SERIALPORT& port : candidates) {
        // Asked before each port as well, so that a cancel between two probes opens no further
        // one.
        if (stop()) {
            result.cancelled = true;
            return result;
        }
        observer.Trying(port);
        const PROBERESULT probe = ProbeGreeting(port, timing, stop);
        if (probe.greeted) {
            result.found = port;
            return result;
        }
        // A stopped probe says nothing about its port, so the port does not go to the failed ones.
        if (probe.stopped) {
            result.cancelled = true;
            return result;
        }
        result.failed.push_back({port, probe.reason});
    }
    return result;
}

QString SearchPortName(const SERIALPORT& port)
{
    return port.device;
}

QString SearchResultLine(const SEARCHRESULT& result)
{
    // Only a search that failed at every port has a reason per port, which would take several
    // lines; the other texts serve as they are.
    if (result.found || result.cancelled || result.failed.empty())
        return SearchResultText(result);
    QStringList tried;
    for (const PORTATTEMPT& attempt : result.failed)
        tried << SearchPortName(attempt.port);
    return LinkText(MSG_NOT_FOUND_AT).arg(tried.join(QStringLiteral(", ")));
}

QString SearchResultText(const SEARCHRESULT& result)
{
    if (result.found)
        return LinkText(MSG_FOUND).arg(SearchPortName(*result.found));
    if (result.cancelled)
        return LinkText(MSG_SEARCH_CANCELLED);
    if (result.failed.empty())
        return LinkText(MSG_NO_CANDIDATES);
    QStringList lines{LinkText(MSG_NOT_FOUND)};
    for (const PORTATTEMPT& attempt : result.failed)
        lines << attempt.reason;
    return lines.join(QLatin1Char('\n'));
}
