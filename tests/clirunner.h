#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include "testfiles.h"

// Runs tolvarin-cli as a separate process, as a script would.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// A program's output as text, its lines ending in "\n" (on Windows in "\r\n").
QString CliText(const QByteArray& output);

CliResult RunCli(const QStringList& args, int timeoutMs = 60000);
// As RunCli, with childSetup run in the child just before the program starts
// (a resource limit, a signal ignored); only async-signal-safe calls there.
CliResult RunCliWith(const QStringList& args, const std::function<void()>& childSetup, int timeoutMs = 60000);

// The result of a started tolvarin-cli once it has ended; killed after timeoutMs.
class QProcess;
CliResult WaitForCli(QProcess& process, int timeoutMs = 60000);

// Sets (or with an empty pin removes) the installation's default PIN in the
// test's settings file, which tolvarin-cli reads.
void SetInstallationPin(const QString& pin);
