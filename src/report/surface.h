#pragma once

#include <QStringView>
#include <cstdint>

// A font as the report engine describes it; the surface turns it into a real one.
struct FONTDESC {
    std::int32_t height = 35;  // character height in 0.1 mm
    std::int32_t weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    std::int32_t family = 0;  // 0 sans-serif, 1 serif, other: no preference
    bool operator==(const FONTDESC&) const = default;
};

struct SIZE32 {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// What the engine needs from a page to measure and draw on. Coordinates are
// logical units of 0.1 mm, y growing downwards.
class CDrawSurface {
public:
    virtual ~CDrawSurface() = default;
    // Width and height of a run of characters in the current font.
    virtual SIZE32 MeasureRun(QStringView run) = 0;
    // Draws a run with its top-left corner at (x, y), no background.
    virtual void DrawRun(std::int32_t x, std::int32_t y, QStringView run) = 0;
    virtual void SelectFont(const FONTDESC& font) = 0;
    virtual FONTDESC CurrentFont() const = 0;
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
};
