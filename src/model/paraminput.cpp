/*
 * Checks typed text against the kind and size of a parameter: ParamTextLimit bounds the length,
 * IsParamInputChar judges single characters, and IsValidParamInput applies both to a whole entry.
 */
#include "paraminput.h"

#include "configimage.h"

bool IsParamInputChar(std::int32_t kind, char32_t c)
{
    const bool digit = c >= U'0' && c <= U'9';
    switch (kind) {
    case PT_TEXT:
        return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U' ' || c == U':' ||
               c == U'/' || c == U'.';
    case PT_HEX:
        return digit || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
    case PT_DIGITS:
        return digit;
    default:
        return true;
    }
}

int ParamTextLimit(std::int32_t id)
{
    if (CConfigImage::FindParam(id) < 0)
        return 0;
    const std::int32_t size = CConfigImage::GetParamSize(id);
    switch (CConfigImage::GetParamKind(id)) {
    case PT_TEXT:
    case PT_DIGITS: return size;
    case PT_HEX: return 2 * size;
    default: return 0;
    }
}

bool IsValidParamInput(std::int32_t id, const std::string& text)
{
    const int limit = ParamTextLimit(id);
    // A limit of 0 means the parameter is unknown or not edited as text, so even an empty entry
    // fails. Otherwise shorter and empty texts pass.
    if (limit == 0 || static_cast<int>(text.size()) > limit)
        return false;
    const std::int32_t kind = CConfigImage::GetParamKind(id);
    for (char c : text)
        if (!IsParamInputChar(kind, static_cast<unsigned char>(c)))
            return false;
    return true;
}
