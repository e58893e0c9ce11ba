#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <random>

#include "clirunner.h"

namespace {

class CliTextTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // An image no page could show: random bytes everywhere, reserved bits and texts included.
    QByteArray RandomImage(unsigned seed) const
    {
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
    r = RunCli({QStringLiteral("import"), Path("a.txt"), QStringLiteral("-o"), Path("b.tvc")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadWholeFile(Path("b.tvc")), original);

    // To stdout by default, and the PIN only on request.
    r = RunCli({QStringLiteral("export"), Path("a.tvc")});
    ASSERT_EQ(r.exitCode, 0);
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
    expected[20] = 50;
    expected.replace(131, 11, "Pforte     ");
    EXPECT_EQ(ReadWholeFile(Path("out.tvc")), expected);

    // Onto the base itself needs no --force; any other existing file does.
    r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("--base"), Path("base.tvc"),
                QStringLiteral("-o"), Path("base.tvc")});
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
    WriteWholeFile(Path("t.txt"), "15 Relaistimer (in 100 ms) = 50\n\n13 A/D-Wandler:Eingang 1 Teilerfaktor = 300\n");
    for (const QString& out : {Path("base.tvc"), Path("new.tvc")}) {
        const CliResult r = RunCli({QStringLiteral("import"), Path("t.txt"), QStringLiteral("--base"), Path("base.tvc"),
                                    QStringLiteral("-o"), out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral(
            "Zeile 3 (13 A/D-Wandler:Eingang 1 Teilerfaktor = 300): Wert außerhalb des Bereichs 0 bis 255")))
            << r.err.toStdString();
    }
    EXPECT_EQ(ReadWholeFile(Path("base.tvc")), before);
    EXPECT_FALSE(QFileInfo::exists(Path("new.tvc")));
    const CliResult usage = RunCli({QStringLiteral("import"), Path("t.txt")});
    EXPECT_EQ(usage.exitCode, 2);
}
