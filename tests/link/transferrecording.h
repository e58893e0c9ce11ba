#pragma once

// What a transfer reports, recorded for a test, and the options of a transfer
// with a simulated unit: for the simulator in the test (simfixture.h) and for
// the ones behind wine (test_wine_link.cpp).
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "linkmessages.h"
#include "linktiming.h"
#include "unittransfer.h"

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
