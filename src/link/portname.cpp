#include "portname.h"

#include <QRegularExpression>

#include "linkmessages.h"
#include "netport.h"
#include "portpath.h"
#include "settings.h"

QString SystemPortDevice(int number)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
#endif
}

SERIALPORT PortFromIndex(int index)
{
    SERIALPORT port;
    port.name = QStringLiteral("Com%1").arg(index + 1);
    if (const auto device = ReadTextSetting(port.name.toLatin1().constData()); device && !device->trimmed().isEmpty())
        port.device = PortDevicePath(device->trimmed());
    else
        port.device = SystemPortDevice(index + 1);
    return port;
}

SERIALPORT PortFromSettings()
{
    return PortFromChoice(ReadPortChoice());
}

PORTCHOICE PortChoiceFromText(const QString& text)
{
    static const QRegularExpression comName(QStringLiteral("^com ?([1-6])$"), QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return PORTCHOICE{-1, QString()};
    if (const auto match = comName.match(trimmed); match.hasMatch())
        return PORTCHOICE{match.captured(1).toInt() - 1, QString()};
#ifdef Q_OS_WIN
    // The ports beyond the six the settings keep by number, written as the system names them.
    static const QRegularExpression anyCom(QStringLiteral("^com ?([1-9][0-9]{0,2})$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto match = anyCom.match(trimmed); match.hasMatch() && match.captured(1).toInt() <= MAX_COM_PORT)
        return PORTCHOICE{0, SystemPortDevice(match.captured(1).toInt())};
#endif
    return PORTCHOICE{0, trimmed};
}

SERIALPORT PortFromText(const QString& text)
{
    const PORTCHOICE choice = PortChoiceFromText(text);
    return choice.device.isEmpty() ? PortFromChoice(choice) : SERIALPORT{text, PortDevicePath(choice.device)};
}

SERIALPORT PortFromChoice(const PORTCHOICE& choice)
{
    if (!choice.device.isEmpty())
        return SERIALPORT{choice.device, PortDevicePath(choice.device)};
    // A number that names none of the ports (the settings dialog stores -1 for
    // no choice) counts as missing, as other settings out of their range do.
    return PortFromIndex(choice.comIndex >= 0 && choice.comIndex < COMPORT_COUNT ? choice.comIndex : DEFAULT_COMPORT);
}

QString PortDisplayName(const SERIALPORT& port)
{
    // "Com1" is the port COM1 (Windows names ports without regard to case).
    return port.name.compare(port.device, Qt::CaseInsensitive) == 0 ? port.device : QStringLiteral("%1 (%2)").arg(port.name, port.device);
}

PORTCHOICE ReadPortChoice()
{
    PORTCHOICE choice;
    choice.comIndex = DEFAULT_COMPORT;
    ReadSetting(COMPORT, choice.comIndex);
    if (const auto device = ReadTextSetting(PORT))
        choice.device = device->trimmed();
    return choice;
}

void StorePortChoice(const PORTCHOICE& picked)
{
    // A listed port that is one of "COM 1" … "COM 6" (COM3 on Windows) is kept
    // by its number, as older installations read it.
    const PORTCHOICE choice = picked.device.isEmpty() ? picked : PortChoiceFromText(picked.device);
    if (!choice.device.isEmpty()) {
        WriteTextSetting(PORT, choice.device);
        return;
    }
    WriteSetting(COMPORT, choice.comIndex);
    RemoveSetting(PORT);
}

PortPresence CheckPortPresence(const QString& device)
{
    // A port on the network is there or not only when connecting; a malformed one never is.
    if (IsNetworkPortName(device))
        return ParseNetworkPort(device) ? PortPresence::Present : PortPresence::NotSerial;
    switch (DiagnosePortPath(PortDevicePath(device))) {
    case PortPathFault::None:
        return PortPresence::Present;
    case PortPathFault::Missing:
        return PortPresence::Missing;
    case PortPathFault::RegularFile:
    case PortPathFault::Folder:
    case PortPathFault::NotDevice:
    case PortPathFault::NotTerminal:
    case PortPathFault::ControllingTerminal:
        break;
    }
    return PortPresence::NotSerial;
}

QString UnusablePortReason(const SERIALPORT& port)
{
    if (IsNetworkPortName(port.device))
        return ParseNetworkPort(port.device) ? QString() : LinkText(MSG_NET_MALFORMED).arg(port.device);
    const char* why = nullptr;
    switch (DiagnosePortPath(port.device)) {
    case PortPathFault::None:
    case PortPathFault::Missing:
        return {};
    case PortPathFault::RegularFile:
        why = PORT_IS_FILE;
        break;
    case PortPathFault::Folder:
        why = PORT_IS_FOLDER;
        break;
    case PortPathFault::NotDevice:
        why = PORT_IS_NO_DEVICE;
        break;
    case PortPathFault::NotTerminal:
        why = PORT_IS_NO_TERMINAL;
        break;
    case PortPathFault::ControllingTerminal:
        why = PORT_IS_CONTROLLING_TERMINAL;
        break;
    }
    return LinkText(MSG_PORT_NOT_SERIAL).arg(PortDisplayName(port), LinkText(why));
}
