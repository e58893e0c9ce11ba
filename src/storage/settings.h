#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>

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

// Whole-number settings with their defaults when missing.
inline constexpr const char* COMPORT = "COMPORT";
inline constexpr const char* LEFTMARGIN = "LEFTMARGIN";
inline constexpr const char* RIGHTMARGIN = "RIGHTMARGIN";
inline constexpr const char* UPPERMARGIN = "UPPERMARGIN";
inline constexpr const char* BOTTOMMARGIN = "BOTTOMMARGIN";
inline constexpr std::int32_t DEFAULT_COMPORT = 0;
// COMPORT names one of "COM 1" to "COM 6" by its index.
inline constexpr std::int32_t COMPORT_COUNT = 6;
inline constexpr std::int32_t DEFAULT_LEFTMARGIN = 20;
inline constexpr std::int32_t DEFAULT_RIGHTMARGIN = 15;
inline constexpr std::int32_t DEFAULT_UPPERMARGIN = 15;
inline constexpr std::int32_t DEFAULT_BOTTOMMARGIN = 15;
// Fast transfer mode (experimental): 1 on, 0 off.
inline constexpr const char* FASTTRANSFER = "FASTTRANSFER";
inline constexpr std::int32_t DEFAULT_FASTTRANSFER = 0;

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
inline constexpr std::int32_t DEFAULT_JOURNAL = 1;
inline constexpr const char* JOURNALFOLDER = "JOURNALFOLDER";
// Text setting: the device of the serial port the user picked. While it is
// set it takes precedence over COMPORT; choosing "COM n" removes it.
inline constexpr const char* PORT = "PORT";

// The main window's toolbar: 1 shown, 0 hidden, as the user left it.
inline constexpr const char* TOOLBAR = "TOOLBAR";
inline constexpr std::int32_t DEFAULT_TOOLBAR = 1;
// Marks on changed values (0 off, 1 on) and what they compare with (0 the
// table's defaults, 1 the configuration as last opened, saved or read).
inline constexpr const char* HIGHLIGHTCHANGES = "HIGHLIGHTCHANGES";
inline constexpr const char* HIGHLIGHTREFERENCE = "HIGHLIGHTREFERENCE";

// Text setting written by an installation: the PIN of every new configuration.
inline constexpr const char* DEFAULTPIN = "DEFAULTPIN";

// value holds the caller's default on entry; a missing value, or one that is
// not a whole number, leaves it as it is.
void ReadSetting(const char* name, std::int32_t& value);
void WriteSetting(const char* name, std::int32_t value);

std::optional<QString> ReadTextSetting(const char* name);
void WriteTextSetting(const char* name, const QString& value);
void RemoveSetting(const char* name);

// Hands the installation's default PIN to the model; false when it is missing
// or not five digits (new configurations then hold an empty PIN).
bool ApplyInstallationDefaultPin();

// The range the settings dialog accepts for each margin, in mm.
inline constexpr std::int32_t MARGIN_MIN = 0;
inline constexpr std::int32_t MARGIN_MAX = 100;

struct PrintMargins {
    std::int32_t left = DEFAULT_LEFTMARGIN;
    std::int32_t right = DEFAULT_RIGHTMARGIN;
    std::int32_t upper = DEFAULT_UPPERMARGIN;
    std::int32_t bottom = DEFAULT_BOTTOMMARGIN;
    bool operator==(const PrintMargins&) const = default;
};
// A stored margin outside the dialog's range counts as missing.
PrintMargins ReadPrintMargins();
