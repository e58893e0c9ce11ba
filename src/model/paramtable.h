#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "paramid.h"

// Encodings of a parameter in the configuration image.
enum ParamKind : std::int32_t {
    PT_TEXT = 0,
    PT_DECIMAL = 1,
    PT_HEX = 2,
    PT_DIGITS = 3,
    PT_BIT0 = 4,
    PT_BIT1 = 5,
    PT_BIT2 = 6,
    PT_BIT3 = 7,
    PT_BIT4 = 8,
    PT_BIT5 = 9,
    PT_BIT6 = 10,
    PT_BIT7 = 11,
};

inline constexpr bool IsBitKind(std::int32_t kind) { return kind >= PT_BIT0 && kind <= PT_BIT7; }

// The texts of a choice field on the pages, index = stored value (UTF-8,
// German; windows show them translated under scope "ValueText").
struct CHOICELIST {
    const char* const* items;  // null: the parameter is not edited by a choice
    std::int32_t count;
};

// The stored form of a default, written in its row as a string literal; for
// bit fields the bytes of the field value. Empty for the PIN row.
struct DEFAULTBYTES {
    const char* bytes = nullptr;
    std::size_t count = 0;

    constexpr explicit operator bool() const { return bytes != nullptr; }
    constexpr std::uint8_t operator[](std::size_t i) const { return static_cast<std::uint8_t>(bytes[i]); }
};

// The numbers a page takes for a number parameter beyond what its field
// holds. Every way in (pages, set, import, series) refuses a number outside
// with the page's message; unset, the field's width is the only bound.
struct PARAMRANGE {
    bool set = false;
    std::int32_t low = 0;
    std::int32_t high = 0;
};

// One row of the parameter table. Texts are UTF-8.
struct PARAMDEF {
    std::int32_t id;      // 0 marks a filler row
    std::int32_t offset;  // byte in the image; for bit fields the byte of the first bit
    std::int32_t kind;    // ParamKind
    std::int32_t size;    // bytes, digits or bits depending on kind
    DEFAULTBYTES def;
    const char* description;  // may be null
    const char* legend;       // "value=text;value=text..." or null; the printed form
    CHOICELIST choices;       // the page's list, which may spell entries unlike the legend
    PARAMRANGE range = {};
};

inline constexpr int ConfigImageSize = 1277;
inline constexpr int ParamTableRows = 212;
inline constexpr std::int32_t MagicParamId = ParamId::Magic;  // the 16-byte signature at the start
inline constexpr std::int32_t PinParamId = ParamId::Pin;
inline constexpr int PinDigits = 5;

extern const PARAMDEF ParamTable[ParamTableRows];

// True for rows the report lists: every parameter but the fillers and "Magic".
inline constexpr bool IsReportedParam(const PARAMDEF& row) { return row.id != 0 && row.id != MagicParamId; }

// Bits of each image byte that some reported parameter describes.
std::vector<std::uint8_t> ParameterBitMask();
