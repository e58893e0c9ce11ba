#pragma once

// A parameter's value or text in one expression; initial is what comes back
// when the image leaves the output untouched.
#include <cstdint>
#include <string>
#include <vector>

#include "configimage.h"

inline std::int32_t ValueOf(const CConfigImage& image, std::int32_t id, std::int32_t initial = -1)
{
    std::int32_t v = initial;
    image.GetValue(id, v);
    return v;
}

// Numbers outside their parameter's range moved inside it: no way in takes
// them, so an image that is to come back through one holds none.
inline void KeepWithinRanges(CConfigImage& image)
{
    for (const PARAMDEF& row : ParamTable) {
        if (!row.range.set)
            continue;
        const std::int32_t v = ValueOf(image, row.id, row.range.low);
        if (v < row.range.low || v > row.range.high)
            image.SetValue(row.id, row.range.low + v % (row.range.high - row.range.low + 1));
    }
}

inline std::string TextOf(const CConfigImage& image, std::int32_t id, std::string initial = {})
{
    image.GetValueText(id, initial);
    return initial;
}

// The defaults under another station name, as the bytes of an image.
inline std::vector<std::uint8_t> Configuration(const std::string& station)
{
    CConfigImage image;
    image.LoadDefaults();
    image.SetValueText(ParamId::StationName, station);
    return image.data;
}
