// Common main for the test programs: every run gets settings and data
// directories of its own, so tests never read or change the user's real settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef TOLVARIN_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    QTemporaryDir home;
    const QByteArray user = (home.path() + "/user").toLocal8Bit();
    const QByteArray system = (home.path() + "/system").toLocal8Bit();
    qputenv("XDG_CONFIG_HOME", user);
    qputenv("XDG_CONFIG_DIRS", system);
    // Backups go below the data folder: never into the user's real one.
    const QByteArray data = (home.path() + "/data").toLocal8Bit();
    qputenv("XDG_DATA_HOME", data);
    qputenv("TOLVARIN_TEST_CONFIG_ROOT", home.path().toLocal8Bit());
    // The programs' claims on ports stay with this run, as the user's own stay with a session.
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // German, as the tests expect, whatever the machine's language; the
    // programs the tests start inherit it.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    // Units are simulated on this machine: the programs the tests start wait
    // as long as such a unit needs (the one test at the unit's own timing
    // clears it).
    qputenv("TOLVARIN_SIMULATED_TIMING", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
