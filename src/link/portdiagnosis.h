#pragma once

#include <QSerialPort>
#include <QString>

#include "portname.h"

// Why a port cannot be opened, as the system tells it and as the user reads
// it; beneath the channels that open ports and the probes built on them.

// Whether this user can open a port now.
enum class PortAccess { Free, Busy, Forbidden, Missing, Unusable };

// Why a port could not be opened, as far as the system tells.
struct PORTDIAGNOSIS {
    enum class Cause {
        None,           // opened
        Missing,        // no such device
        Busy,           // another process holds it (its lock file, or the system says so)
        Group,          // only members of group may open it, and this user is none
        Owner,          // only the device's owner (owner) may open it
        Denied,         // the system refuses although the access rights would allow it
        LockNameTooLong,  // the port's lock file cannot be named: its path is too long
        Other,          // detail holds the system's message
    };
    Cause cause = Cause::None;
    qint64 pid = 0;   // Busy: the holding process, 0 when unknown
    QString process;  // Busy: its name, when known
    qint64 modemManager = 0;  // Busy with the holder unknown: a running modem manager's id
    QString group;
    QString owner;
    QString detail;
    PortAccess Access() const;
};

// What a failed open means. The serial library reports a lock held by
// another program, a lock file it cannot create and a missing right all as
// a PermissionError; the lock file, the device's status, access() and a
// plain open of the device tell them apart. detail is the library's text.
PORTDIAGNOSIS DiagnoseOpenFailure(QSerialPort::SerialPortError error, const QString& device, const QString& detail);
// What the system's refusal to open a device means, by its error number
// (errno): Busy, Denied, Missing, or Other.
PORTDIAGNOSIS::Cause OpenErrorCause(int error);
// The one-line German message for a diagnosis (empty for None).
QString PortDiagnosisText(const SERIALPORT& port, const PORTDIAGNOSIS& diagnosis);
// The lock file the serial library takes for device, as it names it; empty
// when no lock folder can be used.
QString PortLockFile(const QString& device);
// The name under which the serial library can open device: the device
// itself, or where its name is no valid text in the system's encoding, the
// file it resolves to.
QString OpenablePortName(const QString& device);
// "frei", "belegt", "keine Berechtigung", … in the user's language
QString PortAccessText(PortAccess access);
