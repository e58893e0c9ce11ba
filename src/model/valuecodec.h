#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configimage.h"
#include "modeltext.h"

// One parameter's value as text and back, as the text form, set, get, the
// series table and the pages write and read it.

// The scope the text form's and the codec's messages are marked with.
inline constexpr const char* ConfigTextScope = "ConfigText";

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
