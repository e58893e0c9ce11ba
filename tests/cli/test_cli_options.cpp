// The conventions every command of tolvarin-cli shares: both spellings of an
// option's value, "--" before a name that starts with a dash, an unknown
// option named, --quiet, and JSON documents as the manual describes them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "clirunner.h"
#include "jsondoc.h"

namespace {

// Runs tolvarin-cli with argument lists and checks its exit code, standard output and error text,
// as a calling script would see them. Before a test starts, SetUp creates two configuration files
// in a temporary folder: one as new writes it, the other differing in parameters 19 and 29 and in
// the byte at offset 27. Tests that run diff or read JSON depend on exactly these differences.
// GoogleTest builds the fixture afresh for each test, so files changed by one test do not reach
// the next. Where a test walks a table, SCOPED_TRACE adds the arguments to a failure, so the row
// at fault can be found.
class CliOptionsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so no test works on
    // half-prepared files.
    void SetUp() override
    {
        ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
        ASSERT_EQ(RunCli({QStringLiteral("new"), other}).exitCode, 0);
        // Choice 3 of parameter 19 is printed as "+21 dB" and the default 8 as "+  6 dB": each
        // step lowers the level by 3 dB from +30, so 30 - 3 * 3 = 21. JsonDocumentsMatchTheManual
        // expects both texts.
        ASSERT_EQ(RunCli({QStringLiteral("set"), other, QStringLiteral("19=3"), QStringLiteral("29=anders")}).exitCode, 0);
        // The byte is patched in the file itself because set assigns parameters, and offset 27
        // belongs to none. It gives diff something to report outside its parameter list.
        QByteArray bytes = ReadWholeFile(other);
        bytes[27] = '\x01';  // reserved, no parameter's
        WriteWholeFile(other, bytes);
    }

    // Runs tolvarin-cli in the test's folder, where names can start with a dash.
    CliResult RunHere(const QStringList& args)
    {
        // The path is converted and captured by value beforehand, which leaves the callback only
        // chdir and _exit to call. POSIX allows both in a child between fork and exec.
        const QByteArray folder = dir.path().toLocal8Bit();
        return RunCliWith(args, [folder] {
            // No test here expects 99 from the program, so a failed chdir cannot pass for one of
            // its own exit codes. _exit also skips the exit handlers and stream buffers that
            // belong to the test process.
            if (chdir(folder.constData()) != 0)
                _exit(99);
        });
    }

    // Must stay declared before the two paths: members are initialised in the order of
    // declaration, and both paths are built from dir. Its destructor removes the folder with all
    // that the test wrote.
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("konfig.tvc"));
    QString other = dir.filePath(QStringLiteral("anders.tvc"));
};

}  // namespace

TEST_F(CliOptionsTest, ValuesAfterBlankOrEqualsSignAndDoubleDashReadAlike)
{
    // Given with its folder, the name does not begin with a dash, so new needs no "--" here.
    ASSERT_EQ(RunCli({QStringLiteral("new"), dir.filePath(QStringLiteral("-strich.tvc"))}).exitCode, 0);
    // The two sides of a row must give the same result. The row with -strich.tvc compares two
    // different files, which works because both come fresh from new and hold the same defaults.
    // Its bare names are found only because RunHere changes into the folder first.
    const struct {
        QStringList a, b;
    } same[] = {
        {{QStringLiteral("show"), file, QStringLiteral("--format"), QStringLiteral("json")},
         {QStringLiteral("show"), QStringLiteral("--format=json"), file}},
        {{QStringLiteral("show"), file, QStringLiteral("--format=tsv")},
         {QStringLiteral("show"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--"), file}},
        {{QStringLiteral("get"), file, QStringLiteral("19"), QStringLiteral("--format=json")},
         {QStringLiteral("get"), QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--"), file, QStringLiteral("19")}},
        {{QStringLiteral("show"), QStringLiteral("konfig.tvc")}, {QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("-strich.tvc")}},
        {{QStringLiteral("diff"), file, other, QStringLiteral("--format=json"), QStringLiteral("-q")},
         {QStringLiteral("diff"), QStringLiteral("--quiet"), QStringLiteral("--format"), QStringLiteral("json"), file, other}},
    };
    for (const auto& [a, b] : same) {
        SCOPED_TRACE(b.join(QLatin1Char(' ')).toStdString());
        const CliResult first = RunHere(a);
        const CliResult second = RunHere(b);
        // The exit code is compared with the other spelling's and not with 0, since the diff row
        // ends with 1 for files that differ.
        EXPECT_EQ(second.exitCode, first.exitCode) << second.err.toStdString();
        // Keeps two runs that fail in the same way from counting as alike: a mistaken call prints
        // nothing to standard output.
        EXPECT_FALSE(second.out.isEmpty());
        EXPECT_EQ(second.out, first.out);
        EXPECT_EQ(second.err, first.err);
    }
    // Without "--" the name is an option, and an unknown one.
    const CliResult dash = RunHere({QStringLiteral("show"), QStringLiteral("-strich.tvc")});
    EXPECT_EQ(dash.exitCode, 2);
    // The line break straight after the name shows that the argument is reported whole, not split
    // into single-letter options.
    EXPECT_TRUE(dash.err.startsWith(QStringLiteral("tolvarin-cli show: unbekannte Option -strich.tvc\n"))) << dash.err.toStdString();
}

TEST_F(CliOptionsTest, EveryCommandNamesAMistakenOptionAndDoesNothing)
{
    // Target of the new, import and read rows. It must still be absent after the whole table has
    // run.
    const QString out = dir.filePath(QStringLiteral("neu.tvc"));
    // The rows cover an unknown option, a missing value, a value given to a plain switch and a
    // value outside the allowed set. For "--fromat=json" the message names only the part before
    // the equals sign. Nothing after that sign, as in "--pdf=", counts as a missing value. The
    // format tsv, which show accepts, is refused by get.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("show"), file, QStringLiteral("--fromat"), QStringLiteral("json")}, "tolvarin-cli show: unbekannte Option --fromat"},
        {{QStringLiteral("show"), file, QStringLiteral("--fromat=json")}, "tolvarin-cli show: unbekannte Option --fromat"},
        {{QStringLiteral("new"), out, QStringLiteral("--force=ja")}, "tolvarin-cli new: --force nimmt keinen Wert"},
        {{QStringLiteral("new"), out, QStringLiteral("-x")}, "tolvarin-cli new: unbekannte Option -x"},
        {{QStringLiteral("get"), file, QStringLiteral("19"), QStringLiteral("--format")}, "tolvarin-cli get: --format erwartet einen Wert"},
        {{QStringLiteral("get"), file, QStringLiteral("19"), QStringLiteral("--format"), QStringLiteral("tsv")},
         "tolvarin-cli get: --format erwartet text oder json"},
        {{QStringLiteral("set"), file, QStringLiteral("19=3"), QStringLiteral("--forc")}, "tolvarin-cli set: unbekannte Option --forc"},
        {{QStringLiteral("diff"), file, other, QStringLiteral("--exact")}, "tolvarin-cli diff: unbekannte Option --exact"},
        {{QStringLiteral("export"), file, QStringLiteral("-o")}, "tolvarin-cli export: -o erwartet einen Wert"},
        {{QStringLiteral("import"), file, QStringLiteral("-o"), out, QStringLiteral("--basis"), file}, "tolvarin-cli import: unbekannte Option --basis"},
        {{QStringLiteral("report"), file, QStringLiteral("--pdf="), QStringLiteral("--force")}, "tolvarin-cli report: --pdf erwartet einen Wert"},
        {{QStringLiteral("read"), out, QStringLiteral("--prot"), QStringLiteral("COM1")}, "tolvarin-cli read: unbekannte Option --prot"},
        {{QStringLiteral("write"), file, QStringLiteral("--backup=")}, "tolvarin-cli write: --backup erwartet einen Wert"},
        {{QStringLiteral("verify"), file, QStringLiteral("--fast=1")}, "tolvarin-cli verify: --fast nimmt keinen Wert"},
        {{QStringLiteral("ports"), QStringLiteral("--all")}, "tolvarin-cli ports: unbekannte Option --all"},
    };
    // Compared once after the loop. The set row carries the valid assignment 19=3 beside its
    // mistaken option, so equal bytes show that the options are checked before anything is
    // assigned.
    const QByteArray before = ReadWholeFile(file);
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // (The report's Qt Gui may warn about its environment first.)
        EXPECT_TRUE((QLatin1Char('\n') + r.err).contains(QLatin1Char('\n') + QString::fromUtf8(message) + QLatin1Char('\n')))
            << r.err.toStdString();
        // Relies on the command being the first argument in every row; a row that starts with an
        // option would look for the wrong usage line.
        EXPECT_TRUE(r.err.contains(QStringLiteral("Aufruf: tolvarin-cli ") + args.first())) << r.err.toStdString();
        // The usage line (and its indented continuation), not the whole help.
        const QString after = (QLatin1Char('\n') + r.err).section(QLatin1Char('\n') + QString::fromUtf8(message) + QLatin1Char('\n'), 1);
        // The line break put in front of the error text lets the message match as a whole line
        // even at the very start. What section returns is the text after it, where only a usage
        // line or an indented continuation may stand.
        for (const QString& line : after.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(QStringLiteral("Aufruf: ")) || line.startsWith(QLatin1Char(' '))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(ReadWholeFile(file), before);
}

// --quiet leaves out what only says that all went well, never an error or the data asked for.
TEST_F(CliOptionsTest, QuietDropsSuccessMessagesOnly)
{
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    // The loud run proves that there is a success message to drop. Without it, the empty output of
    // the quiet run would prove nothing.
    const CliResult loud = RunCli({QStringLiteral("report"), file, QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(loud.exitCode, 0) << loud.err.toStdString();
    EXPECT_TRUE(loud.out.startsWith(pdf + QStringLiteral(": "))) << loud.out.toStdString();
    EXPECT_TRUE(loud.out.endsWith(QStringLiteral(" Seiten\n"))) << loud.out.toStdString();
    // The first run left a.pdf behind, so this one needs --force to write it again.
    const CliResult quiet = RunCli({QStringLiteral("report"), file, QStringLiteral("--pdf"), pdf, QStringLiteral("--force"), QStringLiteral("-q")});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_TRUE(quiet.out.isEmpty()) << quiet.out.toStdString();

    const CliResult data = RunCli({QStringLiteral("get"), QStringLiteral("--quiet"), file, QStringLiteral("29")});
    // The station name is a field of 11 bytes, so the 8 letters are followed by 3 blanks. get
    // prints them too, even with --quiet.
    EXPECT_EQ(data.out, QStringLiteral("TOLVARIN   \n"));
    const CliResult failed = RunCli({QStringLiteral("show"), QStringLiteral("--quiet"), dir.filePath(QStringLiteral("fehlt.tvc"))});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("fehlt.tvc wurde nicht gefunden."))) << failed.err.toStdString();
    // The help lists the options every command takes.
    const CliResult help = RunCli({QStringLiteral("diff"), QStringLiteral("--help")});
    // The line break and indent in front, with the blank behind, match the entry in the option
    // list and not a mention in the usage line.
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  -q, --quiet "))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("\n  --format FORMAT "))) << help.out.toStdString();
}

TEST_F(CliOptionsTest, JsonDocumentsMatchTheManual)
{
    // The first member names the description to fetch from the manual, so several runs can share
    // one: get is tried on a level, a text and the PIN, and diff on files that differ and on a
    // file against itself.
    const struct {
        const char* document;
        QStringList args;
        int exitCode;
    } runs[] = {
        {"show", {QStringLiteral("show"), other, QStringLiteral("--format"), QStringLiteral("json")}, 0},
        {"get", {QStringLiteral("get"), other, QStringLiteral("19"), QStringLiteral("--format=json")}, 0},
        {"get", {QStringLiteral("get"), other, QStringLiteral("29"), QStringLiteral("--format=json")}, 0},
        {"get", {QStringLiteral("get"), other, QStringLiteral("17"), QStringLiteral("--raw"), QStringLiteral("--format=json")}, 0},
        {"diff", {QStringLiteral("diff"), file, other, QStringLiteral("--format=json")}, 1},
        {"diff", {QStringLiteral("diff"), file, file, QStringLiteral("--format=json")}, 0},
        {"ports", {QStringLiteral("ports"), QStringLiteral("--format=json")}, 0},
    };
    for (const auto& [document, args, exitCode] : runs) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, exitCode) << r.err.toStdString();
        EXPECT_EQ(JsonDeviations(r.out, DocumentedJson(QString::fromLatin1(document))), QStringList());
    }
    // What the description promises beyond the types.
    const QJsonObject diff = QJsonDocument::fromJson(RunCli({QStringLiteral("diff"), file, other, QStringLiteral("--format=json")}).out.toUtf8()).object();
    // A missing key gives an undefined QJsonValue, which does not equal false. Output that is no
    // JSON object therefore fails here as well.
    EXPECT_EQ(diff.value(QStringLiteral("equal")), QJsonValue(false));
    const QJsonArray params = diff.value(QStringLiteral("parameters")).toArray();
    ASSERT_EQ(params.size(), 2);
    // Both values as get and show print them.
    EXPECT_EQ(params.at(0).toObject().value(QStringLiteral("before")), QJsonValue(QStringLiteral("+  6 dB")));
    // Entry 0 is parameter 19, changed from 8 to 3 by SetUp; entry 1 is the station name.
    EXPECT_EQ(params.at(0).toObject().value(QStringLiteral("after")), QJsonValue(QStringLiteral("+21 dB")));
    const QJsonArray bytes = diff.value(QStringLiteral("bytes")).toArray();
    // The bytes of parameters 19 and 29 differ too, yet they are told only under "parameters".
    // This list holds what no parameter covers, here the patched byte 27.
    ASSERT_EQ(bytes.size(), 1);
    EXPECT_EQ(bytes.at(0).toObject().value(QStringLiteral("offset")), QJsonValue(27));
    EXPECT_EQ(bytes.at(0).toObject().value(QStringLiteral("after")), QJsonValue(1));
    const QJsonObject pin = QJsonDocument::fromJson(RunCli({QStringLiteral("get"), other, QStringLiteral("17"), QStringLiteral("--format=json")}).out.toUtf8()).object();
    // Null and not merely absent: a missing key would be undefined and fail the comparison. The
    // PIN's bytes are withheld in this way, while its kind is still told.
    EXPECT_EQ(pin.value(QStringLiteral("raw")), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(pin.value(QStringLiteral("kind")), QJsonValue(QStringLiteral("digits")));
    // The write's stamps also in ISO 8601, beside the unit's own text; nothing to give for "XX.XX.XXXX".
    const auto iso = [&](const char* id) {
        // Runs get anew at each call, so the same helper sees the file before and after the set
        // below.
        return QJsonDocument::fromJson(RunCli({QStringLiteral("get"), other, QString::fromLatin1(id), QStringLiteral("--format=json")}).out.toUtf8())
            .object()
            .value(QStringLiteral("iso"));
    };
    EXPECT_EQ(iso("42"), QJsonValue(QJsonValue::Null));
    ASSERT_EQ(RunCli({QStringLiteral("set"), other, QStringLiteral("42=16.12.2026"), QStringLiteral("43=00:16")}).exitCode, 0);
    // Day, month and year change places: 16.12.2026 becomes 2026-12-16. The time 00:16 already has
    // the ISO form and stays as it is.
    EXPECT_EQ(iso("42"), QJsonValue(QStringLiteral("2026-12-16")));
    EXPECT_EQ(iso("43"), QJsonValue(QStringLiteral("00:16")));
    // A parameter that is no date or time still carries the key, with null.
    EXPECT_EQ(iso("19"), QJsonValue(QJsonValue::Null));
}

// Options before the command read as after it; "help CMD" is "CMD --help"; an
// option before any command is named as such, with the one usage line.
TEST_F(CliOptionsTest, OptionsBeforeTheCommandAndHelpOfACommand)
{
    // The usual order serves as the reference. Both runs must end with 1, because the files differ
    // and --quiet does not change that.
    const CliResult after = RunCli({QStringLiteral("diff"), file, other, QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("-q")});
    const CliResult before = RunCli({QStringLiteral("-q"), QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("diff"), file, other});
    EXPECT_EQ(before.exitCode, 1) << before.err.toStdString();
    EXPECT_EQ(before.out, after.out);
    // Compared as text, which also fixes the indentation and "format" as the first key; a JSON
    // parser would not show either.
    EXPECT_TRUE(before.out.startsWith(QStringLiteral("{\n  \"format\": 1,"))) << before.out.toStdString();
    EXPECT_TRUE(RunCli({QStringLiteral("--format=tsv"), QStringLiteral("show"), file}).out.startsWith(QStringLiteral("id\toffset\t")));
    // The report loads its fonts' Qt Gui wherever its name stands.
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    const CliResult report = RunCli({QStringLiteral("-q"), QStringLiteral("report"), file, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    const CliResult help = RunCli({QStringLiteral("help"), QStringLiteral("verify")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, RunCli({QStringLiteral("verify"), QStringLiteral("--help")}).out);
    // Equal output alone would also fit two runs that both print the general help, so the start
    // must name verify.
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: tolvarin-cli verify "))) << help.out.toStdString();
    EXPECT_EQ(RunCli({QStringLiteral("help")}).out, RunCli({QStringLiteral("--help")}).out);

    const QString usage = QStringLiteral("Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)\n");
    // An option before a known command is reported under that command, with that command's usage
    // line; without a command the general line follows. The "=1" is left out of the message, as it
    // is after a command.
    const struct {
        QStringList args;
        QString err;
    } mistakes[] = {
        {{QStringLiteral("--bogus")}, QStringLiteral("tolvarin-cli: unbekannte Option --bogus\n") + usage},
        {{QStringLiteral("--bogus=1"), QStringLiteral("show"), file}, QStringLiteral("tolvarin-cli show: unbekannte Option --bogus\n"
                                                                                    "Aufruf: tolvarin-cli show DATEI [--format text|tsv|json]\n")},
        {{QStringLiteral("bogus")}, QStringLiteral("tolvarin-cli: unbekannter Befehl \"bogus\"\n") + usage},
        {{QStringLiteral("help"), QStringLiteral("bogus")}, QStringLiteral("tolvarin-cli: unbekannter Befehl \"bogus\"\n") + usage},
    };
    for (const auto& [args, err] : mistakes) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // The whole text is compared, so nothing may follow the usage line. That is possible
        // because no row runs report, whose Qt Gui may add warnings.
        EXPECT_EQ(r.err, err);
    }
}
