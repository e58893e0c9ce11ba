// The value codecs on arbitrary images: every row read as text and number,
// written from arbitrary text, and read back where the codec promises a round
// trip. A write must touch only the bytes its row describes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "configimage.h"
#include "fuzzcheck.h"
#include "valuetext.h"

namespace {

// Bytes a row may touch: [first, end).
void Span(const PARAMDEF& row, std::int32_t& first, std::int32_t& end)
{
    first = row.offset;
    end = IsBitKind(row.kind) ? row.offset + (row.kind - PT_BIT0 + row.size + 7) / 8 : row.offset + row.size;
}

bool SameOutside(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, std::int32_t first,
                 std::int32_t end)
{
    return std::equal(before.begin(), before.begin() + first, after.begin()) &&
           std::equal(before.begin() + end, before.end(), after.begin() + end);
}

bool AllDigits(const std::string& text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

// before: the image as the input gave it, which every row starts from and is left at;
// number: a value drawn from the input, written to every row.
void CheckRow(CConfigImage& image, const PARAMDEF& row, const std::string& input, std::int32_t number,
              const std::vector<std::uint8_t>& before)
{
    const std::int32_t id = row.id;
    std::string text = "unchanged";
    image.GetValueText(id, text);
    std::int32_t value = -12345;
    image.GetValue(id, value);
    (void)ReportValueText(image, id);

    // Round trips of what was read: the stored bytes stay as they are.
    switch (row.kind) {
    case PT_DECIMAL:
        // "Magic" (16 bytes) is never used as a number: reading it must merely not fail.
        if (row.size <= 3) {
            FUZZ_CHECK(AllDigits(text) && std::strtoll(text.c_str(), nullptr, 10) == value);
            image.SetValue(id, value);
            FUZZ_CHECK(image.data == before);
        }
        break;
    case PT_HEX:
        FUZZ_CHECK(ParseHex(text) == value);
        image.SetValueText(id, text);
        FUZZ_CHECK(image.data == before);
        break;
    case PT_DIGITS: {
        FUZZ_CHECK(text.size() <= std::size_t(row.size) && (text.empty() || AllDigits(text)));
        image.SetValueText(id, text);
        std::string again;
        image.GetValueText(id, again);
        FUZZ_CHECK(again == text);
        image.data = before;
        break;
    }
    case PT_TEXT:
        FUZZ_CHECK(text.size() <= std::size_t(row.size));
        break;
    default:  // bit fields
        FUZZ_CHECK(text == (value != 0 ? "ja" : "nein"));
        FUZZ_CHECK(value >= 0 && (row.size >= 31 || value < (std::int32_t(1) << row.size)));
        image.SetValue(id, value);
        FUZZ_CHECK(image.data == before);
        break;
    }

    // Arbitrary input: texts come back as stored, nothing outside the row moves.
    std::int32_t first = 0;
    std::int32_t end = 0;
    Span(row, first, end);
    image.SetValueText(id, input);
    FUZZ_CHECK(SameOutside(before, image.data, first, end));
    if (row.kind == PT_TEXT) {
        std::string expected = input.substr(0, std::size_t(row.size));
        expected.resize(std::size_t(row.size), ' ');
        expected = expected.substr(0, expected.find('\0'));
        std::string stored;
        image.GetValueText(id, stored);
        FUZZ_CHECK(stored == expected);
    }
    image.SetValue(id, number);
    FUZZ_CHECK(SameOutside(before, image.data, first, end));
    image.data = before;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Byte 0 odd: an image of the size in bytes 1 and 2 (rows that do not fit
    // must be left alone); then the image bytes, then the text to write.
    std::int32_t imageSize = ConfigImageSize;
    std::size_t at = 1;
    if (size >= 3 && (data[0] & 1)) {
        imageSize = std::int32_t((data[1] << 8 | data[2]) % (ConfigImageSize + 64));
        at = 3;
    }
    // An image of the unit's size, the common case, is not built anew for
    // every input: one is kept and reset to the defaults a new one holds.
    static CConfigImage full;
    static const std::vector<std::uint8_t> defaults = CConfigImage().data;
    std::optional<CConfigImage> other;
    if (imageSize == ConfigImageSize)
        full.data = defaults;
    else
        other.emplace(imageSize);
    CConfigImage& image = other ? *other : full;
    for (std::size_t i = 0; i < image.data.size() && at < size; ++i)
        image.data[i] = data[at++];
    const std::string input = at < size ? std::string(reinterpret_cast<const char*>(data + at), size - at) : std::string();
    const std::vector<std::uint8_t> before = image.data;
    std::uint32_t number = 0;
    for (const char c : input)
        number = number * 31 + std::uint8_t(c);

    for (const PARAMDEF& row : ParamTable) {
        if (row.id == 0)
            continue;
        std::int32_t first = 0;
        std::int32_t end = 0;
        Span(row, first, end);
        if (end > imageSize) {
            // A row beyond the image reads as nothing and writes nothing.
            image.SetValueText(row.id, input);
            image.SetValue(row.id, 1);
            image.LoadDefault(row.id);
            FUZZ_CHECK(image.data == before);
            continue;
        }
        CheckRow(image, row, input, std::int32_t(number), before);
    }
    image.LoadDefaults();
    return 0;
}
