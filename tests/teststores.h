#pragma once

// The settings stores the programs under test read, written and cleared by a
// test: the user's and the system-wide one. On Linux the files below the test's
// own XDG folders (testmain.cpp); on Windows the registry keys, which each test
// program has to itself in its own wine prefix (scripts/wine-run).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

enum class TestStore { User, System };

inline std::unique_ptr<QSettings> OpenTestStore(TestStore store)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat,
                                       store == TestStore::User ? QSettings::UserScope : QSettings::SystemScope,
                                       QStringLiteral("Arvenic"), QStringLiteral("TOLVARIN"));
#else
    const QString file = qEnvironmentVariable(store == TestStore::User ? "XDG_CONFIG_HOME" : "XDG_CONFIG_DIRS") +
                         QStringLiteral("/Arvenic/TOLVARIN.conf");
    QDir().mkpath(QFileInfo(file).path());
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
#endif
}

inline void WriteTestSetting(TestStore store, const QString& name, const QVariant& value)
{
    OpenTestStore(store)->setValue(name, value);
}

inline void RemoveTestSetting(TestStore store, const QString& name) { OpenTestStore(store)->remove(name); }

inline void ClearTestStore(TestStore store)
{
    const auto settings = OpenTestStore(store);
    settings->clear();
    settings->sync();
#ifndef Q_OS_WIN
    QFile::remove(settings->fileName());
#endif
}
