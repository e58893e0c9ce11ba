#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modeltext.h"
#include "paramtable.h"
#include "trnoop.h"

// What the user may enter for a parameter, shared by the pages, the
// command-line tool, the text form and the series table.

// The pages' messages for a number field; every way in refuses a ranged
// parameter's number with them.
inline constexpr const char* NumberInputScope = "CDataExchange";
inline constexpr const char* MSG_ENTER_INTEGER = QT_TRANSLATE_NOOP("CDataExchange", "Geben Sie bitte eine ganze Zahl ein.");
inline constexpr const char* MSG_ENTER_INTEGER_BETWEEN =
    QT_TRANSLATE_NOOP("CDataExchange", "Geben Sie bitte eine ganze Zahl zwischen %1 und %2 ein.");
ModelText EnterIntegerText();
ModelText EnterIntegerBetweenText(std::int64_t low, std::int64_t high);

// The refusal of a number outside the parameter's range; none when the
// number is inside or the parameter has no range.
std::optional<ModelText> ParamRangeRefusal(std::int32_t id, std::int64_t value);

// The numbers a spin button of the parameter steps through: its range, else
// what its field holds.
PARAMRANGE ParamStepRange(std::int32_t id);

// Whether a printable character may stand in the text of a parameter kind:
// letters, digits, blank, ':', '/', '.' for texts; hex digits; digits.
bool IsParamInputChar(std::int32_t kind, char32_t c);

// The most characters a parameter's text may have: its size for texts and
// digit strings, two per byte for hex numbers; 0 when it is not edited as text.
int ParamTextLimit(std::int32_t id);

// Whether the whole text is a valid entry for the parameter.
bool IsValidParamInput(std::int32_t id, const std::string& text);

// What the parameter takes, in words: the one text of its rule, which the
// tool tips show and set's refusals name (scope ParamToolTip). Empty for a
// number without a range.
ModelText ParamInputRuleText(std::int32_t id);
