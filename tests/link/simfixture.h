#pragma once

// A simulated unit on a pseudo-terminal, served by a thread of the test, with
// the simulated unit's short timing by default (the benchmark uses it at the
// unit's own timing and pace).
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "linkmessages.h"
#include "seriallink.h"
#include "simchannel.h"
#include "unittransfer.h"

class CSimulatedUnit {
public:
    explicit CSimulatedUnit(std::vector<std::uint8_t> image, SIMFAULTS faults = {}, SIMTIMING timing = ShortSimTiming(),
                            bool paced = false)
        : unit(std::move(image), std::move(faults), timing)
    {
        std::string error;
        m_channel = CFdChannel::OpenPseudoTerminal(error);
        if (m_channel)
            m_channel->SetPaced(paced);
        // Kept for a failing test to show what the unit did.
        unit.onLog = [this](const std::string& line) {
            const std::lock_guard<std::mutex> lock(m_logMutex);
            m_log += line + '\n';
        };
        if (m_channel)
            m_thread = std::thread([this] { unit.Run(*m_channel); });
    }
    ~CSimulatedUnit()
    {
        if (m_channel) {
            m_channel->Stop();
            m_thread.join();
        }
    }
    CSimulatedUnit(const CSimulatedUnit&) = delete;
    CSimulatedUnit& operator=(const CSimulatedUnit&) = delete;

    QString Path() const { return m_channel ? QString::fromStdString(m_channel->Path()) : QString(); }
    SERIALPORT Port() const { return {QString::fromStdString(m_channel->Path()), QString::fromStdString(m_channel->Path())}; }

    std::string LogText() const
    {
        const std::lock_guard<std::mutex> lock(m_logMutex);
        return m_log;
    }

    CSimUnit unit;

private:
    mutable std::mutex m_logMutex;
    std::string m_log;
    std::unique_ptr<CFdChannel> m_channel;
    std::thread m_thread;
};

// Records what a transfer reports.
class CRecordingObserver : public CTransferObserver {
public:
    void SetStatus(const QString& text) override { statuses << text; }
    void SetRange(int low, int high) override { ranges.push_back({low, high}); }
    void SetPosition(int position) override
    {
        positions.push_back(position);
        if (cancelAt >= 0 && position >= cancelAt)
            cancel = true;
    }
    void Finished(bool success, const QString& text) override
    {
        ++finished;
        ok = success;
        message = text;
    }
    bool CancelRequested() override { return cancel; }
    void SetCancellable(bool value) override
    {
        cancellable.push_back(value);
        if (!value && cancelOnceCommitted)
            cancel = true;
    }
    void CancelDeclined(const QString& text) override
    {
        declined << text;
        cancel = false;
    }

    QStringList statuses;
    std::vector<bool> cancellable;  // as the transfer announced it
    QStringList declined;
    bool cancelOnceCommitted = false;  // cancel as soon as a cancel can no longer cancel
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    int finished = 0;
    bool ok = false;
    QString message;
    int cancelAt = -1;
    bool cancel = false;
};

inline QString Msg(const char* text) { return QString::fromUtf8(text); }
// A transfer's message as it ends: the cause, when there is one, on the line before the program's text.
inline QString WithCause(const QString& cause, const char* text) { return cause.isEmpty() ? Msg(text) : cause + QLatin1Char('\n') + Msg(text); }

enum class Direction { Write, Read };

// The phases a transfer showed, without its waits for a unit that did not
// greet (a busy machine can hold up the simulated unit's greeting, and the
// program then rightly waits for it), each phase once where a wait split it.
inline QStringList PhasesWithoutWaits(const QStringList& statuses)
{
    QStringList phases;
    for (const QString& status : statuses) {
        if (status != Msg(STATUS_WAITING) && (phases.isEmpty() || phases.last() != status))
            phases << status;
    }
    return phases;
}

// Whether the transfer waited for the unit after it showed phase; a wait
// elsewhere, for a greeting held up by a busy machine, does not count.
inline bool WaitedAfter(const QStringList& statuses, const char* phase)
{
    const qsizetype at = statuses.indexOf(Msg(phase));
    return at >= 0 && statuses.indexOf(Msg(STATUS_WAITING), at) > at;
}

// What a transfer needs for the simulated unit at port: its short timing.
inline TRANSFEROPTIONS SimulatedTransfer(const QString& port)
{
    TRANSFEROPTIONS options;
    options.port = port;
    options.timing = SimulatedUnitTiming();
    return options;
}

// The faults that set makes, as a value for a table of cases.
inline SIMFAULTS Faults(void (*set)(SIMFAULTS&))
{
    SIMFAULTS faults;
    set(faults);
    return faults;
}

// A small image that holds a CR, a zero, bytes above 127 and the PIN's offsets.
inline std::vector<std::uint8_t> SampleImage(std::size_t size = 40)
{
    std::vector<std::uint8_t> image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = std::uint8_t('A' + i % 26);
    image[3] = 0x0d;
    image[4] = 0x00;
    image[5] = 0xff;
    image[6] = 0x80;
    for (std::size_t i = 22; i < 27 && i < size; ++i)
        image[i] = std::uint8_t(i - 21);  // PIN digits 1..5
    return image;
}
