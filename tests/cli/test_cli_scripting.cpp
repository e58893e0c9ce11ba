// What scripts rely on: where usage goes, exit codes, machine-readable listings
// and choice texts in assignments.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "clirunner.h"
#include "configimage.h"
#include "testpaths.h"

namespace {

// Checks what a script can build on: which stream carries what, the exit codes, the listings as
// text, TSV and JSON, and the values that set and import store. The tests start from the
// configuration file of CliFileTest and change it with the program itself or byte by byte.
// StoredValue then decodes a file through CConfigImage, so an assignment is judged by what the
// file holds and not by what the program prints. ParseJson and JsonParam do the same service for
// the JSON output of show, reporting a failure when the document or a parameter is not as
// expected.
class CliScriptingTest : public CliFileTest {
protected:
    std::int32_t StoredValue(std::int32_t id) { return StoredValue(id, file); }
    static std::int32_t StoredValue(std::int32_t id, const QString& path)
    {
        CConfigImage image;
        const QByteArray bytes = ReadWholeFile(path);
        // Copies as many bytes as the file has, without a check against the size of image.data, so
        // the path must name a file no longer than an image.
        std::copy(bytes.begin(), bytes.end(), image.data.begin());
        // No test expects -1, so a value that GetValue leaves unset shows up as a mismatch.
        std::int32_t value = -1;
        image.GetValue(id, value);
        return value;
    }
};

// show's parameters, from a document of the current format.
QJsonArray ParseJson(const CliResult& r)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // stand in a function that returns one. After a parse error the result is an empty array.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(doc.isObject());
    EXPECT_EQ(doc.object().value(QStringLiteral("format")), QJsonValue(1));
    return doc.object().value(QStringLiteral("parameters")).toArray();
}

QJsonObject JsonParam(const QJsonArray& params, int id)
{
    for (const QJsonValue& v : params)
        if (v.toObject().value(QStringLiteral("id")).toInt() == id)
            return v.toObject();
    // The empty object returned after this failure lets the caller go on; its lookups then give
    // undefined values and not a crash.
    ADD_FAILURE() << "no parameter " << id;
    return {};
}

}  // namespace

TEST_F(CliScriptingTest, UsageGoesToStderrAndHelpToStdout)
{
    // Starts with no arguments at all, then an unknown command, then known commands with too
    // little, too much or an unusable value.
    const QStringList usageErrors[] = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("show")},
        {QStringLiteral("show"), file, QStringLiteral("--format")},
        {QStringLiteral("show"), file, QStringLiteral("--format"), QStringLiteral("xml")},
        {QStringLiteral("set"), file},
        {QStringLiteral("diff"), file},
        {QStringLiteral("ports"), QStringLiteral("x")},
        {QStringLiteral("report"), file},
    };
    for (const QStringList& args : usageErrors) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Aufruf: tolvarin-cli "))) << r.err.toStdString();
    }
    for (const QStringList& args : {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("show"), QStringLiteral("--help")}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Aufruf: tolvarin-cli "))) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

// 1 means only that the files differ; a file that cannot be compared is 2.
TEST_F(CliScriptingTest, DiffExitStatusTellsDifferenceFromTrouble)
{
    QByteArray changed = ReadWholeFile(file);
    // Offset 131 is the first byte of the station name, so this is a difference in a single
    // parameter.
    changed[131] = 'X';
    const QString other = Write(QStringLiteral("anders.tvc"), changed);
    const QString missing = dir.filePath(QStringLiteral("fehlt.tvc"));
    // A complete image has 1277 bytes, so this file exists and can be read but is no
    // configuration.
    const QString shortFile = Write(QStringLiteral("kurz.tvc"), QByteArray(100, 'x'));
    struct Case {
        QString a, b;
        int exitCode;
        QStringList named;  // files stderr must name
    };
    // With two bad files both must be named, so the check may not stop at the first. The last row
    // passes a folder where a file is expected.
    const Case cases[] = {
        {file, file, 0, {}},
        {file, other, 1, {}},
        {missing, file, 2, {missing}},
        {file, missing, 2, {missing}},
        {missing, shortFile, 2, {missing, shortFile}},
        {file, dir.path(), 2, {dir.path()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a + QLatin1Char(' ') + c.b).toStdString());
        const CliResult r = RunCli({QStringLiteral("diff"), c.a, c.b});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // Standard output has content exactly when the files differ: equal files print nothing,
        // and neither does a comparison that failed.
        EXPECT_EQ(r.out.isEmpty(), c.exitCode != 1) << r.out.toStdString();
        // Each file at fault starts a line of its own.
        for (const QString& name : c.named)
            EXPECT_TRUE((QLatin1Char('\n') + r.err).contains(QLatin1Char('\n') + QDir::toNativeSeparators(name))) << r.err.toStdString();
    }
}

TEST_F(CliScriptingTest, ShowFormatsCarryEveryByteOfATextExactly)
{
    const int offset = 131;  // "Stationsname", 11 bytes
    QByteArray image = ReadWholeFile(file);
    // Eleven bytes replace eleven, so all later offsets stay valid. Among them are a tab and a
    // line break, which would split a row, a backslash, which could be taken for an escape,
    // control bytes, a Latin-1 letter and two trailing blanks.
    image.replace(offset, 11, QByteArray("a\\b\t\"\n\x9b\xe4\x7f  ", 11));
    const QString tricky = Write(QStringLiteral("steuer.tvc"), image);

    const CliResult text = RunCli({QStringLiteral("show"), tricky});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for each parameter; a line break printed as it is would make it 156.
    ASSERT_EQ(lines.size(), 155);
    EXPECT_EQ(lines.first(), QStringLiteral("2\t16\tautomatische Rufannahme\tnein"));
    // The text form writes control bytes as \x and two digits but leaves a backslash alone, so it
    // is meant for reading. The letter 0xe4 appears as itself, and the trailing blanks are kept.
    EXPECT_TRUE(lines.contains(QStringLiteral("29\t131\tStationsname\ta\\b\\x09\"\\x0a\\x9b\u00e4\\x7f  ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("17\t22\tPIN\t*****")));

    const CliResult tsv = RunCli({QStringLiteral("show"), tricky, QStringLiteral("--format"), QStringLiteral("tsv")});
    ASSERT_EQ(tsv.exitCode, 0) << tsv.err.toStdString();
    const QStringList rows = tsv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and 155 parameters.
    ASSERT_EQ(rows.size(), 156);
    EXPECT_EQ(rows.at(0), QStringLiteral("id\toffset\tdescription\tkind\traw\tvalue"));
    EXPECT_EQ(rows.at(1), QStringLiteral("2\t16\tautomatische Rufannahme\tbit0\t0\tnein"));
    // Here the backslash is doubled, so a script can tell a real one from the start of an escape.
    // The raw column gives the same 11 bytes as 22 hexadecimal digits, from 61 for "a" to 20 for
    // the last blank.
    EXPECT_TRUE(rows.contains(QStringLiteral("29\t131\tStationsname\ttext\t615c6209220a9be47f2020\t"
                                             "a\\\\b\\x09\"\\x0a\\x9b\u00e4\\x7f  ")))
        << tsv.out.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("17\t22\tPIN\tdigits\t\t*****")));
    // For a number, TSV's raw column is decimal: 80 is 0x50, which the value column shows as 50.
    // In JSON, raw holds the byte's hexadecimal digits and value the number.
    EXPECT_TRUE(rows.contains(QStringLiteral("136\t32\tDSP REG 3 high\thex\t80\t50")));
    EXPECT_TRUE(rows.contains(QStringLiteral("19\t40\tMikrofon Empfindlichkeit\tdecimal\t8\t+  6 dB")));
    // Five tabs make six columns. This holds for the station name only because its own tab is
    // escaped.
    for (const QString& row : rows)
        EXPECT_EQ(row.count(QLatin1Char('\t')), 5) << row.toStdString();

    const CliResult json = RunCli({QStringLiteral("show"), tricky, QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray params = ParseJson(json);
    ASSERT_EQ(params.size(), 155);
    const QJsonObject name = JsonParam(params, 29);
    EXPECT_EQ(name.value(QStringLiteral("offset")).toInt(), 131);
    EXPECT_EQ(name.value(QStringLiteral("description")).toString(), QStringLiteral("Stationsname"));
    EXPECT_EQ(name.value(QStringLiteral("kind")).toString(), QStringLiteral("text"));
    EXPECT_EQ(name.value(QStringLiteral("raw")).toString(), QStringLiteral("615c6209220a9be47f2020"));
    // fromLatin1 maps each byte to the character with the same number, so the JSON text must match
    // the field byte for byte, with no escapes of the program's own left in it.
    EXPECT_EQ(name.value(QStringLiteral("value")).toString(), QString::fromLatin1(image.mid(offset, 11)));
    const QJsonObject pin = JsonParam(params, 17);
    EXPECT_TRUE(pin.value(QStringLiteral("raw")).isNull());
    EXPECT_EQ(pin.value(QStringLiteral("value")).toString(), QStringLiteral("*****"));
    EXPECT_FALSE(json.out.contains(QStringLiteral("12345")));
    const QJsonObject level = JsonParam(params, 19);
    // raw is the field's bytes for every kind, value the number where the field holds one.
    EXPECT_EQ(level.value(QStringLiteral("raw")), QJsonValue(QStringLiteral("08")));
    EXPECT_EQ(level.value(QStringLiteral("value")), QJsonValue(8));
    EXPECT_EQ(level.value(QStringLiteral("text")).toString(), QStringLiteral("+  6 dB"));
    const QJsonObject dsp = JsonParam(params, 136);
    EXPECT_EQ(dsp.value(QStringLiteral("raw")), QJsonValue(QStringLiteral("50")));
    EXPECT_EQ(dsp.value(QStringLiteral("value")), QJsonValue(0x50));
    EXPECT_EQ(JsonParam(params, 2).value(QStringLiteral("value")), QJsonValue(0));
    EXPECT_EQ(JsonParam(params, 12).value(QStringLiteral("kind")).toString(), QStringLiteral("bit6"));
}

// Whatever the bytes, the listing stays valid JSON and one row per parameter.
TEST_F(CliScriptingTest, ShowListsRandomImagesInEveryFormat)
{
    // A fixed seed gives the same four images in every run, so a failure can be repeated.
    QRandomGenerator random(13);
    for (int round = 0; round < 4; ++round) {
        QByteArray bytes(1277, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
        const QString path = Write(QStringLiteral("zufall%1.tvc").arg(round), bytes);
        SCOPED_TRACE(round);
        const CliResult json = RunCli({QStringLiteral("show"), path, QStringLiteral("--format"), QStringLiteral("json")});
        ASSERT_EQ(json.exitCode, 0);
        const QJsonArray params = ParseJson(json);
        ASSERT_EQ(params.size(), 155);
        // Each parameter carries the same number of keys whatever its kind or bytes, so a script
        // need not expect some to be absent.
        for (const QJsonValue& v : params)
            EXPECT_EQ(v.toObject().keys().size(), 8);
        const CliResult tsv = RunCli({QStringLiteral("show"), path, QStringLiteral("--format"), QStringLiteral("tsv")});
        const QStringList rows = tsv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Random text fields may contain line breaks and tabs; both this count and the columns
        // below would be off if one got through unescaped.
        EXPECT_EQ(rows.size(), 156);
        for (const QString& row : rows)
            EXPECT_EQ(row.count(QLatin1Char('\t')), 5) << row.toStdString();
        const CliResult text = RunCli({QStringLiteral("show"), path});
        EXPECT_EQ(text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 155);
    }
}

TEST_F(CliScriptingTest, SetTakesChoiceTextsBesideNumbers)
{
    struct Case {
        const char* assignment;
        std::int32_t id;
        std::int32_t value;
    };
    // The cases run one after another on the same file, so 2=nein has to undo 2=ja. Blanks are
    // ignored in choice texts, which lets +9dB match and store 7, as 30 - 3 * 7 = 9. A text stands
    // for its parameter's own number, not for its place in a list: ja is 1 for parameter 2 but 194
    // for parameter 126.
    const Case cases[] = {
        {"2=ja", 2, 1},
        {"2=nein", 2, 0},
        {"12=ext. Kamera2", 12, 2},
        {"12=ext.Kamera 3", 12, 3},  // the legend's spelling; blanks do not count
        {"12=0x1", 12, 1},
        {"16=Kanal nicht ändern", 16, 0},
        {"19=stumm", 19, 31},
        {"19=+9dB", 19, 7},
        {"19=0 dB", 19, 10},
        {"11=AUS", 11, 1},
        {"126=ja", 126, 194},
        {"145=normaler Raum", 145, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        const CliResult r = RunCli({QStringLiteral("set"), file, QString::fromUtf8(c.assignment)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(StoredValue(c.id), c.value);
    }

    struct Refused {
        const char* assignment;
        const char* reason;
    };
    // The semicolon after a reason marks where the list of accepted values ends. Parameter 15 has
    // no texts, so its message gives only the range. "+30" is refused although "+30 dB" is a
    // choice: the unit is missing, and a number may not carry a plus sign.
    const Refused refused[] = {
        {"12=ext. Kamera4", "erwartet eine ganze Zahl von 0 bis 3 oder einen dieser Texte: \"int. Kamera\", "
                            "\"ext. Kamera1\", \"ext. Kamera2\", \"ext. Kamera3\"; die Datei"},
        {"2=vielleicht", "erwartet eine ganze Zahl von 0 bis 1 oder einen dieser Texte: \"ja\", \"nein\";"},
        {"15=ja", "erwartet eine ganze Zahl von 0 bis 255;"},
        {"12=", "oder einen dieser Texte"},
        {"19=+30", "\"+30 dB\", \"+27 dB\""},
    };
    // Taken after the accepted assignments, so the comparison shows that a refusal leaves their
    // results alone.
    const QByteArray before = ReadWholeFile(file);
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.assignment);
        const CliResult r = RunCli({QStringLiteral("set"), file, QString::fromUtf8(c.assignment)});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
        EXPECT_EQ(ReadWholeFile(file), before);
    }
}

// A full disk on stdout is a failure with its reason, whether the output
// filled the buffer or waited for the flush at the end.
// diff says 2, as for any trouble: 1 would claim the files differ. The failure
// is told once, also where the report module checks its output before the program does.
TEST_F(CliScriptingTest, OutputThatCannotBeWrittenFails)
{
    QByteArray changed = ReadWholeFile(file);
    changed[131] = 'X';
    const QString other = Write(QStringLiteral("anders.tvc"), changed);
    // The two files given to diff do differ, which would normally mean 1. The expected 2 shows
    // that failed output takes precedence over the result.
    const struct {
        QStringList args;
        int exitCode;
    } commands[] = {
        {{QStringLiteral("show"), file, QStringLiteral("--format"), QStringLiteral("json")}, 1},
        {{QStringLiteral("get"), file, QStringLiteral("29")}, 1},
        {{QStringLiteral("export"), file}, 1},
        {{QStringLiteral("--help")}, 1},
        {{QStringLiteral("diff"), file, other}, 2},
        {{QStringLiteral("report"), file, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf"))}, 1},
    };
    const QString failed = QStringLiteral("tolvarin-cli: Die Ausgabe konnte nicht vollständig geschrieben werden. ");
    for (const auto& [args, exitCode] : commands) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        // Every write to /dev/full fails with ENOSPC, as on a full disk. QProcess is used directly
        // here because the output has to go to that device.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(CliProgramPath(), args);
        // waitForFinished returns false after 60 seconds, so a program that hangs fails the test
        // and does not block it.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), exitCode);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // (The report's Qt Gui may warn about its environment first.)
        EXPECT_TRUE(args.first() == QStringLiteral("report") ? err.contains(failed + QStringLiteral("Systemmeldung: "))
                                                             : err.startsWith(failed + QStringLiteral("Systemmeldung: ")))
            << err.toStdString();
        EXPECT_EQ(err.count(failed), 1) << err.toStdString();
    }
}

// Every listing shows the PIN as five stars, whatever its length, so that none
// gives the length away; an empty PIN stays empty.
TEST_F(CliScriptingTest, ThePinShowsAsFiveStarsWhateverItsLength)
{
    const QString other = dir.filePath(QStringLiteral("andere-pin.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), other}).exitCode, 0);
    // This PIN is none of those tried below, so diff has a PIN difference to report each time.
    ASSERT_EQ(RunCli({QStringLiteral("set"), other, QStringLiteral("17=54321")}).exitCode, 0);
    for (const char* pin : {"1", "1234", "12345", ""}) {
        SCOPED_TRACE(pin);
        ASSERT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("17=") + QLatin1String(pin)}).exitCode, 0);
        const QString shown = *pin ? QStringLiteral("*****") : QString();
        const CliResult text = RunCli({QStringLiteral("show"), file});
        // With line breaks on both sides the whole line is compared, so a sixth star or a stray
        // digit would fail.
        EXPECT_TRUE(text.out.contains(QStringLiteral("\n17\t22\tPIN\t") + shown + QLatin1Char('\n'))) << text.out.toStdString();
        const CliResult tsv = RunCli({QStringLiteral("show"), file, QStringLiteral("--format"), QStringLiteral("tsv")});
        // The two tabs after "digits" enclose an empty raw column: the bytes would give away both
        // the PIN and its length.
        EXPECT_TRUE(tsv.out.contains(QStringLiteral("\n17\t22\tPIN\tdigits\t\t") + shown + QLatin1Char('\n'))) << tsv.out.toStdString();
        const QJsonObject json =
            JsonParam(ParseJson(RunCli({QStringLiteral("show"), file, QStringLiteral("--format"), QStringLiteral("json")})), 17);
        EXPECT_EQ(json.value(QStringLiteral("value")).toString(), shown);
        EXPECT_TRUE(json.value(QStringLiteral("raw")).isNull());
        EXPECT_EQ(RunCli({QStringLiteral("get"), file, QStringLiteral("17")}).out, shown + QLatin1Char('\n'));
        // Left out for the empty PIN, which is shown without stars, so the line expected here
        // would not appear.
        if (*pin) {
            const CliResult diff = RunCli({QStringLiteral("diff"), file, other});
            EXPECT_TRUE(diff.out.contains(QStringLiteral("PIN: ***** -> *****\n"))) << diff.out.toStdString();
        }
    }
}

// set and import read a number alike: what one takes the other takes, with
// the same value, and what one refuses the other refuses.
TEST_F(CliScriptingTest, SetAndImportSpellNumbersAlike)
{
    // A leading zero does not mean octal: 021 is 21, not 17, while 0x15 is 16 + 5 = 21. 256 and
    // 0x100 lie just above the upper limit of 255, and the row of nines must not wrap round into
    // the range. The last value is 21 in Arabic-Indic digits, which a check for Unicode digits
    // would let through.
    const struct {
        const char* value;
        int stored;  // -1: refused
    } cases[] = {
        {"21", 21}, {"021", 21}, {"0x15", 21}, {"0X15", 21}, {"0xff", 255}, {"0", 0},
        {"0x0x15", -1}, {"0x", -1}, {"+21", -1}, {"-1", -1}, {"2 1", -1}, {"1e1", -1}, {"21.0", -1},
        {"256", -1}, {"0x100", -1}, {"99999999999999999999", -1}, {"\u0662\u0661", -1},
    };
    const QString text = dir.filePath(QStringLiteral("t.txt"));
    const QString imported = dir.filePath(QStringLiteral("importiert.tvc"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Back to the defaults before each case. Parameter 15 then holds 20, so finding 20 after a
        // refusal shows that nothing was stored.
        ASSERT_EQ(RunCli({QStringLiteral("new"), file, QStringLiteral("--force")}).exitCode, 0);
        const CliResult set = RunCli({QStringLiteral("set"), file, QStringLiteral("15=") + QString::fromUtf8(c.value)});
        EXPECT_EQ(set.exitCode, c.stored < 0 ? 1 : 0) << set.err.toStdString();
        EXPECT_EQ(StoredValue(15), c.stored < 0 ? 20 : c.stored);

        // Builds one line of the text that import reads: number, description, equals sign and
        // value. The value goes in with the same UTF-8 bytes that set received.
        WriteWholeFile(text, QByteArray("15 Relaistimer (in 100 ms) = ") + c.value + '\n');
        // An accepted case leaves its file behind, so later cases need --force to replace it.
        const CliResult import = RunCli({QStringLiteral("import"), text, QStringLiteral("-o"), imported, QStringLiteral("--force")});
        EXPECT_EQ(import.exitCode, set.exitCode) << import.err.toStdString();
        // After a refusal the imported file may be absent or still hold an earlier case's value,
        // so it is read only where the value was accepted.
        if (c.stored >= 0) {
            EXPECT_EQ(StoredValue(15, imported), c.stored);
        }
    }
}
