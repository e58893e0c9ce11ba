#pragma once

#include <QString>

#include <memory>

#include "configimage.h"
#include "linktiming.h"
#include "linktrace.h"
#include "seriallink.h"

// Where and how a transfer with the unit runs.
struct TRANSFEROPTIONS {
    QString port;       // "COM1" to "COM6" or a device path; empty: the COMPORT setting
    QString traceFile;  // appended traffic trace; empty: $TOLVARIN_TRACE, else none
    // A trace the caller opened (and checked) itself; when set, traceFile is
    // not looked at, and every transfer of a sequence writes to this one.
    std::shared_ptr<CLinkTrace> trace;
    LINKTIMING timing = LinkTimingOfProcess();
    bool fast = false;  // fast mode (CSerialLink::SetFast)
};

// The port options name: options.port, else the one chosen in the settings.
SERIALPORT TransferPort(const TRANSFEROPTIONS& options);
// The link's timing for a transfer with these options.
LINKTIMING TransferTiming(const TRANSFEROPTIONS& options);

// Reads the configuration from the unit. The image changes only when the read
// succeeds; a failed or cancelled read leaves it exactly as it was. Blocks for
// the whole transfer (about a minute at 4800 baud): a windowed program calls
// it on a worker thread and must not touch image until it returns.
bool ReadFromUnit(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options = {});

// As ReadFromUnit, for a unit that has just restarted: opens the port again
// about every timing.restartRetry until the unit greets, for at most
// timing.restartWait, showing STATUS_WAITING meanwhile. The port stays
// claimed (CPortClaim) between the openings.
bool ReadFromUnitWhenBack(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options = {});

// Stamps the current date and time into parameters 42 and 43 (they stay, whatever
// the outcome), then writes the image to the unit and has it activated.
// Blocking and threading as ReadFromUnit.
bool WriteToUnit(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options = {});

// Parameters 42 ("%d.%m.%Y") and 43 ("%H:%M") from the current local time.
void StampTransferTime(CConfigImage& image);
