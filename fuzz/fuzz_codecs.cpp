// The value codecs on arbitrary images: every row read as text and number,
// written from arbitrary text, and read back where the codec promises a round
// trip. A write must touch only the bytes its row describes.
#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// Whether a[from, to) equals b[from, to). The images are compared several
// times per row, so with the C library's own memcmp: the sanitizers' wrapper
// checks both ranges byte by byte in their shadow (both are whole vectors of
// one size here) and made the comparisons cost more than the codecs under test.
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t from, std::size_t to)
{
    using Compare = int (*)(const void*, const void*, std::size_t);
    static const Compare libcMemcmp = [] {
        void* next = dlsym(RTLD_NEXT, "memcmp");
        return next ? reinterpret_cast<Compare>(next) : static_cast<Compare>(std::memcmp);
    }();
    return from >= to || libcMemcmp(a + from, b + from, to - from) == 0;
}

bool SameImage(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after)
{
    return before.size() == after.size() && SameBytes(before.data(), after.data(), 0, before.size());
}

bool SameOutside(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, std::int32_t first,
                 std::int32_t end)
{
    return before.size() == after.size() && SameBytes(before.data(), after.data(), 0, std::size_t(first)) &&
           SameBytes(before.data(), after.data(), std::size_t(end), before.size());
}

// Puts the row's bytes back; everything outside the row was checked to be unchanged.
void RestoreRow(std::vector<std::uint8_t>& image, const std::vector<std::uint8_t>& before, std::int32_t first,
                std::int32_t end)
{
    std::memcpy(image.data() + first, before.data() + first, std::size_t(end - first));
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
    std::int32_t first = 0;
    std::int32_t end = 0;
    Span(row, first, end);
    // Kept from row to row, so that the texts do not allocate anew for each.
    static std::string text;
    static std::string again;
    static std::string expected;
    static std::string stored;
    text = "unchanged";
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
            FUZZ_CHECK(SameImage(before, image.data));
        }
        break;
    case PT_HEX:
        FUZZ_CHECK(ParseHex(text) == value);
        image.SetValueText(id, text);
        FUZZ_CHECK(SameImage(before, image.data));
        break;
    case PT_DIGITS:
        FUZZ_CHECK(text.size() <= std::size_t(row.size) && (text.empty() || AllDigits(text)));
        image.SetValueText(id, text);
        again.clear();
        image.GetValueText(id, again);
        FUZZ_CHECK(again == text);
        FUZZ_CHECK(SameOutside(before, image.data, first, end));
        RestoreRow(image.data, before, first, end);
        break;
    case PT_TEXT:
        FUZZ_CHECK(text.size() <= std::size_t(row.size));
        break;
    default:  // bit fields
        FUZZ_CHECK(text == (value != 0 ? "ja" : "nein"));
        FUZZ_CHECK(value >= 0 && (row.size >= 31 || value < (std::int32_t(1) << row.size)));
        image.SetValue(id, value);
        FUZZ_CHECK(SameImage(before, image.data));
        break;
    }

    // Arbitrary input: texts come back as stored, nothing outside the row moves.
    image.SetValueText(id, input);
    FUZZ_CHECK(SameOutside(before, image.data, first, end));
    if (row.kind == PT_TEXT) {
        expected.assign(input, 0, std::size_t(row.size));
        expected.resize(std::size_t(row.size), ' ');
        expected.resize(std::min(expected.size(), expected.find('\0')));
        stored.clear();
        image.GetValueText(id, stored);
        FUZZ_CHECK(stored == expected);
    }
    image.SetValue(id, number);
    FUZZ_CHECK(SameOutside(before, image.data, first, end));
    RestoreRow(image.data, before, first, end);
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
    // Images are not built anew for every input: one of each size is kept,
    // with the bytes a new one holds, and reset to them.
    struct Kept {
        explicit Kept(std::int32_t size) : image(size), defaults(image.data) {}
        CConfigImage image;
        const std::vector<std::uint8_t> defaults;
    };
    static std::vector<std::unique_ptr<Kept>> kept(ConfigImageSize + 64);
    std::unique_ptr<Kept>& slot = kept[std::size_t(imageSize)];
    if (!slot)
        slot = std::make_unique<Kept>(imageSize);
    CConfigImage& image = slot->image;
    image.data = slot->defaults;
    const std::size_t given = std::min(image.data.size(), size - std::min(at, size));
    if (given > 0)
        std::memcpy(image.data.data(), data + at, given);
    at += given;
    const std::string input = at < size ? std::string(reinterpret_cast<const char*>(data + at), size - at) : std::string();
    static std::vector<std::uint8_t> before;
    before = image.data;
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
            FUZZ_CHECK(SameImage(before, image.data));
            continue;
        }
        CheckRow(image, row, input, std::int32_t(number), before);
    }
    return 0;
}
