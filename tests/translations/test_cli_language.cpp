// tolvarin-cli speaks the desktop's language in its messages and keeps its
// data German.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"

namespace {

// Runs tolvarin-cli once with LANGUAGE set, and puts the test's German back.
CliResult RunIn(const char* language, const QStringList& args)
{
    qputenv("LANGUAGE", language);
    const CliResult result = RunCli(args);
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
    const Case cases[] = {
        {{}, 2, QStringLiteral("Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)"),
         QStringLiteral("Usage: tolvarin-cli COMMAND [ARGUMENTS]   (tolvarin-cli COMMAND --help for details)")},
        {{QStringLiteral("get")}, 2, QStringLiteral("tolvarin-cli: get erwartet eine Datei und eine ID"),
         QStringLiteral("tolvarin-cli: get expects a file and an ID")},
        {{QStringLiteral("frobnicate")}, 2, QStringLiteral("tolvarin-cli: unbekannter Befehl \"frobnicate\""),
         QStringLiteral("tolvarin-cli: unknown command \"frobnicate\"")},
        {{QStringLiteral("get"), dir.filePath(QStringLiteral("fehlt.tvc")), QStringLiteral("29")}, 1,
         dir.filePath(QStringLiteral("fehlt.tvc: fehlt.tvc wurde nicht gefunden.")),
         dir.filePath(QStringLiteral("fehlt.tvc: fehlt.tvc was not found."))},
    };
    for (const Case& c : cases) {
        for (const auto& [language, expected] : {std::pair{"de", c.german}, std::pair{"en_GB:de", c.english}}) {
            const CliResult r = RunIn(language, c.args);
            EXPECT_EQ(r.exitCode, c.exitCode) << language << ' ' << c.args.join(' ').toStdString();
            const QString said = (r.err.isEmpty() ? r.out : r.err).section(QLatin1Char('\n'), 0, 0);
            EXPECT_EQ(said.toStdString(), expected.toStdString()) << language;
        }
    }

    // Values, columns and the text form read the same in both languages.
    for (const QStringList& args : {QStringList{QStringLiteral("show"), file},
                                    QStringList{QStringLiteral("export"), file},
                                    QStringList{QStringLiteral("get"), file, QStringLiteral("29")}}) {
        const CliResult german = RunIn("de", args);
        const CliResult english = RunIn("en", args);
        EXPECT_EQ(german.exitCode, 0) << args.first().toStdString();
        EXPECT_EQ(english.out, german.out) << args.first().toStdString();
    }
}
