#pragma once

#include <optional>

#include "cliargs.h"
#include "cliio.h"
#include "consoleinput.h"
#include "seriesrun.h"
#include "transfercli.h"

// --next as every mode of series reads it: "enter" waits for Enter,
// "disconnect" (also when not given) for the unit to be unplugged; none for
// another word, which the caller refuses with SERIES_NEXT_MISTAKE.
inline std::optional<SeriesNext> SeriesNextOption(const CliArgs& args)
{
    const QString next = args.Value("--next");
    if (!args.IsSet("--next") || next == QLatin1String("disconnect"))
        return SeriesNext::Disconnect;
    if (next == QLatin1String("enter"))
        return SeriesNext::Confirm;
    return std::nullopt;
}
inline constexpr const char* SERIES_NEXT_MISTAKE = QT_TRANSLATE_NOOP("Cli", "--next erwartet disconnect oder enter");

// One line per step on stderr, with several ports each after its lane's port;
// Enter on stdin confirms the next unit, or takes the unit at the port as the next.
class CConsoleSeriesObserver : public CSeriesObserver {
public:
    explicit CConsoleSeriesObserver(bool lanes = false) : m_lanes(lanes) {}
    void Lane(std::size_t, const QString& port) override { m_port = port; }
    void Step(const QString& text) override
    {
        Err(m_lanes ? QStringLiteral("%1: %2").arg(Printable(m_port), Printable(text)) : Printable(text));
    }
    void CancelDeclined(const QString& text) override
    {
        // As a single write: the unit takes the data, the series ends after the row;
        // another Ctrl+C stops what follows (the verify).
        ClearInterrupt();
        Err(text);
    }
    bool CancelRequested() override { return Interrupted() || m_inputEnded; }
    bool NextConfirmed() override { return EnterPressed(); }
    bool TakeUnitNow() override { return EnterPressed(); }
    void Finished(const SERIESSUMMARY& summary) override { (summary.Success() ? Success : Err)(summary.message); }

private:
    bool EnterPressed()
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

    bool m_lanes;
    QString m_port;
    bool m_inputEnded = false;
};
