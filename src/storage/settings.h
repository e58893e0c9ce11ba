#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

// The program's own settings, per user, with system-wide values an installation
// may supply underneath. Read each time they are needed.

inline constexpr const char* SETTINGS_ORGANIZATION = "Arvenic";
inline constexpr const char* SETTINGS_APPLICATION = "TOLVARIN";

// The per-user store that every setting of the program lives in.
QSettings SettingsStore();
// Writes what was changed in store. The user's file may hold the PIN
// (DEFAULTPIN): it is the user's alone, in a folder of the user's own, and
// keeps a stricter mode the user gave it.
void SaveSettings(QSettings& store);

// The keys. COMPORT names one of "COM 1" to "COM 6" by its index.
inline constexpr const char* COMPORT = "COMPORT";
inline constexpr const char* LEFTMARGIN = "LEFTMARGIN";
inline constexpr const char* RIGHTMARGIN = "RIGHTMARGIN";
inline constexpr const char* UPPERMARGIN = "UPPERMARGIN";
inline constexpr const char* BOTTOMMARGIN = "BOTTOMMARGIN";
// Fast transfer mode (experimental): 1 on, 0 off.
inline constexpr const char* FASTTRANSFER = "FASTTRANSFER";
// Safeguards of every write (0 off, 1 on); off when missing, so that a write
// does only what it always did unless a user or an installation asks for more.
inline constexpr const char* BACKUPBEFOREWRITE = "BACKUPBEFOREWRITE";
inline constexpr const char* VERIFYAFTERWRITE = "VERIFYAFTERWRITE";
// The window shows what a write will change and asks before sending (0 off,
// 1 on); with a backup it always does, since the unit is read anyway.
inline constexpr const char* PREVIEWBEFOREWRITE = "PREVIEWBEFOREWRITE";
// Text setting: the folder of the backups; missing or empty: the user's data folder.
inline constexpr const char* BACKUPFOLDER = "BACKUPFOLDER";
// The journal of every write (0 off, 1 on) and its folder (text; missing or
// empty: the user's data folder).
inline constexpr const char* JOURNAL = "JOURNAL";
inline constexpr const char* JOURNALFOLDER = "JOURNALFOLDER";
// Text setting: the device of the serial port the user picked. While it is
// set it takes precedence over COMPORT; choosing "COM n" removes it.
inline constexpr const char* PORT = "PORT";
// The main window's toolbar: 1 shown, 0 hidden, as the user left it.
inline constexpr const char* TOOLBAR = "TOOLBAR";
// Marks on changed values (0 off, 1 on) and what they compare with (0 the
// table's defaults, 1 the configuration as last opened, saved or read).
inline constexpr const char* HIGHLIGHTCHANGES = "HIGHLIGHTCHANGES";
inline constexpr const char* HIGHLIGHTREFERENCE = "HIGHLIGHTREFERENCE";
// Text setting written by an installation: the PIN of every new configuration.
inline constexpr const char* DEFAULTPIN = "DEFAULTPIN";
// Text setting: "de", "en", or "automatic" (also when missing or unknown).
inline constexpr const char* LANGUAGE_SETTING = "LANGUAGE";

// One setting of the program: a whole number from low to high (a stored
// value outside, or no number, counts as missing) with its default, or a
// text. The store, the settings dialog and the manual's list of keys follow
// this table.
enum class SettingKind { Number, Text };
struct SETTINGDEF {
    const char* key;
    SettingKind kind;
    std::int32_t def = 0;
    std::int32_t low = 0;
    std::int32_t high = 0;
};
inline constexpr SETTINGDEF SettingTable[] = {
    {COMPORT, SettingKind::Number, 0, 0, 5},
    {PORT, SettingKind::Text},
    // The devices "COM 1" to "COM 6" mean (PortFromIndex).
    {"Com1", SettingKind::Text},
    {"Com2", SettingKind::Text},
    {"Com3", SettingKind::Text},
    {"Com4", SettingKind::Text},
    {"Com5", SettingKind::Text},
    {"Com6", SettingKind::Text},
    {LEFTMARGIN, SettingKind::Number, 20, 0, 100},
    {RIGHTMARGIN, SettingKind::Number, 15, 0, 100},
    {UPPERMARGIN, SettingKind::Number, 15, 0, 100},
    {BOTTOMMARGIN, SettingKind::Number, 15, 0, 100},
    {DEFAULTPIN, SettingKind::Text},
    {BACKUPBEFOREWRITE, SettingKind::Number, 0, 0, 1},
    {VERIFYAFTERWRITE, SettingKind::Number, 0, 0, 1},
    {BACKUPFOLDER, SettingKind::Text},
    {FASTTRANSFER, SettingKind::Number, 0, 0, 1},
    {TOOLBAR, SettingKind::Number, 1, 0, 1},
    {HIGHLIGHTCHANGES, SettingKind::Number, 0, 0, 1},
    {HIGHLIGHTREFERENCE, SettingKind::Number, 0, 0, 1},
    {LANGUAGE_SETTING, SettingKind::Text},
    {PREVIEWBEFOREWRITE, SettingKind::Number, 0, 0, 1},
    {JOURNAL, SettingKind::Number, 1, 0, 1},
    {JOURNALFOLDER, SettingKind::Text},
};

// The row of key; null for a key the program does not have.
constexpr const SETTINGDEF* FindSettingDef(std::string_view key)
{
    for (const SETTINGDEF& row : SettingTable)
        if (key == row.key)
            return &row;
    return nullptr;
}

inline constexpr std::int32_t DEFAULT_COMPORT = FindSettingDef(COMPORT)->def;
inline constexpr std::int32_t COMPORT_COUNT = FindSettingDef(COMPORT)->high + 1;
inline constexpr std::int32_t DEFAULT_LEFTMARGIN = FindSettingDef(LEFTMARGIN)->def;
inline constexpr std::int32_t DEFAULT_RIGHTMARGIN = FindSettingDef(RIGHTMARGIN)->def;
inline constexpr std::int32_t DEFAULT_UPPERMARGIN = FindSettingDef(UPPERMARGIN)->def;
inline constexpr std::int32_t DEFAULT_BOTTOMMARGIN = FindSettingDef(BOTTOMMARGIN)->def;
inline constexpr std::int32_t DEFAULT_FASTTRANSFER = FindSettingDef(FASTTRANSFER)->def;
inline constexpr std::int32_t DEFAULT_JOURNAL = FindSettingDef(JOURNAL)->def;
inline constexpr std::int32_t DEFAULT_TOOLBAR = FindSettingDef(TOOLBAR)->def;

// value holds the caller's default on entry; a missing value, or one that is
// not a whole number, leaves it as it is.
void ReadSetting(const char* name, std::int32_t& value);
// A number setting of the table as the program takes it: its default when
// it is missing, no whole number or outside its range.
std::int32_t ReadNumberSetting(const char* name);
void WriteSetting(const char* name, std::int32_t value);

std::optional<QString> ReadTextSetting(const char* name);
void WriteTextSetting(const char* name, const QString& value);
void RemoveSetting(const char* name);

// Hands the installation's default PIN to the model; false when it is missing
// or not five digits (new configurations then hold an empty PIN).
bool ApplyInstallationDefaultPin();

// The range of each margin, in mm.
inline constexpr std::int32_t MARGIN_MIN = FindSettingDef(LEFTMARGIN)->low;
inline constexpr std::int32_t MARGIN_MAX = FindSettingDef(LEFTMARGIN)->high;

struct PrintMargins {
    std::int32_t left = DEFAULT_LEFTMARGIN;
    std::int32_t right = DEFAULT_RIGHTMARGIN;
    std::int32_t upper = DEFAULT_UPPERMARGIN;
    std::int32_t bottom = DEFAULT_BOTTOMMARGIN;
    bool operator==(const PrintMargins&) const = default;
};
// Each margin as ReadNumberSetting reads it.
PrintMargins ReadPrintMargins();
