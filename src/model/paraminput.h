#pragma once

#include <cstdint>
#include <string>

// What the user may enter for a parameter edited as text, shared by the edit
// fields and the command-line tool.

// Whether a printable character may stand in the text of a parameter kind:
// letters, digits, blank, ':', '/', '.' for texts; hex digits; digits.
bool IsParamInputChar(std::int32_t kind, char32_t c);

// The most characters a parameter's text may have: its size for texts and
// digit strings, two per byte for hex numbers; 0 when it is not edited as text.
int ParamTextLimit(std::int32_t id);

// Whether the whole text is a valid entry for the parameter.
bool IsValidParamInput(std::int32_t id, const std::string& text);
