/*
 * Keeps windows within the screen: FittedSize() computes the largest allowed size, ResizeToFit()
 * applies it, and NewScrollArea() wraps content so that whatever no longer fits can still be
 * reached by scrolling.
 */
#include "windowfit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

QSize FittedSize(QSize wanted, const QRect& available)
{
    const QSize room(available.width() - WINDOW_FRAME_WIDTH, available.height() - WINDOW_FRAME_HEIGHT);
    // On a 640×512 area the room is 624×464, so a wanted 800×400 becomes 624×400; the lower bound
    // of 1×1 keeps a tiny area from giving a negative size.
    return wanted.boundedTo(room.expandedTo(QSize(1, 1)));
}

void ResizeToFit(QWidget* window, QSize wanted)
{
    const QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
    if (screen)
        wanted = FittedSize(wanted, screen->availableGeometry());
    window->resize(wanted);
}

namespace {

class CWholeScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // The scroll bar's width is added so that a vertical bar does not narrow the content.
        return widget() ? widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0) : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        // At least a few lines high; as wide as the content needs unless it scrolls sideways.
        const int lines = 6 * fontMetrics().height();
        if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || !widget())
            return QSize(lines, lines);
        return QSize(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(), lines);
    }
};

}  // namespace

QScrollArea* NewScrollArea(QWidget* content, bool sideways, QWidget* parent)
{
    auto* area = new CWholeScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    if (!sideways)
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    // Also when the program puts the focus there (a refused value), not only on Tab.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        // isAncestorOf() is false for widgets outside this area, so focus changes elsewhere scroll
        // nothing here.
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    return area;
}
