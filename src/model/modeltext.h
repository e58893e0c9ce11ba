#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fills %1 ... %9 of a format with the given texts in one pass, so that a
// filled-in text that itself holds "%2" stays as it is.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& args);

// A message of the model kept apart from its values, so that a window can
// show it in the user's language: the format is German and marked for the
// translation tools under scope; German() is the message as the data formats
// and the command line have it.
struct ModelText {
    const char* scope = "";
    const char* format = "";
    std::vector<std::string> args;

    std::string German() const { return FillPlaceholders(format, args); }
};
