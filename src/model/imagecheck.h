#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configimage.h"
#include "modeltext.h"
#include "trnoop.h"

// The scope the check's messages are marked with.
inline constexpr const char* ImageCheckScope = "ImageCheck";

inline constexpr const char* MSG_NOT_A_CONFIGURATION =
    QT_TRANSLATE_NOOP("ImageCheck", "Die Daten sehen nicht wie eine Tolvarin-Konfiguration aus.");

// Why an image does not look like a configuration of the unit, one German
// sentence per reason; empty when it does. Whatever the program makes
// itself passes: only replacing the whole image (a file, the unit) changes the
// signature at the start or the filler bytes around the display texts.
// fileSize is the size of the file the image came from, when it came from one.
std::vector<ModelText> ConfigurationDoubtTexts(const CConfigImage& image,
                                               std::optional<std::int64_t> fileSize = std::nullopt);

// The same sentences in German (UTF-8).
std::vector<std::string> ConfigurationDoubts(const CConfigImage& image,
                                             std::optional<std::int64_t> fileSize = std::nullopt);
