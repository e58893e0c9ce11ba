#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configimage.h"

// A legend ("0=aus;1=ein") as its entries, in the order written.
struct LegendEntry {
    long value;
    std::string text;
};
std::vector<LegendEntry> LegendEntries(const char* legend);

// The text of the legend entry for value v, or nothing when no entry names it.
std::optional<std::string> FindLegendText(const char* legend, std::int32_t v);

// The words that legends and one-bit fields give as a value ("EIN", "ja"),
// marked for the translation tools in the scope "ValueText", like the choice
// items. Every legend entry that is no choice item or level is one of them.
const std::vector<std::string>& LegendWords();

// Single-byte (Latin-1) characters of the image as UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);

// What the printed report, show and get show for a parameter, as UTF-8: the
// legend text for its value, else its GetValueText, which set reads back as
// the same value; a bit field that its legend leaves unnamed as its number, a
// text as TextFieldText, the PIN as one '*' per stored digit.
std::string ReportValueText(const CConfigImage& image, std::int32_t id);

// Every byte of a text parameter as UTF-8, a zero byte and what follows it
// too, where GetValueText stops: a listing must not hide what the unit holds.
// Control characters stay as they are, for the output to escape.
std::string TextFieldText(const CConfigImage& image, std::int32_t id);

// The PIN as the listings show it (show, get, diff, the compare window): five
// stars whatever its length, so that no listing tells how long it is; empty
// when no PIN is set.
std::string ListedPinText(const CConfigImage& image);

