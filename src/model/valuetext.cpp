#include "valuetext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "trnoop.h"

std::vector<LegendEntry> LegendEntries(const char* legend)
{
    std::vector<LegendEntry> entries;
    if (!legend)
        return entries;
    const std::string s(legend);
    std::size_t pos = 0;
    // For "0=aus;1=ein" the first pass reads 0 up to the '=' at index 1, takes "aus" from 2 to 5
    // and continues at 6. Runs of '=' before a number and of ';' before a text are skipped.
    while (pos < s.size()) {
        while (pos < s.size() && s[pos] == '=')
            ++pos;
        const std::size_t eq = std::min(s.find('=', pos), s.size());
        const long number = std::strtol(s.substr(pos, eq - pos).c_str(), nullptr, 10);
        pos = eq + 1;
        while (pos < s.size() && s[pos] == ';')
            ++pos;
        const std::size_t end = std::min(s.find(';', pos), s.size());
        // Without a '=' pos is now past size(), where substr would throw; such an entry gets an
        // empty text.
        entries.push_back({number, pos < s.size() ? s.substr(pos, end - pos) : std::string()});
        pos = end + 1;
    }
    return entries;
}

namespace {

// The table's legends, parsed once: every value text of a report, an export or
// a page looks its legend up.
const std::vector<LegendEntry>* TableLegend(const char* legend)
{
    // Keyed by the pointer, not the characters: an equal string at another address misses and is
    // parsed by the caller. Rows sharing one pointer share one list.
    static const std::unordered_map<const char*, std::vector<LegendEntry>> parsed = [] {
        std::unordered_map<const char*, std::vector<LegendEntry>> legends;
        for (const PARAMDEF& row : ParamTable) {
            if (row.legend)
                legends.emplace(row.legend, LegendEntries(row.legend));
        }
        return legends;
    }();
    const auto found = parsed.find(legend);
    return found == parsed.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<std::string> FindLegendText(const char* legend, std::int32_t v)
{
    if (const std::vector<LegendEntry>* entries = TableLegend(legend)) {
        for (const LegendEntry& entry : *entries)
            if (entry.value == v)
                return entry.text;
        // A table legend that lacks the value ends here; parsing it again would find nothing more.
        return std::nullopt;
    }
    for (LegendEntry& entry : LegendEntries(legend))
        if (entry.value == v)
            return std::move(entry.text);
    return std::nullopt;
}

const std::vector<std::string>& LegendWords()
{
    static const std::vector<std::string> words{QT_TRANSLATE_NOOP("ValueText", "EIN"),
                                                QT_TRANSLATE_NOOP("ValueText", "AUS"),
                                                QT_TRANSLATE_NOOP("ValueText", "ja"),
                                                QT_TRANSLATE_NOOP("ValueText", "nein"),
                                                QT_TRANSLATE_NOOP("ValueText", "ext. Kamera 1"),
                                                QT_TRANSLATE_NOOP("ValueText", "ext. Kamera 2"),
                                                QT_TRANSLATE_NOOP("ValueText", "ext. Kamera 3")};
    return words;
}

std::string Latin1ToUtf8(const std::string& latin1)
{
    // Most texts are plain ASCII, which reads the same in both.
    if (std::all_of(latin1.begin(), latin1.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return latin1;
    std::string out;
    out.reserve(latin1.size());
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // 0xE4 becomes 0xC3 0xA4: the top two bits go into the lead byte, the low six into the
            // second.
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

std::string ReportValueText(const CConfigImage& image, std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    if (index < 0)
        return {};
    const PARAMDEF& row = ParamTable[index];
    if (row.legend) {
        std::int32_t v = 0;
        image.GetValue(id, v);
        if (auto legendText = FindLegendText(row.legend, v))
            return *legendText;
        // The codec's "ja" of a field wider than one bit would name another
        // value of the legend ("0=ja" of "vollduplex"): the number names this one.
        if (IsBitKind(row.kind))
            return std::to_string(static_cast<std::uint32_t>(v));
    }
    if (row.kind == PT_TEXT)
        return TextFieldText(image, id);
    std::string text;
    image.GetValueText(id, text);
    if (id == PinParamId)
        return std::string(text.size(), '*');
    return Latin1ToUtf8(text);
}

std::string TextFieldText(const CConfigImage& image, std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    if (index < 0 || ParamTable[index].kind != PT_TEXT)
        return {};
    const PARAMDEF& row = ParamTable[index];
    const auto first = image.data.begin() + row.offset;
    return Latin1ToUtf8(std::string(first, first + row.size));
}

std::string ListedPinText(const CConfigImage& image)
{
    std::string pin;
    image.GetValueText(PinParamId, pin);
    return pin.empty() ? std::string() : std::string(5, '*');
}

