/*
 * Supplies the character tests and small conversions on which the value codec and the series table
 * rest. Nothing here keeps state, and bad input is answered with nullopt or -1 instead of an
 * exception. Trim returns a view into the caller's text, which must outlive it.
 */
#include "textutil.h"

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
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
    // An empty text passes, so callers that need at least one digit must check for that
    // themselves.
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string HexByteText(unsigned v)
{
    static constexpr char Digits[] = "0123456789abcdef";
    return {Digits[(v >> 4) & 0xfu], Digits[v & 0xfu]};
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<char32_t> NextUtf8Char(std::string_view s, std::size_t& pos)
{
    // pos must lie inside s. It moves only on success, so after a failure it still points at the
    // bad character.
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
    // Refuses characters written with more bytes than they need: C0 80 decodes to 0, below the
    // 0x80 that two bytes must reach. Surrogates and values above 0x10ffff are refused too.
    static constexpr char32_t MinOf[] = {0, 0x80, 0x800, 0x10000};
    if (c < MinOf[more] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return std::nullopt;
    pos += static_cast<std::size_t>(more) + 1;
    return c;
}

bool IsValidUtf8(std::string_view s)
{
    for (std::size_t pos = 0; pos < s.size();)
        if (!NextUtf8Char(s, pos))
            return false;
    return true;
}

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text)
{
    unsigned base = 10;
    // A bare 0x is too short for this branch and then fails at the x as a decimal number.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        const int digit = base == 16 ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        const auto d = static_cast<std::uint64_t>(digit);
        // Tested by division before multiplying, so value never wraps. The scan goes on after an
        // overflow because a later bad character must still give nothing.
        if (value > (UINT64_MAX - d) / base)
            overflow = true;
        else
            value = value * base + d;
    }
    return overflow ? UINT64_MAX : value;
}
