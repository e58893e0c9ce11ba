#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The keys of a command: the program's own first (the ones its menu names,
// the same on every desktop), then the platform's other standard keys for it.
QList<QKeySequence> CommandKeys(QKeySequence::StandardKey standard, const QList<QKeySequence>& own = {});

// The first of the keys as a menu shows it after "\t", with the modifiers
// named in the program's language ("Strg+Umschalt+S"); empty for no keys.
QString ShortcutText(const QList<QKeySequence>& keys);

// text with the keys' text after a "\t", as the menu items show their keys.
QString WithShortcutText(const QString& text, const QList<QKeySequence>& keys);

// The program's own keys for the two transfers: R and W, the same in every
// language, taken by no standard key and no control.
inline const QKeySequence READ_UNIT_KEYS{QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_R)};
inline const QKeySequence WRITE_UNIT_KEYS{QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_W)};
