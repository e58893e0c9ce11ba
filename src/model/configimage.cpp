/*
 * Reads and writes single parameters inside a flat byte image, using the offset, kind and size on
 * each ParamTable row. An id is first turned into its row, then the row is checked against the
 * image's size, and only then are bytes touched. Numbers lie low byte first, and bit fields may
 * cross byte borders. A new image is filled from the rows' defaults, except that the PIN row takes
 * the installation PIN held for the whole process; a PIN set later reaches an existing image only
 * when its defaults are loaded again.
 */
#include "configimage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// Built on first use, so it also works for code that runs during static initialisation.
std::string& DefaultPinStore()
{
    static std::string pin;
    return pin;
}

bool IsFivePinDigits(const std::string& s)
{
    if (s.size() != static_cast<std::size_t>(PinDigits))
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Value of each byte as a hex digit, -1 for any other.
constexpr std::array<std::int8_t, 256> HexDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int d = 0; d < 10; ++d)
        values[static_cast<std::size_t>('0' + d)] = static_cast<std::int8_t>(d);
    for (int d = 0; d < 6; ++d) {
        values[static_cast<std::size_t>('a' + d)] = static_cast<std::int8_t>(10 + d);
        values[static_cast<std::size_t>('A' + d)] = static_cast<std::int8_t>(10 + d);
    }
    return values;
}();

// text = value as printf's "%02d" (signed) or "%02x" (unsigned) writes it.
void FormatNumber(std::int32_t value, bool decimal, std::string& text)
{
    // The longest result is "-2147483648" with 11 characters, so the conversion cannot run out of
    // room and its error code is not looked at.
    char buf[16];
    const auto result = decimal ? std::to_chars(buf, buf + sizeof buf, value)
                                : std::to_chars(buf, buf + sizeof buf, static_cast<std::uint32_t>(value), 16);
    const auto length = static_cast<std::size_t>(result.ptr - buf);
    // The sign counts towards the two characters: 5 gives "05" and -5 stays "-5".
    text.assign(length < 2 ? 2 - length : 0, '0');
    text.append(buf, length);
}

const PARAMDEF* Row(std::int32_t id)
{
    const int index = CConfigImage::FindParam(id);
    return index < 0 ? nullptr : &ParamTable[index];
}

bool IsNumberKind(std::int32_t kind) { return kind == PT_DECIMAL || kind == PT_HEX; }

}  // namespace

bool SetInstallationDefaultPin(const std::string& digits)
{
    const bool valid = IsFivePinDigits(digits);
    // A rejected text also drops a PIN that was set before.
    DefaultPinStore() = valid ? digits : std::string();
    return valid;
}

const std::string& InstallationDefaultPin() { return DefaultPinStore(); }

// A negative size gives an empty vector; Fits then rejects every row, so loading the defaults
// writes nothing.
CConfigImage::CConfigImage(std::int32_t imageSize)
    : size(imageSize), data(static_cast<std::size_t>(imageSize > 0 ? imageSize : 0), 0)
{
    LoadDefaults();
}

CConfigImage::~CConfigImage() = default;

int CConfigImage::FindParam(std::int32_t id)
{
    // Every value text looks its row up by id; an index keeps that from
    // growing with the square of the table.
    static const std::vector<int> rowOfId = [] {
        // The vector is as long as the largest id plus one, and ids without a row keep -1. Filling
        // it from the last row up lets an earlier row overwrite a later one with the same id.
        std::int32_t largest = 0;
        for (const PARAMDEF& row : ParamTable)
            largest = std::max(largest, row.id);
        std::vector<int> rows(static_cast<size_t>(largest) + 1, -1);
        for (int i = ParamTableRows - 1; i >= 0; --i)  // the first row of an id wins
            if (ParamTable[i].id >= 0)
                rows[static_cast<size_t>(ParamTable[i].id)] = i;
        return rows;
    }();
    // A negative id turns into a huge index: one comparison rejects both.
    const auto index = static_cast<std::uint32_t>(id);
    return index < rowOfId.size() ? rowOfId[index] : -1;
}

std::int32_t CConfigImage::GetParamKind(std::int32_t id)
{
    const PARAMDEF* row = Row(id);
    return row ? row->kind : 0;
}

std::int32_t CConfigImage::GetParamSize(std::int32_t id)
{
    const PARAMDEF* row = Row(id);
    return row ? row->size : 0;
}

// A smaller image than the table (never the configuration itself) must not be
// written past its end.
bool CConfigImage::Fits(const PARAMDEF& row) const
{
    std::int32_t bytes = row.size;
    // For bit kinds the size counts bits and the kind carries the first bit. A field of 4 bits
    // starting at bit 6 needs (6 + 4 + 7) / 8 = 2 bytes.
    if (IsBitKind(row.kind))
        bytes = ((row.kind - PT_BIT0) + row.size + 7) / 8;
    return row.offset >= 0 && row.offset + bytes <= size;
}

bool CConfigImage::GetBit(const PARAMDEF& row, int fieldBit) const
{
    // Bit 3 of a field that starts at bit 6 is bit 9 from the row's offset, which is bit 1 of the
    // next byte.
    const int bit = (row.kind - PT_BIT0) + fieldBit;
    return (data[static_cast<std::size_t>(row.offset + bit / 8)] >> (bit % 8)) & 1;
}

void CConfigImage::SetBit(const PARAMDEF& row, int fieldBit, bool on)
{
    const int bit = (row.kind - PT_BIT0) + fieldBit;
    std::uint8_t& byte = data[static_cast<std::size_t>(row.offset + bit / 8)];
    const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
    byte = on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

void CConfigImage::LoadRowDefault(const PARAMDEF& row)
{
    if (!Fits(row))
        return;
    if (IsBitKind(row.kind)) {
        for (int i = 0; i < row.size; ++i)
            SetBit(row, i, (row.def[i / 8] >> (i % 8)) & 1);
        return;
    }
    if (row.id == PinParamId) {
        // No built-in PIN: without an installation PIN the row holds no digits.
        const std::string& pin = InstallationDefaultPin();
        // Digits are stored as values, so '7' becomes 7. The rest gets 0x40, which is above 9 and
        // therefore ends the digits in GetValueText.
        for (int i = 0; i < row.size; ++i)
            data[static_cast<std::size_t>(row.offset + i)] =
                i < static_cast<int>(pin.size()) ? static_cast<std::uint8_t>(pin[static_cast<std::size_t>(i)] - '0') : 0x40;
        return;
    }
    for (int i = 0; i < row.size; ++i)
        data[static_cast<std::size_t>(row.offset + i)] = row.def[i];
}

bool CConfigImage::HoldsDefault(const PARAMDEF& row) const
{
    // A row without default bytes, or one reaching past the image, has nothing to compare with and
    // counts as not default.
    if (!row.def || !Fits(row))
        return false;
    if (IsBitKind(row.kind)) {
        for (int i = 0; i < row.size; ++i)
            if (GetBit(row, i) != (((row.def[i / 8] >> (i % 8)) & 1) != 0))
                return false;
        return true;
    }
    for (int i = 0; i < row.size; ++i)
        if (data[static_cast<std::size_t>(row.offset + i)] != row.def[i])
            return false;
    return true;
}

void CConfigImage::LoadDefaults()
{
    for (const PARAMDEF& row : ParamTable)
        LoadRowDefault(row);
}

void CConfigImage::LoadDefault(std::int32_t id)
{
    if (const PARAMDEF* row = Row(id))
        LoadRowDefault(*row);
}

void CConfigImage::GetValue(std::int32_t id, std::int32_t& value) const
{
    const PARAMDEF* row = Row(id);
    // On an unknown id, a row that does not fit or a text kind, value keeps what the caller put
    // there, so callers should set it first.
    if (!row || !Fits(*row))
        return;
    if (IsNumberKind(row->kind) || IsBitKind(row->kind))
        value = RowValue(*row);
}

std::int32_t CConfigImage::RowValue(const PARAMDEF& row) const
{
    std::uint32_t v = 0;
    if (IsNumberKind(row.kind)) {
        // Starts at the highest byte: the stored bytes 34 12 become 0x1234. In a row longer than
        // four bytes the upper ones are shifted out again and the low four remain.
        for (int i = row.size - 1; i >= 0; --i)
            v = (v << 8) | data[static_cast<std::size_t>(row.offset + i)];
    } else if (IsBitKind(row.kind)) {
        for (int i = 0; i < row.size; ++i)
            if (GetBit(row, i))
                v |= 1u << i;
    }
    return static_cast<std::int32_t>(v);
}

void CConfigImage::SetValue(std::int32_t id, std::int32_t value)
{
    const PARAMDEF* row = Row(id);
    if (!row || !Fits(*row))
        return;
    SetRowValue(*row, value);
}

void CConfigImage::SetRowValue(const PARAMDEF& row, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    // A value too big for the row is cut: 0x123 in a one-byte row leaves 0x23. Bytes from the
    // fifth on and bits from the 33rd on are cleared, which also keeps the shifts below 32. Text
    // and digit rows are left alone.
    if (IsNumberKind(row.kind)) {
        for (int i = 0; i < row.size; ++i)
            data[static_cast<std::size_t>(row.offset + i)] = i < 4 ? static_cast<std::uint8_t>(v >> (8 * i)) : 0;
    } else if (IsBitKind(row.kind)) {
        for (int i = 0; i < row.size; ++i)
            SetBit(row, i, i < 32 && ((v >> i) & 1));
    }
}

void CConfigImage::GetValueText(std::int32_t id, std::string& text) const
{
    const PARAMDEF* row = Row(id);
    if (!row || !Fits(*row))
        return;
    const std::uint8_t* p = data.data() + row->offset;
    switch (row->kind) {
    case PT_TEXT: {
        // memchr rather than a loop: every report, export and page reads every text.
        const auto size = static_cast<std::size_t>(row->size);
        // The text ends at the first zero byte or at the field's end; blanks that SetValueText
        // filled in are still part of it.
        const void* nul = std::memchr(p, 0, size);
        text.assign(reinterpret_cast<const char*>(p),
                    nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - p) : size);
        return;
    }
    case PT_DECIMAL:
    case PT_HEX:
        FormatNumber(RowValue(*row), row->kind == PT_DECIMAL, text);
        return;
    case PT_DIGITS: {
        int n = 0;
        // Stops at the first byte above 9, so digits stored after a filler byte are not shown.
        while (n < row->size && p[n] <= 9)
            ++n;
        text.resize(static_cast<std::size_t>(n));
        std::transform(p, p + n, text.begin(), [](std::uint8_t d) { return static_cast<char>('0' + d); });
        return;
    }
    default:
        // For a bit field of several bits, any bit set reads as "ja".
        text = RowValue(*row) != 0 ? "ja" : "nein";
        return;
    }
}

// Handles text, hex and digit rows; decimal and bit rows keep their value here and are changed
// through SetValue. Text longer than the field is cut without notice, so a caller that must report
// this checks the length itself.
void CConfigImage::SetValueText(std::int32_t id, const std::string& text)
{
    const PARAMDEF* row = Row(id);
    if (!row || !Fits(*row))
        return;
    std::uint8_t* p = data.data() + row->offset;
    switch (row->kind) {
    case PT_TEXT: {
        // The given characters, then blanks to the end of the field.
        const auto n = std::min(text.size(), static_cast<std::size_t>(row->size));
        std::memcpy(p, text.data(), n);
        std::memset(p + n, 0x20, static_cast<std::size_t>(row->size) - n);
        return;
    }
    case PT_HEX:
        SetRowValue(*row, ParseHex(text));
        return;
    case PT_DIGITS: {
        // One digit a byte, then 0x40 ("no digit") to the end of the field.
        const auto n = std::min(text.size(), static_cast<std::size_t>(row->size));
        // The characters are not checked here: '7' is stored as 7, but anything else than a digit
        // would store a byte that is no digit. ApplyValue checks before it calls.
        std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), p,
                       [](char c) { return static_cast<std::uint8_t>(c - '0'); });
        std::memset(p + n, 0x40, static_cast<std::size_t>(row->size) - n);
        return;
    }
    default:
        return;
    }
}

std::int32_t ParseHex(const std::string& text)
{
    // Every hex digit shifts in from the right, so only the last eight count:
    // they are taken from the end, and a long text is not read to its start.
    std::uint32_t v = 0;
    int digits = 0;
    for (auto it = text.rbegin(); it != text.rend() && digits < 8; ++it) {
        const int d = HexDigitValues[static_cast<unsigned char>(*it)];
        // Other characters are skipped without using up a place, so "1 F" and "1F" both give 31.
        // Callers that must refuse bad text test it beforehand.
        if (d >= 0)
            v |= static_cast<std::uint32_t>(d) << (4 * digits++);
    }
    return static_cast<std::int32_t>(v);
}
