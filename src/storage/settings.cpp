/*
 * Keeps the program's settings in QSettings. Each read or write opens the store anew, so no values
 * are cached here. Writers change the store and then pass it to SaveSettings. ReadNumberSetting
 * adds the default and range from SettingTable to what ReadSetting finds, and the margins are read
 * through it.
 */
#include "settings.h"

#include <QSettings>

#include "configimage.h"
#include "safefile.h"

QSettings SettingsStore()
{
    // Native format: the registry on Windows, an .conf file under the XDG
    // directories elsewhere. The user's values hide the system-wide ones.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_ORGANIZATION, SETTINGS_APPLICATION);
}

void SaveSettings(QSettings& store)
{
    // Must run before store is destroyed: QSettings would then write pending changes by itself,
    // outside RewritePrivately.
    RewritePrivately(store.fileName(), [&] { store.sync(); });
}

void ReadSetting(const char* name, std::int32_t& value)
{
    const QVariant stored = SettingsStore().value(QString::fromLatin1(name));
    if (!stored.isValid())
        return;
    bool ok = false;
    // Going through text accepts a number stored either as a number or as a string. Parsing in 64
    // bits lets 3000000000 be refused by the range check instead of wrapping.
    const qlonglong number = stored.toString().trimmed().toLongLong(&ok);
    if (ok && number >= INT32_MIN && number <= INT32_MAX)
        value = static_cast<std::int32_t>(number);
}

void WriteSetting(const char* name, std::int32_t value)
{
    QSettings store = SettingsStore();
    store.setValue(QString::fromLatin1(name), value);
    SaveSettings(store);
}

std::optional<QString> ReadTextSetting(const char* name)
{
    const QVariant stored = SettingsStore().value(QString::fromLatin1(name));
    if (!stored.isValid())
        return std::nullopt;
    // An empty stored text is returned as such; nullopt means that the key is missing.
    return stored.toString();
}

void WriteTextSetting(const char* name, const QString& value)
{
    QSettings store = SettingsStore();
    store.setValue(QString::fromLatin1(name), value);
    SaveSettings(store);
}

void RemoveSetting(const char* name)
{
    QSettings store = SettingsStore();
    store.remove(QString::fromLatin1(name));
    SaveSettings(store);
}

bool ApplyInstallationDefaultPin()
{
    const std::optional<QString> pin = ReadTextSetting(DEFAULTPIN);
    return SetInstallationDefaultPin(pin ? pin->trimmed().toStdString() : std::string());
}

std::int32_t ReadNumberSetting(const char* name)
{
    const SETTINGDEF* row = FindSettingDef(name);
    Q_ASSERT(row && row->kind == SettingKind::Number);
    std::int32_t stored = row->def;
    ReadSetting(name, stored);
    // A value outside the range is not clamped: a LEFTMARGIN of 150 gives the default 20, not 100.
    return stored >= row->low && stored <= row->high ? stored : row->def;
}

PrintMargins ReadPrintMargins()
{
    return {ReadNumberSetting(LEFTMARGIN), ReadNumberSetting(RIGHTMARGIN), ReadNumberSetting(UPPERMARGIN),
            ReadNumberSetting(BOTTOMMARGIN)};
}
