/*
 * Decides what may be entered for a parameter by looking its row up in ParamTable: numbers are
 * held against the row's range, texts against a length and a character set chosen by kind. The
 * limit, the check and the wording of the rule depend on the same row, so a change in the table
 * changes them together. An unknown id gives an empty result or a refusal, not an error.
 */
#include "paraminput.h"

#include <string>
#include <vector>

#include "configimage.h"

ModelText EnterIntegerText() { return {NumberInputScope, MSG_ENTER_INTEGER, {}}; }

ModelText EnterIntegerBetweenText(std::int64_t low, std::int64_t high)
{
    return {NumberInputScope, MSG_ENTER_INTEGER_BETWEEN, {std::to_string(low), std::to_string(high)}};
}

std::optional<ModelText> ParamRangeRefusal(std::int32_t id, std::int64_t value)
{
    const int index = CConfigImage::FindParam(id);
    if (index < 0)
        return std::nullopt;
    const PARAMRANGE& range = ParamTable[index].range;
    if (!range.set || (value >= range.low && value <= range.high))
        return std::nullopt;
    return EnterIntegerBetweenText(range.low, range.high);
}

PARAMRANGE ParamStepRange(std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    if (index < 0)
        return {};
    const PARAMDEF& row = ParamTable[index];
    if (row.range.set)
        return row.range;
    const int bits = IsBitKind(row.kind) ? row.size : 8 * row.size;
    // Two bits give 3 and one byte gives 255. From 31 bits on the maximum of int32_t is used,
    // because a shift by 32 is undefined and a larger value would not fit.
    return {true, 0, bits >= 31 ? INT32_MAX : static_cast<std::int32_t>((1u << bits) - 1)};
}

bool IsParamInputChar(std::int32_t kind, char32_t c)
{
    const bool digit = c >= U'0' && c <= U'9';
    switch (kind) {
    case PT_TEXT:
        return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U' ' || c == U':' ||
               c == U'/' || c == U'.';
    case PT_HEX:
        return digit || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
    case PT_DIGITS:
        return digit;
    default:
        // Other kinds pass here; IsValidParamInput has already refused them by their limit of 0.
        return true;
    }
}

int ParamTextLimit(std::int32_t id)
{
    if (CConfigImage::FindParam(id) < 0)
        return 0;
    const std::int32_t size = CConfigImage::GetParamSize(id);
    switch (CConfigImage::GetParamKind(id)) {
    case PT_TEXT:
    case PT_DIGITS: return size;
    case PT_HEX: return 2 * size;
    default: return 0;
    }
}

ModelText ParamInputRuleText(std::int32_t id)
{
    constexpr const char* Scope = "ParamToolTip";
    const int index = CConfigImage::FindParam(id);
    if (index < 0)
        return {};
    const PARAMDEF& row = ParamTable[index];
    if (row.range.set)
        return {Scope, QT_TRANSLATE_NOOP("ParamToolTip", "Ganze Zahl von %1 bis %2"),
                {std::to_string(row.range.low), std::to_string(row.range.high)}};
    const std::vector<std::string> limit{std::to_string(ParamTextLimit(id))};
    switch (row.kind) {
    case PT_TEXT:
        return {Scope, QT_TRANSLATE_NOOP("ParamToolTip", "Text aus a-z, A-Z, 0-9, Leerzeichen, : / . mit höchstens %1 Zeichen"), limit};
    case PT_DIGITS: return {Scope, QT_TRANSLATE_NOOP("ParamToolTip", "Ziffern 0-9, höchstens %1"), limit};
    case PT_HEX: return {Scope, QT_TRANSLATE_NOOP("ParamToolTip", "Hexadezimalzahl mit höchstens %1 Stellen (0-9, a-f)"), limit};
    default: return {};
    }
}

bool IsValidParamInput(std::int32_t id, const std::string& text)
{
    const int limit = ParamTextLimit(id);
    // An empty text passes when the limit is above 0. The length is counted in bytes.
    if (limit == 0 || static_cast<int>(text.size()) > limit)
        return false;
    const std::int32_t kind = CConfigImage::GetParamKind(id);
    // Going through unsigned char keeps a byte such as 0xe4 at 228 where char is signed, instead
    // of turning it into a huge code point.
    for (char c : text)
        if (!IsParamInputChar(kind, static_cast<unsigned char>(c)))
            return false;
    return true;
}
