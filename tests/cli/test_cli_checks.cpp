// tolvarin-cli against strange input: files that are no configuration, values
// that would steer the terminal, margins from a hostile settings file.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <random>

#include "clirunner.h"
#include "configimage.h"
#include "teststores.h"

namespace {

// The result is the full 1277-byte default configuration. Each test alters its own copy, so one
// changed byte or an added tail is the only difference from a valid file.
QByteArray DefaultImage()
{
    const CConfigImage image;
    // The size is passed along because the image may hold zero bytes, at which a length-less copy
    // would stop. QByteArray copies the bytes, so the result outlives the local image.
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
}

// Each test gets a fresh temporary folder that goes away with the fixture. The user's test
// settings store lies outside it and has to be emptied separately.
class CliChecksTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so margins written by one test cannot change the runs of
    // the next.
    void TearDown() override { ClearTestStore(TestStore::User); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Returns the path, so a call can stand directly in a command's argument list.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        WriteWholeFile(Path(name), bytes);
        return Path(name);
    }
    static void SetSettings(const QList<std::pair<QString, QString>>& values)
    {
        for (const auto& [name, value] : values)
            WriteTestSetting(TestStore::User, name, value);
    }

    QTemporaryDir dir;
};

}  // namespace

// The check runs before the port opens: without --force nothing reaches the
// link (no trace is even started); with --force the port is tried.
TEST_F(CliChecksTest, WriteRefusesWhatIsNoConfigurationUnlessForced)
{
    // Both the size and the first 16 bytes are wrong here, so two reasons are expected. The fixed
    // seed makes mt19937 yield the same bytes on each run, and a failure can be repeated.
    QByteArray noise(100000, '\0');
    std::mt19937 random(7);
    for (char& c : noise)
        c = static_cast<char>(random());
    // 1277 + 23 = 1300 bytes: the start is a valid configuration, and only the length gives the
    // file away.
    QByteArray longer = DefaultImage() + QByteArray(23, '\0');
    QByteArray badFiller = DefaultImage();
    // Index 1276 is the last of the 1277 bytes; size and identifier stay right. The expected
    // message gives address 1275, not the index changed here.
    badFiller[1276] = 0;

    struct Case {
        const char* name;
        QByteArray bytes;
        // Each reason must appear as a line of its own, indented by two spaces. A reason beyond
        // those listed would not fail the test.
        QStringList reasons;
    };
    const std::vector<Case> cases = {
        {"photo.jpg", noise,
         {"Die Datei ist 100000 Bytes groß, eine Konfiguration hat 1277 Bytes.", "Die Kennung in den ersten 16 Bytes fehlt."}},
        {"longer.tvc", longer, {"Die Datei ist 1300 Bytes groß, eine Konfiguration hat 1277 Bytes."}},
        {"filler.tvc", badFiller, {"Die Füllbytes an Adresse 1275 weichen von ihren festen Werten ab."}},
    };
    // Nothing creates this path, so an attempt to open the port ends in a communication error
    // without any hardware.
    const QString port = Path(QStringLiteral("kein-geraet"));
    for (const Case& c : cases) {
        const QString file = Write(QString::fromLatin1(c.name), c.bytes);
        // One trace name per case: the forced run at the end of a case may leave a trace behind,
        // which would spoil the check for a missing trace in the next case.
        const QString trace = Path(QStringLiteral("%1.log").arg(QString::fromLatin1(c.name)));
        const CliResult refused = RunCli({QStringLiteral("write"), file, QStringLiteral("--port"), port,
                                          QStringLiteral("--trace"), trace});
        EXPECT_EQ(refused.exitCode, 1) << c.name;
        EXPECT_EQ(refused.out, QString()) << c.name;
        EXPECT_TRUE(refused.err.startsWith(file + QStringLiteral(": Die Daten sehen nicht wie eine Tolvarin-Konfiguration aus.\n")))
            << refused.err.toStdString();
        for (const QString& reason : c.reasons)
            EXPECT_TRUE(refused.err.contains(QStringLiteral("  ") + reason + QLatin1Char('\n'))) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.endsWith(QStringLiteral("Es wurde nichts gesendet; mit --force trotzdem schreiben.\n")));
        // The port does not exist, so trying it would have produced this word. Its absence, with
        // the missing trace below, shows that the check came first.
        EXPECT_FALSE(refused.err.contains(QStringLiteral("Kommunikationsfehler")));
        EXPECT_FALSE(QFileInfo::exists(trace)) << c.name;
        EXPECT_EQ(ReadWholeFile(file), c.bytes);

        // As the base of a series it would become every unit's: refused alike, before the table is read.
        const QString folder = Path(QStringLiteral("serie"));
        const CliResult series = RunCli({QStringLiteral("series"), file, Path(QStringLiteral("fehlt.csv")), QStringLiteral("--dry-run"), folder});
        // series reports the refused base with 2, where write uses 1.
        EXPECT_EQ(series.exitCode, 2) << c.name;
        EXPECT_TRUE(series.err.startsWith(file + QStringLiteral(": Die Daten sehen nicht wie eine Tolvarin-Konfiguration aus.\n")))
            << series.err.toStdString();
        for (const QString& reason : c.reasons)
            EXPECT_TRUE(series.err.contains(QStringLiteral("  ") + reason + QLatin1Char('\n'))) << series.err.toStdString();
        // The table does not exist either. Had it been opened first, the error would name it.
        EXPECT_FALSE(series.err.contains(QStringLiteral("fehlt.csv"))) << series.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder)) << c.name;

        const CliResult forced = RunCli({QStringLiteral("write"), QStringLiteral("--force"), file,
                                         QStringLiteral("--port"), port, QStringLiteral("--trace"), trace});
        // The exit code is 1 with and without --force, so only the error text tells the refusal
        // from the failed port.
        EXPECT_EQ(forced.exitCode, 1) << c.name;
        EXPECT_FALSE(forced.err.contains(QStringLiteral("Tolvarin-Konfiguration"))) << forced.err.toStdString();
        EXPECT_TRUE(forced.err.contains(QStringLiteral("Kommunikationsfehler"))) << forced.err.toStdString();
    }

    // A configuration passes the check and meets the missing port.
    const CliResult plain = RunCli({QStringLiteral("write"), Write(QStringLiteral("ok.tvc"), DefaultImage()),
                                    QStringLiteral("--port"), port});
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_FALSE(plain.err.contains(QStringLiteral("Tolvarin-Konfiguration"))) << plain.err.toStdString();
    EXPECT_TRUE(plain.err.contains(QStringLiteral("Kommunikationsfehler"))) << plain.err.toStdString();
}

TEST_F(CliChecksTest, ControlCharactersInValuesAreEscaped)
{
    const int index = CConfigImage::FindParam(29);  // "Stationsname", 11 characters
    // The index is used on ParamTable next, so a parameter that is not found must end the test
    // here.
    ASSERT_GE(index, 0);
    const int offset = ParamTable[index].offset;
    QByteArray image = DefaultImage();
    // Ten bytes for a field of eleven: the last default character stays. 0x9b is a control
    // character in Latin-1 and must be escaped, while 0xe4 is the letter ä and must be shown as it
    // is.
    const QByteArray name("\x1b[2J\n\t\a\x7f\x9b\xe4", 10);
    image.replace(offset, name.size(), name);
    const QString file = Write(QStringLiteral("steuer.tvc"), image);
    const QString plain = Write(QStringLiteral("vorgabe.tvc"), DefaultImage());
    std::string before;
    // The default text supplies the untouched eleventh character: substr(10) below skips the ten
    // replaced ones.
    CConfigImage().GetValueText(29, before);
    const QString shown =
        QStringLiteral("\\x1b[2J\\x0a\\x09\\x07\\x7f\\x9bä") + QString::fromLatin1(before.substr(static_cast<std::size_t>(name.size())));

    const CliResult show = RunCli({QStringLiteral("show"), file});
    EXPECT_EQ(show.exitCode, 0);
    // A raw line feed from the value would add a line, so the count must equal that of the
    // unchanged file.
    EXPECT_EQ(show.out.count(QLatin1Char('\n')), RunCli({QStringLiteral("show"), plain}).out.count(QLatin1Char('\n')));
    EXPECT_TRUE(show.out.contains(QStringLiteral("\n29\t%1\tStationsname\t%2\n").arg(offset).arg(shown)))
        << show.out.toStdString();

    const CliResult get = RunCli({QStringLiteral("get"), file, QStringLiteral("29")});
    EXPECT_EQ(get.out, shown + QLatin1Char('\n'));

    const CliResult diff = RunCli({QStringLiteral("diff"), plain, file});
    // 1 means that the files differ, not that the command failed.
    EXPECT_EQ(diff.exitCode, 1);
    EXPECT_TRUE(diff.out.contains(QStringLiteral(": %1 -> %2\n").arg(QString::fromLatin1(before), shown)))
        << diff.out.toStdString();

    // Tab (0x09) and line feed (0x0a) are left out of the pattern because show separates its
    // columns and lines with them.
    for (const CliResult& r : {show, get, diff})
        EXPECT_FALSE(r.out.contains(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b-\\x1f\\x7f-\\x9f]"))));

    // A zero byte hides nothing behind it: "A\0B" and "A\0C" differ in their texts too.
    QStringList zeros;
    for (const char last : {'B', 'C'}) {
        QByteArray bytes = DefaultImage();
        // 2 + 1 + 8 = 11 bytes fill the field exactly, so the file keeps its size. The length 2 is
        // needed to keep the zero byte, which would otherwise end the literal.
        bytes.replace(offset, 11, QByteArray("A\0", 2) + last + QByteArray(8, ' '));
        zeros << Write(QStringLiteral("null%1.tvc").arg(QLatin1Char(last)), bytes);
    }
    const QString zeroB = QStringLiteral("A\\x00B        ");
    EXPECT_TRUE(RunCli({QStringLiteral("show"), zeros[0]}).out.contains(QStringLiteral("\tStationsname\t%1\n").arg(zeroB)));
    EXPECT_EQ(RunCli({QStringLiteral("get"), zeros[0], QStringLiteral("29")}).out, zeroB + QLatin1Char('\n'));
    const CliResult zeroDiff = RunCli({QStringLiteral("diff"), zeros[0], zeros[1]});
    EXPECT_EQ(zeroDiff.exitCode, 1);
    // The whole output is compared: the two files differ in this one parameter, and the difference
    // lies behind the zero byte.
    EXPECT_EQ(zeroDiff.out, QStringLiteral("29 %1 Stationsname: %2 -> A\\x00C        \n").arg(offset).arg(zeroB));
}

// Out-of-range margins in the settings count as missing: the PDF comes out as
// with the defaults, for values that once overflowed or put text off the page.
TEST_F(CliChecksTest, ReportIgnoresMarginsOutsideTheDialogsRange)
{
    const QString file = Write(QStringLiteral("k.tvc"), DefaultImage());
    // The reference has to be made before the settings are written, while the defaults still
    // apply.
    const CliResult reference = RunCli({QStringLiteral("report"), file, QStringLiteral("--pdf"), Path(QStringLiteral("ref.pdf"))});
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();
    // -50 is negative, 101 is a small value that must count as out of range too, and the other two
    // are the limits of a 32-bit int, where further arithmetic can overflow.
    SetSettings({{QStringLiteral("LEFTMARGIN"), QStringLiteral("-50")},
                 {QStringLiteral("RIGHTMARGIN"), QStringLiteral("2147483647")},
                 {QStringLiteral("UPPERMARGIN"), QStringLiteral("101")},
                 {QStringLiteral("BOTTOMMARGIN"), QStringLiteral("-2147483648")}});
    // A second file name, since report does not replace an existing PDF without --force. What is
    // compared is the printed message, not the bytes of the PDFs.
    const CliResult hostile = RunCli({QStringLiteral("report"), file, QStringLiteral("--pdf"), Path(QStringLiteral("h.pdf"))});
    EXPECT_EQ(hostile.exitCode, 0) << hostile.err.toStdString();
    // What follows the file name (a Windows path has a colon of its own).
    EXPECT_EQ(hostile.out.section(QStringLiteral(": "), -1), reference.out.section(QStringLiteral(": "), -1));
}
