#include "shellregistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "settings.h"

#ifdef Q_OS_WIN
#include <shlobj.h>

namespace {

// The current user's classes, which the shell merges over the machine's.
QSettings UserClasses()
{
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
}

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The entries as the shell reads them; "." is a key's default value.
QList<QPair<QString, QString>> RegistrationEntries(const QString& program)
{
    const QString extension = QString::fromLatin1(DOCUMENT_EXTENSION);
    const QString type = QString::fromLatin1(DOCUMENT_TYPE);
    const QString exe = Quoted(QDir::toNativeSeparators(program));
    return {
        {extension + QStringLiteral("/."), type},
        {extension + QStringLiteral("/ShellNew/NullFile"), QString()},
        {type + QStringLiteral("/."), QString::fromLatin1(DOCUMENT_TYPE_NAME)},
        // The program's second icon: the document's.
        {type + QStringLiteral("/DefaultIcon/."), exe + QStringLiteral(",1")},
        {type + QStringLiteral("/shell/open/command/."), exe + QStringLiteral(" \"%1\"")},
        {type + QStringLiteral("/shell/print/command/."), exe + QStringLiteral(" /p \"%1\"")},
        {type + QStringLiteral("/shell/printto/command/."), exe + QStringLiteral(" /pt \"%1\" \"%2\" \"%3\" \"%4\"")},
    };
}

// Where the installer for the current user put the program; empty without one.
QString UserInstallation()
{
    const QSettings uninstall(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tolvarin"),
                              QSettings::NativeFormat);
    return uninstall.value(QStringLiteral("InstallLocation")).toString();
}

}  // namespace

void RenewDocumentRegistration(const QString& program)
{
    const QString installed = UserInstallation();
    const QString folder = QFileInfo(program).absolutePath();
    if (!installed.isEmpty() &&
        QDir::cleanPath(QDir::fromNativeSeparators(installed)).compare(QDir::cleanPath(folder), Qt::CaseInsensitive) == 0)
        RegisterDocumentType(program);
}

void RegisterDocumentType(const QString& program)
{
    QSettings classes = UserClasses();
    bool changed = false;
    for (const auto& [key, value] : RegistrationEntries(program)) {
        const QVariant stored = classes.value(key);
        if (stored.isValid() && stored.toString() == value)
            continue;
        classes.setValue(key, value);
        changed = true;
    }
    classes.sync();
    // Explorer caches the icons and verbs of a type until it is told.
    if (changed)
        ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

bool RemoveRegistrationAndProfile()
{
    QSettings classes = UserClasses();
    const QString extension = QString::fromLatin1(DOCUMENT_EXTENSION);
    // The extension stays where another program took it over since.
    if (classes.value(extension + QStringLiteral("/.")).toString() == QString::fromLatin1(DOCUMENT_TYPE))
        classes.remove(extension);
    classes.remove(QString::fromLatin1(DOCUMENT_TYPE));
    classes.sync();
    ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);

    // The settings key itself, and the maker's key when nothing else is left in it.
    QSettings maker(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QString::fromLatin1(SETTINGS_ORGANIZATION),
                    QSettings::NativeFormat);
    maker.remove(QString::fromLatin1(SETTINGS_APPLICATION));
    maker.sync();
    const bool profileGone = !maker.childGroups().contains(QString::fromLatin1(SETTINGS_APPLICATION), Qt::CaseInsensitive);
    if (maker.allKeys().isEmpty()) {
        QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
        software.remove(QString::fromLatin1(SETTINGS_ORGANIZATION));
    }
    return classes.status() == QSettings::NoError && maker.status() == QSettings::NoError && profileGone &&
           !classes.childGroups().contains(QString::fromLatin1(DOCUMENT_TYPE), Qt::CaseInsensitive);
}

#else

void RegisterDocumentType(const QString&) {}

void RenewDocumentRegistration(const QString&) {}

bool RemoveRegistrationAndProfile()
{
    // Nothing is registered per user at start-up (the installation does
    // that), so what goes is the program's profile: the settings file.
    QSettings store = SettingsStore();
    const QString file = store.fileName();
    store.clear();
    store.sync();
    return !QFile::exists(file) || QFile::remove(file);
}

#endif
