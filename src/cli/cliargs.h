#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// The one option parser of tolvarin-cli's commands. A command declares its
// options once, in a table of CliOption; the parser takes "--name value",
// "--name=value", "--" before arguments that start with a dash, and names an
// option it does not know. Every command also takes --help and --quiet.

enum class CliValue {
    None,      // a switch: --force
    Required,  // --port COM1 or --port=COM1
    Optional,  // --backup or --backup=FOLDER (the value only after "=")
};

struct CliOption {
    const char* name;       // as typed: "--format", "-o"
    CliValue value;
    const char* valueName;  // in the help: "FORMAT", "DATEI"; null for a switch
    const char* help;       // one line, QT_TRANSLATE_NOOP("Cli", ...)
    const char* alias = nullptr;  // a short form such as "-h"; it reads as name
};

using CliOptions = std::vector<CliOption>;

// The options every command takes besides its own.
const CliOptions& CommonCliOptions();

class CliArgs {
public:
    // Whether the option was given (in any form); name as in the table.
    bool IsSet(const char* name) const;
    // The value last given; fallback when the option is missing or came without one.
    QString Value(const char* name, const QString& fallback = {}) const;
    // Every value given, in order (an option that may be repeated: series --port).
    QStringList Values(const char* name) const;
    // Of several options, the one given last (for pairs such as --verify and
    // --no-verify); null when none was given.
    const char* Last(std::initializer_list<const char*> names) const;
    // The arguments that are no options, in their order.
    const QStringList& Positional() const { return m_positional; }

    // Adds what a parser found; for the parser and for tests.
    void AddOption(const char* name, std::optional<QString> value);
    void AddPositional(const QString& argument) { m_positional.append(argument); }

private:
    std::vector<std::pair<QString, std::optional<QString>>> m_options;
    QStringList m_positional;
};

// Parses a command's arguments against its table and the common options. On
// a mistake, returns nothing and sets error to a message in the user's
// language that names the command: "tolvarin-cli show: unbekannte Option --fromat".
std::optional<CliArgs> ParseCliArgs(const QString& command, const QStringList& arguments, const CliOptions& options,
                                    QString& error);

// The "Optionen:" part of a command's help, from its table and the common options.
QString CliOptionsHelp(const CliOptions& options);
