#pragma once

#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Room the window manager's frame and title bar take around a top-level
// window, in logical pixels; a window is kept this much smaller than the screen.
inline constexpr int WINDOW_FRAME_WIDTH = 16;
inline constexpr int WINDOW_FRAME_HEIGHT = 48;

// The smallest screen every window fits on: 1280×1024 at a scale factor of 2.
inline constexpr QSize SMALLEST_SCREEN(640, 512);

// wanted, made no larger than a window (with its frame) may be on a screen
// with the available area available.
QSize FittedSize(QSize wanted, const QRect& available);

// Resizes a top-level window to wanted, or to what of it fits on its screen.
void ResizeToFit(QWidget* window, QSize wanted);

// A frameless scroll area around content that asks for the whole content's
// size (a plain one asks for at most 24 lines), so that a window scrolls only
// where the screen is too small for it. Without sideways, it is as wide as the
// content needs. A control that gets the focus is scrolled into view.
QScrollArea* NewScrollArea(QWidget* content, bool sideways, QWidget* parent = nullptr);
