#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CConfigImage;

// Exit codes of tolvarin-cli.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;  // operation failed, or the files differ
inline constexpr int EXIT_USAGE = 2;

void Out(const QString& line);
// A value for the terminal: control characters (C0, DEL and C1) as \xHH, so
// that a value can neither steer the terminal nor break a line into several.
QString Printable(const QString& value);  // one line to stdout, UTF-8
void Err(const QString& line);  // one line to stderr, UTF-8

// A usage error: prints the message and the command's usage to stderr.
int UsageError(const QString& message, const char* usage);

bool WantsHelp(const QStringList& args);

// Parses a decimal or 0x-prefixed hexadecimal whole number.
bool ParseNumber(const QString& text, qint64& value);

// A configuration file for a command, or null after the reason went to stderr.
std::unique_ptr<CConfigImage> LoadOrReport(const QString& path);
// Saves atomically; false after the reason went to stderr.
bool SaveOrReport(const QString& path, const CConfigImage& image);
