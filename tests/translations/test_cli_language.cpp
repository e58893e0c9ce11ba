// tolvarin-cli speaks the desktop's language in its messages and keeps its
// data German.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "clirunner.h"

namespace {

// Runs tolvarin-cli once with LANGUAGE set, and puts the test's German back.
CliResult RunIn(const char* language, const QStringList& args)
{
    // Set in the test's own environment, which the started program inherits.
    qputenv("LANGUAGE", language);
    const CliResult result = RunCli(args);
    // Removing it is enough to restore the state, since the common main clears LANGUAGE before the
    // tests run.
    qunsetenv("LANGUAGE");
    return result;
}

}  // namespace

TEST(CliLanguage, MessagesFollowTheLanguageAndDataStaysGerman)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anlage.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);

    struct Case {
        QStringList args;
        int exitCode;
        QString german, english;  // the first line of stderr, else of stdout
    };
    // Wrong calls end with 2, a file that cannot be found with 1. In that last case the whole
    // sentence goes through filePath, because the message starts with the file's full path.
    const Case cases[] = {
        {{}, 2, QStringLiteral("Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)"),
         QStringLiteral("Usage: tolvarin-cli COMMAND [ARGUMENTS]   (tolvarin-cli COMMAND --help for details)")},
        {{QStringLiteral("get")}, 2, QStringLiteral("tolvarin-cli: get erwartet eine Datei und eine ID"),
         QStringLiteral("tolvarin-cli: get expects a file and an ID")},
        {{QStringLiteral("frobnicate")}, 2, QStringLiteral("tolvarin-cli: unbekannter Befehl \"frobnicate\""),
         QStringLiteral("tolvarin-cli: unknown command \"frobnicate\"")},
        {{QStringLiteral("get"), dir.filePath(QStringLiteral("fehlt.tvc")), QStringLiteral("29")}, 1,
         dir.filePath(QStringLiteral("fehlt.tvc wurde nicht gefunden.")), dir.filePath(QStringLiteral("fehlt.tvc was not found."))},
    };
    for (const Case& c : cases) {
        // The first entry of the list decides: "en_GB:de" has to give English although German
        // follows, and the region must not keep the English texts from being found.
        for (const auto& [language, expected] : {std::pair{"de", c.german}, std::pair{"en_GB:de", c.english}}) {
            const CliResult r = RunIn(language, c.args);
            EXPECT_EQ(r.exitCode, c.exitCode) << language << ' ' << c.args.join(' ').toStdString();
            const QString said = (r.err.isEmpty() ? r.out : r.err).section(QLatin1Char('\n'), 0, 0);
            EXPECT_EQ(said.toStdString(), expected.toStdString()) << language;
        }
    }

    // What scripts and files read is the same in both languages.
    for (const QStringList& args : {QStringList{QStringLiteral("show"), file, QStringLiteral("--format=tsv")},
                                    QStringList{QStringLiteral("show"), file, QStringLiteral("--format=json")},
                                    QStringList{QStringLiteral("export"), file},
                                    QStringList{QStringLiteral("get"), file, QStringLiteral("29")},
                                    QStringList{QStringLiteral("get"), file, QStringLiteral("2"), QStringLiteral("--format=json")},
                                    QStringList{QStringLiteral("ports"), QStringLiteral("--format=tsv")},
                                    QStringList{QStringLiteral("ports"), QStringLiteral("--format=json")}}) {
        // Other tests probe the machine's ports meanwhile, so a port's access
        // may change between two listings: the pair is taken again until none did.
        CliResult german, english;
        // Commands other than ports leave after the first pair. For ports a differing pair is
        // taken again, up to ten times, and the last one is compared below, so a lasting
        // difference still fails.
        for (int attempt = 0; attempt < 10; ++attempt) {
            german = RunIn("de", args);
            english = RunIn("en", args);
            if (english.out == german.out || args.first() != QStringLiteral("ports"))
                break;
        }
        EXPECT_EQ(german.exitCode, 0) << args.first().toStdString();
        EXPECT_EQ(english.out, german.out) << args.first().toStdString();
    }
}

// What is written for people follows the language, whichever entry of the
// LANGUAGE list names it.
TEST(CliLanguage, TablesAndComparisonsFollowTheLanguage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anlage.tvc"));
    const QString other = dir.filePath(QStringLiteral("andere.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("new"), other}).exitCode, 0);
    // Gives the two files one difference, the one line the diff case looks for.
    ASSERT_EQ(RunCli({QStringLiteral("set"), other, QStringLiteral("2=ja")}).exitCode, 0);
    struct Case {
        QStringList args;
        QString german, english;  // a line of stdout, else of stderr
    };
    // Besides tables and comparisons, the cases take in a refused option and a help text, so both
    // output streams are covered.
    const Case cases[] = {
        {{QStringLiteral("show"), file}, QStringLiteral("2\t16\tautomatische Rufannahme\tnein"),
         QStringLiteral("2\t16\tAnswer calls automatically\tno")},
        {{QStringLiteral("diff"), file, other}, QStringLiteral("2 16 automatische Rufannahme: nein -> ja"),
         QStringLiteral("2 16 Answer calls automatically: no -> yes")},
        {{QStringLiteral("ports")}, QStringLiteral("Gerät\tBeschreibung\tHersteller\tSeriennummer\tZugriff"),
         QStringLiteral("Device\tDescription\tManufacturer\tSerial number\tAccess")},
        {{QStringLiteral("show"), file, QStringLiteral("--fromat")}, QStringLiteral("tolvarin-cli show: unbekannte Option --fromat"),
         QStringLiteral("tolvarin-cli show: unknown option --fromat")},
        {{QStringLiteral("show"), QStringLiteral("--help")}, QStringLiteral("  -q, --quiet             keine Erfolgsmeldungen; Fehler weiter auf stderr"),
         QStringLiteral("  -q, --quiet             no success messages; errors still on stderr")},
    };
    for (const Case& c : cases) {
        // French leads both lists, yet German or English is expected: an entry without texts of
        // its own is passed over for the next.
        for (const auto& [language, expected] : {std::pair{"fr:de", c.german}, std::pair{"fr:en", c.english}}) {
            const CliResult r = RunIn(language, c.args);
            // Both streams are searched together, since the refused option is not reported where
            // the tables are. contains() compares whole lines, so tabs and spacing have to match
            // too.
            const QStringList lines = (r.out + r.err).split(QLatin1Char('\n'));
            EXPECT_TRUE(lines.contains(expected)) << language << ' ' << c.args.join(' ').toStdString() << '\n'
                                                  << (r.out + r.err).toStdString();
        }
    }
}

// What show and get print in English, set takes back: the table's "no" and
// "Normal room" as well as get's German, and the number of a value no text names.
TEST(CliLanguage, SetTakesBackWhatShowAndGetPrintInEnglish)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anlage.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    // 16 is set by number, and show has to print its text, "External camera 2", which set must
    // then understand.
    ASSERT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("140=9a"), QStringLiteral("16=3")}).exitCode, 0);
    // The file's bytes before set gets its own output back; they are compared at the end. An
    // unreadable file gives an empty array, which the file read later would not match.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QMap<QString, QString> shown;
    // Takes the first column as the ID and everything from the fourth on as the value:
    // "2\t16\tAnswer calls automatically\tno" becomes shown["2"] = "no".
    for (const QString& line : RunIn("en", {QStringLiteral("show"), file}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        shown[line.section(QLatin1Char('\t'), 0, 0)] = line.section(QLatin1Char('\t'), 3);
    EXPECT_EQ(shown.value(QStringLiteral("2")), QStringLiteral("no"));
    EXPECT_EQ(shown.value(QStringLiteral("143")), QStringLiteral("2"));
    EXPECT_EQ(shown.value(QStringLiteral("16")), QStringLiteral("External camera 2"));
    QStringList assignments{QStringLiteral("set"), file};
    // Each ID is assigned twice in one call, first with the text from show and then with the one
    // from get. For 2 that is the English "no" and then get's German word. Both stand for the
    // value already stored, so the file has to stay the same byte for byte.
    for (const QString& id : {QStringLiteral("2"), QStringLiteral("143"), QStringLiteral("16"), QStringLiteral("145"), QStringLiteral("11")}) {
        assignments << id + QLatin1Char('=') + shown.value(id);
        // get ends its value with a line break, which must not become part of the assignment.
        assignments << id + QLatin1Char('=') + RunIn("en", {QStringLiteral("get"), file, id}).out.trimmed();
    }
    const CliResult set = RunIn("en", assignments);
    // A text that set does not understand would show here, as a refused value ends with exit code
    // 1.
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);

    ASSERT_EQ(RunIn("en", {QStringLiteral("set"), file, QStringLiteral("2=yes")}).exitCode, 0);
    // Read back in the test's German: the English "yes" was stored as the value itself and not as
    // text, so it comes out as "ja".
    EXPECT_EQ(RunCli({QStringLiteral("get"), file, QStringLiteral("2")}).out, QStringLiteral("ja\n"));
    const CliResult refused = RunIn("en", {QStringLiteral("set"), file, QStringLiteral("2=maybe")});
    EXPECT_EQ(refused.exitCode, 1);
    // The refusal lists the accepted words in the language of the run, so the user can type one of
    // them as it stands.
    EXPECT_TRUE(refused.err.contains(QStringLiteral("\"yes\", \"no\""))) << refused.err.toStdString();
}
