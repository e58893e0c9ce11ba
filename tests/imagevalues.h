#pragma once

// A parameter's value or text in one expression; initial is what comes back
// when the image leaves the output untouched.
#include <cstdint>
#include <string>

#include "configimage.h"

inline std::int32_t ValueOf(const CConfigImage& image, std::int32_t id, std::int32_t initial = -1)
{
    std::int32_t v = initial;
    image.GetValue(id, v);
    return v;
}

inline std::string TextOf(const CConfigImage& image, std::int32_t id, std::string initial = {})
{
    image.GetValueText(id, initial);
    return initial;
}
