// Common main for the test programs: every run gets settings and data
// directories of its own, so tests never read or change the user's real settings.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdlib>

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
    setenv("XDG_CONFIG_HOME", user.constData(), 1);
    setenv("XDG_CONFIG_DIRS", system.constData(), 1);
    // Backups go below the data folder: never into the user's real one.
    const QByteArray data = (home.path() + "/data").toLocal8Bit();
    setenv("XDG_DATA_HOME", data.constData(), 1);
    setenv("TOLVARIN_TEST_CONFIG_ROOT", home.path().toLocal8Bit().constData(), 1);
    // The programs' claims on ports stay with this run, as the user's own stay with a session.
    const QByteArray runtime = (home.path() + "/runtime").toLocal8Bit();
    mkdir(runtime.constData(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    // German, as the tests expect, whatever the machine's language; the
    // programs the tests start inherit it.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "C.UTF-8", 1);
    // Units are simulated on this machine: the programs the tests start wait
    // as long as such a unit needs (the one test at the unit's own timing
    // clears it).
    setenv("TOLVARIN_SIMULATED_TIMING", "1", 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
