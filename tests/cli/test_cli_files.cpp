// tolvarin-cli against failing disks, special files, oversized files and
// names that are not UTF-8.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string_view>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "clirunner.h"
#include "faultinjection.h"
#include "missingdevice.h"
#include "testpaths.h"

namespace {

using CliFilesTest = CliFileTest;

// Runs the tool under strace, which makes the chosen system call fail.
CliResult RunFailing(const QString& inject, const QStringList& args)
{
    // inject is an expression in strace's own syntax: the system calls, the error and optionally
    // which call it hits. "write:error=EIO:when=1" fails the first write only; without "when" each
    // such call fails.
    return RunWithFault(CliProgramPath(), inject, args);
}

}  // namespace

// Goes through the steps of a save one by one: writing, syncing, setting the mode, renaming.
// Whichever fails, the file must keep its old bytes and no temporary file may stay beside it.
TEST_F(CliFilesTest, FailingWriteSyncOrRenameIsReportedAndLeavesTheFile)
{
    // Tracing can be forbidden, for example in a container; then the test proves nothing and is
    // skipped.
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    struct Case { const char* inject; const char* reason; };
    // Only the first write fails, because the error message checked below may have to go out
    // through write as well. Rename is listed under three names since the system call used depends
    // on the C library and the architecture. The reasons are the system's own English texts inside
    // a German message.
    const Case faults[] = {
        {"write:error=ENOSPC:when=1", "No space left on device"},
        {"write:error=EIO:when=1", "Input/output error"},
        {"fdatasync:error=EIO", "Input/output error"},
        {"fchmod:error=EPERM", "Operation not permitted"},
        {"rename,renameat,renameat2:error=EXDEV", "Invalid cross-device link"},
    };
    // One command edits the existing file, the other replaces it whole. new needs --force here, or
    // it would stop at the existing file before saving anything.
    const QStringList commands[] = {{QStringLiteral("set"), file, QStringLiteral("29=Probe")},
                                    {QStringLiteral("new"), file, QStringLiteral("--force")}};
#ifdef TOLVARIN_SANITIZED
    // The sanitizer runtime probes memory with write() calls of its own, which
    // take the injected write error first; test_safefile's size limit covers
    // failing writes in that build.
    constexpr bool injectWrites = false;
#else
    constexpr bool injectWrites = true;
#endif
    for (const Case& fault : faults) {
        // The colon belongs to the prefix: it selects the two write faults and leaves the other
        // three in place for the sanitized build.
        if (!injectWrites && std::string_view(fault.inject).starts_with("write:"))
            continue;
        for (const QStringList& command : commands) {
            SCOPED_TRACE(std::string(fault.inject) + " " + command.first().toStdString());
            const CliResult r = RunFailing(QString::fromLatin1(fault.inject), command);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.err.contains(QStringLiteral("Fehler beim Speichern des Dokuments. Systemmeldung: ")))
                << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(fault.reason))) << r.err.toStdString();
            // This also lets the loop go on without restoring the file: each failed run must leave
            // it as the next one expects it.
            EXPECT_EQ(ReadWholeFile(file), original);
            // A leftover temporary file would show up as a second entry.
            EXPECT_EQ(Entries(), QStringList({QStringLiteral("konfig.tvc")}));
        }
    }
}

TEST_F(CliFilesTest, FailingFolderSyncAfterTheRenameSaysTheNewContentIsInPlace)
{
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    // The file's content is synced with fdatasync, a system call of its own that this fault does
    // not touch. So the save gets past the rename, and only the sync of the folder fails.
    const CliResult r = RunFailing(QStringLiteral("fsync:error=EIO"), {QStringLiteral("set"), file, QStringLiteral("15=77")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("konfig.tvc enthält bereits den neuen Inhalt, aber das System konnte nicht bestätigen, "
                                              "dass er auf dem Datenträger gespeichert ist. Systemmeldung: Input/output error.")))
        << r.err.toStdString();
    // The usual message would suggest that the old content is still there, which is untrue after
    // the rename.
    EXPECT_FALSE(r.err.contains(QStringLiteral("Fehler beim Speichern"))) << r.err.toStdString();
    // This run has no fault injected. It proves the claim in the message: the new value can
    // already be read.
    EXPECT_EQ(RunCli({QStringLiteral("get"), file, QStringLiteral("15")}).out.trimmed(), QStringLiteral("77"));
    EXPECT_EQ(Entries(), QStringList({QStringLiteral("konfig.tvc")}));
}

TEST_F(CliFilesTest, SpecialFilesAreRefusedAtOnce)
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.tvc"));
    // Opening a FIFO waits until the other end is opened too, and nothing here does that. A
    // command that simply opened it would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // The FIFO is tried as input, as output and as the second file of diff. The last three lines
    // carry --force to show that it permits replacing a file but not writing to a device or a
    // folder.
    const QStringList commands[] = {
        {QStringLiteral("show"), fifo},
        {QStringLiteral("get"), fifo, QStringLiteral("29")},
        {QStringLiteral("set"), fifo, QStringLiteral("29=X")},
        {QStringLiteral("new"), fifo, QStringLiteral("--force")},
        {QStringLiteral("diff"), file, fifo},
        {QStringLiteral("set"), QStringLiteral("/dev/null"), QStringLiteral("29=X"), QStringLiteral("--force")},
        {QStringLiteral("new"), QStringLiteral("/dev/null"), QStringLiteral("--force")},
        {QStringLiteral("new"), dir.path(), QStringLiteral("--force")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
        const CliResult r = RunCli(command, 10000);  // a blocked open would run into the timeout
        // diff uses 1 for files that differ, so its failures need another code.
        EXPECT_EQ(r.exitCode, command.first() == QStringLiteral("diff") ? 2 : 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("ist keine gewöhnliche Datei, sondern"))) << r.err.toStdString();
    }
    // Saving ends in a rename, which with enough rights would put a regular file in the place of
    // the device. The message alone would not reveal that.
    EXPECT_EQ(QFileInfo(QStringLiteral("/dev/null")).isFile(), false);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    // The same for the FIFO: it must still be one and not have been replaced by set or new.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(CliFilesTest, SetChangesAFileOfAnotherSizeOnlyWithForce)
{
    const QString big = dir.filePath(QStringLiteral("gross.tvc"));
    // 1277 + 100000 = 101277 bytes, the number the message must name. The start is a valid
    // configuration, so the length is the only obstacle.
    const QByteArray bytes = original + QByteArray(100000, 'x');
    WriteWholeFile(big, bytes);
    CliResult r = RunCli({QStringLiteral("set"), big, QStringLiteral("29=Probe")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("101277 Bytes lang")) && r.err.contains(QStringLiteral("--force")))
        << r.err.toStdString();
    // The refused run must not have cut off the tail.
    EXPECT_EQ(ReadWholeFile(big), bytes);

    r = RunCli({QStringLiteral("set"), big, QStringLiteral("--force"), QStringLiteral("29=Probe")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // --force accepts the loss of the tail: what is written back is a configuration alone, without
    // the 100000 extra bytes.
    EXPECT_EQ(ReadWholeFile(big).size(), 1277);
    // The value comes back at the full field width: five letters and six spaces make eleven
    // characters.
    EXPECT_EQ(RunCli({QStringLiteral("get"), big, QStringLiteral("29")}).out, QStringLiteral("Probe      \n"));

    // A configuration of the right size needs no --force.
    EXPECT_EQ(RunCli({QStringLiteral("set"), file, QStringLiteral("29=Probe")}).exitCode, 0);
}

TEST_F(CliFilesTest, NamesThatAreNotUtf8NameTheFileAsGiven)
{
    // QProcess would re-encode the name: the shell hands the raw bytes over.
    const QString script = QStringLiteral(
        "cd \"$1\" && name=$(printf 'n\\377\\376ame.tvc') && \"$0\" new \"$name\" && \"$0\" set \"$name\" 29=Roh && "
        "\"$0\" get \"$name\" 29 && LC_ALL=C ls && rm -- \"$name\"");
    QProcess process;
    // With sh -c the first argument after the script becomes $0, here the tool, and the next one
    // $1, the folder. The octal 377 and 376 are the bytes 0xff and 0xfe, which occur nowhere in
    // UTF-8.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, CliProgramPath(), dir.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    // The steps are joined with &&, so 0 means that each of them succeeded. Below, LC_ALL=C makes
    // ls sort by bytes, which fixes the order of the two names. The expected literal is split
    // after \xfe because the "a" that follows is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Exactly one new file, under the name given, not a second one under a mangled name.
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("Roh        \nkonfig.tvc\nn\xff\xfe" "ame.tvc\n"));
}

TEST_F(CliFilesTest, TextNamedInBytesThatAreNotUtf8IsImported)
{
    // The text and the output both have such names; an existing output is still refused without --force.
    const QString script = QStringLiteral(
        "cd \"$1\" && text=$(printf 't\\377.txt') && out=$(printf 'o\\376.tvc') && "
        "printf '29 Stationsname = \"Roh\"\\n' > \"$text\" && \"$0\" import \"$text\" -o \"$out\" && "
        "\"$0\" get \"$out\" 29 && ! \"$0\" import \"$text\" -o \"$out\" 2>/dev/null && rm -- \"$text\" \"$out\"");
    QProcess process;
    // The second import in the script is negated with "!": it has to fail because the output
    // exists by then, otherwise the chain breaks and the exit code is not 0.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, CliProgramPath(), dir.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Only get prints to standard output; the import must stay silent there.
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("Roh        \n"));
    // The script removed both files by their raw names. A file saved under a re-encoded name would
    // still be here.
    EXPECT_EQ(Entries(), QStringList({QStringLiteral("konfig.tvc")}));
}

TEST_F(CliFilesTest, ReadAndReportCheckTheirOutputBeforeTheWork)
{
    const QString missing = dir.filePath(QStringLiteral("fehlt/neu.tvc"));
    // The port does not exist either: the output is what must be named.
    CliResult r = RunCli({QStringLiteral("read"), missing, QStringLiteral("--port"), dir.filePath(QStringLiteral("kein-port"))});
    EXPECT_EQ(r.exitCode, 1);
    // The whole text is compared, so an additional complaint about the port would fail the test.
    EXPECT_EQ(r.err, missing + QStringLiteral(": Fehler beim Speichern des Dokuments. Der Ordner ") +
                         dir.filePath(QStringLiteral("fehlt")) + QStringLiteral(" existiert nicht.\n"));

    r = RunCli({QStringLiteral("report"), file, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("fehlt/b.pdf"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Die Datei kann nicht geschrieben werden: Der Ordner "))) << r.err.toStdString();
    // The folder /dev exists, so this gets past the check for a missing folder and must be stopped
    // by the kind of the file.
    r = RunCli({QStringLiteral("report"), file, QStringLiteral("--pdf"), QStringLiteral("/dev/null")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("sondern eine Gerätedatei."))) << r.err.toStdString();
    // None of the three runs may leave an output or a temporary file in the folder.
    EXPECT_EQ(Entries(), QStringList({QStringLiteral("konfig.tvc")}));
}

TEST_F(CliFilesTest, WithoutItsReportModuleOnlyTheReportFailsAndSaysWhy)
{
    // With a module installed, the copy below could find it, and the missing module could not be
    // tested.
    if (QFileInfo::exists(CliModulePath()))
        GTEST_SKIP() << "an installed report module would be found";
    // The copy stands alone in the temporary folder, without a module beside it. QFile::copy takes
    // over the permissions, so it can be executed.
    const QString lonely = dir.filePath(QStringLiteral("tolvarin-cli"));
    ASSERT_TRUE(QFile::copy(CliProgramPath(), lonely));
    // RunCli takes no program path, so the copy is started by hand. The wait is checked with
    // EXPECT because ASSERT returns without a value, which a lambda with a result does not allow.
    const auto run = [&](const QStringList& args) {
        QProcess process;
        process.start(lonely, args);
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    const auto [reportCode, reportErr] = run({QStringLiteral("report"), file, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(reportCode, 1);
    EXPECT_TRUE(reportErr.contains(QStringLiteral("Der PDF-Ausdruck ist nicht installiert"))) << reportErr.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Neither the help of report nor another command needs the module, so its absence must not
    // stop the program from starting.
    EXPECT_EQ(run({QStringLiteral("report"), QStringLiteral("--help")}).first, 0);
    EXPECT_EQ(run({QStringLiteral("show"), file}).first, 0);
}

// new, export -o, import -o, report --pdf and read replace an existing file only
// with --force, also where it is the command's own input or the import's base.
// The refusal comes first: no port is tried, no trace started, nothing read.
TEST_F(CliFilesTest, EveryCommandThatWritesAFileReplacesItOnlyWithForce)
{
    const QString text = dir.filePath(QStringLiteral("vorlage.txt"));
    const QByteArray textBytes("15 Relaistimer (in 100 ms) = 77\n");
    WriteWholeFile(text, textBytes);
    const QByteArray old("alt\n");
    const QString target = dir.filePath(QStringLiteral("ziel"));
    // The name of this port doubles as a marker: it appears in the error text only if the port was
    // tried.
    const QString port = MissingDevice("force-read");
    const QString trace = dir.filePath(QStringLiteral("trace.log"));
    struct Case {
        QStringList args;
        QString output;
        QByteArray content;  // the output's content before each run
        int forcedExit;
    };
    // The first five cases start from a file that is no configuration, the last four from content
    // the command itself has to read. In each case the forced result differs from the old content;
    // in the last one, parameter 15 changes to 77.
    const Case cases[] = {
        {{QStringLiteral("new"), target}, target, old, 0},
        {{QStringLiteral("export"), file, QStringLiteral("-o"), target}, target, old, 0},
        {{QStringLiteral("import"), text, QStringLiteral("-o"), target}, target, old, 0},
        {{QStringLiteral("report"), file, QStringLiteral("--pdf"), target}, target, old, 0},
        // With --force only the missing port stops it.
        {{QStringLiteral("read"), target, QStringLiteral("--port"), port, QStringLiteral("--trace"), trace}, target, old, 1},
        // Over the command's own input.
        {{QStringLiteral("export"), target, QStringLiteral("-o"), target}, target, original, 0},
        {{QStringLiteral("report"), target, QStringLiteral("--pdf"), target}, target, original, 0},
        {{QStringLiteral("import"), target, QStringLiteral("-o"), target}, target, textBytes, 0},
        {{QStringLiteral("import"), text, QStringLiteral("--base"), target, QStringLiteral("-o"), target}, target, original, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // The cases share one target that a forced run has replaced, so the old content is put
        // back each time.
        WriteWholeFile(c.output, c.content);
        const CliResult refused = RunCli(c.args);
        EXPECT_EQ(refused.exitCode, 1);
        // (The report's Qt Gui may warn about its environment first.)
        EXPECT_TRUE(refused.err.endsWith(c.output + QStringLiteral(": Die Datei existiert bereits (mit --force ersetzen).\n")))
            << refused.err.toStdString();
        EXPECT_FALSE(refused.err.contains(port)) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
        EXPECT_EQ(ReadWholeFile(c.output), c.content);
        EXPECT_FALSE(QFileInfo::exists(trace));

        const CliResult forced = RunCli(c.args + QStringList{QStringLiteral("--force")});
        EXPECT_EQ(forced.exitCode, c.forcedExit) << forced.err.toStdString();
        if (c.forcedExit == 0) {
            // Success alone is not enough: the command must really have replaced the content.
            EXPECT_NE(ReadWholeFile(c.output), c.content);
        } else {
            EXPECT_TRUE(forced.err.contains(port)) << forced.err.toStdString();
            // --force permits the replacement but does not empty the file in advance. A read that
            // gets no data leaves the old content alone.
            EXPECT_EQ(ReadWholeFile(c.output), c.content);
        }
        // The forced read starts its trace before it meets the missing port. The file must go, or
        // the check for a missing trace would fail in a later case.
        QFile::remove(trace);
    }
}

// import onto its own base follows set: a longer base would lose its tail.
TEST_F(CliFilesTest, ImportOntoALongerBaseChangesItOnlyWithForceAsSetDoes)
{
    const QString big = dir.filePath(QStringLiteral("lang.tvc"));
    // 1277 + 23 = 1300 bytes, the length named in the message below.
    const QByteArray bytes = original + QByteArray(23, 'x');
    WriteWholeFile(big, bytes);
    const QString text = dir.filePath(QStringLiteral("t.txt"));
    WriteWholeFile(text, "15 Relaistimer (in 100 ms) = 50\n");
    // The refusal of set is the yardstick for import. It is asserted because comparing two error
    // texts means nothing if set went through.
    const CliResult set = RunCli({QStringLiteral("set"), big, QStringLiteral("15=50")});
    ASSERT_EQ(set.exitCode, 1);
    const CliResult import = RunCli({QStringLiteral("import"), text, QStringLiteral("--base"), big, QStringLiteral("-o"), big});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_EQ(import.err, set.err);
    EXPECT_TRUE(import.err.startsWith(big + QStringLiteral(": Die Datei ist 1300 Bytes lang, eine Konfiguration genau 1277."))) << import.err.toStdString();
    // Covers both refused commands, as neither set nor import may have touched the file.
    EXPECT_EQ(ReadWholeFile(big), bytes);

    const CliResult forced =
        RunCli({QStringLiteral("import"), text, QStringLiteral("--base"), big, QStringLiteral("-o"), big, QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    // With --force import drops the 23 extra bytes, as set does.
    EXPECT_EQ(ReadWholeFile(big).size(), 1277);
    EXPECT_EQ(RunCli({QStringLiteral("get"), big, QStringLiteral("15")}).out, QStringLiteral("50\n"));
}

// A trace goes only to a regular or new file that can be written; anything
// else ends read, write and verify before the port is tried, and a FIFO
// without a reader does not keep them waiting.
TEST_F(CliFilesTest, ATraceThatCannotBeWrittenStopsTheTransferBeforeThePortOpens)
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.log"));
    // Opening a FIFO for writing waits for a reader, and there is none here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = dir.filePath(QStringLiteral("ordner.log"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString port = MissingDevice("trace-refused");
    const QString output = dir.filePath(QStringLiteral("gelesen.tvc"));
    struct Target { QString path; QString reason; };
    // The reasons name the file without its folder: /dev/full appears as "full". The full path
    // stands at the start of the message.
    const Target targets[] = {
        {fifo, QStringLiteral("pipe.log ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).")},
        {folder, QStringLiteral("ordner.log ist keine gewöhnliche Datei, sondern ein Ordner.")},
        {QStringLiteral("/dev/full"), QStringLiteral("full ist keine gewöhnliche Datei, sondern eine Gerätedatei.")},
    };
    for (const Target& t : targets) {
        for (const QString& command : {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("verify")}) {
            SCOPED_TRACE((command + QLatin1Char(' ') + t.path).toStdString());
            // read needs a name for its result, while write and verify need an existing
            // configuration. With a wrong one they could stop before they look at the trace.
            const QString config = command == QStringLiteral("read") ? output : file;
            // The ten seconds turn an open that waits forever into a failed test.
            const CliResult r = RunCli({command, config, QStringLiteral("--port"), port, QStringLiteral("--trace"), t.path}, 10000);
            EXPECT_EQ(r.exitCode, 1);
            // Compared as a whole, so a communication error after the message would be noticed.
            EXPECT_EQ(r.err, t.path + QStringLiteral(": Das Protokoll kann nicht geschrieben werden. ") + t.reason + QLatin1Char('\n'));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(output));

    // A trace on a disk that is already full: its first line fails, so the port is never tried.
    const QString full = dir.filePath(QStringLiteral("voll.log"));
    // The file is exactly as long as the size limit set below, so not one more byte can be
    // appended.
    WriteWholeFile(full, QByteArray(4096, '-'));
    const CliResult r = RunCliWith({QStringLiteral("read"), output, QStringLiteral("--port"), port, QStringLiteral("--trace"), full},
                                   [] {
                                       rlimit limit {};
                                       // Fetches the current limits first so that only the soft
                                       // limit is changed and the hard one is passed back as it
                                       // was.
                                       getrlimit(RLIMIT_FSIZE, &limit);
                                       limit.rlim_cur = 4096;
                                       setrlimit(RLIMIT_FSIZE, &limit);
                                       // By default this signal ends a process that exceeds the
                                       // limit. Ignored, it lets write fail with "File too large",
                                       // which the tool can report. The limit concerns regular
                                       // files, so output through pipes still works.
                                       std::signal(SIGXFSZ, SIG_IGN);
                                   });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, full + QStringLiteral(": Das Protokoll kann nicht geschrieben werden. Systemmeldung: File too large.\n"));
    // The earlier content must survive: an existing trace is not emptied when the new one cannot
    // be started.
    EXPECT_EQ(ReadWholeFile(full), QByteArray(4096, '-'));
    EXPECT_FALSE(QFileInfo::exists(output));
}

// A dry run writes into a folder it is given: a link there, dangling or not,
// is refused before any file is saved, and what it points to stays.
TEST_F(CliFilesTest, DryRunNeverWritesThroughALink)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QString table = dir.filePath(QStringLiteral("t.csv"));
    // The rows lead to A.tvc and B.tvc. Only the first name is blocked by a link, so B.tvc shows
    // whether files are saved before the check is complete.
    WriteWholeFile(table, "Gerät;29\nA;Tor A\nB;Tor B\n");
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    WriteWholeFile(victim, "victim");
    const QString link = out + QStringLiteral("/A.tvc");
    // The targets are relative to the link's folder: "../victim.txt" leads from out back to the
    // file beside it. "../fehlt.tvc" does not exist, which makes the link dangle. Both are tried
    // with and without --force, since it must not lift the refusal.
    const struct {
        const char* target;
        bool force;
    } cases[] = {{"../victim.txt", true}, {"../victim.txt", false}, {"../fehlt.tvc", false}, {"../fehlt.tvc", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.force ? " --force" : ""));
        // Each case starts from the same state. symlink fails if the name is taken, so the
        // previous link has to go first.
        QFile::remove(link);
        QFile::remove(out + QStringLiteral("/B.tvc"));
        WriteWholeFile(victim, "victim");
        ASSERT_EQ(symlink(c.target, link.toUtf8().constData()), 0);
        QStringList args{QStringLiteral("series"), file, table, QStringLiteral("--dry-run"), out};
        if (c.force)
            args << QStringLiteral("--force");
        const CliResult run = RunCli(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.toStdString(),
                  QStringLiteral("%1: A.tvc ist keine gewöhnliche Datei, sondern eine symbolische Verknüpfung.\n").arg(link).toStdString());
        EXPECT_EQ(ReadWholeFile(victim), "victim");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("fehlt.tvc"))));
        // Hidden is needed to see temporary files whose names begin with a dot, System to see a
        // link without a target. A.tvc alone means that B.tvc was not saved either.
        EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList{QStringLiteral("A.tvc")});
    }
}

// A trace holds every byte of the configuration: a new one is the user's
// alone; one the user made before keeps the mode it has.
TEST_F(CliFilesTest, ANewTraceIsTheUsersAlone)
{
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    const QString mine = dir.filePath(QStringLiteral("mine.txt"));
    WriteWholeFile(mine, "");
    // The mode is set explicitly, as the one given at creation depends on the umask of the test
    // run.
    ASSERT_EQ(chmod(mine.toUtf8().constData(), 0640), 0);
    // A umask of 022 turns the usual 0666 into 0644, so 0600 must come from the tool itself. Under
    // a tester's own umask of 077 the mode would come out right by accident.
    for (const QString& path : {trace, mine}) {
        const CliResult run = RunCliWith({QStringLiteral("read"), dir.filePath(QStringLiteral("aus.tvc")), QStringLiteral("--port"), MissingDevice(),
                                          QStringLiteral("--trace"), path},
                                         [] { umask(022); });
        // The missing port ends both runs, but the trace has been opened by then, which is all
        // this test needs.
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(stat(trace.toUtf8().constData(), &st), 0) << "the trace is started before the port is tried";
    // The mask drops the file type and keeps the permission bits, including setuid, setgid and
    // sticky.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(mine.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A dry run of many rows syncs each file before its line says it is saved,
// but the folder once, after the last; a failure of that sync is told.
TEST_F(CliFilesTest, DryRunSyncsItsFolderOnceAtTheEnd)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString table = dir.filePath(QStringLiteral("t.csv"));
    QByteArray rows = "Gerät;29\n";
    constexpr int count = 6;
    for (int i = 1; i <= count; ++i)
        rows += "Haus " + QByteArray::number(i) + ";Tor " + QByteArray::number(i) + '\n';
    WriteWholeFile(table, rows);
    const QString log = dir.filePath(QStringLiteral("strace.log"));
    const QStringList args{QStringLiteral("series"), file, table, QStringLiteral("--dry-run"), out};
    // With -y strace prints the path behind each descriptor, so the syncs of files and of the
    // folder can be told apart. The log goes to a file of its own and does not mix with the tool's
    // error output.
    const CliResult run =
        RunUnderStrace(CliProgramPath(), {QStringLiteral("-y"), QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync"),
                                          QStringLiteral("-o"), log},
                       args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // strace prints resolved paths. If the temporary folder is reached through a link, the plain
    // path would match no line.
    const QString folder = QFileInfo(out).canonicalFilePath();
    int fileSyncs = 0;
    int folderSyncs = 0;
    for (const QByteArray& line : ReadWholeFile(log).split('\n')) {
        const QString text = QString::fromUtf8(line);
        // The files are synced under their temporary names, which begin with a dot: ".Haus 1" and
        // so on. "sync(" matches both fsync and fdatasync.
        if (text.contains(QStringLiteral("sync(")) && text.contains(QStringLiteral("<%1/.Haus ").arg(folder)))
            ++fileSyncs;
        // The ">)" directly after the folder's path excludes the files inside it, whose paths go
        // on after the folder.
        if (text.contains(QStringLiteral("<%1>)").arg(folder)))
            ++folderSyncs;
    }
    EXPECT_EQ(fileSyncs, count);
    EXPECT_EQ(folderSyncs, 1);

    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    // --force is needed because the files of the first run are in place. Only fsync fails, so the
    // rows, synced with fdatasync, are saved and the error comes from the folder at the end.
    const CliResult failed = RunWithFault(CliProgramPath(), QStringLiteral("fsync:error=EIO"), args + QStringList{QStringLiteral("--force")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.endsWith(QStringLiteral("%1: Systemmeldung: Input/output error.\n").arg(out))) << failed.err.toStdString();
}
