#pragma once

#include <QSerialPort>
#include <QString>

#include <functional>

#include "linktiming.h"
#include "portname.h"

// Whether this user can open a port now.
enum class PortAccess { Free, Busy, Forbidden, Missing, Unusable };

// What a failed open means. The driver reports a port held by another program
// the same way as a missing right; the device's access rights tell them apart.
PortAccess AccessFromOpenError(QSerialPort::SerialPortError error, const QString& device);
// Opens the device and closes it at once; sends nothing.
PortAccess CheckPortAccess(const QString& device);
// "frei", "belegt", "keine Berechtigung", …
QString PortAccessText(PortAccess access);

struct PROBERESULT {
    bool greeted = false;
    bool stopped = false;  // stop asked for an end before the answer could come
    QString reason;        // why not, one German line as the transfers give it; empty when greeted or stopped
};

// Opens the port, waits the pause after opening for the unit's greeting and
// closes it again; sends nothing, so the unit is left as it was. stop, when
// given, cuts the pause short.
PROBERESULT ProbeGreeting(const SERIALPORT& port, const LINKTIMING& timing = {}, const std::function<bool()>& stop = {});
