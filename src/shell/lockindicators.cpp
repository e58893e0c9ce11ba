/*
 * Reads the three keyboard lock lights from the X server where XKB support is built in and the
 * program runs on X11; otherwise the state keeps its defaults and stays unknown.
 */
#include "lockindicators.h"

#include <QGuiApplication>

#if defined(TOLVARIN_HAVE_XKB)
#include <X11/XKBlib.h>

namespace {

bool IndicatorOn(Display* display, const char* name, bool& known)
{
    Bool on = False;
    // True asks only for an existing atom, so an indicator name the server has never seen gives
    // None and is not created.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    known = true;
    return on;
}

}  // namespace
#endif

LockState QueryLockState()
{
    LockState state;
#if defined(TOLVARIN_HAVE_XKB)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display) {
        state.caps = IndicatorOn(display, "Caps Lock", state.known);
        state.num = IndicatorOn(display, "Num Lock", state.known);
        state.scroll = IndicatorOn(display, "Scroll Lock", state.known);
    }
#endif
    return state;
}
