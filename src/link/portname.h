#pragma once

#include <QString>

// A serial port as the user names it ("Com1") and the device that name means
// here ("/dev/ttyS0", or what the settings store says).
struct SERIALPORT {
    QString name;
    QString device;
};

// The system's device of the serial port with this number (1 is the first):
// "/dev/ttyS0", on Windows "COM1".
QString SystemPortDevice(int number);
// Windows numbers its ports up to COM256.
inline constexpr int MAX_COM_PORT = 256;

// "Com%d" with index + 1. The text setting of that name, when present, names
// the device (Com1=/dev/ttyUSB0); otherwise Com1 to Com6 are /dev/ttyS0 to
// /dev/ttyS5, on Windows COM1 to COM6.
SERIALPORT PortFromIndex(int index);
// The port the user picked (PORT, else COMPORT with its default).
SERIALPORT PortFromSettings();
// "COM1" to "COM6" (also "COM 1", any letter case) as PortFromIndex; on
// Windows "COM7" to "COM256" the device of that name; anything else is a device path.
SERIALPORT PortFromText(const QString& text);
// How messages name the port: the device, with the user's name in front when it differs.
QString PortDisplayName(const SERIALPORT& port);

// What the user picked: one of "COM 1" … "COM 6" by index, or any device.
struct PORTCHOICE {
    int comIndex = 0;  // meaningful while device is empty
    QString device;
};
// "COM 3", "com3": index 2; an empty text: index -1 (no port); anything else: a device.
PORTCHOICE PortChoiceFromText(const QString& text);
// An index outside "COM 1" … "COM 6" means the first port.
SERIALPORT PortFromChoice(const PORTCHOICE& choice);
PORTCHOICE ReadPortChoice();
// A device goes to PORT and leaves COMPORT as it was; a "COM n" choice stores
// COMPORT and removes PORT, so that older installations read the same port.
void StorePortChoice(const PORTCHOICE& choice);

// Whether a device path could be a serial port now. A path that is missing or
// plainly something else is still a valid choice (an adapter may come later).
enum class PortPresence { Present, Missing, NotSerial };
PortPresence CheckPortPresence(const QString& device);

// Why port can never serve (German, one line, naming the path); empty when it may.
QString UnusablePortReason(const SERIALPORT& port);
