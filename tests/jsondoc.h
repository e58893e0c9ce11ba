#pragma once
// The JSON documents of tolvarin-cli as the English manual's command-line
// chapter describes them, and a check of a printed document against that
// description: the tests hold the programs and their manual to each other.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include "testpaths.h"

struct JsonField {
    QString path;  // "equal", "parameters[].id"
    QStringList types;  // "number", "string", "boolean", "array", "object", "null"
};

// The table under "#### JSON: name" in the manual's command-line chapter.
inline QList<JsonField> DocumentedJson(const QString& name)
{
    QFile manual(SourceDir() + QStringLiteral("/doc/manual/en/11-command-line.md"));
    if (!manual.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\| ([a-z ]+) \\|"));
    QList<JsonField> fields;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(manual.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#'))) {
            inside = line == QStringLiteral("#### JSON: ") + name;
            continue;
        }
        const QRegularExpressionMatch match = row.match(line);
        if (inside && match.hasMatch())
            fields.append({match.captured(1), match.captured(2).split(QStringLiteral(" or "))});
    }
    return fields;
}

inline QString JsonTypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("boolean");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    default: return QStringLiteral("undefined");
    }
}

// What in text, a printed document, disagrees with the description; empty
// when it is valid JSON, every documented field is there with its type and
// nothing undocumented is.
inline QStringList JsonDeviations(const QString& text, const QList<JsonField>& fields)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {QStringLiteral("no JSON object: ") + error.errorString()};
    if (fields.isEmpty())
        return {QStringLiteral("no description")};
    QStringList deviations;
    const QJsonObject root = doc.object();
    auto check = [&](const QJsonObject& object, const QString& prefix) {
        QSet<QString> documented;
        for (const JsonField& field : fields) {
            if (!field.path.startsWith(prefix) || field.path.mid(prefix.size()).contains(QLatin1Char('.')))
                continue;
            const QString key = field.path.mid(prefix.size()).section(QStringLiteral("[]"), 0, 0);
            documented.insert(key);
            if (!object.contains(key))
                deviations.append(field.path + QStringLiteral(" missing"));
            else if (!field.types.contains(JsonTypeName(object.value(key))))
                deviations.append(field.path + QStringLiteral(" is ") + JsonTypeName(object.value(key)));
        }
        for (const QString& key : object.keys()) {
            if (!documented.contains(key))
                deviations.append(prefix + key + QStringLiteral(" undocumented"));
        }
    };
    check(root, QString());
    for (const JsonField& field : fields) {
        if (!field.types.contains(QStringLiteral("array")))
            continue;
        for (const QJsonValue& element : root.value(field.path).toArray())
            check(element.toObject(), field.path + QStringLiteral("[]."));
    }
    if (root.value(QStringLiteral("format")) != QJsonValue(1))
        deviations.append(QStringLiteral("format is not 1"));
    return deviations;
}
