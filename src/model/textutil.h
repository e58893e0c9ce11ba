#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The small pieces of text handling that the text form, the series table,
// set and the pages share.

// Blanks and tabs, which the text form and the series table ignore around
// their fields.
bool IsBlank(char c);
std::string_view Trim(std::string_view s);
// The text with every blank taken out, as names are compared.
std::string WithoutBlanks(std::string_view s);
bool AllDigits(std::string_view s);

// Two lower-case hex digits of the low byte of v.
std::string HexByteText(unsigned v);
// 0 to 15 for a hex digit, -1 for any other character.
int HexDigitValue(char c);

// The next character of UTF-8 text at pos, which moves past it; nothing if the
// bytes there are no valid UTF-8.
std::optional<char32_t> NextUtf8Char(std::string_view s, std::size_t& pos);
// Whether the bytes are valid UTF-8, as the text form requires.
bool IsValidUtf8(std::string_view text);

// The one spelling of a whole number, in set, in the text form and in the
// series table: decimal digits, or "0x" or "0X" and hex digits; leading zeros
// allowed, no sign, no blanks, no second prefix. Nothing when the text is no
// such number; a number beyond 64 bits gives UINT64_MAX, which no parameter takes.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);
