#include "cliargs.h"

#include <QCoreApplication>

#include <algorithm>

const CliOptions& CommonCliOptions()
{
    // Built on the first call and kept until exit, so the pointers Find returns into it stay
    // valid.
    static const CliOptions options = {
        {"--help", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "diese Hilfe ausgeben"), "-h"},
        {"--quiet", CliValue::None, nullptr, QT_TRANSLATE_NOOP("Cli", "keine Erfolgsmeldungen; Fehler weiter auf stderr"), "-q"},
    };
    return options;
}

bool CliArgs::IsSet(const char* name) const
{
    const QLatin1String wanted(name);
    return std::any_of(m_options.begin(), m_options.end(), [&](const auto& o) { return o.first == wanted; });
}

QString CliArgs::Value(const char* name, const QString& fallback) const
{
    const QLatin1String wanted(name);
    // Searched from the back, so the last one wins: "--format text --format json" gives json. If
    // the last occurrence came without a value, the result is fallback, even when an earlier one
    // had a value.
    for (auto it = m_options.rbegin(); it != m_options.rend(); ++it) {
        if (it->first == wanted)
            return it->second.value_or(fallback);
    }
    return fallback;
}

QStringList CliArgs::Values(const char* name) const
{
    const QLatin1String wanted(name);
    QStringList values;
    for (const auto& [option, value] : m_options)
        if (option == wanted && value)
            values.append(*value);
    return values;
}

const char* CliArgs::Last(std::initializer_list<const char*> names) const
{
    for (auto it = m_options.rbegin(); it != m_options.rend(); ++it) {
        for (const char* name : names) {
            if (it->first == QLatin1String(name))
                return name;
        }
    }
    // A hit returns the caller's own pointer from names, not a copy of the stored text.
    return nullptr;
}

void CliArgs::AddOption(const char* name, std::optional<QString> value)
{
    m_options.emplace_back(QString::fromLatin1(name), std::move(value));
}

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Cli", text); }

const CliOption* Find(const QString& typed, const CliOptions& own)
{
    // The command's table comes first, so an option it declares takes precedence over a common one
    // of the same name. Names must match exactly; abbreviations are unknown options.
    for (const CliOptions* table : {&own, &CommonCliOptions()}) {
        for (const CliOption& option : *table) {
            if (typed == QLatin1String(option.name) || (option.alias && typed == QLatin1String(option.alias)))
                return &option;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<CliArgs> ParseCliArgs(const QString& command, const QStringList& arguments, const CliOptions& options,
                                    QString& error)
{
    const QString prefix = QStringLiteral("tolvarin-cli %1: ").arg(command);
    CliArgs parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            for (++i; i < arguments.size(); ++i)
                parsed.AddPositional(arguments.at(i));
            break;
        }
        // "-" alone names standard input.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            parsed.AddPositional(argument);
            continue;
        }
        // Splits at the first "=", so the value may contain more of them: "--name=a=b" gives the
        // value "a=b".
        const qsizetype eq = argument.indexOf(QLatin1Char('='));
        const QString typed = eq < 0 ? argument : argument.left(eq);
        const CliOption* option = Find(typed, options);
        if (!option) {
            error = prefix + QCoreApplication::translate("Cli", "unbekannte Option %1").arg(typed);
            return std::nullopt;
        }
        std::optional<QString> value;
        if (eq >= 0)
            value = argument.mid(eq + 1);
        switch (option->value) {
        case CliValue::None:
            if (value) {
                error = prefix + QCoreApplication::translate("Cli", "%1 nimmt keinen Wert").arg(typed);
                return std::nullopt;
            }
            break;
        case CliValue::Required:
            // Takes the next word whatever it looks like: "--format --quiet" makes "--quiet" the
            // value. The increment keeps the loop from reading that word again. An Optional option
            // leaves the next word alone.
            if (!value && i + 1 < arguments.size())
                value = arguments.at(++i);
            [[fallthrough]];
        case CliValue::Optional:
            // An empty value is a slip (an unset shell variable), never a choice.
            if ((option->value == CliValue::Required && !value) || (value && value->isEmpty())) {
                error = prefix + QCoreApplication::translate("Cli", "%1 erwartet einen Wert").arg(typed);
                return std::nullopt;
            }
            break;
        }
        // The table's name is stored, not the typed one: "-q" is kept as "--quiet", which is what
        // the queries compare with.
        parsed.AddOption(option->name, std::move(value));
    }
    return parsed;
}

QString CliOptionsHelp(const CliOptions& options)
{
    QStringList lines{QCoreApplication::translate("Cli", "Optionen:")};
    for (const CliOptions* table : {&options, &CommonCliOptions()}) {
        for (const CliOption& option : *table) {
            QString synopsis = option.alias ? QStringLiteral("%1, %2").arg(QLatin1String(option.alias), QLatin1String(option.name))
                                            : QLatin1String(option.name);
            if (option.valueName) {
                const QString name = Tr(option.valueName);
                synopsis += option.value == CliValue::Optional ? QStringLiteral("[=%1]").arg(name) : QLatin1Char(' ') + name;
            }
            // The negative width pads on the right: "-h, --help" has 10 characters and gets 12
            // blanks. A synopsis over 22 characters keeps its own line and the help text starts
            // below it, in the same column 2 + 22 + 2.
            lines.append(synopsis.size() <= 22 ? QStringLiteral("  %1  %2").arg(synopsis, -22).arg(Tr(option.help))
                                               : QStringLiteral("  %1\n  %2  %3").arg(synopsis, QString(22, QLatin1Char(' ')), Tr(option.help)));
        }
    }
    return lines.join(QLatin1Char('\n'));
}
