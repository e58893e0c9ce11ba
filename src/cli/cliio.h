#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

#include "printable.h"

class CConfigImage;

#include <cstddef>
#include <cstdint>
#include <vector>

#include "safefile.h"

// Exit codes of tolvarin-cli.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;  // operation failed, or the files differ
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_TROUBLE = 2;  // diff: a file could not be read or the output not written, so 1 means only "they differ"

// A message, usage or help text in the user's language. What the commands
// write as data (values, columns, the text form) stays German.
inline QString CliText(const char* text) { return QCoreApplication::translate("Cli", text); }

void Out(const QString& line);  // one line to stdout, UTF-8
void OutBytes(const char* data, std::size_t size);  // to stdout as they are
void Err(const QString& line);  // one line to stderr, UTF-8
// --quiet: success messages and progress stay away; errors and data do not.
void SetQuiet(bool quiet);
bool Quiet();
void Success(const QString& line);  // one line to stdout unless quiet
// A refusal and what follows from it, in one line: "…; die Datei bleibt
// unverändert." after a reason in a few words, a sentence of its own after a
// reason that is one ("… ein. Die Datei bleibt unverändert.").
QString ReasonThen(const QString& reason, const QString& consequence);
// A field of a tab-separated line that can be read back exactly: the
// backslash as \\, control characters as \xHH as in Printable.
QString TsvField(const QString& value);
// A JSON string literal, quotes included; control characters (DEL and C1 too) as \u00HH.
QString JsonString(const QString& value);

// A JSON object written member by member in the order given; values are JSON texts.
class CJsonObject {
public:
    CJsonObject& Add(const char* key, const QString& json);
    CJsonObject& String(const char* key, const QString& text) { return Add(key, JsonString(text)); }
    CJsonObject& Number(const char* key, qint64 number) { return Add(key, QString::number(number)); }
    CJsonObject& Bool(const char* key, bool value) { return Add(key, value ? QStringLiteral("true") : QStringLiteral("false")); }
    // An array of objects, one a line.
    CJsonObject& Array(const char* key, const QList<CJsonObject>& items);
    // On one line, for an element of an array.
    QString Line() const;
    // The whole document, one member a line, starting with "format": 1.
    QString Document() const;

private:
    QList<QPair<QString, QString>> m_members;
};
// The version of every JSON document the commands write; raised only when a
// field changes its meaning or type, never when one is added.
inline constexpr int CLI_JSON_FORMAT = 1;

// The command's status once stdout has been flushed: output that did not
// arrive (a full disk) is reported once and does not pass for success; the
// status is then at least failedStatus (diff says 2 for any trouble).
int FinishOutput(int status, int failedStatus = EXIT_FAILED);

// The first lines of a command's usage, its synopsis, in the user's language:
// what a usage error shows; --help shows the whole text.
QString UsageSynopsis(const char* usage);

// A usage error: prints the message and the command's synopsis to stderr.
int UsageError(const QString& message, const char* usage);

// A usage error of a command that names it: "tolvarin-cli show: MESSAGE", then its synopsis.
int CommandUsageError(const char* command, const QString& message, const char* usage);

// "29,2", the value of option: parameter ids the text form names, added to
// ids; false after a usage error went out.
bool ParseParamIds(const char* option, const QString& text, std::vector<std::int32_t>& ids, const char* usage);

// A configuration file for a command, or null after the reason went to stderr.
std::unique_ptr<CConfigImage> LoadOrReport(const QString& path);
// Saves atomically; false after the reason went to stderr. Files a command
// names inside a folder it was given take LinkPolicy::Refuse.
bool SaveOrReport(const QString& path, const CConfigImage& image, LinkPolicy links = LinkPolicy::Follow,
                  FolderSync folderSync = FolderSync::Now);

// Whether a command may write its output to path: a missing file whose name
// the file system can hold, or an existing regular one with --force.
// Otherwise false after the reason went to stderr. Asked before any work, so
// that a refusal costs nothing. With LinkPolicy::Refuse a link at path, even
// a dangling one, is refused.
bool MayWriteOutput(const QString& path, bool force, LinkPolicy links = LinkPolicy::Follow);

// Whether a configuration file may be saved over: one longer than an image
// would lose the bytes after it, so that takes --force. Otherwise false after
// the reason went to stderr.
bool MayCutConfigFile(const QString& path, bool force);
