/*
 * Tests the settings functions against the user's and the system-wide store, and the manual's list
 * of keys against SettingTable. SettingsTest clears both stores and the installation's PIN before
 * and after each of its tests, because a value left behind would reach the next one. System values
 * are written past the functions under test, through WriteTestSetting, while user values go
 * through WriteTextSetting and WriteSetting. The test of file modes is built on Unix only, and the
 * manual test reads the German and the English page from the checkout.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <map>

#include "configimage.h"
#include "settings.h"
#include "testfiles.h"
#include "testpaths.h"
#include "teststores.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The system-wide store an installation writes.
void WriteSystemValue(const QString& name, const QString& value) { WriteTestSetting(TestStore::System, name, value); }

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        ClearTestStore(TestStore::User);
        ClearTestStore(TestStore::System);
        SetInstallationDefaultPin("");
    }
};

}  // namespace

TEST_F(SettingsTest, MissingOrMalformedValuesKeepTheDefault)
{
    // ReadSetting leaves the variable alone when the key is missing or its text is no number, so
    // the caller puts the default in first.
    std::int32_t port = DEFAULT_COMPORT;
    ReadSetting(COMPORT, port);
    EXPECT_EQ(port, 0);
    WriteTextSetting(LEFTMARGIN, QStringLiteral("zwanzig"));
    std::int32_t left = DEFAULT_LEFTMARGIN;
    ReadSetting(LEFTMARGIN, left);
    EXPECT_EQ(left, 20);
    const PrintMargins m = ReadPrintMargins();
    EXPECT_EQ(m.left, 20);
    EXPECT_EQ(m.right, 15);
    EXPECT_EQ(m.upper, 15);
    EXPECT_EQ(m.bottom, 15);
}

TEST_F(SettingsTest, WrittenValuesAreReadBackAndHideSystemValues)
{
    WriteSystemValue(QStringLiteral("RIGHTMARGIN"), QStringLiteral("30"));
    WriteSystemValue(QStringLiteral("COMPORT"), QStringLiteral("3"));
    // Only COMPORT is written for the user, so its -1 hides the system's 3, while RIGHTMARGIN
    // still comes from the system store as 30.
    WriteSetting(COMPORT, -1);
    std::int32_t port = 0, right = DEFAULT_RIGHTMARGIN;
    ReadSetting(COMPORT, port);
    ReadSetting(RIGHTMARGIN, right);
    EXPECT_EQ(port, -1);
    EXPECT_EQ(right, 30);
}

TEST_F(SettingsTest, InstallationPinIsTakenOnlyWhenItIsFiveDigits)
{
    struct Case { const char* stored; bool valid; };
    // The valid PIN comes first and nothing is cleared between the rounds, so the refused values
    // also prove that an earlier PIN does not stay in force.
    for (const Case& c : {Case{"12345", true}, Case{"1234", false}, Case{"123456", false}, Case{"12x45", false}}) {
        WriteSystemValue(QStringLiteral("DEFAULTPIN"), QString::fromLatin1(c.stored));
        EXPECT_EQ(ApplyInstallationDefaultPin(), c.valid) << c.stored;
        CConfigImage image;
        std::string pin;
        image.GetValueText(PinParamId, pin);
        EXPECT_EQ(pin, c.valid ? std::string(c.stored) : std::string()) << c.stored;
    }
}

#ifdef Q_OS_UNIX
// The user's settings file may hold the installation's PIN: it is the
// user's alone, in a folder of the user's own, however often it is written;
// a stricter mode the user chose stays.
TEST_F(SettingsTest, TheUsersFileIsTheUsersAlone)
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic");
    const QString file = folder + QStringLiteral("/TOLVARIN.conf");
    // Without the folder, the first write has to create both folder and file, and their first
    // modes can be checked.
    QDir(folder).removeRecursively();
    const auto mode = [](const QString& path) {
        struct stat st {};
        // A failed stat gives 0, which equals none of the expected modes.
        return stat(path.toUtf8().constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    // With this umask new folders and files would usually get 0755 and 0644, so the private modes
    // cannot come from a strict umask of the machine. It holds for the whole process and is put
    // back below.
    const mode_t saved = umask(022);
    WriteTextSetting(DEFAULTPIN, QStringLiteral("48213"));
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(file), 0600u);
    ASSERT_EQ(chmod(file.toUtf8().constData(), 0644), 0);
    WriteSetting(COMPORT, 2);
    EXPECT_EQ(mode(file), 0600u) << "an older file is made private when written";
    if (geteuid() == 0) {  // only root can still write it
        ASSERT_EQ(chmod(file.toUtf8().constData(), 0400), 0);
        RemoveSetting(COMPORT);
        EXPECT_EQ(mode(file), 0400u);
    }
    umask(saved);
    EXPECT_EQ(ReadTextSetting(DEFAULTPIN), QStringLiteral("48213"));
}
#endif

// The manual's list of keys names every setting of the table and no other,
// each number with its default and, beyond on and off, its range.
TEST(SettingsManual, ListsEveryKeyWithItsDefaultAndRange)
{
    const struct {
        const char* language;
        const char* heading;
    } manuals[] = {{"de", "## Alle Schlüssel"}, {"en", "## Every key"}};
    for (const auto& manual : manuals) {
        SCOPED_TRACE(manual.language);
        const QString text = QString::fromUtf8(
            ReadWholeFile(SourceDir() + QStringLiteral("/doc/manual/%1/10-settings.md").arg(QLatin1String(manual.language))));
        const qsizetype at = text.indexOf(QString::fromUtf8(manual.heading));
        ASSERT_GE(at, 0);
        struct Row {
            QString meaning;
            QString def;
        };
        std::map<QString, Row> listed;
        // Captures the letters and the digits of a key apart: `Com1` gives "Com" and "1".
        const QRegularExpression key(QStringLiteral("`([A-Za-z]+)(\\d*)`"));
        // mid(1) drops the heading itself, which would otherwise end the loop as a line outside
        // the table.
        for (const QString& line : text.mid(at).split(QLatin1Char('\n')).mid(1)) {
            if (line.startsWith(QLatin1String("|---")) || line.startsWith(QLatin1String("| Name")) ||
                line.startsWith(QLatin1String("| Key")) || line.isEmpty())
                continue;
            if (!line.startsWith(QLatin1Char('|')))
                break;
            // A row of three columns starts and ends with a bar, so it splits into five cells, the
            // outer two empty.
            const QStringList cells = line.split(QLatin1Char('|'));
            ASSERT_EQ(cells.size(), 5) << line.toStdString();
            QStringList keys;
            for (const QRegularExpressionMatch& m : key.globalMatch(cells[1]))
                keys.append(m.captured(1) + m.captured(2));
            // "`Com1` … `Com6`" names the six.
            if (keys.size() == 2 && cells[1].contains(QChar(0x2026))) {
                const QString stem = key.match(cells[1]).captured(1);
                const int last = key.match(cells[1], cells[1].indexOf(QChar(0x2026))).captured(2).toInt();
                keys.clear();
                for (int n = 1; n <= last; ++n)
                    keys.append(stem + QString::number(n));
            }
            const QStringList defaults = cells[3].trimmed().split(QStringLiteral(", "));
            // As many defaults as keys are dealt out in order; otherwise the whole cell holds for
            // each key of the row.
            for (qsizetype i = 0; i < keys.size(); ++i)
                listed[keys[i]] = {cells[2], defaults.size() == keys.size() ? defaults[i] : cells[3].trimmed()};
        }
        for (const SETTINGDEF& row : SettingTable) {
            const QString name = QString::fromLatin1(row.key);
            SCOPED_TRACE(row.key);
            ASSERT_EQ(listed.count(name), 1u);
            const Row shown = listed[name];
            // Found keys are taken out, so what remains after the loop is in the manual but not in
            // the table.
            listed.erase(name);
            if (row.kind != SettingKind::Number)
                continue;
            EXPECT_EQ(shown.def, QString::number(row.def));
            if (row.high - row.low > 1) {
                // The word boundaries keep a bound of 10 from being found inside 100, and the
                // lower bound has to come first.
                const QRegularExpression bounds(QStringLiteral("\\b%1\\b.*\\b%2\\b").arg(row.low).arg(row.high));
                EXPECT_TRUE(bounds.match(shown.meaning).hasMatch()) << shown.meaning.toStdString();
            }
        }
        for (const auto& [name, row] : listed)
            ADD_FAILURE() << "the manual lists " << name.toStdString() << ", which the program does not have";
    }
}
