#pragma once

#include <QString>

// A serial port as the user names it ("Com1") and the device that name means
// here ("/dev/ttyS0", or what the settings store says).
struct SERIALPORT {
    QString name;
    QString device;
};

// "Com%d" with index + 1. The text setting of that name, when present, names
// the device (Com1=/dev/ttyUSB0); otherwise Com1 to Com6 are /dev/ttyS0 to /dev/ttyS5.
SERIALPORT PortFromIndex(int index);
// The port of the COMPORT setting (0 when missing).
SERIALPORT PortFromSettings();
// "COM1" to "COM6" in any letter case as PortFromIndex; anything else is a device path.
SERIALPORT PortFromText(const QString& text);
