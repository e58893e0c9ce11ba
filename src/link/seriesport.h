#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "configimage.h"
#include "portclaim.h"
#include "portname.h"
#include "seriesobserver.h"
#include "unittransfer.h"

// The unit at a series' port, as every run over a building meets it: wait
// for a unit to greet, read it, wait until it is gone. It offers no write:
// a run that only reads (check, capture) is built on this alone, so it has
// no way to put a write on the line.
class CSeriesPort {
public:
    enum class Wait { Done, Cancelled };

    // transfer: port (one device or "COM n"), timing, fast and trace as for
    // every transfer; probeIntervalMs 0: the unit's own once a second.
    CSeriesPort(const TRANSFEROPTIONS& transfer, SeriesNext next, int probeIntervalMs, CSeriesObserver& observer);

    const TRANSFEROPTIONS& Transfer() const { return m_transfer; }
    // Takes the port for the whole run; empty when held, else why not: a
    // port that can never serve, or one that another run holds, would have
    // the run wait for ever.
    QString Claim();
    // Gives the claim up before the run ends (on the thread that claimed: a claim is its thread's).
    void Release() { m_claim.reset(); }
    bool Cancelled();

    // Until a unit greets.
    Wait WaitForUnit();
    // Whether an image read is one of a unit the run has served already.
    using Served = std::function<bool(const CConfigImage&)>;
    // The unit just served is gone: its port vanished, or it missed two
    // probes in a row once it was seen greeting (or the person confirmed the
    // next one, or said the unit at the port is the next). A unit that
    // restarts is not seen before its restart ends; one that never comes back
    // counts as gone after the restart's longest wait. With served, a unit
    // that keeps greeting is read now and then (a swap quicker than the
    // probes): one not served is the next, and Read hands its image over.
    // announce: say what is awaited; false keeps the step line as it is.
    Wait WaitUntilGone(bool restarting, bool announce = true, const Served& served = {});
    // Reads the unit that greeted, reporting to the observer; message: the
    // transfer's last line. A unit that WaitUntilGone read already is not read again.
    bool Read(CConfigImage& unit, QString& message);
    // Whether WaitUntilGone found the next unit and Read will hand it over.
    bool HoldsLookedAt() const { return m_lookedAt != nullptr; }

private:
    bool SleepUntil(std::chrono::steady_clock::time_point until, bool* taken = nullptr);
    std::optional<bool> Greets();
    // The two ways WaitUntilGone tells the next unit (SeriesNext).
    Wait WaitForConfirmation(bool announce);
    Wait WaitForUnplug(bool restarting, const Served& served);
    // Reads the unit that keeps greeting: Done (and the image kept) when it
    // is none served, Cancelled when cancelled meanwhile, else nothing.
    std::optional<Wait> LookAgain(const Served& served);

    const TRANSFEROPTIONS& m_transfer;
    SeriesNext m_next;
    CSeriesObserver& m_observer;
    SERIALPORT m_port;
    int m_interval;
    std::optional<CPortClaim> m_claim;
    std::unique_ptr<CConfigImage> m_lookedAt;  // the next unit, read while waiting for the last to go
};

// Forwards one transfer's reports to a run's observer and keeps its verdict.
class CSeriesTransferObserver final : public CTransferObserver {
public:
    explicit CSeriesTransferObserver(CSeriesObserver& outer) : m_outer(outer) {}

    void SetStatus(const QString& text) override;
    void SetRange(int low, int high) override;
    void SetPosition(int position) override;
    void Finished(bool, const QString& text) override { message = text; }
    bool CancelRequested() override;
    void SetCancellable(bool cancellable) override;
    void CancelDeclined(const QString& text) override;

    QString message;
    bool declined = false;        // a cancel came too late for a write
    std::function<void()> onVerify;  // once, when a write's verify begins

private:
    CSeriesObserver& m_outer;
};

// The image's SHA-256 as lower-case hex: how a run knows a unit it served already.
QString ImageSha256(const CConfigImage& image);
