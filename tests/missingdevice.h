#pragma once

#include <QCoreApplication>
#include <QString>

// A device path that does not exist and that no test running at the same time
// uses: the serial library takes a lock file per device name, so two tests
// opening one missing name at once would see each other's lock.
inline QString MissingDevice(const char* name = "tolvarin-none")
{
    return QStringLiteral("/dev/%1-%2").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
}
