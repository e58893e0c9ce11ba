#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configimage.h"
#include "modeltext.h"

// The text form of a configuration: UTF-8, one "ID BESCHREIBUNG = WERT" line
// per parameter in table order, '#' starts a comment line, and a trailing
// "[reserviert]" section with the bits outside every parameter as hex bytes.
// Shared by tolvarin-cli and the desktop program.

// The whole image as text; the PIN only when withPin is set. Importing the
// result with the PIN onto any base gives the image back byte for byte.
std::string ExportConfigText(const CConfigImage& image, bool withPin);

struct ConfigTextError {
    int line = 0;          // 1-based
    std::string lineText;  // as written (UTF-8)
    ModelText reason;      // in the scope ConfigTextScope
};

struct ConfigTextImport {
    // The base with every line of the text applied; the base unchanged on error.
    std::vector<std::uint8_t> data;
    std::optional<ConfigTextError> error;
    bool ok() const { return !error.has_value(); }
};

// Applies a full or partial text onto the base bytes (an image's data). All or
// nothing: the first faulty line ends the import. Parameters absent from the
// text, the PIN included, keep the base's value; lines apply in their order.
ConfigTextImport ImportConfigText(std::string_view text, const std::vector<std::uint8_t>& base);

// The scope the text form's messages are marked with.
inline constexpr const char* ConfigTextScope = "ConfigText";

// "Zeile N (TEXT): GRUND" for the user, the line shortened; the last argument
// is the German reason.
ModelText ConfigTextErrorMessage(const ConfigTextError& error);
std::string FormatConfigTextError(const ConfigTextError& error);

// Blanks and tabs, which the text form and the series table ignore around
// their fields.
bool IsBlank(char c);
std::string_view Trim(std::string_view s);

// The value of one parameter as the text form writes it (choice item, legend
// text, number, quoted text, digits or hex).
std::string ConfigTextValue(const CConfigImage& image, std::int32_t id);

// A text that names a value of a number or bit field: a choice item of the
// pages, a legend text or the "ja"/"nein" of a one-bit field.
struct ConfigTextChoice {
    std::uint32_t value;
    std::string text;  // UTF-8
};

// The value a text names for a number or bit-field parameter, as the text form
// reads it (blanks do not count); nothing for other texts and parameters.
std::optional<std::uint32_t> MatchConfigTextChoice(std::int32_t id, std::string_view text);

// The texts MatchConfigTextChoice takes for a parameter, one per meaning, in
// the order it tries them; empty where a parameter has none.
std::vector<ConfigTextChoice> ConfigTextChoices(std::int32_t id);

// The one spelling of a whole number, in set, in the text form and in the
// series table: decimal digits, or "0x" or "0X" and hex digits; leading zeros
// allowed, no sign, no blanks, no second prefix. Nothing when the text is no
// such number; a number beyond 64 bits gives UINT64_MAX, which no parameter takes.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);

// The value of a number or bit field from its text: a whole number, else a
// text that MatchConfigTextChoice names; blanks around it do not count. A
// ranged parameter also takes a sign, as its page does, and is refused in
// the page's words.
struct NumberFieldValue {
    enum Outcome { Ok, Unknown, OutOfRange } outcome = Unknown;
    std::uint32_t value = 0;
    std::uint64_t max = 0;  // the largest value the field holds
    std::optional<ModelText> refusal;  // a ranged parameter's, as its page says it
};
NumberFieldValue ParseNumberFieldText(std::int32_t id, std::string_view text);

// The value of a hex parameter from its text: at most two hex digits per
// byte, with or without "0x"; nothing for anything else.
std::optional<std::uint32_t> ParseHexFieldText(std::int32_t id, std::string_view text);

// A parameter the text form names (in the table, neither filler nor the
// signature); null for any other id.
const PARAMDEF* ConfigTextParam(std::int32_t id);

// Whether text names the description of row as the text form compares it
// (blanks do not count).
bool IsConfigTextDescription(const PARAMDEF& row, std::string_view text);

// Sets parameter id of image to a value written as the text form writes it
// (blanks around it do not count); the reason, in the scope ConfigTextScope,
// when the value is refused, and then image is unchanged.
std::optional<ModelText> ApplyConfigTextValue(CConfigImage& image, std::int32_t id, std::string_view value);

// Whether the bytes are valid UTF-8, as the text form requires.
bool IsValidUtf8(std::string_view text);

inline constexpr const char* RESERVED_SECTION = "[reserviert]";
