#pragma once

#include <QString>
#include <vector>

#include "surface.h"

// A drawing surface with fixed measures, so that layouts can be asserted
// exactly: every character is charWidth wide, every line lineHeight high,
// whatever the font. It records what is drawn.
class CTestSurface : public CDrawSurface {
public:
    struct Run {
        std::int32_t x;
        std::int32_t y;
        QString text;
        FONTDESC font;
    };
    struct Line {
        std::int32_t x1, y1, x2, y2;
    };

    explicit CTestSurface(std::int32_t charWidth = 10, std::int32_t lineHeight = 40)
        : charWidth(charWidth), lineHeight(lineHeight)
    {
    }

    SIZE32 MeasureRun(QStringView run) override
    {
        ++measured;
        return {static_cast<std::int32_t>(run.size()) * charWidth, lineHeight};
    }
    void DrawRun(std::int32_t x, std::int32_t y, QStringView run) override
    {
        runs.push_back({x, y, run.toString(), font});
    }
    void SelectFont(const FONTDESC& f) override
    {
        font = f;
        ++fontSelections;
    }
    FONTDESC CurrentFont() const override { return font; }
    void MoveTo(std::int32_t x, std::int32_t y) override { penX = x, penY = y; }
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        lines.push_back({penX, penY, x, y});
        penX = x;
        penY = y;
    }

    // All drawn runs joined, one per line, for text assertions.
    QString DrawnText() const
    {
        QString all;
        for (const Run& r : runs)
            all += r.text + u'\n';
        return all;
    }
    void Clear()
    {
        runs.clear();
        lines.clear();
    }

    std::int32_t charWidth;
    std::int32_t lineHeight;
    FONTDESC font;
    std::int32_t penX = 0;
    std::int32_t penY = 0;
    std::int32_t measured = 0;
    std::int32_t fontSelections = 0;
    std::vector<Run> runs;
    std::vector<Line> lines;
};
