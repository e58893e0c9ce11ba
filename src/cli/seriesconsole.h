#pragma once

#include "cliio.h"
#include "consoleinput.h"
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
        char c = 0;
        for (;;) {
            switch (ReadPendingInput(c)) {
            case PendingInput::Nothing:
                return false;
            case PendingInput::Ended:
                // Nobody can press Enter any more: the series ends as on Ctrl+C.
                m_inputEnded = true;
                return false;
            case PendingInput::Byte:
                if (c == '\n')
                    return true;
                break;
            }
        }
    }
    void Finished(const SERIESSUMMARY& summary) override { (summary.Success() ? Success : Err)(summary.message); }

private:
    bool m_inputEnded = false;
};
