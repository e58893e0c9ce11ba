#include "portpath.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QFileInfo>

#include <cerrno>
#endif

#include "netport.h"
#include "safefile.h"

#ifdef Q_OS_UNIX

QString PortDevicePath(const QString& name)
{
    if (IsNetworkPortName(name))
        return NormalNetworkPortName(name);
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return name;
    if (!name.contains(QLatin1Char('/')))
        return QStringLiteral("/dev/") + name;
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

PortPathFault DiagnosePortPath(const QString& device)
{
    if (IsNetworkPortName(device))
        return PortPathFault::None;
    struct stat info {};
    if (::stat(NativeFromPath(device).constData(), &info) != 0)
        // Anything but a missing path is for the opening to tell.
        return errno == ENOENT || errno == ENOTDIR ? PortPathFault::Missing : PortPathFault::None;
    if (S_ISREG(info.st_mode))
        return PortPathFault::RegularFile;
    if (S_ISDIR(info.st_mode))
        return PortPathFault::Folder;
    if (!S_ISCHR(info.st_mode))
        return PortPathFault::NotDevice;
    // /dev/tty opens whichever terminal the program was started in, under any name.
    struct stat controlling {};
    if (::stat("/dev/tty", &controlling) == 0 && S_ISCHR(controlling.st_mode) && controlling.st_rdev == info.st_rdev)
        return PortPathFault::ControllingTerminal;
    // A character device the kernel knows of belongs to the tty class when it is
    // a serial line; pseudo-terminals do not appear there and pass.
    const QFileInfo subsystem(QStringLiteral("/sys/dev/char/%1:%2/subsystem").arg(major(info.st_rdev)).arg(minor(info.st_rdev)));
    if (subsystem.exists() && subsystem.canonicalFilePath().section(QLatin1Char('/'), -1) != QStringLiteral("tty"))
        return PortPathFault::NotTerminal;
    return PortPathFault::None;
}

#else

QString PortDevicePath(const QString& name)
{
    return IsNetworkPortName(name) ? NormalNetworkPortName(name) : name;
}

PortPathFault DiagnosePortPath(const QString&)
{
    return PortPathFault::None;
}

#endif
