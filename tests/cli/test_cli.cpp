/*
 * Tests the command-line program from outside, by its exit codes, its output and the bytes it
 * leaves in the file. Most tests create a file with new, change or read it with further commands
 * and compare. They work on the fixture's file and dir, and the steps within a test build on each
 * other. Expected images are built in the test process with the same CConfigImage model, and the
 * expected texts are German except where a test switches the language.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "clirunner.h"
#include "configimage.h"
#include "testpaths.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

class CliTest : public CliFileTest {
protected:
    CliTest() : CliFileTest(false) {}
};

QByteArray DefaultImageWithInstallationPin()
{
    // The PIN has to be set before the image is constructed, which takes it over, and is cleared
    // afterwards so that later images in this process do not inherit it. The comparison holds only
    // if the program under test also finds 12345 as its installation PIN.
    SetInstallationDefaultPin("12345");
    CConfigImage image;
    SetInstallationDefaultPin("");
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), 1277);
}

}  // namespace

TEST_F(CliTest, NewWritesTheDefaultImageAndShowListsItsRows)
{
    CliResult r = RunCli({QStringLiteral("new"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(ReadWholeFile(file), DefaultImageWithInstallationPin());

    r = RunCli({QStringLiteral("show"), file});
    ASSERT_EQ(r.exitCode, 0);
    // Each line holds number, offset, name and value, separated by tabs. Skipping empty parts
    // drops the piece after the last newline.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There are 155 rows although the numbers run from 2 to 158, so a row has to be found by its
    // number, not by its position.
    ASSERT_EQ(lines.size(), 155);
    EXPECT_EQ(lines.first(), QStringLiteral("2\t16\tautomatische Rufannahme\tnein"));
    EXPECT_TRUE(lines.contains(QStringLiteral("16\t21\tVideokanal bei ankommendem Ruf\tint. Kamera")));
    EXPECT_TRUE(lines.contains(QStringLiteral("19\t40\tMikrofon Empfindlichkeit\t+  6 dB")));
    EXPECT_TRUE(lines.contains(QStringLiteral("17\t22\tPIN\t*****")));
    // The line above checks the masked row; this one makes sure that the PIN does not turn up
    // anywhere else in the output.
    EXPECT_FALSE(r.out.contains(QStringLiteral("12345")));
    EXPECT_EQ(lines.last(), QStringLiteral("158\t1251\tTaster 2 Infoline 2\t                        "));

    r = RunCli({QStringLiteral("new"), file});
    EXPECT_EQ(r.exitCode, 1) << "an existing file is not replaced without --force";
}

TEST_F(CliTest, NewWithoutInstallationPinWarns)
{
    // Two digits are not a valid PIN. The file is still written and the exit code stays 0, with a
    // warning that names the setting.
    SetInstallationPin(QStringLiteral("12"));
    const CliResult r = RunCli({QStringLiteral("new"), file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("DEFAULTPIN")));
    // Parameter 17, the PIN, lies at offset 22 and has five bytes; an empty one is filled with
    // 0x40.
    EXPECT_EQ(ReadWholeFile(file).mid(22, 5), QByteArray(5, '\x40'));
}

TEST_F(CliTest, SetAcceptsValidValuesAndGetReadsThemBack)
{
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    const CliResult r = RunCli({QStringLiteral("set"), file, QStringLiteral("29=Haus 1/2."), QStringLiteral("15=0xff"),
                             QStringLiteral("136=1a"), QStringLiteral("62=0309"), QStringLiteral("145=3"),
                             QStringLiteral("17=")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // --raw prints what get printed before it agreed with show.
    struct Case { const char* id; const char* text; };
    // Texts come back padded to the field's 11 characters: "Haus 1/2." has 9, so two blanks
    // follow. 0xff is printed in decimal as 255, and the emptied PIN as an empty line.
    for (const Case& c : {Case{"29", "Haus 1/2.  "}, Case{"15", "255"}, Case{"136", "1a"}, Case{"62", "0309"},
                          Case{"145", "ja"}, Case{"140", "f0"}, Case{"17", ""}}) {
        const CliResult g = RunCli({QStringLiteral("get"), QStringLiteral("--raw"), file, QString::fromLatin1(c.id)});
        EXPECT_EQ(g.exitCode, 0);
        EXPECT_EQ(g.out, QString::fromLatin1(c.text) + QLatin1Char('\n')) << c.id;
    }
}

// Runs many commands, a few at a time; their outputs in the order given.
QStringList RunMany(const std::vector<QStringList>& commands)
{
    constexpr std::size_t Together = 4;
    QStringList outputs;
    // Works in batches of four, each finished before the next starts. For 155 commands that makes
    // 38 full batches and a last one of three, which the min below cuts off.
    for (std::size_t first = 0; first < commands.size(); first += Together) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (std::size_t i = first; i < std::min(commands.size(), first + Together); ++i) {
            // QProcess can be neither copied nor moved, so the vector holds pointers.
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(CliProgramPath(), commands[i]);
        }
        for (auto& process : running) {
            // Waiting in starting order puts output i at command i, whichever process ends first.
            // EXPECT is needed here, since ASSERT works only in functions that return void. A
            // failed process still adds its output, so the positions stay right.
            EXPECT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
            outputs << CliText(process->readAllStandardOutput());
        }
    }
    return outputs;
}

TEST_F(CliTest, GetPrintsWhatShowPrintsAndSetTakesItBack)
{
    // Every number and bit field at a value of chance, texts and call numbers as a new file has them.
    const QByteArray defaults = DefaultImageWithInstallationPin();
    CConfigImage image;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1277);
    for (std::uint8_t& byte : image.data)
        byte = static_cast<std::uint8_t>(random());
    // Random bytes would mostly be no valid characters or digits, so these fields get their
    // default contents back.
    for (const PARAMDEF& row : ParamTable) {
        if (row.kind == PT_TEXT || row.kind == PT_DIGITS)
            std::copy_n(defaults.constData() + row.offset, row.size, image.data.begin() + row.offset);
    }
    image.SetValue(143, 2);  // outside its legend "0=ja;1=nein": named by its number, not by the codec's "ja"
    WriteWholeFile(file, QByteArray(reinterpret_cast<const char*>(image.data.data()), ConfigImageSize));

    // In either language, what show and get print, set takes back.
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        // Processes started from here on inherit the variable, which is how the language reaches
        // the program. It is removed after the loop because the checks there expect German.
        qputenv("LANGUAGE", language);
        const CliResult show = RunCli({QStringLiteral("show"), file});
        EXPECT_EQ(show.exitCode, 0);
        QStringList ids, shown;
        for (const QString& line : show.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            ids << line.section(QLatin1Char('\t'), 0, 0);
            // Takes everything from the fourth field to the end of the line, so a row "143, 38,
            // vollduplex, 2" gives the value 2.
            shown << line.section(QLatin1Char('\t'), 3);
        }
        ASSERT_EQ(ids.size(), 155);
        std::vector<QStringList> gets;
        for (const QString& id : ids)
            gets.push_back({QStringLiteral("get"), file, id});
        const QStringList got = RunMany(gets);
        // Guards the indexing below, where got, shown and ids are read with the same index.
        ASSERT_EQ(got.size(), ids.size());
        // Element 0 is the command and element 1 the path of the copy, which is used again below
        // as assignments[1].
        QStringList assignments{QStringLiteral("set"), dir.filePath(QStringLiteral("kopie-%1.tvc").arg(QLatin1String(language)))};
        for (qsizetype i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(got[i], shown[i] + QLatin1Char('\n')) << "parameter " << ids[i].toStdString();
            // The PIN is printed as asterisks, which cannot be set back; its real digits are added
            // after the loop from --raw. chopped(1) removes just the newline, whereas trimming
            // would also take the padding blanks that belong to a text.
            if (ids[i] != QStringLiteral("17"))
                assignments << ids[i] + QLatin1Char('=') + got[i].chopped(1);
        }
        EXPECT_EQ(got[ids.indexOf(QStringLiteral("17"))], QStringLiteral("*****\n"));
        const CliResult pin = RunCli({QStringLiteral("get"), QStringLiteral("--raw"), file, QStringLiteral("17")});
        assignments << QStringLiteral("17=") + pin.out.trimmed();

        // All of it set onto a copy gives the file back byte for byte.
        EXPECT_TRUE(QFile::copy(file, assignments[1]));
        // The copy starts out equal to the file, so the comparison shows whether one of the 155
        // assignments changed a byte.
        const CliResult set = RunCli(assignments);
        EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
        EXPECT_EQ(ReadWholeFile(assignments[1]), ReadWholeFile(file));
    }
    qunsetenv("LANGUAGE");
    // What an English run printed, a German one takes back too.
    const CliResult english = RunCli({QStringLiteral("set"), file, QStringLiteral("2=yes"), QStringLiteral("12=External camera 2")});
    EXPECT_EQ(english.exitCode, 0) << english.err.toStdString();
    EXPECT_EQ(RunCli({QStringLiteral("get"), file, QStringLiteral("2")}).out, QStringLiteral("ja\n"));
    EXPECT_EQ(RunCli({QStringLiteral("get"), file, QStringLiteral("12")}).out, QStringLiteral("ext. Kamera 2\n"));

    // DSP REG 0 high 9a: "vollduplex" (bits 2-3) is 2, which show and get both
    // name by the number, and set of what they print leaves byte 38 at 9a.
    ASSERT_EQ(RunCli({QStringLiteral("new"), file, QStringLiteral("--force")}).exitCode, 0);
    // 0x9a is 1001 1010 in binary. Shifted right by 2 and masked with 3 it leaves 2, a value the
    // legend of parameter 143 has no name for.
    ASSERT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("140=9a")}).exitCode, 0);
    const QByteArray at9a = ReadWholeFile(file);
    // The newlines on both sides tie the match to one whole line, so that a longer number ending
    // in 143 or a longer value does not pass.
    EXPECT_TRUE(RunCli({QStringLiteral("show"), file}).out.contains(QStringLiteral("\n143\t38\tvollduplex\t2\n")));
    const CliResult vollduplex = RunCli({QStringLiteral("get"), file, QStringLiteral("143")});
    EXPECT_EQ(vollduplex.out, QStringLiteral("2\n"));
    ASSERT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("143=") + vollduplex.out.trimmed()}).exitCode, 0);
    EXPECT_EQ(ReadWholeFile(file), at9a);
    // For the same stored 2, --raw keeps printing the codec's text, so only the plain output can
    // be set back without loss.
    EXPECT_EQ(RunCli({QStringLiteral("get"), QStringLiteral("--raw"), file, QStringLiteral("143")}).out, QStringLiteral("ja\n"));

    // As a new file has them, with the texts show prints and the old output after --raw.
    ASSERT_EQ(RunCli({QStringLiteral("new"), file, QStringLiteral("--force")}).exitCode, 0);
    const struct {
        const char* id;
        const char* text;
        const char* raw;
    } cases[] = {{"145", "normaler Raum", "ja"}, {"16", "int. Kamera", "01"}, {"17", "*****", "12345"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli({QStringLiteral("get"), file, QString::fromLatin1(c.id)}).out, QString::fromUtf8(c.text) + QLatin1Char('\n'));
        EXPECT_EQ(RunCli({QStringLiteral("get"), QStringLiteral("--raw"), file, QString::fromLatin1(c.id)}).out,
                  QString::fromUtf8(c.raw) + QLatin1Char('\n'));
    }
}

TEST_F(CliTest, RefusedAssignmentsLeaveTheFileUnchanged)
{
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    const QByteArray before = ReadWholeFile(file);
    // Covers numbers that set does not take (0, 1, 18), values out of range (256 and -1 for 15, 4
    // for 145), malformed numbers, too many digits, a text of 12 characters for a field of 11,
    // characters the text field does not accept, and an argument without "=".
    const char* refused[] = {"0=1", "1=1", "18=1", "15=256", "15=-1", "15=abc", "2=2", "145=4", "136=123",
                             "136=xz", "62=123456789012345678901", "62=12a", "29=ABCDEFGHIJKL", "29=Müller",
                             "29=a_b", "nix"};
    for (const char* assignment : refused) {
        // A valid assignment comes first in each run. That the file still equals before shows that
        // set applies all assignments or none.
        const CliResult r = RunCli({QStringLiteral("set"), file, QStringLiteral("29=OK"), QString::fromUtf8(assignment)});
        EXPECT_NE(r.exitCode, 0) << assignment;
        EXPECT_FALSE(r.err.isEmpty()) << assignment;
        EXPECT_EQ(ReadWholeFile(file), before) << assignment;
    }
}

TEST_F(CliTest, DiffListsParametersThenOtherBytes)
{
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    const QString other = dir.filePath(QStringLiteral("b.tvc"));
    // A file compared with itself gives exit code 0 and no output; differences give 1 below.
    CliResult r = RunCli({QStringLiteral("diff"), file, file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());

    QByteArray bytes = ReadWholeFile(file);
    bytes[131] = 'X';        // Stationsname
    bytes[27] = '\x01';      // reserved
    // Byte 16 also holds parameter 2. Its value 0x18 becomes 0x98, and since no parameter covers
    // the top bit, the change has to be listed as a byte.
    bytes[16] = static_cast<char>(bytes[16] | 0x80);  // reserved bit beside flags
    // PIN digits are stored as numbers, not characters, so this makes the first digit a 9. The
    // diff line reports the change without showing either PIN.
    bytes[22] = 9;           // PIN: shown masked
    WriteWholeFile(other, bytes);
    r = RunCli({QStringLiteral("diff"), file, other});
    EXPECT_EQ(r.exitCode, 1);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Parameters come first, by number, then the remaining bytes by offset: 0x010 is 16 and 0x01b
    // is 27.
    const QStringList expected = {
        QStringLiteral("17 22 PIN: ***** -> *****"),
        QStringLiteral("29 131 Stationsname: TOLVARIN    -> XOLVARIN   "),
        QStringLiteral("Byte 0x010: 18 -> 98"),
        QStringLiteral("Byte 0x01b: 00 -> 01"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(CliTest, UsageAndFileErrors)
{
    struct Case { QStringList args; int exitCode; };
    // Exit code 2 stands for a wrong command line, 1 for a file that cannot be read, and 0 for
    // help, also when it follows a command.
    const Case cases[] = {
        {{}, 2},
        {{QStringLiteral("frobnicate")}, 2},
        {{QStringLiteral("show")}, 2},
        {{QStringLiteral("show"), QStringLiteral("/nonexistent/x.tvc")}, 1},
        {{QStringLiteral("get"), QStringLiteral("/nonexistent/x.tvc"), QStringLiteral("29")}, 1},
        {{QStringLiteral("--help")}, 0},
        {{QStringLiteral("set"), QStringLiteral("--help")}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCli(c.args).exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
    // This file exists but has 100 bytes instead of 1277, so it must be refused for its format,
    // again with exit code 1.
    WriteWholeFile(file, QByteArray(100, 'x'));
    const CliResult r = RunCli({QStringLiteral("show"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Unerwartetes Dateiformat.")));
}
