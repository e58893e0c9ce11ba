#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

#include "linktiming.h"

// A port on the network (see netport.h) as a device for the link: open,
// with the far side's line set to the unit's (RFC 2217) and its buffers
// purged. The round trip measured while connecting is added to every wait
// for input, so the protocol's waits hold behind a slow network; the link
// is tried with round trips up to NET_MAX_ROUND_TRIP_MS. A connection that
// drops closes the device, whose errorString() then says so. Null, with
// failure (German, one line) set, when the port cannot be reached; never
// longer than NET_CONNECT_TIMEOUT_MS for the name's lookup and as long again
// for the connection and the line's settings.
std::unique_ptr<QIODevice> OpenNetworkChannel(const QString& name, QString& failure);

inline constexpr int NET_CONNECT_TIMEOUT_MS = 5000;
inline constexpr int NET_MAX_ROUND_TRIP_MS = 200;
