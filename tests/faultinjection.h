#pragma once

// Programs run under strace, which makes chosen system calls fail.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "clirunner.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

// Runs program with args under strace with the given options.
inline CliResult RunUnderStrace(const QString& program, const QStringList& options, const QStringList& args,
                                const QProcessEnvironment& extra = {})
{
    QProcess process;
    // LeakSanitizer cannot work under ptrace and would end the traced program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    environment.insert(extra);
    process.setProcessEnvironment(environment);
#ifdef Q_OS_UNIX
    // A group of its own, so that a program that never ends goes with strace.
    process.setChildProcessModifier([] { setpgid(0, 0); });
#endif
    process.start(QStringLiteral("strace"), QStringList{QStringLiteral("-f")} + options + QStringList{program} + args);
    CliResult result;
    if (!process.waitForFinished(60000)) {
#ifdef Q_OS_UNIX
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
#else
        process.kill();
#endif
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Runs program with args; inject is strace's "SYSCALL:error=ERRNO[:when=N]".
inline CliResult RunWithFault(const QString& program, const QString& inject, const QStringList& args,
                              const QProcessEnvironment& extra = {})
{
    return RunUnderStrace(program, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("inject=") + inject},
                          args, extra);
}

// As RunWithFault, but only calls that name path (absolute) fail, such as
// its openat: "openat:error=EACCES".
inline CliResult RunWithFaultOnPath(const QString& path, const QString& program, const QString& inject, const QStringList& args,
                                    const QProcessEnvironment& extra = {})
{
    return RunUnderStrace(program, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-P"), path, QStringLiteral("-e"),
                                    QStringLiteral("inject=") + inject},
                          args, extra);
}

// Makes every call of syscall (read, say) fail with error from the moment the
// program opens a file whose name ends in name: a first run counts the calls
// before that open, the second fails those after it. The program must do
// the same in both runs; a program that never opens such a file runs
// without a fault.
inline CliResult RunFailingAfterOpen(const QString& program, const QString& syscall, const QString& error, const QString& name,
                                     const QStringList& args, const QProcessEnvironment& extra = {})
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("strace.log"));
    RunUnderStrace(program, {QStringLiteral("-o"), log, QStringLiteral("-e"), QStringLiteral("trace=openat,") + syscall}, args, extra);
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray mainPid;
    int calls = 0;
    const QByteArray call = ' ' + syscall.toLatin1() + '(';
    const QByteArray opened = name.toUtf8() + '"';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        const QByteArray pid = line.left(line.indexOf(' '));
        if (mainPid.isEmpty())
            mainPid = pid;
        if (pid != mainPid)
            continue;
        if (line.contains(" openat(") && line.contains(opened))
            break;
        if (line.contains(call))
            ++calls;
    }
    return RunWithFault(program, QStringLiteral("%1:error=%2:when=%3+").arg(syscall, error).arg(calls + 1), args, extra);
}

inline bool StraceCanInject()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        return false;
    QProcess probe;
    probe.start(QStringLiteral("strace"), {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                                           QStringLiteral("inject=getpid:error=EIO"), QStringLiteral("true")});
    // The exit code is looked at only once the probe has finished; a strace that rejects the
    // inject expression or may not trace ends with a nonzero code.
    return probe.waitForFinished(10000) && probe.exitCode() == 0;
}
