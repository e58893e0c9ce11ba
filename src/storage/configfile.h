#pragma once

#include <QString>

#include "configimage.h"

// The .tvc file: exactly the image bytes, no header.
struct FileResult {
    bool ok = true;
    QString message;  // German, for the user, when !ok
};

// Writes the image atomically: a failed save leaves the previous file whole.
FileResult SaveConfigFile(const QString& path, const CConfigImage& image);

// An empty file leaves the image as it was; a longer file gives its first
// image-size bytes; a short one is refused and leaves the image untouched.
FileResult LoadConfigFile(const QString& path, CConfigImage& image);

inline constexpr const char* CONFIG_FILE_SUFFIX = "tvc";
