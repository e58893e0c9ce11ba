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
#ifdef Q_OS_UNIX
    if (childSetup)
        process.setChildProcessModifier(childSetup);
#else
    // Windows starts a process without a fork to run code in.
    if (childSetup) {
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
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
#ifdef Q_OS_WIN
    // A console program's text lines end in "\r\n" there.
    result.out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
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
