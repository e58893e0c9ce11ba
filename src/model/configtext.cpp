#include "configtext.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "choiceitems.h"
#include "imagediff.h"
#include "paraminput.h"
#include "trnoop.h"
#include "valuetext.h"

namespace {

constexpr int BytesPerReservedLine = 16;
constexpr std::size_t MaxQuotedLineBytes = 120;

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

std::string Hex2(unsigned v)
{
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02x", v & 0xffu);
    return buf;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}


std::string WithoutBlanks(std::string_view s)
{
    std::string out;
    for (char c : s)
        if (!IsBlank(c))
            out.push_back(c);
    return out;
}

bool AllDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Whole decimal number without sign, nothing if it has other characters or
// does not fit 64 bits.
std::optional<std::uint64_t> ParseDecimal(std::string_view s)
{
    if (s.empty() || !AllDigits(s) || s.size() > 18)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s)
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    return v;
}

// Bit width of a number or bit field.
int ValueBits(const PARAMDEF& row) { return IsBitKind(row.kind) ? row.size : 8 * std::min(row.size, 4); }

std::uint64_t MaxValue(const PARAMDEF& row) { return (std::uint64_t{1} << ValueBits(row)) - 1; }

// A one-bit field without a legend reads as the image's own "ja"/"nein".
bool HasYesNo(const PARAMDEF& row) { return IsBitKind(row.kind) && row.size == 1 && !row.legend; }

std::string NumberText(const CConfigImage& image, const PARAMDEF& row)
{
    std::int32_t v = 0;
    image.GetValue(row.id, v);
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
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (NeedsEscape(b)) {
            out += "\\x" + Hex2(b);
        } else {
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
    for (; i < size && p[i] <= 9; ++i)
        digits.push_back(static_cast<char>('0' + p[i]));
    bool canonical = true;
    for (; i < size; ++i)
        canonical = canonical && p[i] == 0x40;
    if (canonical)
        return digits;
    // Bytes that are neither digits nor the filler keep their stored form.
    std::string raw = "0x";
    for (int k = 0; k < size; ++k)
        raw += Hex2(p[k]);
    return raw;
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string ConfigTextValue(const CConfigImage& image, std::int32_t id)
{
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

std::string ExportConfigText(const CConfigImage& image, bool withPin)
{
    std::string out;
    out.reserve(16 * 1024);
    out += "# Tolvarin-Konfiguration, Textform\n";
    out += "# ID BESCHREIBUNG = WERT; Texte in \"...\" mit \\\" \\\\ \\xHH\n";
    if (!withPin)
        out += "# ohne PIN\n";
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || (row.id == PinParamId && !withPin))
            continue;
        out += std::to_string(row.id);
        out += ' ';
        out += row.description ? row.description : "";
        out += " = ";
        out += ConfigTextValue(image, row.id);
        out += '\n';
    }
    out += '\n';
    out += RESERVED_SECTION;
    out += "\n# ADRESSE = BYTES (hex), nur die Bits außerhalb aller Parameter\n";
    const std::vector<std::uint8_t> mask = ParameterBitMask();
    const int size = std::min(image.size, ConfigImageSize);
    for (int offset = 0; offset < size;) {
        if (mask[static_cast<std::size_t>(offset)] == 0xff) {
            ++offset;
            continue;
        }
        char address[8];
        std::snprintf(address, sizeof address, "%04x", static_cast<unsigned>(offset));
        out += address;
        out += " =";
        for (int n = 0; n < BytesPerReservedLine && offset < size && mask[static_cast<std::size_t>(offset)] != 0xff;
             ++n, ++offset) {
            const auto i = static_cast<std::size_t>(offset);
            out += ' ';
            out += Hex2(static_cast<unsigned>(image.data[i] & ~mask[i]));
        }
        out += '\n';
    }
    return out;
}

namespace {

struct LineFault {
    ModelText reason;
};

// The format is marked by the caller, where the translation tools find it.
LineFault Fault(const char* format, std::vector<std::string> args = {})
{
    return LineFault{{ConfigTextScope, format, std::move(args)}};
}

// Next character of UTF-8 text, or nothing if the bytes are no valid UTF-8.
std::optional<char32_t> NextChar(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int more = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    if ((b0 & 0xe0) == 0xc0) { more = 1; c = b0 & 0x1fu; }
    else if ((b0 & 0xf0) == 0xe0) { more = 2; c = b0 & 0x0fu; }
    else if ((b0 & 0xf8) == 0xf0) { more = 3; c = b0 & 0x07u; }
    else return std::nullopt;
    if (pos + static_cast<std::size_t>(more) >= s.size())
        return std::nullopt;
    for (int i = 1; i <= more; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xc0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3fu);
    }
    static constexpr char32_t MinOf[] = {0, 0x80, 0x800, 0x10000};
    if (c < MinOf[more] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return std::nullopt;
    pos += static_cast<std::size_t>(more) + 1;
    return c;
}


// A text field's bytes from its written form: quoted with escapes, or bare.
std::optional<LineFault> ParseTextValue(std::string_view value, std::string& bytes)
{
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
            if (e == 'x' && pos + 3 < value.size() && HexDigit(value[pos + 2]) >= 0 &&
                HexDigit(value[pos + 3]) >= 0) {
                bytes.push_back(static_cast<char>(HexDigit(value[pos + 2]) * 16 + HexDigit(value[pos + 3])));
                pos += 4;
                continue;
            }
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "ungültige Escape-Folge (erlaubt: \\\" \\\\ \\xHH)"));
        }
        const std::optional<char32_t> c = NextChar(value, pos);
        if (!c || *c > 0xff)
            return Fault(
                QT_TRANSLATE_NOOP("ConfigText", "Zeichen außerhalb des Zeichensatzes des Geräts (Latin-1); als \\xHH schreiben"));
        bytes.push_back(static_cast<char>(*c));
    }
    if (!closed)
        return Fault(QT_TRANSLATE_NOOP("ConfigText", "das schließende \" fehlt"));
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
    for (std::size_t i = 0; i < items.size(); ++i)
        choices.push_back({static_cast<std::uint32_t>(i), items[i]});
    if (row.legend) {
        // In ascending value order, each value under the text a window shows for it (its first entry).
        std::vector<LegendEntry> entries = LegendEntries(row.legend);
        std::stable_sort(entries.begin(), entries.end(),
                         [](const LegendEntry& a, const LegendEntry& b) { return a.value < b.value; });
        const std::uint64_t max = std::min<std::uint64_t>(MaxValue(row), 0xffff);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LegendEntry& entry = entries[i];
            const bool shadowed = i > 0 && entries[i - 1].value == entry.value;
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
    return byRow[static_cast<std::size_t>(&row - ParamTable)];
}

// row is one of ParamTable's.
std::optional<std::uint32_t> MatchChoice(const PARAMDEF& row, std::string_view value)
{
    const std::string wanted = WithoutBlanks(value);
    for (const ConfigTextChoice& choice : MatchableChoices(row))
        if (choice.text == wanted)
            return choice.value;
    return std::nullopt;
}

std::optional<LineFault> ApplyValue(CConfigImage& image, const PARAMDEF& row, std::string_view value)
{
    std::uint8_t* p = image.data.data() + row.offset;
    switch (row.kind) {
    case PT_TEXT: {
        std::string bytes;
        if (auto fault = ParseTextValue(value, bytes))
            return fault;
        if (static_cast<int>(bytes.size()) > row.size)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "Text zu lang (höchstens %1 Zeichen)"), {std::to_string(row.size)});
        image.SetValueText(row.id, bytes);
        return std::nullopt;
    }
    case PT_DIGITS: {
        if (AllDigits(value)) {
            if (static_cast<int>(value.size()) > row.size)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "zu viele Ziffern (höchstens %1)"), {std::to_string(row.size)});
            image.SetValueText(row.id, std::string(value));
            return std::nullopt;
        }
        if (value.size() == 2 + 2 * static_cast<std::size_t>(row.size) && (value.substr(0, 2) == "0x" || value.substr(0, 2) == "0X")) {
            std::vector<std::uint8_t> raw;
            for (std::size_t i = 2; i + 1 < value.size(); i += 2) {
                const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
                if (hi < 0 || lo < 0)
                    break;
                raw.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
            }
            if (static_cast<int>(raw.size()) == row.size) {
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
        if (number.refusal)
            return LineFault{std::move(*number.refusal)};
        if (number.outcome == NumberFieldValue::Unknown)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannter Wert"));
        if (number.outcome == NumberFieldValue::OutOfRange)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "Wert außerhalb des Bereichs 0 bis %1"), {std::to_string(number.max)});
        image.SetValue(row.id, static_cast<std::int32_t>(number.value));
        return std::nullopt;
    }
    }
}

std::string AddressText(int offset)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04x", static_cast<unsigned>(offset));
    return buf;
}

class CTextImporter {
public:
    explicit CTextImporter(const std::vector<std::uint8_t>& base) : m_mask(ParameterBitMask())
    {
        const std::size_t n = std::min(base.size(), m_image.data.size());
        std::copy(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(n), m_image.data.begin());
    }

    std::optional<LineFault> Line(int number, std::string_view line)
    {
        if (!IsValidUtf8(line))
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "kein gültiges UTF-8"));
        const std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#')
            return std::nullopt;
        if (content == RESERVED_SECTION) {
            if (m_inReserved)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "der Abschnitt %1 steht schon weiter oben"), {RESERVED_SECTION});
            m_inReserved = true;
            return std::nullopt;
        }
        if (content.front() == '[')
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannter Abschnitt (erlaubt: %1)"), {RESERVED_SECTION});
        const std::size_t eq = content.find('=');
        if (eq == std::string_view::npos)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet \"ID BESCHREIBUNG = WERT\""));
        const std::string_view key = Trim(content.substr(0, eq));
        const std::string_view value = Trim(content.substr(eq + 1));
        return m_inReserved ? ReservedLine(number, key, value) : ParamLine(number, key, value);
    }

    const std::vector<std::uint8_t>& Data() const { return m_image.data; }

private:
    std::optional<LineFault> ParamLine(int number, std::string_view key, std::string_view value)
    {
        std::size_t idEnd = 0;
        while (idEnd < key.size() && key[idEnd] >= '0' && key[idEnd] <= '9')
            ++idEnd;
        if (idEnd == 0 || (idEnd < key.size() && !IsBlank(key[idEnd])))
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet \"ID BESCHREIBUNG = WERT\""));
        const std::optional<std::uint64_t> id = ParseDecimal(key.substr(0, idEnd));
        const PARAMDEF* row = id && *id <= 0x7fffffff ? TextParam(static_cast<std::int32_t>(*id)) : nullptr;
        if (!row)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannte ID %1"), {std::string(key.substr(0, idEnd))});
        // The description may be left out; if it is given it must be the right one.
        const std::string_view name = Trim(key.substr(idEnd));
        if (!name.empty() && !IsConfigTextDescription(*row, name))
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannte Beschreibung für ID %1 (erwartet \"%2\")"),
                         {std::to_string(row->id), row->description ? row->description : ""});
        const auto [seen, fresh] = m_paramLines.emplace(row->id, number);
        if (!fresh)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "ID %1 doppelt (schon in Zeile %2)"),
                         {std::to_string(row->id), std::to_string(seen->second)});
        return ApplyValue(m_image, *row, value);
    }

    std::optional<LineFault> ReservedLine(int number, std::string_view key, std::string_view value)
    {
        bool hex = !key.empty() && key.size() <= 4;
        int offset = 0;
        for (std::size_t i = 0; hex && i < key.size(); ++i) {
            hex = HexDigit(key[i]) >= 0;
            offset = offset * 16 + std::max(HexDigit(key[i]), 0);
        }
        if (!hex)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet \"ADRESSE = BYTES\" mit Hex-Adresse"));
        std::vector<std::uint8_t> bytes;
        for (std::size_t pos = 0; pos < value.size();) {
            if (IsBlank(value[pos])) {
                ++pos;
                continue;
            }
            if (pos + 1 >= value.size() || HexDigit(value[pos]) < 0 || HexDigit(value[pos + 1]) < 0 ||
                (pos + 2 < value.size() && !IsBlank(value[pos + 2])))
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet Bytes als zwei Hexziffern, durch Leerzeichen getrennt"));
            bytes.push_back(static_cast<std::uint8_t>(HexDigit(value[pos]) * 16 + HexDigit(value[pos + 1])));
            pos += 2;
        }
        if (bytes.empty())
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "keine Bytes"));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int at = offset + static_cast<int>(i);
            if (at >= ConfigImageSize || at >= m_image.size)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1 liegt hinter der Konfiguration"), {AddressText(at)});
            const std::uint8_t mask = m_mask[static_cast<std::size_t>(at)];
            if (mask == 0xff)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1 hat keine reservierten Bits"), {AddressText(at)});
            if ((bytes[i] & mask) != 0)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1: die Bits %2 gehören zu Parametern"),
                             {AddressText(at), Hex2(bytes[i] & mask)});
            const auto [seen, fresh] = m_reservedLines.emplace(at, number);
            if (!fresh)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1 doppelt (schon in Zeile %2)"),
                             {AddressText(at), std::to_string(seen->second)});
            std::uint8_t& byte = m_image.data[static_cast<std::size_t>(at)];
            byte = static_cast<std::uint8_t>((byte & mask) | bytes[i]);
        }
        return std::nullopt;
    }

    CConfigImage m_image;
    std::vector<std::uint8_t> m_mask;
    std::map<std::int32_t, int> m_paramLines;
    std::map<int, int> m_reservedLines;
    bool m_inReserved = false;
};

}  // namespace

ConfigTextImport ImportConfigText(std::string_view text, const std::vector<std::uint8_t>& base)
{
    ConfigTextImport result;
    CTextImporter importer(base);
    if (text.substr(0, 3) == "\xef\xbb\xbf")
        text.remove_prefix(3);
    int number = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        ++number;
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (auto fault = importer.Line(number, line)) {
            result.data = base;
            result.error = ConfigTextError{number, std::string(line), std::move(fault->reason)};
            return result;
        }
    }
    result.data = base;
    std::copy(importer.Data().begin(), importer.Data().begin() + static_cast<std::ptrdiff_t>(std::min(base.size(), importer.Data().size())),
              result.data.begin());
    return result;
}

bool IsValidUtf8(std::string_view s)
{
    for (std::size_t pos = 0; pos < s.size();)
        if (!NextChar(s, pos))
            return false;
    return true;
}

const PARAMDEF* ConfigTextParam(std::int32_t id) { return TextParam(id); }

bool IsConfigTextDescription(const PARAMDEF& row, std::string_view text)
{
    return WithoutBlanks(text) == WithoutBlanks(row.description ? row.description : "");
}

std::optional<ModelText> ApplyConfigTextValue(CConfigImage& image, std::int32_t id, std::string_view value)
{
    const PARAMDEF* row = TextParam(id);
    if (!row)
        return ModelText{ConfigTextScope, QT_TRANSLATE_NOOP("ConfigText", "unbekannte ID %1"), {std::to_string(id)}};
    if (auto fault = ApplyValue(image, *row, Trim(value)))
        return std::move(fault->reason);
    return std::nullopt;
}

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text)
{
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        const int digit = base == 16 ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        const auto d = static_cast<std::uint64_t>(digit);
        if (value > (UINT64_MAX - d) / base)
            overflow = true;
        else
            value = value * base + d;
    }
    return overflow ? UINT64_MAX : value;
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
    if (ranged && text.size() > 1 && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::optional<std::uint64_t> number = ParseWholeNumber(text);
    if (!number)
        number = MatchChoice(*row, text);
    if (!number) {
        if (ranged)
            result.refusal = EnterIntegerText();
        return result;
    }
    if (ranged) {
        const auto magnitude = static_cast<std::int64_t>(std::min<std::uint64_t>(*number, INT64_MAX));
        result.refusal = ParamRangeRefusal(row->id, negative ? -magnitude : magnitude);
        if (result.refusal) {
            result.outcome = NumberFieldValue::OutOfRange;
            return result;
        }
    }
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
    if (text.empty() || text.size() > 2 * static_cast<std::size_t>(row->size))
        return std::nullopt;
    for (char c : text)
        if (HexDigit(c) < 0)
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
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const ConfigTextChoice& seen) { return WithoutBlanks(seen.text) == key; }))
            distinct.push_back(std::move(choice));
    }
    return distinct;
}

ModelText ConfigTextErrorMessage(const ConfigTextError& error)
{
    std::string shown = error.lineText;
    if (shown.size() > MaxQuotedLineBytes) {
        std::size_t cut = MaxQuotedLineBytes;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80)
            --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return {ConfigTextScope, QT_TRANSLATE_NOOP("ConfigText", "Zeile %1 (%2): %3"),
            {std::to_string(error.line), shown, error.reason.German()}};
}

std::string FormatConfigTextError(const ConfigTextError& error) { return ConfigTextErrorMessage(error).German(); }
