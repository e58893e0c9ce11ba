#include "portname.h"

#include <QRegularExpression>

#include "netport.h"
#include "portpath.h"
#include "settings.h"

SERIALPORT PortFromIndex(int index)
{
    SERIALPORT port;
    port.name = QStringLiteral("Com%1").arg(index + 1);
    if (const auto device = ReadTextSetting(port.name.toLatin1().constData()); device && !device->trimmed().isEmpty())
        port.device = PortDevicePath(device->trimmed());
    else
        port.device = QStringLiteral("/dev/ttyS%1").arg(index);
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
    return port.name == port.device ? port.device : QStringLiteral("%1 (%2)").arg(port.name, port.device);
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

void StorePortChoice(const PORTCHOICE& choice)
{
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
