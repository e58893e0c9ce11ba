#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

#include <string>

#include "configimage.h"
#include "safefile.h"

// The .tvc file: exactly the image bytes, no header.

// The file's content: the image's bytes.
QByteArray ConfigFileBytes(const CConfigImage& image);

// Writes the image atomically: a failed save leaves the previous file whole,
// unless the result has replaced set (the message then says so). links as
// ReplaceFile takes them, and so folderSync.
FileResult SaveConfigFile(const QString& path, const CConfigImage& image, LinkPolicy links = LinkPolicy::Follow,
                          FolderSync folderSync = FolderSync::Now);

// Writes a configuration's text form the same way, all or nothing.
FileResult SaveTextFile(const QString& path, const std::string& text);

// The most a text form may hold; the largest real one is about 12 kB.
inline constexpr qint64 MaxConfigTextSize = 1024 * 1024;

// A whole text form from an open device (a file, a pipe, standard input),
// at most MaxConfigTextSize bytes. A longer one is refused after reading one
// byte more than that: a device or a pipe may never end.
FileResult ReadConfigText(QIODevice& device, QByteArray& bytes);

// A whole text file (the text form), as ReadConfigText. Anything but a regular
// file is refused at once, so that a pipe cannot keep the program waiting for a writer.
FileResult LoadTextFile(const QString& path, QByteArray& bytes);

// Whether SaveConfigFile could write path, asked before work that would be
// lost if it could not; the message is the one the save would give.
FileResult CheckConfigFileWritable(const QString& path);

// An empty file leaves the image as it was; a longer file gives its first
// image-size bytes; a short one is refused and leaves the image untouched.
// Anything but a regular file is refused at once, without waiting for data.
FileResult LoadConfigFile(const QString& path, CConfigImage& image);

inline constexpr const char* CONFIG_FILE_SUFFIX = "tvc";
inline constexpr const char* SAVE_FAILED = QT_TRANSLATE_NOOP("FileMessages", "Fehler beim Speichern des Dokuments.");
inline constexpr const char* OPEN_FAILED = QT_TRANSLATE_NOOP("FileMessages", "Fehler beim Öffnen des Dokuments.");
