#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include "configfile.h"

#include "testfiles.h"

namespace {

// The bytes run 3, 10, 17 and so on and repeat after 256, so data shifted by a byte does not
// compare equal. A longer pattern begins with the shorter one, which the 1300-byte case in
// OpenBySize relies on.
QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xff);
    return bytes;
}

// Copies the data, so a snapshot taken before a load does not follow later changes to the image.
QByteArray ImageBytes(const CConfigImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
}

// Like /dev/zero or `yes`: never ends; counts what it hands out.
class EndlessDevice : public QIODevice {
public:
    bool isSequential() const override { return true; }
    qint64 delivered = 0;

protected:
    // Fills whatever is asked for and never reports an end, so a reader stops only by its own
    // limit.
    qint64 readData(char* data, qint64 maxSize) override
    {
        std::fill(data, data + maxSize, 'y');
        delivered += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

}  // namespace

TEST(ConfigFile, SaveWritesExactlyTheImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.tvc"));
    CConfigImage image;
    ASSERT_TRUE(SaveConfigFile(path, image).ok);
    EXPECT_EQ(ReadWholeFile(path), ImageBytes(image));
}

// An empty file opens successfully but leaves the image alone; 1 and 1276 bytes are refused; of
// 1300 bytes the first 1277 are taken and the rest is ignored.
TEST(ConfigFile, OpenBySize)
{
    struct Case { int size; bool ok; bool replaced; const char* message; };
    const Case cases[] = {
        {0, true, false, ""},
        {1, false, false, "Unerwartetes Dateiformat."},
        {1276, false, false, "Unerwartetes Dateiformat."},
        {1277, true, true, ""},
        {1300, true, true, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("k.tvc"));
        WriteWholeFile(path, Pattern(c.size));
        CConfigImage image;
        image.data[27] = 0x5a;  // something the defaults would not restore
        const QByteArray before = ImageBytes(image);
        const FileResult result = LoadConfigFile(path, image);
        EXPECT_EQ(result.ok, c.ok) << c.size;
        EXPECT_EQ(result.message.toStdString(), c.message) << c.size;
        EXPECT_EQ(ImageBytes(image), c.replaced ? Pattern(1277) : before) << c.size;
    }
}

TEST(ConfigFile, OpenErrorsNameTheProblem)
{
    QTemporaryDir dir;
    CConfigImage image;
    const QByteArray before = ImageBytes(image);
    FileResult result = LoadConfigFile(dir.filePath(QStringLiteral("fehlt.tvc")), image);
    EXPECT_FALSE(result.ok);
    // The path whole and once: callers put nothing before it.
    EXPECT_EQ(result.message, QDir::toNativeSeparators(dir.filePath(QStringLiteral("fehlt.tvc"))) + QStringLiteral(" wurde nicht gefunden."));
    EXPECT_TRUE(result.namesFile);
    result = LoadConfigFile(dir.path(), image);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Fehler beim Öffnen des Dokuments. ")));
    EXPECT_TRUE(result.message.endsWith(QStringLiteral(" ist keine gewöhnliche Datei, sondern ein Ordner.")));
    EXPECT_EQ(ImageBytes(image), before);
}

TEST(ConfigFile, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    CConfigImage image;
    // A directory in place of the file: the save must fail and leave it alone.
    const QString path = dir.filePath(QStringLiteral("ordner.tvc"));
    ASSERT_TRUE(QDir().mkdir(path));
    const FileResult result = SaveConfigFile(path, image);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());

    const QString missingDir = dir.filePath(QStringLiteral("nicht/da.tvc"));
    EXPECT_FALSE(SaveConfigFile(missingDir, image).ok);
}

// A text form of up to 1 MB is read whole; a longer one is refused after one
// byte more, so that a device or a pipe without end cannot fill the memory.
TEST(ConfigFile, TextAboveOneMegabyteIsRefusedWithoutReadingItAll)
{
    QTemporaryDir dir;
    const QString largest = dir.filePath(QStringLiteral("groesste.txt"));
    // Exactly at the limit: 1048575 times '#' and one newline make 1048576 bytes. The second
    // newline added below crosses it.
    const QByteArray text = QByteArray(MaxConfigTextSize - 1, '#') + '\n';
    WriteWholeFile(largest, text);
    QByteArray bytes;
    ASSERT_TRUE(LoadTextFile(largest, bytes).ok);
    EXPECT_EQ(bytes, text);

    const QString larger = dir.filePath(QStringLiteral("groesser.txt"));
    WriteWholeFile(larger, text + '\n');
    bytes = "vorher";
    FileResult result = LoadTextFile(larger, bytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("Der Text ist größer als 1 MB (1048576 Bytes); so lang ist kein Text einer Konfiguration."));
    EXPECT_EQ(bytes, QByteArray("vorher"));

    // A device without end: one byte beyond the limit is all that is read.
    EndlessDevice endless;
    // Unbuffered, because QIODevice would otherwise fetch larger blocks ahead and delivered would
    // count more than ReadConfigText asked for.
    ASSERT_TRUE(endless.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    result = ReadConfigText(endless, bytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(endless.delivered, MaxConfigTextSize + 1);
}
