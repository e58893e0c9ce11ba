#include "seriesport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>

#include <algorithm>

#include "linkmessages.h"
#include "portpath.h"
#include "portprobe.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const STEP_UNPLUG = QT_TRANSLATE_NOOP("SeriesRun", "Bitte das Gerät abziehen und das nächste anschließen.");
const char* const STEP_CONFIRM = QT_TRANSLATE_NOOP("SeriesRun", "Bitte das nächste Gerät anschließen und bestätigen.");
const char* const STEP_WAITING_GONE = QT_TRANSLATE_NOOP(
    "SeriesRun", "Warten, bis das Gerät abgezogen ist oder sich ein anderes Gerät meldet. Mit Enter (im Fenster: „Nächstes Gerät“) "
                 "wird das angeschlossene Gerät als nächstes beschrieben.");
const char* const STEP_LOOKING = QT_TRANSLATE_NOOP("SeriesRun", "Ein Gerät meldet sich weiter: wird gelesen, ob es ein anderes ist …");

// A unit that keeps greeting after it was served is read again after this
// many probe intervals, then after twice as many each time, up to the last.
constexpr int LOOK_FIRST_PROBES = 3;
constexpr int LOOK_MAX_PROBES = 48;

QString RunText(const char* text) { return QCoreApplication::translate("SeriesRun", text); }

// When the unit just served counts as gone, and when one that keeps greeting
// is read again to see whether it is another.
class CGoneWatch {
public:
    using Duration = std::chrono::milliseconds;

    // seen: the unit was seen greeting (it is not restarting); restartWait:
    // how long a restart may keep it silent; interval: between two probes.
    CGoneWatch(bool seen, Duration restartWait, Duration interval)
        : m_seen(seen), m_restartEnd(Clock::now() + restartWait), m_lookDelay(interval * LOOK_FIRST_PROBES),
          m_lastLook(interval * LOOK_MAX_PROBES), m_lookAt(Clock::now() + m_lookDelay)
    {
    }

    void Greeted()
    {
        if (!m_seen)
            m_lookAt = Clock::now() + m_lookDelay;
        m_seen = true;
        m_misses = 0;
    }
    // A probe without a greeting; true when the unit is gone: two in a row
    // once it was seen greeting, or once its restart has had its time.
    bool Missed() { return (m_seen || Clock::now() >= m_restartEnd) && ++m_misses >= 2; }
    bool LookDue() const { return Clock::now() >= m_lookAt; }
    // Each look that finds a unit served doubles the time to the next, up to a bound.
    void Looked()
    {
        m_lookDelay = std::min(2 * m_lookDelay, m_lastLook);
        m_lookAt = Clock::now() + m_lookDelay;
    }

private:
    bool m_seen;
    int m_misses = 0;
    const Clock::time_point m_restartEnd;
    Duration m_lookDelay;
    const Duration m_lastLook;
    Clock::time_point m_lookAt;
};

}  // namespace

CSeriesPort::CSeriesPort(const TRANSFEROPTIONS& transfer, SeriesNext next, int probeIntervalMs, CSeriesObserver& observer)
    : m_transfer(transfer), m_next(next), m_observer(observer),
      m_port(TransferPort(transfer)),
      m_interval(probeIntervalMs > 0 ? probeIntervalMs : transfer.timing.restartRetry)
{
}

QString CSeriesPort::Claim()
{
    if (QString reason = UnusablePortReason(m_port); !reason.isEmpty())
        return reason;
    if (!m_claim.emplace(m_port).Held())
        return m_claim->Refusal();
    return {};
}

bool CSeriesPort::Cancelled() { return m_observer.CancelRequested(); }

// Sleeps until, looking at a cancel (and, when given, at the person taking
// the unit at the port) every PAUSE_SLICE_MS; false when cancelled or taken.
bool CSeriesPort::SleepUntil(Clock::time_point until, bool* taken)
{
    for (;;) {
        if (Cancelled())
            return false;
        if (taken && m_observer.TakeUnitNow()) {
            *taken = true;
            return false;
        }
        if (Clock::now() >= until)
            return true;
        QThread::msleep(PAUSE_SLICE_MS);
    }
}

// One probe; nothing when cancelled meanwhile.
std::optional<bool> CSeriesPort::Greets()
{
    if (CheckPortPresence(m_port.device) == PortPresence::Missing)
        return false;
    const PROBERESULT probe = ProbeGreeting(m_port, ProbeTiming(m_transfer.timing), [this] { return Cancelled(); });
    if (probe.stopped)
        return std::nullopt;
    return probe.greeted;
}

CSeriesPort::Wait CSeriesPort::WaitForUnit()
{
    for (;;) {
        const auto next = Clock::now() + std::chrono::milliseconds(m_interval);
        const std::optional<bool> greeted = Greets();
        if (!greeted)
            return Wait::Cancelled;
        if (*greeted)
            return Wait::Done;
        if (!SleepUntil(next))
            return Wait::Cancelled;
    }
}

CSeriesPort::Wait CSeriesPort::WaitUntilGone(bool restarting, bool announce, const Served& served)
{
    if (m_next == SeriesNext::Confirm)
        return WaitForConfirmation(announce);
    // On one line, so that a window showing the last step keeps both.
    if (announce)
        m_observer.Step(RunText(STEP_UNPLUG) + QLatin1Char(' ') + RunText(STEP_WAITING_GONE));
    return WaitForUnplug(restarting, served);
}

CSeriesPort::Wait CSeriesPort::WaitForConfirmation(bool announce)
{
    if (announce)
        m_observer.Step(RunText(STEP_CONFIRM));
    while (!m_observer.NextConfirmed()) {
        if (Cancelled())
            return Wait::Cancelled;
        QThread::msleep(PAUSE_SLICE_MS);
    }
    return Wait::Done;
}

CSeriesPort::Wait CSeriesPort::WaitForUnplug(bool restarting, const Served& served)
{
    CGoneWatch watch(!restarting, std::chrono::milliseconds(m_transfer.timing.restartWait), std::chrono::milliseconds(m_interval));
    for (;;) {
        const auto next = Clock::now() + std::chrono::milliseconds(m_interval);
        if (CheckPortPresence(m_port.device) == PortPresence::Missing)
            return Wait::Done;
        const std::optional<bool> greeted = Greets();
        if (!greeted)
            return Wait::Cancelled;
        if (*greeted) {
            watch.Greeted();
            if (served && watch.LookDue()) {
                if (const std::optional<Wait> end = LookAgain(served))
                    return *end;
                watch.Looked();
                m_observer.Step(RunText(STEP_WAITING_GONE));
            }
        } else if (watch.Missed()) {
            return Wait::Done;
        }
        bool taken = false;
        if (!SleepUntil(next, &taken))
            return taken ? Wait::Done : Wait::Cancelled;
    }
}

std::optional<CSeriesPort::Wait> CSeriesPort::LookAgain(const Served& served)
{
    m_observer.Step(RunText(STEP_LOOKING));
    auto unit = std::make_unique<CConfigImage>();
    QString message;
    if (Read(*unit, message) && !served(*unit)) {
        m_lookedAt = std::move(unit);
        return Wait::Done;
    }
    if (Cancelled())
        return Wait::Cancelled;
    return std::nullopt;
}

bool CSeriesPort::Read(CConfigImage& unit, QString& message)
{
    if (m_lookedAt) {
        unit.data = m_lookedAt->data;
        m_lookedAt.reset();
        return true;
    }
    CSeriesTransferObserver reading(m_observer);
    const bool ok = ReadFromUnit(unit, reading, m_transfer);
    message = reading.message;
    return ok;
}

void CSeriesTransferObserver::SetStatus(const QString& text)
{
    m_outer.TransferStatus(text);
    if (onVerify && (text == LinkText(STATUS_WAITING) || text == LinkText(STATUS_VERIFYING))) {
        onVerify();
        onVerify = nullptr;
    }
}
void CSeriesTransferObserver::SetRange(int low, int high) { m_outer.SetRange(low, high); }
void CSeriesTransferObserver::SetPosition(int position) { m_outer.SetPosition(position); }
bool CSeriesTransferObserver::CancelRequested() { return m_outer.CancelRequested(); }
void CSeriesTransferObserver::SetCancellable(bool cancellable) { m_outer.SetCancellable(cancellable); }
void CSeriesTransferObserver::CancelDeclined(const QString& text)
{
    // The write goes on to its end; the series ends after this row.
    declined = true;
    m_outer.CancelDeclined(text);
}

QString ImageSha256(const CConfigImage& image)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
