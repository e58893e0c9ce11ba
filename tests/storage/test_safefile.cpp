/*
 * Tests how configuration images and logs reach the disk and come back: the conversion between
 * native and Qt paths, reading within limits, replacing a file as a whole, and appending. The
 * cases mostly build real files, links, FIFOs and sockets in a QTemporaryDir, run the functions
 * under test on them and compare the FileResult, the bytes and the folder's listing. SaveMarked
 * and MarkedBytes share one changed byte, so that a finished save can be told from an untouched
 * file. FileSizeLimit makes writes fail on demand for the whole process, so it sits in a scope
 * that ends before files are read back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "configfile.h"
#include "safefile.h"

#include "testfiles.h"

namespace {

QByteArray Native(const QString& path) { return NativeFromPath(path); }

QStringList Entries(const QTemporaryDir& dir)
{
    // Hidden makes a leftover temporary file show up even under a dot name, and System adds FIFOs,
    // sockets and dangling links, which QDir leaves out otherwise.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray Bytes(const CConfigImage& image)
{
    // This constructor copies the bytes, so the result may outlive the image, as MarkedBytes needs
    // with its local one.
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
}

// Saves an image that differs from the defaults, so that the save is visible.
FileResult SaveMarked(const QString& path)
{
    CConfigImage image;
    image.data[5] = 0x99;
    return SaveConfigFile(path, image);
}

QByteArray MarkedBytes()
{
    CConfigImage image;
    // Must stay the same change as in SaveMarked, because the tests compare a saved file with
    // these bytes.
    image.data[5] = 0x99;
    return Bytes(image);
}

// Writes beyond a few bytes fail with EFBIG, as on a full disk, for as long
// as the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // SIGXFSZ is ignored before the lower limit takes effect: its default action ends the
        // process, while with the signal ignored write() just returns EFBIG.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor can
        // raise the soft limit again without being root.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the signal's default action is not in force
        // while the small limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would put the limit and the handler back a second time, at a moment nobody expects.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_handler)(int);
};

}  // namespace

TEST(NativePath, BytesThatAreNotUtf8SurviveTheRoundTrip)
{
    // The literal with \xff\xfe is split in two because a hex escape swallows every hex digit
    // after it, and the "a" of "ame" is one.
    const QByteArray names[] = {
        "plain.tvc",          "\xc3\xa4nderung.tvc",  // valid UTF-8
        "n\xff\xfe" "ame.tvc", "\xc3",               // stray bytes, a cut sequence
        "\xc0\xaf.tvc",       "\xed\xa0\x80.tvc",     // an overlong form, an encoded surrogate
        "\xf0\x9f\x93\x9e.tvc", "\xf4\x90\x80\x80",   // beyond the BMP, beyond U+10FFFF
    };
    for (const QByteArray& name : names) {
        const QString path = PathFromNative(name);
        EXPECT_EQ(NativeFromPath(path), name) << name.toHex().constData();
        // fromUtf8 replaces malformed input with U+FFFD, so only valid names come back unchanged:
        // c3 a4 does, while a lone c3 returns as ef bf bd. Of the other names just the round trip
        // is asked.
        if (QString::fromUtf8(name).toUtf8() == name) {
            EXPECT_EQ(path, QString::fromUtf8(name)) << "valid UTF-8 reads as itself";
        }
    }
}

TEST(NativePath, FilesWithSuchNamesAreSavedAndLoadedUnderThem)
{
    QTemporaryDir dir;
    const QByteArray native = QFile::encodeName(dir.path()) + "/n\xff\xfe" "ame.tvc";
    const QString path = PathFromNative(native);
    ASSERT_TRUE(SaveMarked(path).ok);
    struct stat st {};
    // stat gets the original bytes and not Native(path), so a mistake made alike in both
    // directions of the conversion would still show.
    ASSERT_EQ(stat(native.constData(), &st), 0) << "the file has exactly the name asked for";
    EXPECT_EQ(st.st_size, 1277);
    CConfigImage image;
    ASSERT_TRUE(LoadConfigFile(path, image).ok);
    EXPECT_EQ(image.data[5], 0x99);
}

// A read within limits: a link is refused as what it is where links are not
// followed, and a file beyond the cap is refused unread, or once it turns out
// longer than its size said (a /proc file tells 0).
TEST(ReadFileBytes, RefusesALinkAndAFileBeyondItsCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("datei"));
    const QByteArray content(100, 'a');
    WriteWholeFile(path, content);
    const QString link = dir.filePath(QStringLiteral("verweis"));
    // The target is relative and resolved from the link's own folder, so the bare name is enough.
    ASSERT_EQ(symlink("datei", Native(link).constData()), 0);
    // The cap is inclusive: the 100 bytes of "datei" pass with a cap of 100 and fail with 99. The
    // /proc file gets past a check of its size even with a cap of 10, so only the reading itself
    // can find it too long.
    const struct {
        const char* name;
        QString path;
        ReadLimits limits;
        int error;  // 0: read whole
        QString message;
    } cases[] = {
        {"link followed", link, {}, 0, QString()},
        {"link refused", link, {LinkPolicy::Refuse}, ELOOP,
         QStringLiteral("verweis ist keine gewöhnliche Datei, sondern eine symbolische Verknüpfung.")},
        {"at the cap", path, {LinkPolicy::Refuse, 100}, 0, QString()},
        {"beyond the cap", path, {LinkPolicy::Follow, 99}, EFBIG, SystemReason(EFBIG)},
        {"longer than it said", QStringLiteral("/proc/self/status"), {LinkPolicy::Follow, 10}, EFBIG, SystemReason(EFBIG)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with content, so the last check proves that a refused read empties the caller's
        // array rather than leaving old bytes in it.
        QByteArray bytes = "alt";
        const FileResult read = ReadFileBytes(c.path, bytes, c.limits);
        EXPECT_EQ(read.ok, c.error == 0);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.message, c.message);
        EXPECT_EQ(bytes, c.error == 0 ? content : QByteArray()) << "nothing of a refused file";
    }
}

TEST(ReplaceFile, WriteErrorKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("voll.tvc"));
    // The old file is as long as a saved image, so it takes the content, not the size, to tell
    // them apart.
    WriteWholeFile(path, QByteArray(1277, 'a'));
    // Declared outside the block so that it is checked once the limit is gone; the limit would
    // also hit test output that goes to a file.
    FileResult result;
    {
        const FileSizeLimit limit(100);  // the first write goes part way, the next fails
        result = SaveMarked(path);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Fehler beim Speichern des Dokuments. Systemmeldung: ")))
        << result.message.toStdString();
    EXPECT_EQ(ReadWholeFile(path), QByteArray(1277, 'a'));
    // The listing is compared as a whole, so a temporary file left beside the target would show as
    // a second entry.
    EXPECT_EQ(Entries(dir), QStringList({QStringLiteral("voll.tvc")}));

    // A new file is not created half-written either.
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(SaveMarked(dir.filePath(QStringLiteral("neu.tvc"))).ok);
    }
    EXPECT_EQ(Entries(dir), QStringList({QStringLiteral("voll.tvc")}));
}

TEST(ReplaceFile, SpecialFilesAreRefusedAtOnceAndStayWhatTheyAre)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.tvc"));
    ASSERT_EQ(mkfifo(Native(fifo).constData(), 0644), 0);
    const QString folder = dir.filePath(QStringLiteral("ordner.tvc"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString socketPath = dir.filePath(QStringLiteral("sock.tvc"));
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The address is zeroed and the copy stops one byte short of the field, so the path always
    // ends in a null.
    std::strncpy(address.sun_path, Native(socketPath).constData(), sizeof address.sun_path - 1);
    // bind() creates the socket file. Nobody has to listen, since only the kind of the file
    // matters here.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case { QString path; FileKind kind; const char* what; };
    const Case cases[] = {
        {fifo, FileKind::Fifo, "eine benannte Pipe (FIFO)"},
        {folder, FileKind::Directory, "ein Ordner"},
        {socketPath, FileKind::Socket, "ein Socket"},
        {QStringLiteral("/dev/null"), FileKind::Device, "eine Gerätedatei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString name = QFileInfo(c.path).fileName();
        // The reason names the file without its folder: for /dev/null it reads "null ist keine
        // gewöhnliche Datei, sondern eine Gerätedatei."
        const QString reason = QStringLiteral("%1 ist keine gewöhnliche Datei, sondern %2.").arg(name, QString::fromUtf8(c.what));
        CConfigImage image;
        // The mark shows after the refused load that the caller's image was left alone.
        image.data[5] = 0x99;
        const FileResult loaded = LoadConfigFile(c.path, image);  // a FIFO without a writer must not block
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.message, QStringLiteral("Fehler beim Öffnen des Dokuments. ") + reason);
        EXPECT_EQ(image.data[5], 0x99);
        const FileResult saved = SaveConfigFile(c.path, image);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, QStringLiteral("Fehler beim Speichern des Dokuments. ") + reason);
        EXPECT_FALSE(CheckReplaceable(c.path).ok);
        // Asked last, after the load, the save and the check, so it also proves that none of them
        // put a regular file in its place.
        EXPECT_EQ(StatFile(c.path).kind, c.kind);
    }
    // Closing does not remove the socket file; it goes with the temporary folder.
    close(sock);
}

TEST(ReplaceFile, KeepsModeOwnerAndLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rechte.tvc"));
    WriteWholeFile(path, QByteArray(1277, 'a'));
    const QByteArray native = Native(path);
    ASSERT_EQ(chmod(native.constData(), 0640), 0);
    // Only root may give a file to another owner, so ownership is checked in that case alone.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(native.constData(), 1234, 2345), 0);
    }
    const QString hardLink = dir.filePath(QStringLiteral("zweiter.tvc"));
    ASSERT_EQ(link(native.constData(), Native(hardLink).constData()), 0);
    const QString symLink = dir.filePath(QStringLiteral("verweis.tvc"));
    ASSERT_EQ(symlink("rechte.tvc", Native(symLink).constData()), 0);

    // Saved through the symbolic link: the file behind it must change, and the link must not be
    // replaced by a regular file.
    ASSERT_TRUE(SaveMarked(symLink).ok);
    EXPECT_TRUE(QFileInfo(symLink).isSymLink()) << "the link still points to the file";
    EXPECT_EQ(ReadWholeFile(path), MarkedBytes());
    struct stat st {};
    ASSERT_EQ(stat(native.constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits, including setuid, setgid and
    // sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 2345u);
    }
    // A save writes a new file under the name: another name keeps the old content.
    EXPECT_EQ(ReadWholeFile(hardLink), QByteArray(1277, 'a'));

    // A file of the user's own that is read-only is replaced keeping its mode.
    ASSERT_EQ(chmod(native.constData(), 0444), 0);
    // Saves the defaults this time, so a file that was left alone still equals MarkedBytes and can
    // be told from a replaced one.
    const FileResult readOnly = SaveConfigFile(path, CConfigImage());
    // Root is not held back by missing write permission, so the two users expect opposite results.
    if (root) {
        EXPECT_TRUE(readOnly.ok);
        ASSERT_EQ(stat(native.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
    } else {
        EXPECT_FALSE(readOnly.ok) << "without the right to write it, the file stays";
        EXPECT_EQ(ReadWholeFile(path), MarkedBytes());
    }
    // The file, its hard link and its symbolic link, and no temporary file beside them.
    EXPECT_EQ(Entries(dir).size(), 3);
}

TEST(ReplaceFile, CheckNamesWhatStandsInTheWay)
{
    QTemporaryDir dir;
    // A regular file that the third case uses as if it were a folder; the message is the same as
    // for a missing one.
    WriteWholeFile(dir.filePath(QStringLiteral("datei")), "x");
    struct Case { QString path; bool ok; QString message; };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("neu.tvc")), true, QString()},
        {dir.filePath(QStringLiteral("fehlt/neu.tvc")), false,
         QStringLiteral("Der Ordner %1 existiert nicht.").arg(dir.filePath(QStringLiteral("fehlt")))},
        {dir.filePath(QStringLiteral("datei/neu.tvc")), false,
         QStringLiteral("Der Ordner %1 existiert nicht.").arg(dir.filePath(QStringLiteral("datei")))},
    };
    for (const Case& c : cases) {
        const FileResult result = CheckReplaceable(c.path);
        EXPECT_EQ(result.ok, c.ok) << c.path.toStdString();
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(CheckConfigFileWritable(cases[1].path).message,
              QStringLiteral("Fehler beim Speichern des Dokuments. ") + cases[1].message);
    EXPECT_EQ(Entries(dir), QStringList({QStringLiteral("datei")})) << "checking creates nothing";
}

// A log opened for appending: only a regular or new file, never waiting on a
// FIFO without a reader; the first failed write is kept and the rest dropped.
TEST(AppendFile, TakesOnlyARegularOrNewFileAndNeverWaits)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.log"));
    ASSERT_EQ(mkfifo(Native(fifo).constData(), 0644), 0);
    const QString folder = dir.filePath(QStringLiteral("ordner.log"));
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case { QString path; QString reason; };
    // /dev/full would open for writing and fail at each write, so it has to be turned away by its
    // kind when opened.
    const Case refused[] = {
        {fifo, QStringLiteral("pipe.log ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).")},
        {folder, QStringLiteral("ordner.log ist keine gewöhnliche Datei, sondern ein Ordner.")},
        {QStringLiteral("/dev/full"), QStringLiteral("full ist keine gewöhnliche Datei, sondern eine Gerätedatei.")},
        {dir.filePath(QStringLiteral("fehlt/a.log")),
         QStringLiteral("Der Ordner %1 existiert nicht.").arg(dir.filePath(QStringLiteral("fehlt")))},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        CAppendFile file;
        const FileResult opened = file.Open(c.path);
        EXPECT_FALSE(opened.ok);
        EXPECT_EQ(opened.message, c.reason);
        EXPECT_FALSE(file.IsOpen());
        // Appending to a file that did not open is dropped silently: Open has already told the
        // reason, and WriteError stays empty.
        file.Append("nichts\n");
        EXPECT_TRUE(file.WriteError().isEmpty());
    }

    const QString log = dir.filePath(QStringLiteral("a.log"));
    // Each round uses a new object, so the second Open meets an existing file and has to add to
    // its end instead of emptying it.
    for (const char* line : {"eins\n", "zwei\n"}) {
        CAppendFile file;
        ASSERT_TRUE(file.Open(log).ok);
        file.Append(line);
        EXPECT_TRUE(file.WriteError().isEmpty());
    }
    EXPECT_EQ(ReadWholeFile(log), QByteArray("eins\nzwei\n"));
}

TEST(AppendFile, KeepsTheFirstWriteErrorAndDropsWhatFollows)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("voll.log"));
    CAppendFile file;
    ASSERT_TRUE(file.Open(log).ok);
    {
        const FileSizeLimit limit(10);
        // The limit counts the file's size, not a single write. These 9 bytes fit below 10; of the
        // next 9 just the "a" does, which leaves "12345678\na" in the file.
        file.Append("12345678\n");
        EXPECT_TRUE(file.WriteError().isEmpty());
        file.Append("abcdefgh\n");
        EXPECT_EQ(file.WriteError(), SystemReason(EFBIG));
    }
    // Room again, but the log has a gap: nothing more goes in.
    file.Append("danach\n");
    EXPECT_EQ(file.WriteError(), SystemReason(EFBIG));
    EXPECT_EQ(ReadWholeFile(log), QByteArray("12345678\na"));
}
