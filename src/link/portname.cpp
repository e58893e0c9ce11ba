#include "portname.h"

#include <QRegularExpression>

#include "settings.h"

SERIALPORT PortFromIndex(int index)
{
    SERIALPORT port;
    port.name = QStringLiteral("Com%1").arg(index + 1);
    if (const auto device = ReadTextSetting(port.name.toLatin1().constData()); device && !device->trimmed().isEmpty())
        port.device = device->trimmed();
    else
        port.device = QStringLiteral("/dev/ttyS%1").arg(index);
    return port;
}

SERIALPORT PortFromSettings()
{
    std::int32_t index = DEFAULT_COMPORT;
    ReadSetting(COMPORT, index);
    return PortFromIndex(index);
}

SERIALPORT PortFromText(const QString& text)
{
    static const QRegularExpression comName(QStringLiteral("^com([1-6])$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto match = comName.match(text.trimmed()); match.hasMatch())
        return PortFromIndex(match.captured(1).toInt() - 1);
    return SERIALPORT{text, text};
}
