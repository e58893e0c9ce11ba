#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "configimage.h"

// One parameter whose value differs, with both value texts (DiffValueText).
struct ParamDifference {
    const PARAMDEF* row = nullptr;
    std::string before;
    std::string after;
};

// A byte whose bits outside every parameter differ.
struct ByteDifference {
    int offset = 0;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

struct ImageDifferences {
    std::vector<ParamDifference> params;  // table order
    std::vector<ByteDifference> bytes;    // ascending offset
    bool None() const { return params.empty() && bytes.empty(); }
};

// Every difference between two images: reported parameters by value, then
// bytes by the bits that no reported parameter describes.
ImageDifferences DiffImages(const CConfigImage& before, const CConfigImage& after);

// The date ("%d.%m.%Y") and time ("%H:%M") a write to the unit stamps into what it sends.
inline constexpr std::int32_t STAMP_DATE_PARAM = ParamId::ConfigurationDate;
inline constexpr std::int32_t STAMP_TIME_PARAM = ParamId::ConfigurationTime;

// DiffImages less the two stamps: a unit written from a file differs from
// that file in them alone.
ImageDifferences DiffImagesWithoutStamps(const CConfigImage& before, const CConfigImage& after);

// A parameter's value as UTF-8: a number or bit field as the text form writes
// it (choice item, legend text, number), a text with every byte (TextFieldText),
// digits or hex as stored, the PIN as ListedPinText.
std::string DiffValueText(const CConfigImage& image, std::int32_t id);
