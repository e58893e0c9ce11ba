#pragma once

#include <QString>

// C0, DEL and C1: what could steer a terminal or a printer, or break a line.
bool IsControlChar(char16_t u);

// A text from outside (the unit's bytes, a file name, a table cell) for a
// terminal, a message or the report: control characters as \xHH, so that a
// value can neither steer the output nor break a line into several.
QString Printable(const QString& value);
