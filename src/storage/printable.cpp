/*
 * Copies a text unit by unit, writing control characters as escapes: a tab (9) becomes \x09,
 * padded to two hex digits.
 */
#include "printable.h"

bool IsControlChar(char16_t u) { return u < 0x20 || (u >= 0x7f && u <= 0x9f); }

QString Printable(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (IsControlChar(u))
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
