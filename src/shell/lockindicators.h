#pragma once

// Caps, num and scroll lock as the window system reports them.
struct LockState {
    bool known = false;  // false where the platform does not tell
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

LockState QueryLockState();
