#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configimage.h"

inline constexpr const char* MSG_NOT_A_CONFIGURATION = "Die Daten sehen nicht wie eine Tolvarin-Konfiguration aus.";

// Why an image does not look like a configuration of the unit, one German
// sentence (UTF-8) per reason; empty when it does. Whatever the program makes
// itself passes: only replacing the whole image (a file, the unit) changes the
// signature at the start or the filler bytes around the display texts.
// fileSize is the size of the file the image came from, when it came from one.
std::vector<std::string> ConfigurationDoubts(const CConfigImage& image,
                                             std::optional<std::int64_t> fileSize = std::nullopt);
