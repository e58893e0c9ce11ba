// tolvarin-cli ports, and read --port auto through a ComN setting that names
// tolvarin-sim (the settings directories are the test run's own, which the
// command inherits).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "clirunner.h"
#include "missingdevice.h"
#include "paramtable.h"
#include "portsearch.h"
#include "settings.h"
#include "simprocess.h"
#include "testpaths.h"

namespace {

// The reason line a read ends with when its port cannot be opened.
QString ReadFailure(const QString& reason)
{
    // The tests compare this text with the command's whole stderr, so a single additional line
    // there fails them. The reason must come first, followed by the fixed German text.
    return QStringLiteral("%1\nKommunikationsfehler! (Daten nicht komplett)\n\nBitte starten Sie die gewünschte Aktion "
                          "erneut!\n").arg(reason);
}

// A process that has ended: its id names no one.
qint64 DeadProcessId()
{
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test program.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child stays a zombie and its id still counts as taken. Only
    // after this call does the id stand for no process.
    waitpid(child, nullptr, 0);
    return child;
}

// A folder path of about length characters, made, with a name for a port at its end.
QString LongPath(const QString& base, int length)
{
    QString path = base;
    // Each round adds 51 characters and stops once at most 60 are left. With a base of 20
    // characters and a length of 300 the path grows to 71, 122, 173, 224 and 275, which leaves 24
    // for the last name. Folder names of 50 keep each part far below the usual limit of 255 bytes
    // for one name.
    while (path.size() + 60 < length)
        path += QLatin1Char('/') + QString(50, QLatin1Char('d'));
    EXPECT_TRUE(QDir().mkpath(path));
    // Only the folders exist at this point. The last name stays free so that the caller can put a
    // link there, and the slash counts towards the length. The base must leave room for that slash
    // and at least one character.
    return path + QLatin1Char('/') + QString(length - path.size() - 1, QLatin1Char('p'));
}

TEST(CliPorts, PortThatCannotBeOpenedNamesTheTrueCause)
{
    // Two units are needed: this one is held by the test itself, while the other stays free, so
    // that the long path to it can fail only because of its length.
    Simulator held({});
    ASSERT_FALSE(held.port.isEmpty());
    // Another program holds the port as the serial library does: its lock file names it.
    QSerialPort holder;
    holder.setPortName(held.port);
    // The port has to stay open until the loop below is done. The holder is this test process,
    // which is why the expected message carries the test's own process id and program name.
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    Simulator unit({});
    ASSERT_FALSE(unit.port.isEmpty());
    QTemporaryDir dir;
    // A path of 300 characters: the device is there, its lock file's name cannot be.
    const QString longPath = LongPath(dir.path(), 300);
    ASSERT_EQ(longPath.size(), 300);
    // A path may be far longer than a single file name. The link itself is therefore fine at 300
    // characters, but a lock file named after the whole path is not.
    ASSERT_TRUE(QFile::link(unit.port, longPath));
    const QString missing = MissingDevice("ports-missing");

    const struct {
        QString port;
        QString reason;
    } cases[] = {
        {held.port, QStringLiteral("Die Schnittstelle %1 wird von einem anderen Programm benutzt (Prozess %2, %3).")
                        .arg(held.port)
                        .arg(QCoreApplication::applicationPid())
                        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())},
        {missing, QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.").arg(missing)},
        {longPath, QStringLiteral("Die Schnittstelle %1 kann nicht geöffnet werden: Der Name ihrer Sperrdatei wäre länger, als "
                                  "das System erlaubt. Bitte geben Sie die Schnittstelle mit einem kürzeren Pfad an.")
                       .arg(longPath)},
    };
    for (const auto& c : cases) {
        const QString file = dir.filePath(QStringLiteral("x.tvc"));
        const CliResult run = RunCli({QStringLiteral("read"), file, QStringLiteral("--port"), c.port});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, ReadFailure(c.reason));
        // A read that fails at opening must not leave a target file, not even an empty one. The
        // cases share one file name, so a leftover would also fail the cases after it.
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

TEST(CliPorts, StaleLockOfAProcessThatEndedLeavesThePortFree)
{
    // As the serial library writes it (id, program, host), and as older programs do (the id alone).
    const QByteArray pid = QByteArray::number(DeadProcessId());
    // The host has to be this machine's own, since a process id says nothing about a process
    // elsewhere. The second form pads the id to ten columns: 4711 becomes six spaces and 4711.
    const QByteArray locks[] = {pid + "\nminicom\n" + QSysInfo::machineHostName().toUtf8() + "\n",
                                pid.rightJustified(10, ' ') + "\n"};
    for (const QByteArray& content : locks) {
        Simulator sim({});
        ASSERT_FALSE(sim.port.isEmpty());
        const QString lock = PortLockFile(sim.port);
        ASSERT_FALSE(lock.isEmpty());
        WriteWholeFile(lock, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("frei.tvc"));
        const CliResult run = RunCli({QStringLiteral("read"), file, QStringLiteral("--port"), sim.port}, 180000);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
        EXPECT_EQ(ReadWholeFile(file).size(), ConfigImageSize);
        // Neither the stale lock nor one the command took for its own transfer may be left after
        // the read.
        EXPECT_FALSE(QFileInfo::exists(lock));
        // This matters only when the expectation above failed: the leftover lock must not outlive
        // the test.
        QFile::remove(lock);
    }
}

// Whether every folder above path lets other users through.
bool ReachableByOthers(const QString& path)
{
    // Links are resolved first, because the system checks the real folders on the way. The walk
    // begins at path itself, so its own bits count too.
    for (QDir dir(QFileInfo(path).canonicalFilePath());; dir.cdUp()) {
        struct stat st {};
        // For a folder the execute bit means permission to pass through. Read permission is not
        // needed to reach a file whose name is known.
        if (stat(QFile::encodeName(dir.path()).constData(), &st) != 0 || (st.st_mode & S_IXOTH) == 0)
            return false;
        // This comes after the check of the bits, so the root folder is tested as well before the
        // answer is true.
        if (dir.isRoot())
            return true;
    }
}

// The system's own refusals, as a user who is not root meets them.
TEST(CliPorts, RefusedDeviceSaysWhoMayOpenIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a device to another user needs root";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user \"nobody\" to run as";
    // The ids are copied because getpwnam returns a record in static storage, which a later lookup
    // may overwrite.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // Null where the system has no such group; the group case is then left out. The record is
    // static too, so no other group lookup may come before its id is used below.
    const group* dialout = getgrnam("dialout");
    QTemporaryDir dir;
    // QTemporaryDir creates its folder for the owner alone. Others need to enter it to start the
    // program copied there.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    if (!ReachableByOthers(dir.path()))
        GTEST_SKIP() << "the temporary folder " << dir.path().toStdString() << " is closed to other users";
    // A copy that nobody can reach: the build tree may lie in a folder that
    // only its owner may enter. The program carries the project's libraries
    // inside and takes Qt from the system.
    const QString program = dir.filePath(QStringLiteral("tolvarin-cli"));
    ASSERT_TRUE(QFile::copy(CliProgramPath(), program));
    // The copy takes over the permissions of the built program, which need not let other users run
    // it.
    ASSERT_EQ(chmod(QFile::encodeName(program).constData(), 0755), 0);
    const auto runAsNobody = [&](const QString& port) {
        QProcess process;
        // This runs in the child before the program starts. The order is fixed: after setuid the
        // process is no longer root and could change neither its groups nor its group id. Root's
        // additional groups are dropped because one of them could open the device. Status 99
        // differs from the expected 1, so a failed change of user cannot pass for a refused port.
        process.setChildProcessModifier([uid, gid] {
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(99);
        });
        process.start(program, {QStringLiteral("read"), dir.filePath(QStringLiteral("x.tvc")), QStringLiteral("--port"), port});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        return QString::fromUtf8(process.readAllStandardError());
    };

    struct Case {
        const char* name;
        mode_t mode;
        gid_t group;
        bool heldExclusively;
        QString reason;  // %1: the port
    };
    std::vector<Case> cases{
        {"owner only", 0600, 0, false, QStringLiteral("Keine Berechtigung für die Schnittstelle %1: Sie ist nur für den Benutzer root freigegeben.")},
    };
    // A modem manager of the machine's own would be named as the likely holder.
    const bool modemManagerRuns = QProcess::execute(QStringLiteral("pgrep"), {QStringLiteral("-x"), QStringLiteral("ModemManager")}) == 0;
    // The mode 0666 rules out missing permission as the cause, so only the exclusive hold can
    // refuse the device.
    if (!modemManagerRuns)
        cases.push_back({"held", 0666, 0, true, QStringLiteral("Die Schnittstelle %1 wird von einem anderen Programm benutzt.")});
    if (dialout)
        cases.push_back({"group", 0660, dialout->gr_gid, false,
                         QStringLiteral("Keine Berechtigung für die Schnittstelle %1: Der Benutzer muss zur Gruppe \"dialout\" gehören "
                                        "(sudo usermod -aG dialout BENUTZER, danach neu anmelden).")});
    // Every case gets a new unit, so owner, mode and exclusive hold never carry over from one case
    // to the next.
    for (const Case& c : cases) {
        Simulator sim({});
        ASSERT_FALSE(sim.port.isEmpty());
        const QByteArray device = QFile::encodeName(sim.port);
        ASSERT_EQ(chown(device.constData(), 0, c.group), 0);
        ASSERT_EQ(chmod(device.constData(), c.mode), 0);
        int fd = -1;
        if (c.heldExclusively) {
            // Held without a lock file: only the system's refusal tells.
            fd = open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            ASSERT_GE(fd, 0);
            // After TIOCEXCL further opens fail with EBUSY, except for a privileged process. That
            // is another reason to run the command as nobody.
            ASSERT_EQ(ioctl(fd, TIOCEXCL), 0);
        }
        EXPECT_EQ(runAsNobody(sim.port), ReadFailure(c.reason.arg(sim.port))) << c.name;
        if (fd >= 0)
            close(fd);
    }
    if (!modemManagerRuns) {
        // One that runs as another user: the system hides what it holds, not that it runs.
        const QString fake = dir.filePath(QStringLiteral("ModemManager"));
        // The system takes a process's name from its executable file, so a copy of sleep under
        // this name looks like the modem manager and touches no device.
        ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), fake));
        QProcess modemManager;
        modemManager.start(fake, {QStringLiteral("60")});
        ASSERT_TRUE(modemManager.waitForStarted());
        Simulator sim({});
        ASSERT_FALSE(sim.port.isEmpty());
        const QByteArray device = QFile::encodeName(sim.port);
        ASSERT_EQ(chmod(device.constData(), 0666), 0);
        // O_NOCTTY keeps the device from becoming the test's controlling terminal, and O_NONBLOCK
        // keeps open from waiting for a carrier.
        const int fd = open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ioctl(fd, TIOCEXCL), 0);
        EXPECT_EQ(runAsNobody(sim.port),
                  ReadFailure(QStringLiteral("Die Schnittstelle %1 wird von einem anderen Programm benutzt, wahrscheinlich von "
                                             "ModemManager (Prozess %2), das neu angeschlossene Geräte einige Sekunden lang "
                                             "prüft. Bitte versuchen Sie es gleich noch einmal.")
                                  .arg(sim.port)
                                  .arg(modemManager.processId())));
        close(fd);
        modemManager.kill();
        // Waiting also reaps the process, so its name is gone from the process list before the
        // next check.
        modemManager.waitForFinished();
    }
    // MissingDevice must return the same path for the same name, since one call feeds the command
    // and the other the expected text.
    EXPECT_EQ(runAsNobody(MissingDevice("ports-missing-nobody")),
              ReadFailure(QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.").arg(MissingDevice("ports-missing-nobody"))));
}

TEST(CliPorts, PortNamedInBytesThatAreNotUtf8IsOpened)
{
    Simulator sim({});
    ASSERT_FALSE(sim.port.isEmpty());
    QTemporaryDir dir;
    // QProcess would re-encode the name: the shell hands the raw bytes over.
    const QString script = QStringLiteral(
        "cd \"$1\" && name=$(printf 'port\\377\\376') && ln -s \"$2\" \"$name\" && "
        "\"$0\" read x.tvc --port \"$PWD/$name\"; status=$?; rm -- \"$name\"; exit $status");
    QProcess process;
    // With -c, the arguments after the script become $0, $1 and $2: the program, the folder and
    // the port. The script saves the read's status before rm, so the exit code checked below is
    // that of the read.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, CliProgramPath(), dir.path(), sim.port});
    ASSERT_TRUE(process.waitForFinished(180000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("x.tvc"))).size(), ConfigImageSize);
}

TEST(CliPorts, ListsEverySystemPortWithFiveFields)
{
    const CliResult run = RunCli({QStringLiteral("ports")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // Taking the header off leaves only port rows for the loop below.
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("Gerät\tBeschreibung\tHersteller\tSeriennummer\tZugriff"));
    QStringList devices;
    // The order matters: each entry has its counterpart at the same index in keys further down.
    const QStringList states{QStringLiteral("frei"), QStringLiteral("belegt"), QStringLiteral("keine Berechtigung"),
                             QStringLiteral("nicht vorhanden"), QStringLiteral("nicht nutzbar")};
    for (const QString& line : lines) {
        // Empty parts are kept here, so a port without a manufacturer or serial number still
        // yields five fields.
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        EXPECT_TRUE(states.contains(fields[4])) << line.toStdString();
        devices << fields[0];
    }
    // The list may hold more devices than the system reports, but none of those may be absent.
    for (const PORTINFO& port : SystemPorts())
        EXPECT_TRUE(devices.contains(port.device)) << port.device.toStdString();

    // For scripts: the same rows with a fixed header and the access as a key.
    // Other tests probe the machine's ports meanwhile, so a port's access may
    // change between two listings: the pair is taken again until none did.
    const QStringList keys{QStringLiteral("free"), QStringLiteral("busy"), QStringLiteral("denied"), QStringLiteral("missing"),
                           QStringLiteral("unusable")};
    QStringList rows, table;
    bool agree = false;
    for (int attempt = 0; attempt < 10 && !agree; ++attempt) {
        rows = RunCli({QStringLiteral("ports"), QStringLiteral("--format"), QStringLiteral("tsv")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(rows.isEmpty());
        ASSERT_EQ(rows.takeFirst(), QStringLiteral("device\tdescription\tmanufacturer\tserial\taccess"));
        table = RunCli({QStringLiteral("ports")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
        // Only a changed access leads to another attempt. A different number of rows ends the test
        // at once.
        ASSERT_EQ(rows.size(), table.size());
        agree = true;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList fields = rows[i].split(QLatin1Char('\t'));
            ASSERT_EQ(fields.size(), 5) << rows[i].toStdString();
            ASSERT_TRUE(keys.contains(fields[4])) << rows[i].toStdString();
            // The texts are compared by position: "busy" and "belegt" both have index 1 and agree.
            // An unknown German text gives -1 and never agrees, since the key was just checked to
            // be in its list.
            agree = agree && keys.indexOf(fields[4]) == states.indexOf(table[i].section(QLatin1Char('\t'), 4));
        }
    }
    EXPECT_TRUE(agree) << rows.join(QLatin1Char('\n')).toStdString() << "\n" << table.join(QLatin1Char('\n')).toStdString();

    const CliResult help = RunCli({QStringLiteral("ports"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: tolvarin-cli ports")));
    EXPECT_EQ(RunCli({QStringLiteral("ports"), QStringLiteral("extra")}).exitCode, 2);
}

TEST(CliPorts, ReadWithPortAutoFindsTheUnitNamedByAComSetting)
{
    Simulator sim({});
    ASSERT_FALSE(sim.port.isEmpty());
    WriteTextSetting("Com3", sim.port);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("auto.tvc"));
    const CliResult run = RunCli({QStringLiteral("read"), file, QStringLiteral("--port"), QStringLiteral("auto")}, 180000);
    // The setting goes before the results are checked, so a failed expectation cannot leave it for
    // a later search.
    RemoveSetting("Com3");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The port found is reported on stderr, which leaves stdout with the success line alone.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Gerät gefunden an %1\n").arg(sim.port))) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(ReadWholeFile(file).size(), ConfigImageSize);
}

TEST(CliPorts, PortAutoWithoutAnswerFailsAndListsWhatWasTried)
{
    Simulator silent({QStringLiteral("--no-greeting")});
    ASSERT_FALSE(silent.port.isEmpty());
    WriteTextSetting("Com2", silent.port);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.tvc"));
    // The write needs a valid configuration to send, so that the missing unit is the only thing
    // that can fail.
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    const QByteArray before = ReadWholeFile(file);
    const CliResult run = RunCli({QStringLiteral("write"), file, QStringLiteral("--port"), QStringLiteral("auto")}, 180000);
    RemoveSetting("Com2");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Kein Gerät gefunden. Versucht:\n"))) << run.err.toStdString();
    // Only this entry is looked for, because the search may also list ports of the machine the
    // test runs on.
    EXPECT_TRUE(run.err.contains(QStringLiteral("An der Schnittstelle Com2 (%1) meldet sich kein Gerät.").arg(silent.port)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(ReadWholeFile(file), before);
}

}  // namespace
