/*
 * Turns the text a user gives for a network port into its parts and back into one uniform
 * spelling. ParseNetworkPort trims the text, takes the scheme off, splits the rest at the port's
 * colon and checks host and number; one failed check rejects the whole name. NormalNetworkPortName
 * builds on that result, while IsNetworkPortName looks at the scheme alone and so also accepts
 * names that do not parse. Nothing is looked up or opened here.
 */
#include "netport.h"

#include <algorithm>

namespace {

const QString RAW_SCHEME = QStringLiteral("socket://");
const QString RFC2217_SCHEME = QStringLiteral("rfc2217://");

QString SchemeOf(NetPortKind kind)
{
    return kind == NetPortKind::Raw ? RAW_SCHEME : RFC2217_SCHEME;
}

}  // namespace

bool IsNetworkPortName(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(RAW_SCHEME, Qt::CaseInsensitive) || trimmed.startsWith(RFC2217_SCHEME, Qt::CaseInsensitive);
}

namespace {

// host and port number of "host:port" or "[v6address]:port"; false when malformed.
bool SplitHostAndPort(const QString& rest, QString& host, QString& number)
{
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        // mid() past the end gives an empty string, so "[::1]" without a port fails here too.
        if (close < 0 || rest.mid(close + 1, 1) != QStringLiteral(":"))
            return false;
        host = rest.mid(1, close - 1);
        number = rest.mid(close + 2);
        // Brackets are for IPv6 only: "[::1]:2000" gives "::1" and "2000", but "[nas]:2000" is
        // refused.
        return host.contains(QLatin1Char(':'));
    }
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    host = rest.left(colon);
    number = rest.mid(colon + 1);
    // An IPv6 address without brackets cannot be told from its port.
    return !host.contains(QLatin1Char(':'));
}

bool IsHostText(const QString& host)
{
    for (const QChar c : host) {
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('@'))
            return false;
    }
    return !host.isEmpty();
}

// 1 to 65535 in digits only; 0 otherwise.
int PortNumber(const QString& number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    // toInt() alone would take a sign or surrounding blanks, as in "+80"; the digit check refuses
    // these.
    if (!ok || number.isEmpty() || !std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); })
        || value < 1 || value > 65535)
        return 0;
    return value;
}

}  // namespace

std::optional<NETPORT> ParseNetworkPort(const QString& text)
{
    const QString trimmed = text.trimmed();
    NETPORT port;
    QString rest;
    if (trimmed.startsWith(RAW_SCHEME, Qt::CaseInsensitive)) {
        port.kind = NetPortKind::Raw;
        rest = trimmed.mid(RAW_SCHEME.size());
    } else if (trimmed.startsWith(RFC2217_SCHEME, Qt::CaseInsensitive)) {
        port.kind = NetPortKind::Rfc2217;
        rest = trimmed.mid(RFC2217_SCHEME.size());
    } else {
        return std::nullopt;
    }
    QString number;
    if (!SplitHostAndPort(rest, port.host, number) || !IsHostText(port.host))
        return std::nullopt;
    port.port = PortNumber(number);
    if (port.port == 0)
        return std::nullopt;
    port.host = port.host.toLower();
    return port;
}

QString NormalNetworkPortName(const QString& text)
{
    const auto port = ParseNetworkPort(text);
    if (!port)
        return text.trimmed();
    // The parsed host has lost its brackets; an IPv6 one needs them back for the result to parse
    // again.
    const QString host = port->host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(port->host) : port->host;
    return QStringLiteral("%1%2:%3").arg(SchemeOf(port->kind), host).arg(port->port);
}
