#include "seriesport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>

#include "linkmessages.h"
#include "portpath.h"
#include "portprobe.h"
#include "seriesrun.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const STEP_UNPLUG = QT_TRANSLATE_NOOP("SeriesRun", "Bitte das Gerät abziehen und das nächste anschließen.");
const char* const STEP_CONFIRM = QT_TRANSLATE_NOOP("SeriesRun", "Bitte das nächste Gerät anschließen und bestätigen.");

QString RunText(const char* text) { return QCoreApplication::translate("SeriesRun", text); }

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

// Sleeps until, looking at a cancel every PAUSE_SLICE_MS; false when cancelled.
bool CSeriesPort::SleepUntil(Clock::time_point until)
{
    while (Clock::now() < until) {
        if (Cancelled())
            return false;
        QThread::msleep(PAUSE_SLICE_MS);
    }
    return !Cancelled();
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

CSeriesPort::Wait CSeriesPort::WaitUntilGone(bool restarting, bool announce)
{
    if (m_next == SeriesNext::Confirm) {
        if (announce)
            m_observer.Step(RunText(STEP_CONFIRM));
        while (!m_observer.NextConfirmed()) {
            if (Cancelled())
                return Wait::Cancelled;
            QThread::msleep(PAUSE_SLICE_MS);
        }
        return Wait::Done;
    }
    if (announce)
        m_observer.Step(RunText(STEP_UNPLUG));
    bool seen = !restarting;
    const auto restartEnd = Clock::now() + std::chrono::milliseconds(m_transfer.timing.restartWait);
    int misses = 0;
    for (;;) {
        const auto next = Clock::now() + std::chrono::milliseconds(m_interval);
        if (CheckPortPresence(m_port.device) == PortPresence::Missing)
            return Wait::Done;
        const std::optional<bool> greeted = Greets();
        if (!greeted)
            return Wait::Cancelled;
        if (*greeted) {
            seen = true;
            misses = 0;
        } else if ((seen || Clock::now() >= restartEnd) && ++misses >= 2) {
            return Wait::Done;
        }
        if (!SleepUntil(next))
            return Wait::Cancelled;
    }
}

bool CSeriesPort::Read(CConfigImage& unit, QString& message)
{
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
