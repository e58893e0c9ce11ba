#pragma once

#include <QString>

#include <optional>

// A unit behind a serial device server: "socket://HOST:PORT" carries the
// line's bytes over plain TCP, "rfc2217://HOST:PORT" over a telnet session
// that also sets the far port's line (RFC 2217). An IPv6 address stands in
// brackets ("socket://[::1]:2000").
enum class NetPortKind { Raw, Rfc2217 };

struct NETPORT {
    NetPortKind kind = NetPortKind::Raw;
    QString host;  // without the brackets
    int port = 0;
};

// Whether text names a port on the network at all (by its scheme, any
// letter case), well formed or not; such a name is never a path.
bool IsNetworkPortName(const QString& text);
// The parts of a well-formed name; empty for anything else.
std::optional<NETPORT> ParseNetworkPort(const QString& text);
// One spelling per port (scheme and host in lower case, the port's number as
// digits alone), so that a lock and a message name it the same way however
// the user wrote it; a malformed name comes back trimmed.
QString NormalNetworkPortName(const QString& text);
