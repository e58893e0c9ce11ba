// The safe replace on Windows: Unicode folders, long paths, and a file that
// another program holds open.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <windows.h>
// windows.h has a ReplaceFile of its own, as a macro.
#undef ReplaceFile

#include "safefile.h"

#include "testfiles.h"

namespace {

// Runs ReplaceFile on real files in temporary folders and compares its result, the file's content
// and the folder listing afterwards. A success must leave the new content under the same name, a
// refusal the old content and a message with the reason. Entries also lists hidden and system
// files, so a leftover helper file cannot escape the comparison through its attributes.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(ReplaceFileWindows, ReplacesInUnicodeAndLongFoldersLeavingNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Below the temporary folder the deep path has 12 + 120 + 1 + 120 = 253 characters, and the
    // file name with its slash adds 20. That exceeds the 260 of MAX_PATH wherever the temporary
    // folder lies, while each single name stays within the usual 255.
    const QString unicode = dir.filePath(QStringLiteral("Gebäude Süd"));
    // Beyond MAX_PATH in all.
    const QString deep = dir.filePath(QStringLiteral("Gebäude Süd/") + QString(120, QLatin1Char('a')) + QLatin1Char('/') +
                                      QString(120, QLatin1Char('b')));
    // Creating the deep path creates the Unicode folder on the way, so both folders of the loop
    // exist.
    ASSERT_TRUE(QDir().mkpath(deep));
    for (const QString& folder : {unicode, deep}) {
        const QString path = folder + QStringLiteral("/Zentrale Flur ä.tvc");
        // The first call meets no file and creates it, the second replaces an existing one.
        ASSERT_TRUE(ReplaceFile(path, "first").ok) << path.toStdString();
        const FileResult second = ReplaceFile(path, "second");
        EXPECT_TRUE(second.ok) << second.message.toStdString();
        EXPECT_EQ(ReadWholeFile(path), QByteArray("second"));
        // The filter is needed because the Unicode folder also contains the first of the long
        // folders.
        EXPECT_EQ(Entries(folder).filter(QStringLiteral(".tvc")), QStringList{QStringLiteral("Zentrale Flur ä.tvc")});
    }
}

TEST(ReplaceFileWindows, AFileHeldOpenByAnotherProgramStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Zentrale.tvc"));
    WriteWholeFile(path, "old");
    // As an editor holds a file: no sharing at all.
    const HANDLE held = ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                                      0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without the held handle the replace would meet no obstacle, and the test would prove
    // nothing.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The handle stays open just for this call. It is closed before the checks, because reading
    // the content would fail while sharing is denied.
    const FileResult result = ReplaceFile(path, "new");
    ::CloseHandle(held);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.replaced);
    EXPECT_EQ(result.message, QStringLiteral("Zentrale.tvc ist in einem anderen Programm geöffnet und bleibt unverändert. "
                                             "Bitte schließen Sie die Datei dort und versuchen Sie es noch einmal."));
    EXPECT_EQ(ReadWholeFile(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Zentrale.tvc")});
}

TEST(ReplaceFileWindows, AReadOnlyFileIsRefusedAndStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Zentrale.tvc"));
    WriteWholeFile(path, "old");
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(::SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
    // The attribute is taken back right after the call, before any check, because Windows refuses
    // to delete a read-only file and the temporary folder has to be cleared.
    const FileResult result = ReplaceFile(path, "new");
    ::SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("Zugriff auf Zentrale.tvc wurde verweigert."));
    EXPECT_EQ(ReadWholeFile(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Zentrale.tvc")});
}

}  // namespace
