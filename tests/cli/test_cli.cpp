#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "clirunner.h"
#include "configimage.h"

namespace {

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetInstallationPin(QStringLiteral("12345"));
        file = dir.filePath(QStringLiteral("konfig.tvc"));
    }
    void TearDown() override { SetInstallationPin(QString()); }

    CliResult Run(const QStringList& args) { return RunCli(args); }

    QTemporaryDir dir;
    QString file;
};

QByteArray DefaultImage()
{
    SetInstallationDefaultPin("12345");
    CConfigImage image;
    SetInstallationDefaultPin("");
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), 1277);
}

}  // namespace

TEST_F(CliTest, NewWritesTheDefaultImageAndShowListsItsRows)
{
    CliResult r = Run({QStringLiteral("new"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(ReadWholeFile(file), DefaultImage());

    r = Run({QStringLiteral("show"), file});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 155);
    EXPECT_EQ(lines.first(), QStringLiteral("2\t16\tautomatische Rufannahme\tnein"));
    EXPECT_TRUE(lines.contains(QStringLiteral("16\t21\tVideokanal bei ankommendem Ruf\tint. Kamera")));
    EXPECT_TRUE(lines.contains(QStringLiteral("19\t40\tMikrofon Empfindlichkeit\t+  6 dB")));
    EXPECT_TRUE(lines.contains(QStringLiteral("17\t22\tPIN\t*****")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("12345")));
    EXPECT_EQ(lines.last(), QStringLiteral("158\t1251\tTaster 2 Infoline 2\t                        "));

    r = Run({QStringLiteral("new"), file});
    EXPECT_EQ(r.exitCode, 1) << "an existing file is not replaced without --force";
}

TEST_F(CliTest, NewWithoutInstallationPinWarns)
{
    SetInstallationPin(QStringLiteral("12"));
    const CliResult r = Run({QStringLiteral("new"), file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("DEFAULTPIN")));
    EXPECT_EQ(ReadWholeFile(file).mid(22, 5), QByteArray(5, '\x40'));
}

TEST_F(CliTest, SetAcceptsValidValuesAndGetReadsThemBack)
{
    ASSERT_EQ(Run({QStringLiteral("new"), file}).exitCode, 0);
    const CliResult r = Run({QStringLiteral("set"), file, QStringLiteral("29=Haus 1/2."), QStringLiteral("15=0xff"),
                             QStringLiteral("136=1a"), QStringLiteral("62=0309"), QStringLiteral("145=3"),
                             QStringLiteral("17=")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    struct Case { const char* id; const char* text; };
    for (const Case& c : {Case{"29", "Haus 1/2.  "}, Case{"15", "255"}, Case{"136", "1a"}, Case{"62", "0309"},
                          Case{"145", "ja"}, Case{"140", "f0"}, Case{"17", ""}}) {
        const CliResult g = Run({QStringLiteral("get"), file, QString::fromLatin1(c.id)});
        EXPECT_EQ(g.exitCode, 0);
        EXPECT_EQ(g.out, QString::fromLatin1(c.text) + QLatin1Char('\n')) << c.id;
    }
}

TEST_F(CliTest, RefusedAssignmentsLeaveTheFileUnchanged)
{
    ASSERT_EQ(Run({QStringLiteral("new"), file}).exitCode, 0);
    const QByteArray before = ReadWholeFile(file);
    const char* refused[] = {"0=1", "1=1", "18=1", "15=256", "15=-1", "15=abc", "2=2", "145=4", "136=123",
                             "136=xz", "62=123456789012345678901", "62=12a", "29=ABCDEFGHIJKL", "29=Müller",
                             "29=a_b", "nix"};
    for (const char* assignment : refused) {
        const CliResult r = Run({QStringLiteral("set"), file, QStringLiteral("29=OK"), QString::fromUtf8(assignment)});
        EXPECT_NE(r.exitCode, 0) << assignment;
        EXPECT_FALSE(r.err.isEmpty()) << assignment;
        EXPECT_EQ(ReadWholeFile(file), before) << assignment;
    }
}

TEST_F(CliTest, DiffListsParametersThenOtherBytes)
{
    ASSERT_EQ(Run({QStringLiteral("new"), file}).exitCode, 0);
    const QString other = dir.filePath(QStringLiteral("b.tvc"));
    CliResult r = Run({QStringLiteral("diff"), file, file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());

    QByteArray bytes = ReadWholeFile(file);
    bytes[131] = 'X';        // Stationsname
    bytes[27] = '\x01';      // reserved
    bytes[16] = static_cast<char>(bytes[16] | 0x80);  // reserved bit beside flags
    bytes[22] = 9;           // PIN: shown masked
    WriteWholeFile(other, bytes);
    r = Run({QStringLiteral("diff"), file, other});
    EXPECT_EQ(r.exitCode, 1);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
        EXPECT_EQ(Run(c.args).exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
    WriteWholeFile(file, QByteArray(100, 'x'));
    const CliResult r = Run({QStringLiteral("show"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Unerwartetes Dateiformat.")));
}
