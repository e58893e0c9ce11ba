#pragma once

class QWidget;

// Draws a frame in the palette's highlight colour over the control that fades
// out within the given time, to show where the eye should go (a shape over the
// control, so it shows in light and dark palettes). The control itself is
// never changed; a second flash replaces the first.
void FlashControl(QWidget* control, int milliseconds = 1000);

// The flash shown over the control now, or null.
QWidget* ControlFlash(const QWidget* control);
