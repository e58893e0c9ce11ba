#include "clirunner.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

CliResult RunCli(const QStringList& args, int timeoutMs) { return RunCliWith(args, {}, timeoutMs); }

CliResult RunCliWith(const QStringList& args, const std::function<void()>& childSetup, int timeoutMs)
{
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(CliProgramPath(), args);
    return WaitForCli(process, timeoutMs);
}

CliResult WaitForCli(QProcess& process, int timeoutMs)
{
    CliResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void SetInstallationPin(const QString& pin)
{
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic/TOLVARIN.conf");
    QDir().mkpath(QFileInfo(path).path());
    QSettings settings(path, QSettings::IniFormat);
    if (pin.isEmpty())
        settings.remove(QStringLiteral("DEFAULTPIN"));
    else
        settings.setValue(QStringLiteral("DEFAULTPIN"), pin);
}

void CliFileTest::SetUp()
{
    SetInstallationPin(QStringLiteral("12345"));
    file = dir.filePath(QStringLiteral("konfig.tvc"));
    if (!m_startWithNewFile)
        return;
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    original = ReadWholeFile(file);
}

void CliFileTest::TearDown() { SetInstallationPin(QString()); }

QString CliFileTest::Write(const QString& name, const QByteArray& bytes) const
{
    const QString path = dir.filePath(name);
    WriteWholeFile(path, bytes);
    return path;
}

QStringList CliFileTest::Entries() const
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
