#pragma once

#include <QString>

#include <cstdint>

struct PARAMBINDING;

// What a bound control's value means, in the user's language, one fact a
// line: the description, the parameter id, what the control accepts (the
// choices, or the range and characters), the table's default and the byte
// address in the image. Pages set it on the control and its label.
QString ParamToolTip(const PARAMBINDING& binding);

// The line a control adds for a further parameter it writes on store.
QString StoreOnlyToolTipLine(std::int32_t id);

// The name screen readers and UI automation find a bound control by.
QString ParamAccessibleName(std::int32_t id);
