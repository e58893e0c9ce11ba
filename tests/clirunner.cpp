/*
 * Starts the program under test as a child process, waits for it with a time limit and turns its
 * end into a CliResult. RunCli passes through RunCliWith to WaitForCli; the CliFileTest methods
 * build on this to give a test a PIN setting and a configuration file, and take the setting away
 * afterwards.
 */
#include "clirunner.h"
#include "testpaths.h"
#include "teststores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

QString CliText(const QByteArray& output)
{
    QString text = QString::fromUtf8(output);
#ifdef Q_OS_WIN
    // A console program's text lines end in "\r\n" there.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return text;
}

CliResult RunCli(const QStringList& args, int timeoutMs) { return RunCliWith(args, {}, timeoutMs); }

CliResult RunCliWith(const QStringList& args, const std::function<void()>& childSetup, int timeoutMs)
{
    QProcess process;
#ifdef Q_OS_UNIX
    if (childSetup)
        process.setChildProcessModifier(childSetup);
#else
    // Windows starts a process without a fork to run code in.
    if (childSetup) {
        // exitCode keeps its initial -1, so the result cannot pass for a successful run.
        CliResult result;
        result.err = QStringLiteral("a child set-up needs a POSIX system");
        return result;
    }
#endif
    process.start(CliProgramPath(), args);
    return WaitForCli(process, timeoutMs);
}

CliResult WaitForCli(QProcess& process, int timeoutMs)
{
    CliResult result;
    // False also when the program could not be started; exitCode then stays -1 and err reads the
    // same.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    // After a crash exitCode() is not valid, so -1 stands for it.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = CliText(process.readAllStandardOutput());
    result.err = CliText(process.readAllStandardError());
    return result;
}

void SetInstallationPin(const QString& pin)
{
    if (pin.isEmpty())
        RemoveTestSetting(TestStore::User, QStringLiteral("DEFAULTPIN"));
    else
        WriteTestSetting(TestStore::User, QStringLiteral("DEFAULTPIN"), pin);
}

void CliFileTest::SetUp()
{
    SetInstallationPin(QStringLiteral("12345"));
    file = dir.filePath(QStringLiteral("konfig.tvc"));
    if (!m_startWithNewFile)
        return;
    // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
    // file.
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    original = ReadWholeFile(file);
}

// GoogleTest calls this after a failed SetUp too, so the PIN does not stay behind.
void CliFileTest::TearDown() { SetInstallationPin(QString()); }

QString CliFileTest::Write(const QString& name, const QByteArray& bytes) const
{
    const QString path = dir.filePath(name);
    WriteWholeFile(path, bytes);
    return path;
}

QStringList CliFileTest::Entries() const
{
    // QDir sorts by name unless told otherwise, so the list comes in a predictable order.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
