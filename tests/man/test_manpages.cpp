// The manual pages' sources against what the programs themselves say: the
// options (and the commands of tolvarin-cli) that --help lists are exactly
// those the page describes, and --version prints the project's version.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "tolvarinversion.h"
#include "testpaths.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Without a window system: --help and --version must not need one. language
// is the list LANGUAGE holds; without it the programs speak German.
ProgramRun RunProgram(const QString& program, const QStringList& args, const char* language = nullptr)
{
    // The inherited environment is copied and then cut down, so the desktop and language of the
    // machine running the tests cannot change what the programs print. LANGUAGE goes too: it comes
    // back only when the caller passes language, and a call without it tests the default.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (language)
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    process.setProcessEnvironment(env);
    process.start(program, args);
    ProgramRun run;
    // False after 30 seconds, but also at once when the program could not be started. Either way
    // the result keeps exit code -1 and empty texts, so the callers' checks for 0 or 2 fail. The
    // second wait lets the killed process end before the QProcess is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // An exit code means something only after a normal exit. A crash leaves -1 in place, while the
    // output collected so far is still handed over for the failure message.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// "-h", "--help", "/pt": a switch at the start of a word.
QSet<QString> SwitchNames(const QString& text)
{
    // The character before a switch must be a blank, a comma, a bracket, a bar or a backtick, so
    // the hyphen inside a word such as "read-only" does not count. The name ends at the first
    // character that is neither a word character nor a hyphen: "--image=FILE" gives "--image".
    // Newlines count as blanks, which is why the callers may join several lines into one text.
    static const QRegularExpression name(QStringLiteral("(?:^|[\\s,\\[|`])((?:--?|/)[A-Za-z?][\\w-]*)"));
    QSet<QString> names;
    for (auto it = name.globalMatch(text); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

// The item lines ("`term` ...") of one section ("# HEADING") of a page source;
// the German pages are res/man/*.md, the English ones res/man/en/*.md.
QStringList ItemsOfSection(const QString& page, const QString& heading, bool english = false)
{
    QFile file((SourceDir() + QStringLiteral("/res/man/%1%2.1.md")).arg(english ? QStringLiteral("en/") : QString(), page));
    // EXPECT, because ASSERT needs a function returning void. If the file does not open, the test
    // is marked as failed and the list comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    QStringList items;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Each top heading switches collecting on or off, so a section ends where the next one
        // begins. A "## " line does not start with "# " and leaves the state as it is.
        if (line.startsWith(QLatin1String("# ")))
            inside = line.mid(2) == heading;
        else if (inside && line.startsWith(QLatin1Char('`')))
            items.append(line);
    }
    return items;
}

// The whole item line is searched, not just the term between the backticks, so a switch named
// later on that line counts as described too.
QSet<QString> ManOptions(const QString& page, bool english = false)
{
    return SwitchNames(ItemsOfSection(page, english ? QStringLiteral("OPTIONS") : QStringLiteral("OPTIONEN"), english)
                           .join(QLatin1Char('\n')));
}

// The help's option lines: indented, starting with a switch; only the
// part before the description counts.
QSet<QString> HelpOptions(const QString& help)
{
    // The group is lazy and stops at the first run of two or more spaces, or at the line's end: "
    // -h, --help  Show this" gives "-h, --help". A switch named in the description is therefore
    // not taken for an option. MultilineOption makes ^ and $ work on each line.
    static const QRegularExpression line(QStringLiteral("^ +([-/]\\S.*?)(?: {2,}|$)"),
                                         QRegularExpression::MultilineOption);
    QStringList synopses;
    for (auto it = line.globalMatch(help); it.hasNext();)
        synopses.append(it.next().captured(1));
    return SwitchNames(synopses.join(QLatin1Char('\n')));
}

// A QSet has no fixed order. Sorted lists let a failed comparison print both sides in a readable
// way.
QStringList Sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// The name has three uses: it selects the manual page, it labels failures, and it is the word the
// program must print before its version.
struct Program {
    const char* name;
    QString path;
};

const Program Programs[] = {
    {"tolvarin", GuiProgramPath()},
    {"tolvarin-cli", CliProgramPath()},
    {"tolvarin-sim", SimProgramPath()},
};

// The command names under heading in a help text: its indented lines
// "  name  summary", up to the first empty line.
QStringList CommandsOfHelp(const QString& help, const QString& heading)
{
    // The heading must be the complete line. If it is not found the list stays empty, so the
    // callers also check that it is not empty; otherwise two empty lists would count as equal.
    QStringList names;
    bool inside = false;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        if (line == heading)
            inside = true;
        else if (inside && line.trimmed().isEmpty())
            break;
        else if (inside)
            names.append(line.trimmed().section(QLatin1Char(' '), 0, 0));
    }
    return names;
}

}  // namespace

TEST(ManPages, ListTheOptionsThatHelpLists)
{
    for (const Program& p : Programs) {
        SCOPED_TRACE(p.name);
        const ProgramRun help = RunProgram(p.path, {QStringLiteral("--help")});
        ASSERT_EQ(help.exitCode, 0) << help.err.toStdString();
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        const QSet<QString> options = HelpOptions(help.out);
        // These two must be found before the sets are compared, so that a pattern matching nothing
        // on both sides cannot pass.
        EXPECT_TRUE(options.contains(QStringLiteral("--help")) && options.contains(QStringLiteral("--version")))
            << help.out.toStdString();
        EXPECT_EQ(Sorted(options), Sorted(ManOptions(QString::fromLatin1(p.name))));
        // German throughout: none of Qt's own English usage texts.
        for (const char* english : {"Usage", "Options:", "Displays", "Arguments:"})
            EXPECT_FALSE(help.out.contains(QLatin1String(english))) << english;
    }
}

TEST(ManPages, ListTheCommandsOfTheCli)
{
    const ProgramRun help = RunProgram(CliProgramPath(), {QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    const QStringList fromHelp = CommandsOfHelp(help.out, QStringLiteral("Befehle:"));
    QStringList fromMan;
    // Field 1 is the text between the first two backticks: "`list` shows all" gives "list". The
    // names are compared as lists, so the page must keep the order of the help.
    for (const QString& item : ItemsOfSection(QStringLiteral("tolvarin-cli"), QStringLiteral("BEFEHLE")))
        fromMan.append(item.section(QLatin1Char('`'), 1, 1));
    EXPECT_FALSE(fromHelp.isEmpty()) << help.out.toStdString();
    EXPECT_EQ(fromHelp, fromMan);
}

TEST(Version, EveryProgramPrintsTheProjectVersion)
{
    for (const Program& p : Programs) {
        for (const char* option : {"--version", "-v"}) {
            SCOPED_TRACE(std::string(p.name) + " " + option);
            const ProgramRun run = RunProgram(p.path, {QString::fromLatin1(option)});
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, QStringLiteral("%1 %2\n").arg(QLatin1String(p.name), QLatin1String(TOLVARIN_VERSION)));
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }
    }
}

TEST(SimCommandLine, RefusesInGermanWithUsageStatus)
{
    struct Case {
        QStringList args;
        const char* message;
        int exitCode = 2;  // 1: what it was given cannot be opened
    };
    const Case cases[] = {
        {{QStringLiteral("--bogus")}, "unbekannte Option \"bogus\""},
        {{QStringLiteral("--image")}, "nach \"--image\" fehlt der Wert"},
        {{QStringLiteral("--paced=1")}, "\"--paced\" nimmt keinen Wert"},
        {{QStringLiteral("--silence-after"), QStringLiteral("viel")}, "tolvarin-sim: --silence-after erwartet eine Zahl\n"},
        {{QStringLiteral("--restart-silence=1s")}, "tolvarin-sim: --restart-silence erwartet eine Zahl\n"},
        {{QStringLiteral("--listen"), QStringLiteral(":4000")}, "tolvarin-sim: --listen erwartet RECHNER:PORT\n"},
        {{QStringLiteral("--listen"), QStringLiteral("localhost:65536")}, "tolvarin-sim: --listen erwartet RECHNER:PORT\n"},
        {{QStringLiteral("--image"), QStringLiteral("/nonexistent/unit.tvc")}, "tolvarin-sim: /nonexistent/unit.tvc: ", 1},
        {{QStringLiteral("--replay"), QStringLiteral("/nonexistent/trace.txt")}, "tolvarin-sim: /nonexistent/trace.txt: No such file", 1},
        {{QStringLiteral("--link"), QStringLiteral("/")}, "tolvarin-sim: /: ist schon vorhanden und keine symbolische Verknüpfung\n", 1},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(SimProgramPath(), c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// The English pages and help answer to each other as the German ones do, and
// LANGUAGE is read as a list.
TEST(ManPages, EnglishPagesListTheOptionsThatTheEnglishHelpLists)
{
    for (const Program& p : Programs) {
        SCOPED_TRACE(p.name);
        // The first entry of the list is French and the expected output is English, so the choice
        // must move on to the second entry.
        const ProgramRun help = RunProgram(p.path, {QStringLiteral("--help")}, "fr:en");
        ASSERT_EQ(help.exitCode, 0) << help.err.toStdString();
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: %1 ").arg(QLatin1String(p.name)))) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("\nOptions:\n"))) << help.out.toStdString();
        for (const char* german : {"Aufruf", "Optionen", "ausgeben", "DATEI"})
            EXPECT_FALSE(help.out.contains(QLatin1String(german))) << german;
        EXPECT_EQ(Sorted(HelpOptions(help.out)), Sorted(ManOptions(QString::fromLatin1(p.name), true)));
    }
    // A language with a territory must lead to the English texts as well.
    const ProgramRun help = RunProgram(CliProgramPath(), {QStringLiteral("--help")}, "en_GB");
    const QStringList fromHelp = CommandsOfHelp(help.out, QStringLiteral("Commands:"));
    QStringList fromMan;
    for (const QString& item : ItemsOfSection(QStringLiteral("tolvarin-cli"), QStringLiteral("COMMANDS"), true))
        fromMan.append(item.section(QLatin1Char('`'), 1, 1));
    EXPECT_FALSE(fromHelp.isEmpty()) << help.out.toStdString();
    EXPECT_EQ(fromHelp, fromMan);
}

TEST(SimCommandLine, RefusesInEnglishWhenAskedTo)
{
    const ProgramRun run = RunProgram(SimProgramPath(), {QStringLiteral("--bogus")}, "en");
    EXPECT_EQ(run.exitCode, 2);
    // Here the whole error output is compared, including the closing hint and its newline; the
    // German cases look only for the message.
    EXPECT_EQ(run.err, QStringLiteral("tolvarin-sim: unknown option \"bogus\"\nMore with: tolvarin-sim --help\n"));
}

// Every page as man shows it: no Markdown left over (a `literal` running on
// to the next line), the description one paragraph of text (a line that
// starts with a literal opens no item there), and a section of the files.
TEST(ManPages, RenderWithoutMarkupLeftOverAndWithTheirFiles)
{
    for (const bool english : {false, true}) {
        for (const Program& program : Programs) {
            const QString source = (SourceDir() + QStringLiteral("/res/man/%1%2.1.md"))
                                       .arg(english ? QStringLiteral("en/") : QString(), QString::fromLatin1(program.name));
            SCOPED_TRACE(source.toStdString());
            const QTemporaryDir dir;
            const QString roffPath = dir.filePath(QStringLiteral("page.1"));
            QProcess python;
            python.start(QStringLiteral("python3"), {SourceDir() + QStringLiteral("/cmake/manpage.py"), source, roffPath, QStringLiteral("1")});
            ASSERT_TRUE(python.waitForFinished(30000));
            ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
            QFile file(roffPath);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString roff = QString::fromUtf8(file.readAll());
            EXPECT_FALSE(roff.contains(QLatin1Char('`'))) << roff.toStdString();
            const QString description = english ? QStringLiteral(".SH \"DESCRIPTION\"") : QStringLiteral(".SH \"BESCHREIBUNG\"");
            ASSERT_TRUE(roff.contains(description));
            EXPECT_FALSE(roff.section(description, 1).section(QStringLiteral(".SH "), 0, 0).contains(QStringLiteral(".TP")))
                << roff.toStdString();
            EXPECT_TRUE(roff.contains(english ? QStringLiteral(".SH \"FILES\"") : QStringLiteral(".SH \"DATEIEN\"")));
        }
    }
}

// An unknown option of the window program is refused on the terminal, with
// no window system needed, in the user's language.
TEST(GuiCommandLine, RefusesAnUnknownOptionWithUsageStatus)
{
    for (const auto& [language, message] : {std::pair{static_cast<const char*>(nullptr), "tolvarin: unbekannte Option --bogus\nAufruf: tolvarin "},
                                            std::pair{"en", "tolvarin: unknown option --bogus\nUsage: tolvarin "}}) {
        const ProgramRun run = RunProgram(GuiProgramPath(), {QStringLiteral("--bogus"), QStringLiteral("a.tvc")}, language);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}
