#include "portclaim.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>

#include <cctype>
#include <map>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "linkmessages.h"
#include "safefile.h"

namespace {

struct HOLDER {
    qint64 pid = 0;  // 0: unknown
    QString name;
};

// A lock file of this process: its descriptor holds the lock.
struct LOCKEDFILE {
    int fd = -1;  // -1: no lock file could be used; the claim holds within this process only
    QByteArray path;
};

#ifdef Q_OS_UNIX
// A folder of this user's alone: in the runtime folder, else beside the
// system's lock files, else in /tmp; none that another user could prepare.
QByteArray ClaimFolder()
{
    QList<QByteArray> candidates;
    if (const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        candidates << runtime + "/tolvarin";
    const QByteArray user = QByteArray::number(qulonglong(::geteuid()));
    candidates << "/run/lock/tolvarin-" + user << "/tmp/tolvarin-" + user;
    for (const QByteArray& path : candidates) {
        ::mkdir(path.constData(), 0700);
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
            && (info.st_mode & 077) == 0)
            return path;
    }
    return {};
}

// Readable for whoever looks into the folder, and unique by the hash.
QByteArray LockFileName(const QByteArray& key)
{
    QByteArray readable;
    for (const char c : key.mid(key.startsWith('/') ? 1 : 0))
        readable += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '_';
    return readable.right(80) + '-' + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16) + ".lock";
}

HOLDER ReadHolder(int fd)
{
    char buffer[512];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    const QList<QByteArray> lines = QByteArray(buffer, got > 0 ? got : 0).split('\n');
    HOLDER holder;
    holder.pid = lines.value(0).trimmed().toLongLong();
    holder.name = QString::fromUtf8(lines.value(1).trimmed());
    return holder;
}

// Locks the file for key; false with its holder when another has it.
bool LockFile(const QByteArray& key, LOCKEDFILE& locked, HOLDER& holder)
{
    const QByteArray folder = ClaimFolder();
    if (folder.isEmpty())
        return true;
    const QByteArray path = folder + '/' + LockFileName(key);
    // Its last holder removes the file before it lets go: a file locked
    // after that is no longer the one at the path, and the next one is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                holder = ReadHolder(fd);
            ::close(fd);
            return error != EWOULDBLOCK;
        }
        struct stat opened {};
        struct stat current {};
        if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &current) != 0 || opened.st_ino != current.st_ino
            || opened.st_dev != current.st_dev) {
            ::close(fd);
            continue;
        }
        const QByteArray self = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                + QCoreApplication::applicationName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, self.constData(), std::size_t(self.size()), 0) != self.size()) {
            // Held all the same; a refused one just cannot name us.
        }
        locked = {fd, path};
        return true;
    }
    return true;
}

void UnlockFile(const LOCKEDFILE& locked)
{
    if (locked.fd < 0)
        return;
    ::unlink(locked.path.constData());
    ::close(locked.fd);
}
#else
bool LockFile(const QByteArray&, LOCKEDFILE&, HOLDER&)
{
    return true;
}

void UnlockFile(const LOCKEDFILE&) {}
#endif

struct CLAIM {
    std::thread::id owner;
    int depth = 0;
    LOCKEDFILE file;
};

std::mutex g_mutex;
std::map<QString, CLAIM> g_claims;

bool ClaimKey(const QString& key, HOLDER& holder)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (const auto claim = g_claims.find(key); claim != g_claims.end()) {
        if (claim->second.owner == std::this_thread::get_id()) {
            ++claim->second.depth;
            return true;
        }
        holder = {QCoreApplication::applicationPid(), QCoreApplication::applicationName()};
        return false;
    }
    CLAIM claim{std::this_thread::get_id(), 1, {}};
    if (!LockFile(NativeFromPath(key), claim.file, holder))
        return false;
    g_claims.emplace(key, claim);
    return true;
}

void ReleaseKey(const QString& key)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto claim = g_claims.find(key);
    if (claim == g_claims.end() || --claim->second.depth > 0)
        return;
    UnlockFile(claim->second.file);
    g_claims.erase(claim);
}

}  // namespace

CPortClaim::CPortClaim(const SERIALPORT& port)
{
    if (!port.device.isEmpty())
        m_keys << port.device;
    if (const QString canonical = QFileInfo(port.device).canonicalFilePath(); !canonical.isEmpty() && !m_keys.contains(canonical))
        m_keys << canonical;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        HOLDER holder;
        if (ClaimKey(m_keys.at(i), holder))
            continue;
        m_keys.resize(i);
        for (auto key = m_keys.crbegin(); key != m_keys.crend(); ++key)
            ReleaseKey(*key);
        m_keys.clear();
        const QString where = PortDisplayName(port);
        m_refusal = holder.pid > 0 ? LinkText(MSG_PORT_CLAIMED_NAMED)
                                         .arg(where)
                                         .arg(holder.pid)
                                         .arg(holder.name.isEmpty() ? QStringLiteral("?") : holder.name)
                                   : LinkText(MSG_PORT_CLAIMED).arg(where);
        return;
    }
    m_held = true;
}

CPortClaim::~CPortClaim()
{
    for (auto key = m_keys.crbegin(); key != m_keys.crend(); ++key)
        ReleaseKey(*key);
}
