#pragma once

#include <QString>

// What the system opens for a port the user named, and whether that can ever
// be a serial port. The checks of this system live here alone, so that every
// command and the window refuse the same paths with the same reasons.

// The path opened for name: a name without a slash is the device of that name
// in /dev, as the serial library takes it; any other relative path counts
// from the working folder. Messages name this path.
QString PortDevicePath(const QString& name);

// Why a path can never be a serial port. A missing one may still become one
// (an adapter plugged in later), so it is told apart from the rest.
enum class PortPathFault {
    None,                 // may be a serial port
    Missing,
    RegularFile,
    Folder,
    NotDevice,            // a pipe, a socket, a block device
    NotTerminal,          // a character device of another kind (/dev/null)
    ControllingTerminal,  // /dev/tty: whatever terminal the program runs in
};
PortPathFault DiagnosePortPath(const QString& device);

