#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <optional>

#include "surface.h"

// Font families the report relies on (Debian: fonts-liberation); their widths
// match the classic printer faces, so header texts fit their cells.
inline constexpr const char* REPORT_SANS_FAMILY = "Liberation Sans";
inline constexpr const char* REPORT_SERIF_FAMILY = "Liberation Serif";

// Draws on any QPaintDevice through an active QPainter, with one logical unit
// = 0.1 mm and the origin at the top-left corner of the device's paintable
// (printable) area. Fonts are sized in those units, so measurements do not
// depend on the device's resolution.
class CPainterSurface : public CDrawSurface {
public:
    explicit CPainterSurface(QPainter& painter);

    // The paintable area of a device in whole millimetres.
    static QSize PrintableSizeMm(const QPaintDevice& device);

    SIZE32 MeasureRun(QStringView run) override;
    void DrawRun(std::int32_t x, std::int32_t y, QStringView run) override;
    void SelectFont(const FONTDESC& font) override;
    FONTDESC CurrentFont() const override { return m_font; }
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

    static QFont MakeFont(const FONTDESC& font);

private:
    QPainter& m_painter;
    FONTDESC m_font;
    std::optional<QFontMetricsF> m_metrics;
    QPointF m_pen;
};
