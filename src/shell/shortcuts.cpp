/*
 * Merges a command's own keys with the platform's and turns the first one into menu text.
 */
#include "shortcuts.h"

#include <QCoreApplication>
#include <QStringList>

QList<QKeySequence> CommandKeys(QKeySequence::StandardKey standard, const QList<QKeySequence>& own)
{
    QList<QKeySequence> keys = own;
    // Keys already listed are skipped, so a key in both lists appears once, at the place the
    // program gave it.
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

QString ShortcutText(const QList<QKeySequence>& keys)
{
    if (keys.isEmpty() || keys.first().isEmpty())
        return {};
    // Only the first combination of a multi-step sequence is shown.
    const QKeyCombination first = keys.first()[0];
    const Qt::KeyboardModifiers modifiers = first.keyboardModifiers();
    QStringList parts;
    if (modifiers & Qt::ControlModifier)
        parts.append(QCoreApplication::translate("Shortcuts", "Strg"));
    if (modifiers & Qt::AltModifier)
        parts.append(QCoreApplication::translate("Shortcuts", "Alt"));
    if (modifiers & Qt::ShiftModifier)
        parts.append(QCoreApplication::translate("Shortcuts", "Umschalt"));
    if (modifiers & Qt::MetaModifier)
        parts.append(QStringLiteral("Meta"));
    // The modifiers are stripped, as they are already in parts; PortableText keeps Qt from
    // translating the key name itself.
    parts.append(QKeySequence(first.key()).toString(QKeySequence::PortableText));
    return parts.join(QLatin1Char('+'));
}

QString WithShortcutText(const QString& text, const QList<QKeySequence>& keys)
{
    const QString shown = ShortcutText(keys);
    // Without keys the text gets no tab.
    return shown.isEmpty() ? text : text + QLatin1Char('\t') + shown;
}
