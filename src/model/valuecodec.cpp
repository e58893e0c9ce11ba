/*
 * Converts parameter values between the bytes of a configuration image and their text form.
 * Writing picks a format by the parameter's kind. Reading looks up the parameter, trims the text,
 * parses it by the same kinds and changes the image only once the value has been accepted; a
 * refusal comes back as a message. Number fields are read as digits first and then by name,
 * against lists of names without blanks that are built on first use and shared by later calls.
 */
#include "valuecodec.h"

#include <algorithm>

#include "choiceitems.h"
#include "paraminput.h"
#include "textutil.h"
#include "trnoop.h"
#include "valuetext.h"

namespace {

// Null for an unknown ID as well as for a parameter that is not reported. The result points into
// ParamTable itself, which MatchableChoices needs to work out the row's index.
const PARAMDEF* TextParam(std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    if (index < 0 || !IsReportedParam(ParamTable[index]))
        return nullptr;
    return &ParamTable[index];
}

// A number or bit field of the text form, the parameters values can be named for.
const PARAMDEF* NumberParam(std::int32_t id)
{
    const PARAMDEF* row = TextParam(id);
    return row && row->kind != PT_TEXT && row->kind != PT_DIGITS && row->kind != PT_HEX ? row : nullptr;
}

// Bit width of a number or bit field.
int ValueBits(const PARAMDEF& row) { return IsBitKind(row.kind) ? row.size : 8 * std::min(row.size, 4); }

// A 3-bit field gives 7 and a one-byte number 255. The 64-bit one is needed because four-byte
// numbers shift by 32.
std::uint64_t MaxValue(const PARAMDEF& row) { return (std::uint64_t{1} << ValueBits(row)) - 1; }

// A one-bit field without a legend reads as the image's own "ja"/"nein".
bool HasYesNo(const PARAMDEF& row) { return IsBitKind(row.kind) && row.size == 1 && !row.legend; }

std::string NumberText(const CConfigImage& image, const PARAMDEF& row)
{
    std::int32_t v = 0;
    image.GetValue(row.id, v);
    // Names are tried in the order in which Choices lists them, so that a written name is matched
    // to the same kind of entry when it is read back.
    const std::vector<std::string>& items = ChoiceItems(row.id);
    if (v >= 0 && static_cast<std::size_t>(v) < items.size())
        return items[static_cast<std::size_t>(v)];
    if (auto legend = FindLegendText(row.legend, v))
        return *legend;
    if (HasYesNo(row)) {
        std::string text;
        image.GetValueText(row.id, text);
        return text;
    }
    // Written unsigned, since the text form gives stored numbers no sign: -1 becomes 4294967295,
    // which is also the largest value that a four-byte field accepts.
    return std::to_string(static_cast<std::uint32_t>(v));
}

// Bytes a text field must escape: quote, backslash and what nobody can see or
// type (controls, the C1 range, no-break space, soft hyphen).
bool NeedsEscape(std::uint8_t b)
{
    return b < 0x20 || b == '"' || b == '\\' || (b >= 0x7f && b <= 0xa0) || b == 0xad;
}

std::string QuotedText(const std::uint8_t* p, int size)
{
    // Import fills with blanks, so trailing blanks need not be written.
    int used = size;
    while (used > 0 && p[used - 1] == ' ')
        --used;
    std::string out = "\"";
    for (int i = 0; i < used; ++i) {
        const std::uint8_t b = p[i];
        // Tested before NeedsEscape, which holds for these two as well, so that they get the short
        // form with a backslash instead of hex digits.
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (NeedsEscape(b)) {
            out += "\\x" + HexByteText(b);
        } else {
            // A byte above 0xa0 becomes a two-byte UTF-8 character, which ParseTextValue turns
            // back into one byte.
            out += Latin1ToUtf8(std::string(1, static_cast<char>(b)));
        }
    }
    out += '"';
    return out;
}

std::string DigitsText(const std::uint8_t* p, int size)
{
    std::string digits;
    int i = 0;
    // Takes the leading digits; the rest must be filler only. With four bytes, 01 02 40 40 gives
    // 12, whereas 01 40 02 40 gives 0x01400240 because a digit follows the filler. A field of
    // nothing but filler gives an empty text.
    for (; i < size && p[i] <= 9; ++i)
        digits.push_back(static_cast<char>('0' + p[i]));
    bool canonical = true;
    for (; i < size; ++i)
        canonical = canonical && p[i] == 0x40;
    if (canonical)
        return digits;
    // Bytes that are neither digits nor the filler keep their stored form.
    std::string raw = "0x";
    // The whole field is written, including its valid digits, because ApplyValue takes the raw
    // form only with exactly two hex digits per byte.
    for (int k = 0; k < size; ++k)
        raw += HexByteText(p[k]);
    return raw;
}

// The format is marked by the caller, where the translation tools find it.
ModelText Fault(const char* format, std::vector<std::string> args = {})
{
    return {ConfigTextScope, format, std::move(args)};
}

// A text field's bytes from its written form: quoted with escapes, or bare.
std::optional<ModelText> ParseTextValue(std::string_view value, std::string& bytes)
{
    // Only a leading quote switches on the quoted form. In a bare text, quotes and backslashes are
    // ordinary characters, and it counts as closed from the start. The parsed bytes are appended,
    // so bytes must come in empty.
    const bool quoted = !value.empty() && value.front() == '"';
    std::size_t pos = quoted ? 1 : 0;
    bool closed = !quoted;
    while (pos < value.size()) {
        const char ch = value[pos];
        if (quoted && ch == '"') {
            closed = true;
            ++pos;
            break;
        }
        if (quoted && ch == '\\') {
            if (pos + 1 >= value.size())
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "unvollständige Escape-Folge"));
            const char e = value[pos + 1];
            if (e == '"' || e == '\\') {
                bytes.push_back(e);
                pos += 2;
                continue;
            }
            // All four characters of the escape must be there: \x41 gives one byte, while \x4
            // falls through to the fault below.
            if (e == 'x' && pos + 3 < value.size() && HexDigitValue(value[pos + 2]) >= 0 &&
                HexDigitValue(value[pos + 3]) >= 0) {
                bytes.push_back(static_cast<char>(HexDigitValue(value[pos + 2]) * 16 + HexDigitValue(value[pos + 3])));
                pos += 4;
                continue;
            }
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "ungültige Escape-Folge (erlaubt: \\\" \\\\ \\xHH)"));
        }
        // Moves pos past the character. The first 256 code points equal the Latin-1 bytes, so the
        // cast below is exact once larger ones are refused.
        const std::optional<char32_t> c = NextUtf8Char(value, pos);
        if (!c || *c > 0xff)
            return Fault(
                QT_TRANSLATE_NOOP("ConfigText", "Zeichen außerhalb des Zeichensatzes des Geräts (Latin-1); als \\xHH schreiben"));
        bytes.push_back(static_cast<char>(*c));
    }
    if (!closed)
        return Fault(QT_TRANSLATE_NOOP("ConfigText", "das schließende \" fehlt"));
    // Whatever follows the closing quote is refused, blanks included; those around the whole value
    // have already been trimmed by ApplyConfigTextValue.
    if (pos != value.size())
        return Fault(QT_TRANSLATE_NOOP("ConfigText", "Zeichen nach dem schließenden \""));
    return std::nullopt;
}

// Names of values in the order a text is matched against them: choice
// items, legend texts, then "ja"/"nein".
std::vector<ConfigTextChoice> Choices(const PARAMDEF& row)
{
    std::vector<ConfigTextChoice> choices;
    const std::vector<std::string>& items = ChoiceItems(row.id);
    // A choice item's position in its list is its value.
    for (std::size_t i = 0; i < items.size(); ++i)
        choices.push_back({static_cast<std::uint32_t>(i), items[i]});
    if (row.legend) {
        // In ascending value order, each value under the text a window shows for it (its first entry).
        std::vector<LegendEntry> entries = LegendEntries(row.legend);
        // The stable sort keeps entries of equal value in legend order, so the first one leads its
        // group and the comparison with the neighbour below drops the others.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const LegendEntry& a, const LegendEntry& b) { return a.value < b.value; });
        const std::uint64_t max = std::min<std::uint64_t>(MaxValue(row), 0xffff);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LegendEntry& entry = entries[i];
            const bool shadowed = i > 0 && entries[i - 1].value == entry.value;
            // Legend entries that the field cannot hold are left out: a 3-bit field stops at 7, so
            // an entry for 9 gets no name.
            if (entry.value >= 0 && static_cast<std::uint64_t>(entry.value) <= max && !shadowed)
                choices.push_back({static_cast<std::uint32_t>(entry.value), entry.text});
        }
    }
    if (HasYesNo(row)) {
        choices.push_back({1, "ja"});
        choices.push_back({0, "nein"});
    }
    return choices;
}

// Each row's choices as a value is matched against them (without blanks),
// built once: an import matches a value on nearly every line.
const std::vector<ConfigTextChoice>& MatchableChoices(const PARAMDEF& row)
{
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together.
    static const std::vector<std::vector<ConfigTextChoice>> byRow = [] {
        std::vector<std::vector<ConfigTextChoice>> rows;
        rows.reserve(ParamTableRows);
        for (const PARAMDEF& r : ParamTable) {
            std::vector<ConfigTextChoice> choices = Choices(r);
            for (ConfigTextChoice& choice : choices)
                choice.text = WithoutBlanks(choice.text);
            rows.push_back(std::move(choices));
        }
        return rows;
    }();
    // The index comes from the row's address, so passing a copy of a table row would read outside
    // the list.
    return byRow[static_cast<std::size_t>(&row - ParamTable)];
}

// row is one of ParamTable's.
std::optional<std::uint32_t> MatchChoice(const PARAMDEF& row, std::string_view value)
{
    // Blanks are removed from both sides, but case still counts. When several names are equal
    // without blanks, the first in the order of Choices wins.
    const std::string wanted = WithoutBlanks(value);
    for (const ConfigTextChoice& choice : MatchableChoices(row))
        if (choice.text == wanted)
            return choice.value;
    return std::nullopt;
}

// Expects value already trimmed. Each case parses completely before it stores anything, so a
// refused value leaves the image as it was.
std::optional<ModelText> ApplyValue(CConfigImage& image, const PARAMDEF& row, std::string_view value)
{
    std::uint8_t* p = image.data.data() + row.offset;
    switch (row.kind) {
    case PT_TEXT: {
        std::string bytes;
        if (auto fault = ParseTextValue(value, bytes))
            return fault;
        // Counts bytes after decoding, so an umlaut or a \xHH escape takes one place although it
        // is longer in the written text.
        if (static_cast<int>(bytes.size()) > row.size)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "Text zu lang (höchstens %1 Zeichen)"), {std::to_string(row.size)});
        image.SetValueText(row.id, bytes);
        return std::nullopt;
    }
    case PT_DIGITS: {
        // An empty value passes and is stored as no digits, matching what DigitsText writes for a
        // field of filler alone. The raw form contains an x, so the two can't be confused.
        if (AllDigits(value)) {
            if (static_cast<int>(value.size()) > row.size)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "zu viele Ziffern (höchstens %1)"), {std::to_string(row.size)});
            image.SetValueText(row.id, std::string(value));
            return std::nullopt;
        }
        // The length must fit exactly: a field of 4 bytes needs 10 characters including the
        // prefix.
        if (value.size() == 2 + 2 * static_cast<std::size_t>(row.size) && (value.substr(0, 2) == "0x" || value.substr(0, 2) == "0X")) {
            std::vector<std::uint8_t> raw;
            for (std::size_t i = 2; i + 1 < value.size(); i += 2) {
                const int hi = HexDigitValue(value[i]), lo = HexDigitValue(value[i + 1]);
                // Stopping early leaves raw too short, so the size test below fails and the
                // general fault is returned with the image untouched.
                if (hi < 0 || lo < 0)
                    break;
                raw.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
            }
            if (static_cast<int>(raw.size()) == row.size) {
                // Copied past SetValueText because these bytes need not be digits; this restores a
                // field that DigitsText had to write raw.
                std::copy(raw.begin(), raw.end(), p);
                return std::nullopt;
            }
        }
        return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet bis zu %1 Ziffern oder 0x mit %2 Hexziffern"),
                     {std::to_string(row.size), std::to_string(2 * row.size)});
    }
    case PT_HEX: {
        const std::optional<std::uint32_t> number = ParseHexFieldText(row.id, value);
        if (!number)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet höchstens %1 Hexziffern"), {std::to_string(2 * row.size)});
        image.SetValue(row.id, static_cast<std::int32_t>(*number));
        return std::nullopt;
    }
    default: {
        NumberFieldValue number = ParseNumberFieldText(row.id, value);
        // Looked at before the outcome, because a range refusal also sets OutOfRange and its own
        // message would otherwise give way to the general one.
        if (number.refusal)
            return std::move(*number.refusal);
        if (number.outcome == NumberFieldValue::Unknown)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannter Wert"));
        if (number.outcome == NumberFieldValue::OutOfRange)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "Wert außerhalb des Bereichs 0 bis %1"), {std::to_string(number.max)});
        image.SetValue(row.id, static_cast<std::int32_t>(number.value));
        return std::nullopt;
    }
    }
}

}  // namespace

std::string ConfigTextValue(const CConfigImage& image, std::int32_t id)
{
    // Looks the ID up directly rather than through TextParam, so a parameter that is not reported
    // still gets its text. Only an unknown ID gives an empty one.
    const int index = CConfigImage::FindParam(id);
    if (index < 0)
        return {};
    const PARAMDEF& row = ParamTable[index];
    const std::uint8_t* p = image.data.data() + row.offset;
    switch (row.kind) {
    case PT_TEXT: return QuotedText(p, row.size);
    case PT_DIGITS: return DigitsText(p, row.size);
    case PT_HEX: {
        std::string text;
        image.GetValueText(id, text);
        return text;
    }
    default: return NumberText(image, row);
    }
}

const PARAMDEF* ConfigTextParam(std::int32_t id) { return TextParam(id); }

bool IsConfigTextDescription(const PARAMDEF& row, std::string_view text)
{
    // A missing description compares as empty, so an empty text matches it; ColumnParam refuses
    // empty headers before asking.
    return WithoutBlanks(text) == WithoutBlanks(row.description ? row.description : "");
}

std::optional<ModelText> ApplyConfigTextValue(CConfigImage& image, std::int32_t id, std::string_view value)
{
    const PARAMDEF* row = TextParam(id);
    if (!row)
        return ModelText{ConfigTextScope, QT_TRANSLATE_NOOP("ConfigText", "unbekannte ID %1"), {std::to_string(id)}};
    return ApplyValue(image, *row, Trim(value));
}

NumberFieldValue ParseNumberFieldText(std::int32_t id, std::string_view text)
{
    NumberFieldValue result;
    const PARAMDEF* row = NumberParam(id);
    if (!row)
        return result;
    result.max = MaxValue(*row);
    text = Trim(text);
    const bool ranged = row->range.set;
    bool negative = false;
    // A sign is accepted only for parameters with a range. A lone + or - is left in place, to be
    // tried as a name.
    if (ranged && text.size() > 1 && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits come before names, so the text 3 means the value 3 even if a choice carries 3 as its
    // name.
    std::optional<std::uint64_t> number = ParseWholeNumber(text);
    if (!number)
        number = MatchChoice(*row, text);
    if (!number) {
        if (ranged)
            result.refusal = EnterIntegerText();
        return result;
    }
    if (ranged) {
        // ParseWholeNumber can return UINT64_MAX. Capping it at INT64_MAX keeps both the cast and
        // the negation within the signed range, and the number remains huge for the range check.
        const auto magnitude = static_cast<std::int64_t>(std::min<std::uint64_t>(*number, INT64_MAX));
        result.refusal = ParamRangeRefusal(row->id, negative ? -magnitude : magnitude);
        if (result.refusal) {
            result.outcome = NumberFieldValue::OutOfRange;
            return result;
        }
    }
    // Applies to parameters without a range too: 300 for a one-byte field exceeds 255 and is
    // refused instead of being cut down to fit.
    if (*number > result.max) {
        result.outcome = NumberFieldValue::OutOfRange;
        return result;
    }
    result.outcome = NumberFieldValue::Ok;
    result.value = static_cast<std::uint32_t>(*number);
    return result;
}

std::optional<std::uint32_t> ParseHexFieldText(std::int32_t id, std::string_view text)
{
    const PARAMDEF* row = TextParam(id);
    if (!row || row->kind != PT_HEX)
        return std::nullopt;
    text = Trim(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    // Two digits per byte, with leading zeros counted: a one-byte field takes ff but not 0ff. The
    // prefix is removed first and does not count.
    if (text.empty() || text.size() > 2 * static_cast<std::size_t>(row->size))
        return std::nullopt;
    for (char c : text)
        if (HexDigitValue(c) < 0)
            return std::nullopt;
    return static_cast<std::uint32_t>(ParseHex(std::string(text)));
}

std::optional<std::uint32_t> MatchConfigTextChoice(std::int32_t id, std::string_view text)
{
    const PARAMDEF* row = NumberParam(id);
    return row ? MatchChoice(*row, text) : std::nullopt;
}

std::vector<ConfigTextChoice> ConfigTextChoices(std::int32_t id)
{
    const PARAMDEF* row = NumberParam(id);
    if (!row)
        return {};
    // A name that differs from an earlier one only in blanks means the same.
    std::vector<ConfigTextChoice> distinct;
    for (ConfigTextChoice& choice : Choices(*row)) {
        const std::string key = WithoutBlanks(choice.text);
        // Matching always returns the first of such names, so dropping the later ones hides
        // nothing that could have been chosen. The text kept is the one with its blanks, for
        // display.
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const ConfigTextChoice& seen) { return WithoutBlanks(seen.text) == key; }))
            distinct.push_back(std::move(choice));
    }
    return distinct;
}
