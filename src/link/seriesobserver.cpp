/*
 * Gives a run's observer its defaults: reports are dropped, except that a warning becomes a step,
 * and the polled questions get answers that let a run proceed unattended.
 */
#include "seriesobserver.h"

CSeriesObserver::~CSeriesObserver() = default;
void CSeriesObserver::Lane(std::size_t, const QString&) {}
void CSeriesObserver::Step(const QString&) {}
void CSeriesObserver::RowState(std::size_t, SeriesRowState) {}
void CSeriesObserver::TransferStatus(const QString&) {}
void CSeriesObserver::SetRange(int, int) {}
void CSeriesObserver::SetPosition(int) {}
void CSeriesObserver::SetCancellable(bool) {}
void CSeriesObserver::CancelDeclined(const QString&) {}
void CSeriesObserver::RowLogged(std::size_t, const SERIESLOGENTRY&) {}
// Calls the virtual Step, so an observer that overrides only Step still shows warnings.
void CSeriesObserver::Warning(const QString& text) { Step(text); }
bool CSeriesObserver::CancelRequested() { return false; }
// True at once, or WaitForConfirmation would never end by itself.
bool CSeriesObserver::NextConfirmed() { return true; }
bool CSeriesObserver::TakeUnitNow() { return false; }
void CSeriesObserver::UnitChecked(const SERIESCHECKENTRY&) {}
void CSeriesObserver::UnitCaptured(int, const QString&) {}
void CSeriesObserver::Finished(const SERIESSUMMARY&) {}
