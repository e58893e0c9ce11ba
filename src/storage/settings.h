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

// Whole-number settings with their defaults when missing.
inline constexpr const char* COMPORT = "COMPORT";
inline constexpr const char* LEFTMARGIN = "LEFTMARGIN";
inline constexpr const char* RIGHTMARGIN = "RIGHTMARGIN";
inline constexpr const char* UPPERMARGIN = "UPPERMARGIN";
inline constexpr const char* BOTTOMMARGIN = "BOTTOMMARGIN";
inline constexpr std::int32_t DEFAULT_COMPORT = 0;
inline constexpr std::int32_t DEFAULT_LEFTMARGIN = 20;
inline constexpr std::int32_t DEFAULT_RIGHTMARGIN = 15;
inline constexpr std::int32_t DEFAULT_UPPERMARGIN = 15;
inline constexpr std::int32_t DEFAULT_BOTTOMMARGIN = 15;
// Fast transfer mode (experimental): 1 on, 0 off.
inline constexpr const char* FASTTRANSFER = "FASTTRANSFER";
inline constexpr std::int32_t DEFAULT_FASTTRANSFER = 0;

// Text setting written by an installation: the PIN of every new configuration.
inline constexpr const char* DEFAULTPIN = "DEFAULTPIN";

// value holds the caller's default on entry; a missing value, or one that is
// not a whole number, leaves it as it is.
void ReadSetting(const char* name, std::int32_t& value);
void WriteSetting(const char* name, std::int32_t value);

std::optional<QString> ReadTextSetting(const char* name);
void WriteTextSetting(const char* name, const QString& value);

// Hands the installation's default PIN to the model; false when it is missing
// or not five digits (new configurations then hold an empty PIN).
bool ApplyInstallationDefaultPin();

struct PrintMargins {
    std::int32_t left = DEFAULT_LEFTMARGIN;
    std::int32_t right = DEFAULT_RIGHTMARGIN;
    std::int32_t upper = DEFAULT_UPPERMARGIN;
    std::int32_t bottom = DEFAULT_BOTTOMMARGIN;
};
PrintMargins ReadPrintMargins();
