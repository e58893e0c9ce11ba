/*
 * Measures and draws text and lines through a QPainter that the constructor scales to 0.1 mm
 * units. SelectFont sets the painter's font and the cached metrics together, so the sizes from
 * MeasureRun match what DrawRun paints.
 */
#include "paintersurface.h"

#include <QPaintDevice>
#include <QPen>
#include <cmath>

namespace {

constexpr double TenthMmPerInch = 254.0;

}  // namespace

CPainterSurface::CPainterSurface(QPainter& painter) : m_painter(painter)
{
    const QPaintDevice* device = painter.device();
    m_painter.resetTransform();
    // At 1270 dpi the factor is 5, so 10 units span 50 device pixels, which is 1 mm. Without the
    // reset above, an earlier transform would multiply into this.
    m_painter.scale(device->logicalDpiX() / TenthMmPerInch, device->logicalDpiY() / TenthMmPerInch);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    QPen pen(Qt::black);
    pen.setWidthF(2.0);  // 0.2 mm
    m_painter.setPen(pen);
    SelectFont(FONTDESC{});
}

QSize CPainterSurface::PrintableSizeMm(const QPaintDevice& device)
{
    return {device.widthMM(), device.heightMM()};
}

QFont CPainterSurface::MakeFont(const FONTDESC& font)
{
    QFont f(QString::fromLatin1(font.family == 1 ? REPORT_SERIF_FAMILY : REPORT_SANS_FAMILY));
    f.setStyleHint(font.family == 1 ? QFont::Serif : QFont::SansSerif);
    // Pixel sizes in logical units: the painter's scale maps them to 0.1 mm on
    // any device. No hinting, so widths do not depend on the resolution.
    f.setPixelSize(std::max(1, font.height));
    f.setHintingPreference(QFont::PreferNoHinting);
    // No shaping: no ligatures, so the PDF text reads back letter by letter.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferNoShaping));
    f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    return f;
}

SIZE32 CPainterSurface::MeasureRun(QStringView run)
{
    const double w = m_metrics->horizontalAdvance(run.toString());
    // Rounded up so the whole-unit size is not smaller than the run: 12.1 becomes 13.
    return {static_cast<std::int32_t>(std::ceil(w)), static_cast<std::int32_t>(std::ceil(m_metrics->height()))};
}

void CPainterSurface::DrawRun(std::int32_t x, std::int32_t y, QStringView run)
{
    // drawText places the baseline at the given point, while y is the run's top, hence the ascent.
    m_painter.drawText(QPointF(x, y + m_metrics->ascent()), run.toString());
}

void CPainterSurface::SelectFont(const FONTDESC& font)
{
    // m_font already equals FONTDESC{} when the constructor calls this; the m_metrics test lets
    // that first call through.
    if (m_metrics && font == m_font)
        return;
    m_font = font;
    const QFont f = MakeFont(font);
    m_painter.setFont(f);
    m_metrics.emplace(f);
}

void CPainterSurface::MoveTo(std::int32_t x, std::int32_t y) { m_pen = QPointF(x, y); }

void CPainterSurface::LineTo(std::int32_t x, std::int32_t y)
{
    const QPointF to(x, y);
    m_painter.drawLine(m_pen, to);
    m_pen = to;
}
