/*
 * Runs the program's export and import commands as separate processes and judges them by exit
 * code, output and the bytes left on disk. The tests prepare images and texts in the fixture's
 * folder, start the program and read the results back. Exit code 1 stands for a refused import, 2
 * for a call without an output file; after a refusal the target must be unchanged or absent.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <random>

#include "clirunner.h"
#include "testpaths.h"

namespace {

class CliTextTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // An image no page could show: random bytes everywhere, reserved bits and texts included.
    QByteArray RandomImage(unsigned seed) const
    {
        // A fixed seed gives the same bytes in each run, since the standard lays down the sequence
        // of mt19937, so a failure can be repeated.
        std::mt19937 rng(seed);
        QByteArray bytes(1277, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(rng() & 0xff);
        return bytes;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(CliTextTest, ExportWithPinImportsBackByteForByte)
{
    const QByteArray original = RandomImage(7);
    WriteWholeFile(Path("a.tvc"), original);
    CliResult r = RunCli({QStringLiteral("export"), Path("a.tvc"), QStringLiteral("--with-pin"), QStringLiteral("-o"),
                          Path("a.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // No --base here: the random bytes can reach b.tvc only through the text, so a value the text
    // form loses or alters shows up in the comparison.
    r = RunCli({QStringLiteral("import"), Path("a.txt"), QStringLiteral("-o"), Path("b.tvc")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadWholeFile(Path("b.tvc")), original);

    // To stdout by default, and the PIN only on request.
    r = RunCli({QStringLiteral("export"), Path("a.tvc")});
    ASSERT_EQ(r.exitCode, 0);
    // The leading newline ties the match to the start of a line; a.txt, exported with --with-pin,
    // shows that the same pattern does turn up when the PIN is there.
    EXPECT_FALSE(r.out.contains(QStringLiteral("\n17 PIN")));
    EXPECT_TRUE(ReadWholeFile(Path("a.txt")).contains("\n17 PIN = "));
}

TEST_F(CliTextTest, ImportAppliesATemplateOntoTheBaseAndKeepsItsPin)
{
    const QByteArray base = RandomImage(11);
    WriteWholeFile(Path("base.tvc"), base);
    WriteWholeFile(Path("t.txt"), "# Vorlage\n15 Relaistimer (in 100 ms) = 50\n29 Stationsname = \"Pforte\"\n");
    CliResult r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("--base"), Path("base.tvc"),
                          QStringLiteral("-o"), Path("out.tvc")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QByteArray expected = base;
    // The template changes byte 20 and the 11 bytes from 131 on: "Pforte" has 6 letters and is
    // filled up with 5 spaces. All else, the PIN included, must stay as in the base.
    expected[20] = 50;
    expected.replace(131, 11, "Pforte     ");
    EXPECT_EQ(ReadWholeFile(Path("out.tvc")), expected);

    // Onto the base itself, as onto any other existing file, only with --force.
    r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("--base"), Path("base.tvc"),
                QStringLiteral("-o"), Path("base.tvc")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, Path("base.tvc") + QStringLiteral(": Die Datei existiert bereits (mit --force ersetzen).\n"));
    EXPECT_EQ(ReadWholeFile(Path("base.tvc")), base);
    // Base and target are one file here, so the result matches only if the base is read before it
    // is overwritten.
    r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("--base"), Path("base.tvc"),
                QStringLiteral("-o"), Path("base.tvc"), QStringLiteral("--force")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadWholeFile(Path("base.tvc")), expected);
    WriteWholeFile(Path("other.tvc"), base);
    r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("-o"), Path("other.tvc")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--force")));
    EXPECT_EQ(ReadWholeFile(Path("other.tvc")), base);
    r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("-o"), Path("other.tvc"), QStringLiteral("--force")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_NE(ReadWholeFile(Path("other.tvc")), base);
}

TEST_F(CliTextTest, AFaultyLineWritesNothingAndIsNamed)
{
    WriteWholeFile(Path("base.tvc"), RandomImage(3));
    const QByteArray before = ReadWholeFile(Path("base.tvc"));
    WriteWholeFile(Path("t.txt"), "13 A/D-Wandler:Eingang 1 Teilerfaktor = 50\n\n15 Relaistimer (in 100 ms) = 300\n");
    // One target exists and one does not; --force rules out the refusal over an existing file,
    // leaving the faulty line as the cause of exit code 1.
    for (const QString& out : {Path("base.tvc"), Path("new.tvc")}) {
        const CliResult r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("--base"), Path("base.tvc"),
                                    QStringLiteral("-o"), out, QStringLiteral("--force")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral(
            "Zeile 3 (15 Relaistimer (in 100 ms) = 300): Wert außerhalb des Bereichs 0 bis 255")))
            << r.err.toStdString();
    }
    EXPECT_EQ(ReadWholeFile(Path("base.tvc")), before);
    EXPECT_FALSE(QFileInfo::exists(Path("new.tvc")));
    const CliResult usage = RunCli({QStringLiteral("import"), Path("t.txt")});
    EXPECT_EQ(usage.exitCode, 2);
}

// The faulty line is echoed as show prints values: no control character
// reaches the terminal, neither an escape sequence nor a CR or a NUL.
TEST_F(CliTextTest, AFaultyLineIsEchoedWithItsControlCharactersEscaped)
{
    // The length 34 is given because a length taken from the string would end at the NUL. The
    // bytes c2 9b are UTF-8 for the one control character U+009B, hence a single \x9b in the echo.
    WriteWholeFile(Path("t.txt"), QByteArray("29 Stationsname = \"a\" \x1b[2J\rb\0c\xc2\x9b\x7f\n", 34));
    const CliResult r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("-o"), Path("out.tvc")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Zeile 1 (29 Stationsname = \"a\" \\x1b[2J\\x0db\\x00c\\x9b\\x7f): ")))
        << r.err.toStdString();
    // 0x0a is left out of the ranges because the message itself ends in a newline.
    EXPECT_FALSE(r.err.contains(QRegularExpression(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f\\x7f-\\x9f]")))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("out.tvc")));
}

// A text beyond 1 MB is refused after reading one byte more, from a file, a
// device without end and standard input alike; nothing is written.
TEST_F(CliTextTest, ATextAboveOneMegabyteIsRefusedWithoutReadingItAll)
{
    // 1048575 times '#' and a newline make exactly 1048576 bytes, which is still accepted; one
    // more newline below makes 1048577 and is refused.
    const QByteArray largest = QByteArray(1024 * 1024 - 1, '#') + '\n';
    WriteWholeFile(Path("groesste.txt"), largest);
    CliResult r = RunCli({QStringLiteral("import"), Path("groesste.txt"), QStringLiteral("-o"), Path("a.tvc")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QString tooLong = QStringLiteral(": Der Text ist größer als 1 MB (1048576 Bytes); so lang ist kein Text einer "
                                           "Konfiguration. Es wurde nichts geschrieben.\n");
    WriteWholeFile(Path("zu-gross.txt"), largest + '\n');
    r = RunCli({QStringLiteral("import"), Path("zu-gross.txt"), QStringLiteral("-o"), Path("b.tvc")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, Path("zu-gross.txt") + tooLong);

    r = RunCli({QStringLiteral("import"), QStringLiteral("/dev/zero"), QStringLiteral("-o"), Path("b.tvc")}, 30000);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("/dev/zero") + tooLong);

    QProcess process;
    // sh gets the program as $0 and the target as $1, so the paths need no escaping. A pipeline's
    // exit code is that of its last command, here the import.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("yes | \"$0\" import - -o \"$1\""),
                                              CliProgramPath(), Path("b.tvc")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QStringLiteral("-") + tooLong);
    EXPECT_FALSE(QFileInfo::exists(Path("b.tvc")));
}
