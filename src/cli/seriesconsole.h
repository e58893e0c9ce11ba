#pragma once

#include <poll.h>
#include <unistd.h>

#include "cliio.h"
#include "seriesrun.h"
#include "transfercli.h"

// One line per step on stderr; Enter on stdin confirms the next unit.
class CConsoleSeriesObserver : public CSeriesObserver {
public:
    void Step(const QString& text) override { Err(Printable(text)); }
    void CancelDeclined(const QString& text) override
    {
        // As a single write: the unit takes the data, the series ends after the row;
        // another Ctrl+C stops what follows (the verify).
        ClearInterrupt();
        Err(text);
    }
    bool CancelRequested() override { return Interrupted() || m_inputEnded; }
    bool NextConfirmed() override
    {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        while (poll(&input, 1, 0) > 0) {
            char c = 0;
            const ssize_t got = read(STDIN_FILENO, &c, 1);
            if (got <= 0) {
                // Nobody can press Enter any more: the series ends as on Ctrl+C.
                m_inputEnded = true;
                return false;
            }
            if (c == '\n')
                return true;
        }
        return false;
    }
    void Finished(const SERIESSUMMARY& summary) override { (summary.Success() ? Success : Err)(summary.message); }

private:
    bool m_inputEnded = false;
};
