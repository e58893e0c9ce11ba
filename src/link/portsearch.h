#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "linktiming.h"
#include "portname.h"
#include "portprobe.h"

// A serial port as the system lists it.
struct PORTINFO {
    QString device;  // "/dev/ttyUSB0"
    QString description;
    QString manufacturer;
    QString serialNumber;
    bool usb = false;  // a USB adapter (the system knows its vendor)
};

// Every serial port the system reports now, USB adapters first.
std::vector<PORTINFO> SystemPorts();
// "/dev/ttyUSB0 – FT232R USB UART (FTDI, Nr. A12345)"; the device alone when nothing more is known.
QString PortInfoLabel(const PORTINFO& info);

// The ports to search, in order and each device once: the one chosen now, the
// ports named by the Com1 … Com6 text settings, then the system's ports.
std::vector<SERIALPORT> SearchCandidates(const PORTCHOICE& chosenNow);

// A port as the search names it to the user, while it runs and in its result:
// the device as the system spells it ("/dev/ttyUSB0"), whatever Com name the
// settings give it. The one place for that name, in the window and on the
// command line.
QString SearchPortName(const SERIALPORT& port);

// What the search reports while it runs, on the search's own thread.
class CPortSearchObserver {
public:
    virtual ~CPortSearchObserver();
    virtual void Trying(const SERIALPORT& port);
    // Polled often (at least every PAUSE_SLICE_MS): must be cheap and thread-safe.
    virtual bool CancelRequested();
};

struct PORTATTEMPT {
    SERIALPORT port;
    QString reason;
};

struct SEARCHRESULT {
    std::optional<SERIALPORT> found;
    std::vector<PORTATTEMPT> failed;  // in the order tried, before the one found
    bool cancelled = false;
};

// Probes the candidates one at a time (ProbeGreeting) and stops at the first
// that greets. A cancel ends the probe under way within PAUSE_SLICE_MS.
SEARCHRESULT SearchUnit(const std::vector<SERIALPORT>& candidates, CPortSearchObserver& observer,
                        const LINKTIMING& timing = {});
// "Gerät gefunden an …", or why nothing was found with every port tried and its reason.
QString SearchResultText(const SEARCHRESULT& result);
// The result in one complete line, for a status line: "Gerät gefunden an
// /dev/ttyUSB0", "Kein Gerät gefunden an /dev/ttyS0, /dev/ttyUSB0.", ...
QString SearchResultLine(const SEARCHRESULT& result);
