#include "unittransfer.h"

#include <QThread>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "imagediff.h"
#include "linkmessages.h"
#include "linktrace.h"
#include "portclaim.h"
#include "portname.h"
#include "timetext.h"

namespace {

std::shared_ptr<CLinkTrace> OpenTrace(const TRANSFEROPTIONS& options)
{
    if (options.trace)
        return options.trace;
    const QString path = options.traceFile.isEmpty() ? CLinkTrace::PathFromEnvironment() : options.traceFile;
    if (path.isEmpty())
        return nullptr;
    return std::make_shared<CLinkTrace>(path);
}

// The image changes only when every byte came.
bool ReadOver(CSerialLink& link, CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options)
{
    link.SetFast(options.fast);
    std::vector<std::uint8_t> received(image.data.size());
    const bool ok = link.ReadConfig(received.data(), unsigned(received.size()), observer);
    if (ok)
        image.data = received;
    return ok;
}

}  // namespace

// Fast mode does not wait out the pause after opening once the unit has greeted.
LINKTIMING TransferTiming(const TRANSFEROPTIONS& options)
{
    LINKTIMING timing = options.timing;
    timing.greetingEndsPause = timing.greetingEndsPause || options.fast;
    return timing;
}

SERIALPORT TransferPort(const TRANSFEROPTIONS& options)
{
    return options.port.isEmpty() ? PortFromSettings() : PortFromText(options.port);
}

void StampTransferTime(CConfigImage& image)
{
    // One instant for both, so that date and time agree around midnight.
    const std::time_t now = std::time(nullptr);
    image.SetValueText(STAMP_DATE_PARAM, FormatLocalTime(now, "%d.%m.%Y"));
    image.SetValueText(STAMP_TIME_PARAM, FormatLocalTime(now, "%H:%M"));
}

bool ReadFromUnit(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options)
{
    const auto trace = OpenTrace(options);
    CSerialLink link(TransferPort(options), TransferTiming(options), trace.get());
    return ReadOver(link, image, observer, options);
}

bool ReadFromUnitWhenBack(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options)
{
    using Clock = std::chrono::steady_clock;
    const auto trace = OpenTrace(options);
    const SERIALPORT port = TransferPort(options);
    // Refused or not: each opening below is refused the same way and says so.
    const CPortClaim claim(port);
    const auto deadline = Clock::now() + std::chrono::milliseconds(options.timing.restartWait);
    observer.SetCancellable(true);
    observer.SetStatus(LinkText(STATUS_WAITING));
    QString reason;
    for (;;) {
        const auto next = Clock::now() + std::chrono::milliseconds(options.timing.restartRetry);
        {
            CSerialLink link(port, TransferTiming(options), trace.get());
            if (link.IsOpen())
                return ReadOver(link, image, observer, options);
            reason = link.OpenFailure();
        }
        // Short naps, so that a cancel is not kept waiting for a whole retry.
        while (Clock::now() < next) {
            if (observer.CancelRequested()) {
                observer.Finished(false, LinkText(MSG_CANCELLED));
                return false;
            }
            QThread::msleep(20);
        }
        if (next >= deadline)
            break;
    }
    QString message = LinkText(MSG_UNIT_NOT_BACK).arg(options.timing.restartWait / 1000);
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    observer.Finished(false, message);
    return false;
}

bool WriteToUnit(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options)
{
    StampTransferTime(image);
    const auto trace = OpenTrace(options);
    CSerialLink link(TransferPort(options), TransferTiming(options), trace.get());
    link.SetFast(options.fast);
    return link.WriteConfig(image.data.data(), unsigned(image.data.size()), observer);
}
