#pragma once

#include <QString>

#include <functional>

#include "linktiming.h"
#include "portdiagnosis.h"
#include "portname.h"

// Opens the device and closes it at once; sends nothing.
PortAccess CheckPortAccess(const QString& device);

struct PROBERESULT {
    bool greeted = false;
    bool stopped = false;  // stop asked for an end before the answer could come
    QString reason;        // why not, one German line as the transfers give it; empty when greeted or stopped
};

// Opens the port, waits the pause after opening for the unit's greeting and
// closes it again; sends nothing, so the unit is left as it was. stop, when
// given, cuts the pause short.
PROBERESULT ProbeGreeting(const SERIALPORT& port, const LINKTIMING& timing = {}, const std::function<bool()>& stop = {});
// A series' probe only looks for the greeting: it need not wait out the pause once that came.
inline LINKTIMING ProbeTiming(LINKTIMING timing)
{
    timing.greetingEndsPause = true;
    return timing;
}
