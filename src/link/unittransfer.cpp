#include "unittransfer.h"

#include <ctime>
#include <memory>
#include <vector>

#include "linktrace.h"
#include "portname.h"
#include "timetext.h"

namespace {

inline constexpr std::int32_t DATE_PARAM = 42;
inline constexpr std::int32_t TIME_PARAM = 43;

SERIALPORT ChosenPort(const TRANSFEROPTIONS& options)
{
    return options.port.isEmpty() ? PortFromSettings() : PortFromText(options.port);
}

std::unique_ptr<CLinkTrace> OpenTrace(const TRANSFEROPTIONS& options)
{
    const QString path = options.traceFile.isEmpty() ? CLinkTrace::PathFromEnvironment() : options.traceFile;
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<CLinkTrace>(path);
}

}  // namespace

void StampTransferTime(CConfigImage& image)
{
    // One instant for both, so that date and time agree around midnight.
    const std::time_t now = std::time(nullptr);
    image.SetValueText(DATE_PARAM, FormatLocalTime(now, "%d.%m.%Y"));
    image.SetValueText(TIME_PARAM, FormatLocalTime(now, "%H:%M"));
}

bool ReadFromUnit(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options)
{
    const auto trace = OpenTrace(options);
    std::vector<std::uint8_t> received(image.data.size());
    bool ok = false;
    {
        CSerialLink link(ChosenPort(options), options.timing, trace.get());
        link.SetFast(options.fast);
        ok = link.ReadConfig(received.data(), unsigned(received.size()), observer);
    }
    if (ok)
        image.data = received;
    return ok;
}

bool WriteToUnit(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options)
{
    StampTransferTime(image);
    const auto trace = OpenTrace(options);
    CSerialLink link(ChosenPort(options), options.timing, trace.get());
    link.SetFast(options.fast);
    return link.WriteConfig(image.data.data(), unsigned(image.data.size()), observer);
}
