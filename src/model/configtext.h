#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configimage.h"
#include "modeltext.h"
#include "valuecodec.h"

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

// "Zeile N (TEXT): GRUND" for the user, the line shortened; the last argument
// is the German reason.
ModelText ConfigTextErrorMessage(const ConfigTextError& error);
std::string FormatConfigTextError(const ConfigTextError& error);

inline constexpr const char* RESERVED_SECTION = "[reserviert]";
