#pragma once

#include <QString>
#include <QStringList>

#include "portname.h"

// This program's own claim on a port, beside the system's exclusive open:
// the system keeps a port to one opener only while it is open, but a
// transfer opens and closes it several times (greeting probes, backup, write,
// verify), and a series for hours. While a claim is held, every other
// transfer, series or probe on that port is refused, in this process or any
// other of this user. The thread that holds a claim may claim the port again
// (a write's backup and verify, a series' transfers); the port counts as one
// with the device a link to it leads to. The system drops the claim of a
// process that ends, however it ends.
class CPortClaim {
public:
    explicit CPortClaim(const SERIALPORT& port);
    ~CPortClaim();
    CPortClaim(const CPortClaim&) = delete;
    CPortClaim& operator=(const CPortClaim&) = delete;

    bool Held() const { return m_held; }
    // Why not (German, one line, naming the port and its holder); empty when held.
    const QString& Refusal() const { return m_refusal; }

private:
    QStringList m_keys;  // claimed by this object, released in reverse
    bool m_held = false;
    QString m_refusal;
};
