#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// A command-line test with a folder of its own and the installation PIN
// 12345 set: without one, new warns first, and the warning would take an
// injected write error. file is konfig.tvc there, written by new unless the
// test starts without it.
class CliFileTest : public ::testing::Test {
protected:
    explicit CliFileTest(bool startWithNewFile = true) : m_startWithNewFile(startWithNewFile) {}
    void SetUp() override;
    void TearDown() override;

    // Writes a file of that name into the test's folder.
    QString Write(const QString& name, const QByteArray& bytes) const;
    // What the test's folder holds, hidden files included.
    QStringList Entries() const;

    QTemporaryDir dir;
    QString file;
    QByteArray original;  // file as new wrote it

private:
    bool m_startWithNewFile;
};
