#pragma once

// Programs run under strace, which makes chosen system calls fail.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "clirunner.h"

// Runs program with args; inject is strace's "SYSCALL:error=ERRNO[:when=N]".
// With onlyPath, the fault hits only the calls on that file (strace -P), so
// that the program's start, which reads its libraries, goes through.
inline CliResult RunWithFault(const QString& program, const QString& inject, const QStringList& args,
                              const QProcessEnvironment& extra = {}, const QString& onlyPath = {})
{
    QProcess process;
    // LeakSanitizer cannot work under ptrace and would end the traced program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    QStringList options{QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                        QStringLiteral("inject=") + inject};
    if (!onlyPath.isEmpty())
        options << QStringLiteral("-P") << onlyPath;
    process.start(QStringLiteral("strace"), options + QStringList{program} + args);
    CliResult result;
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline bool StraceCanInject()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        return false;
    QProcess probe;
    probe.start(QStringLiteral("strace"), {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                                           QStringLiteral("inject=getpid:error=EIO"), QStringLiteral("true")});
    return probe.waitForFinished(10000) && probe.exitCode() == 0;
}
