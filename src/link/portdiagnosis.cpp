#include "portdiagnosis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

#include "linkmessages.h"
#include "safefile.h"

PortAccess PORTDIAGNOSIS::Access() const
{
    switch (cause) {
    case Cause::None:
        return PortAccess::Free;
    case Cause::Missing:
        return PortAccess::Missing;
    case Cause::Busy:
        return PortAccess::Busy;
    case Cause::Group:
    case Cause::Owner:
    case Cause::Denied:
        return PortAccess::Forbidden;
    case Cause::LockNameTooLong:
    case Cause::Other:
        break;
    }
    return PortAccess::Unusable;
}

namespace {

// What a refused open of a device means, by the system's error; any other is Other.
constexpr struct {
    int error;
    PORTDIAGNOSIS::Cause cause;
} OPEN_ERRORS[] = {
    {EBUSY, PORTDIAGNOSIS::Cause::Busy},     {EACCES, PORTDIAGNOSIS::Cause::Denied},  {EPERM, PORTDIAGNOSIS::Cause::Denied},
    {ENOENT, PORTDIAGNOSIS::Cause::Missing}, {ENODEV, PORTDIAGNOSIS::Cause::Missing}, {ENXIO, PORTDIAGNOSIS::Cause::Missing},
};

// The folders the serial library looks in, in its order.
QStringList LockFolders()
{
    return {QStringLiteral("/var/lock"),       QStringLiteral("/etc/locks"), QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp"),       QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"), QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QString LockFileName(const QString& device)
{
    QString name = device.startsWith(QStringLiteral("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

#ifdef Q_OS_UNIX
// The name the kernel gives a running process; empty when it is gone.
QString ProcessName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

bool ProcessAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// A lock file names its holder on the first line, as a number (padded with
// blanks by the older programs); the serial library adds its name on the second.
bool HolderFromLockFile(const QString& lockFile, PORTDIAGNOSIS& diagnosis)
{
    QFile file(lockFile);
    if (lockFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || !ProcessAlive(pid))
        return false;
    diagnosis.cause = PORTDIAGNOSIS::Cause::Busy;
    diagnosis.pid = pid;
    diagnosis.process = QString::fromUtf8(lines.value(1).trimmed());
    if (diagnosis.process.isEmpty())
        diagnosis.process = ProcessName(pid);
    return true;
}

// The process that has the device open, where this user may look.
void HolderFromSystem(const QByteArray& device, PORTDIAGNOSIS& diagnosis)
{
    char resolved[PATH_MAX];
    if (!::realpath(device.constData(), resolved))
        return;
    const QByteArray target(resolved);
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid == QCoreApplication::applicationPid())
            continue;
        const QByteArray fdDir = QFile::encodeName(proc.filePath(entry) + QStringLiteral("/fd"));
        DIR* fds = ::opendir(fdDir.constData());
        if (!fds)
            continue;
        bool found = false;
        while (const dirent* fd = ::readdir(fds)) {
            char link[PATH_MAX];
            const QByteArray path = fdDir + '/' + fd->d_name;
            const ssize_t length = ::readlink(path.constData(), link, sizeof link);
            if (length > 0 && QByteArray(link, length) == target) {
                found = true;
                break;
            }
        }
        ::closedir(fds);
        if (found) {
            diagnosis.pid = pid;
            diagnosis.process = ProcessName(pid);
            return;
        }
    }
}

// A modem manager probes each new USB serial adapter; it runs as root, so an
// ordinary user cannot see which device it holds, only that it runs.
qint64 RunningModemManager()
{
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok && ProcessName(pid) == QStringLiteral("ModemManager"))
            return pid;
    }
    return 0;
}

bool InGroup(gid_t group)
{
    if (::getegid() == group)
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::size_t(std::max(count, 0)));
    const int got = count > 0 ? ::getgroups(count, groups.data()) : 0;
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) != groups.begin() + std::max(got, 0);
}

QString GroupName(gid_t group)
{
    const struct group* entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

QString UserName(uid_t user)
{
    const struct passwd* entry = ::getpwuid(user);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(user);
}

// Who may open a device this user may not: the group when its rights would
// let a member open it, else the owner alone.
void ForbiddenBy(const struct stat& info, PORTDIAGNOSIS& diagnosis)
{
    const mode_t groupRw = S_IRGRP | S_IWGRP;
    if ((info.st_mode & groupRw) == groupRw && !InGroup(info.st_gid)) {
        diagnosis.cause = PORTDIAGNOSIS::Cause::Group;
        diagnosis.group = GroupName(info.st_gid);
    } else {
        diagnosis.cause = PORTDIAGNOSIS::Cause::Owner;
        diagnosis.owner = UserName(info.st_uid);
    }
}

// The device's status; false, with what that means, when it has none.
bool StatDevice(const QByteArray& native, struct stat& info, PORTDIAGNOSIS& diagnosis)
{
    if (::stat(native.constData(), &info) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        diagnosis.cause = PORTDIAGNOSIS::Cause::Missing;
    else
        diagnosis.detail = qt_error_string(errno);
    return false;
}

// A plain open of the device: where the system refuses it too, its error tells why.
void DiagnosePlainOpen(const QByteArray& native, PORTDIAGNOSIS& diagnosis)
{
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        // The device itself can be opened: what failed is the library's part.
        ::close(fd);
        return;
    }
    const int error = errno;
    diagnosis.cause = OpenErrorCause(error);
    if (diagnosis.cause == PORTDIAGNOSIS::Cause::Busy) {
        HolderFromSystem(native, diagnosis);
        if (diagnosis.pid == 0)
            diagnosis.modemManager = RunningModemManager();
    } else if (diagnosis.cause != PORTDIAGNOSIS::Cause::Missing) {
        diagnosis.detail = qt_error_string(error);
    }
}

// The device that the serial library failed to open, step by step as the
// library goes: the lock file's name, the device, its lock, the rights.
void DiagnoseDevice(const QString& device, PORTDIAGNOSIS& diagnosis)
{
    const QString openable = OpenablePortName(device);
    // The library takes the lock before it opens the device.
    if (QFile::encodeName(LockFileName(openable)).size() > NAME_MAX) {
        diagnosis.cause = PORTDIAGNOSIS::Cause::LockNameTooLong;
        return;
    }
    const QByteArray native = NativeFromPath(device);
    struct stat info {};
    if (!StatDevice(native, info, diagnosis) || HolderFromLockFile(PortLockFile(openable), diagnosis))
        return;
    if (::access(native.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        ForbiddenBy(info, diagnosis);
        return;
    }
    DiagnosePlainOpen(native, diagnosis);
}
#endif

}  // namespace

QString PortLockFile(const QString& device)
{
    const QString name = LockFileName(device);
    for (const QString& folder : LockFolders()) {
        const QString path = folder + QLatin1Char('/') + name;
        const QFileInfo info(folder);
        if (info.isReadable() && (QFile::exists(path) || info.isWritable()))
            return path;
    }
    return {};
}

QString OpenablePortName(const QString& device)
{
#ifdef Q_OS_UNIX
    const QByteArray native = NativeFromPath(device);
    if (device.toLocal8Bit() == native)
        return device;
    char resolved[PATH_MAX];
    if (::realpath(native.constData(), resolved))
        return PathFromNative(QByteArray(resolved));
#endif
    return device;
}

PORTDIAGNOSIS::Cause OpenErrorCause(int error)
{
    const auto known = std::find_if(std::begin(OPEN_ERRORS), std::end(OPEN_ERRORS), [error](const auto& e) { return e.error == error; });
    return known == std::end(OPEN_ERRORS) ? PORTDIAGNOSIS::Cause::Other : known->cause;
}

PORTDIAGNOSIS DiagnoseOpenFailure(QSerialPort::SerialPortError error, const QString& device, const QString& detail)
{
    using Cause = PORTDIAGNOSIS::Cause;
    PORTDIAGNOSIS diagnosis;
    if (error == QSerialPort::NoError)
        return diagnosis;
    diagnosis.cause = Cause::Other;
    diagnosis.detail = detail;
#ifdef Q_OS_UNIX
    DiagnoseDevice(device, diagnosis);
#else
    Q_UNUSED(device);
    if (error == QSerialPort::DeviceNotFoundError)
        diagnosis.cause = Cause::Missing;
    else if (error == QSerialPort::PermissionError)
        diagnosis.cause = Cause::Busy;
#endif
    return diagnosis;
}

QString PortDiagnosisText(const SERIALPORT& port, const PORTDIAGNOSIS& diagnosis)
{
    using Cause = PORTDIAGNOSIS::Cause;
    const QString where = PortDisplayName(port);
    switch (diagnosis.cause) {
    case Cause::None:
        return {};
    case Cause::Missing:
        return LinkText(MSG_PORT_MISSING).arg(where);
    case Cause::Busy:
        if (diagnosis.pid <= 0 && diagnosis.modemManager > 0)
            return LinkText(MSG_PORT_BUSY_PROBED).arg(where).arg(diagnosis.modemManager);
        if (diagnosis.pid <= 0)
            return LinkText(MSG_PORT_BUSY).arg(where);
        if (diagnosis.process.isEmpty())
            return LinkText(MSG_PORT_BUSY_PID).arg(where).arg(diagnosis.pid);
        return LinkText(MSG_PORT_BUSY_NAMED).arg(where).arg(diagnosis.pid).arg(diagnosis.process);
    case Cause::Group:
        return LinkText(MSG_PORT_GROUP).arg(where, diagnosis.group);
    case Cause::Owner:
        return LinkText(MSG_PORT_OWNER).arg(where, diagnosis.owner);
    case Cause::Denied:
        return LinkText(MSG_PORT_DENIED).arg(where, diagnosis.detail);
    case Cause::LockNameTooLong:
        return LinkText(MSG_PORT_LOCK_NAME).arg(where);
    case Cause::Other:
        break;
    }
    return LinkText(MSG_PORT_UNUSABLE).arg(where, diagnosis.detail);
}

QString PortAccessText(PortAccess access)
{
    switch (access) {
    case PortAccess::Free:
        return LinkText(ACCESS_FREE);
    case PortAccess::Busy:
        return LinkText(ACCESS_BUSY);
    case PortAccess::Forbidden:
        return LinkText(ACCESS_FORBIDDEN);
    case PortAccess::Missing:
        return LinkText(ACCESS_MISSING);
    case PortAccess::Unusable:
        break;
    }
    return LinkText(ACCESS_UNUSABLE);
}
