/*
 * Programs, checks or captures a series of units from one window, with the slow work on a worker
 * thread. LoadTable fills the table and the grid; StartRun or StartCapture gathers the options
 * into members and hands the run to StartWorker. The run talks to the window through CObserver:
 * reports are posted to the window, while cancelling and confirming travel back as atomic flags
 * that the run polls. When the thread has finished, OnRunEnded releases it, shows the summary and
 * loads a freshly captured table. Closing during a run becomes a cancel request, and the window
 * goes once the worker has ended.
 */
#include "seriesdlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <utility>

#include "configtext.h"
#include "modeltranslation.h"
#include "filedialogs.h"
#include "safefile.h"
#include "usermessage.h"
#include "windowbridge.h"

namespace {

// The table whole, at most one byte beyond the table's limit, so that the
// table's own check names a huge file; never waits on anything but a file.
FileResult ReadTableFile(const QString& path, QByteArray& bytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    const FileStatus status = StatFile(path);
    if (status.kind == FileKind::Missing)
        return {false, QCoreApplication::translate("FileMessages", "%1 wurde nicht gefunden.").arg(shown)};
    // An inaccessible path is let through on purpose: the open below then fails and supplies the
    // system's own reason for the message.
    if (status.kind != FileKind::Regular && status.kind != FileKind::Inaccessible)
        return {false, NotRegularReason(path, status.kind)};
    QFile file;
    int error = 0;
    if (!OpenForReading(file, path, error))
        return {false, CSeriesDlg::tr("Die Tabelle %1 kann nicht gelesen werden.\n%2").arg(shown, SystemReason(error))};
    bytes = file.read(static_cast<qint64>(SERIES_MAX_BYTES) + 1);
    if (file.error() != QFileDevice::NoError)
        return {false, CSeriesDlg::tr("Die Tabelle %1 kann nicht gelesen werden.\n%2").arg(shown, file.errorString())};
    return {};
}

}  // namespace

// Runs on the worker thread: hands every report to the window, queued, and
// answers the run's questions from atomics the window sets.
class CSeriesDlg::CObserver final : public CSeriesObserver {
public:
    explicit CObserver(CSeriesDlg& dialog) : m_dialog(dialog) {}

    void Step(const QString& text) override
    {
        // The text is captured by value because the lambda runs later, in the window's thread,
        // when the caller's string may be gone. The same holds for the other reports.
        Post([d = &m_dialog, text] { d->m_step->setText(text); });
    }
    void RowState(std::size_t row, SeriesRowState state) override
    {
        Post([d = &m_dialog, row, state] { d->ShowRowState(row, state); });
    }
    void TransferStatus(const QString& text) override
    {
        Post([d = &m_dialog, text] { d->m_status->setText(text); });
    }
    void SetRange(int low, int high) override
    {
        Post([d = &m_dialog, low, high] { d->m_bar->setRange(low, high); });
    }
    void SetPosition(int position) override
    {
        Post([d = &m_dialog, position] { d->m_bar->setValue(position); });
    }
    void CancelDeclined(const QString& text) override
    {
        // The unit takes the data whatever happens: the run lets the write
        // and its check end and stops after the row; Abbrechen again stops the check.
        m_cancel = false;
        // OnCancel disabled the button, so it is enabled again here; otherwise the user could not
        // repeat the request.
        Post([d = &m_dialog, text] {
            d->m_status->setText(text);
            d->m_cancelButton->setEnabled(true);
        });
    }
    void RowLogged(std::size_t row, const SERIESLOGENTRY& entry) override
    {
        // ShowRowState sets the tooltip too, so the message lasts only until the next state report
        // for this row.
        Post([d = &m_dialog, row, message = entry.message] {
            if (QTableWidgetItem* item = d->m_grid->item(static_cast<int>(row), StateColumn))
                item->setToolTip(PlainToolTip(message));
        });
    }
    void Warning(const QString& text) override
    {
        // Beside the table's own warnings, where it stays for the whole run.
        Post([d = &m_dialog, text] {
            // The label is read inside the posted task, since widgets may be touched only in the
            // window's thread. A warning whose text is already there is not added twice.
            const QString shown = d->m_tableMessage->text();
            if (shown.contains(text))
                return;
            d->m_tableMessage->setText(shown.isEmpty() ? text : shown + QLatin1Char('\n') + text);
            d->m_tableMessage->show();
        });
    }
    bool CancelRequested() override { return m_cancel; }
    // Polled by the run until it returns true. The first call of a wait sets m_asking and enables
    // the button; later calls find it set and post nothing. A click sets m_next, which the next
    // call takes with exchange, so one click releases one unit. Clearing m_asking lets the
    // following wait enable the button anew.
    bool NextConfirmed() override
    {
        if (!m_asking.exchange(true))
            Post([d = &m_dialog] { d->m_nextButton->setEnabled(true); });
        if (!m_next.exchange(false))
            return false;
        m_asking = false;
        return true;
    }
    void Finished(const SERIESSUMMARY& summary) override
    {
        // Has to arrive before OnRunEnded, which takes its message from m_summary, so the run must
        // report this before its work returns.
        Post([d = &m_dialog, summary] { d->m_summary = summary; });
    }
    void UnitChecked(const SERIESCHECKENTRY& entry) override
    {
        Post([d = &m_dialog, entry] { d->ShowChecked(entry); });
    }
    void UnitCaptured(int row, const QString& station) override
    {
        Post([d = &m_dialog, row, station] { d->AddCaptured(row, station); });
    }

    // The window's side.
    void RequestCancel() { m_cancel = true; }
    void ConfirmNext() { m_next = true; }

private:
    template <typename F>
    void Post(F&& f)
    {
        PostToWindow(&m_dialog, std::forward<F>(f));
    }

    CSeriesDlg& m_dialog;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_next{false};
    std::atomic<bool> m_asking{false};
};

CSeriesDlg::CSeriesDlg(const CConfigImage& base, const TRANSFEROPTIONS& transfer, QWidget* parent)
    : QDialog(parent), m_transfer(transfer)
{
    m_base.data = base.data;
    setObjectName(QStringLiteral("SeriesDialog"));
    setWindowTitle(tr("Serienprogrammierung"));

    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(new QLabel(tr("Tabelle:"), this));
    m_tablePath = NewPlainLabel(tr("(keine)"), this);
    m_tablePath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tableRow->addWidget(m_tablePath, 1);
    m_chooseButton = new QPushButton(tr("&Tabelle wählen…"), this);
    m_chooseButton->setAutoDefault(false);
    tableRow->addWidget(m_chooseButton);
    connect(m_chooseButton, &QPushButton::clicked, this, &CSeriesDlg::OnChooseTable);

    m_tableMessage = NewPlainLabel(QString(), this);
    m_tableMessage->setObjectName(QStringLiteral("TableMessage"));
    m_tableMessage->setWordWrap(true);
    m_tableMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tableMessage->hide();

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("SeriesGrid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);

    // transfer.fast gives only the first state of the box: each start takes the box's value over
    // the one in m_transfer.
    QGroupBox* options = NewOptions(transfer.fast);

    m_step = NewPlainLabel(QString(), this);
    m_step->setObjectName(QStringLiteral("StepLine"));
    m_step->setWordWrap(true);
    m_status = NewPlainLabel(QString(), this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setValue(0);

    QHBoxLayout* buttons = NewButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tableRow);
    layout->addWidget(m_tableMessage);
    layout->addWidget(m_grid, 1);
    layout->addWidget(options);
    layout->addWidget(m_step);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    resize(720, 560);
    UpdateControls();
}

QGroupBox* CSeriesDlg::NewOptions(bool fast)
{
    auto* options = new QGroupBox(tr("Optionen"), this);
    auto* grid = new QGridLayout(options);
    m_verifyCheck = new QCheckBox(tr("Nach dem Schreiben &prüfen"), options);
    m_verifyCheck->setChecked(true);
    m_fastCheck = new QCheckBox(tr("Sc&hnelle Übertragung"), options);
    m_fastCheck->setChecked(fast);
    m_keepEdit = new QLineEdit(options);
    m_keepEdit->setPlaceholderText(tr("z. B. 29,30"));
    m_keepEdit->setToolTip(tr("Parameter-IDs, deren Werte jedes Gerät behält (aus dem gelesenen Gerät)"));
    auto* keepLabel = new QLabel(tr("&Behalten (IDs):"), options);
    keepLabel->setBuddy(m_keepEdit);
    m_disconnectRadio = new QRadioButton(tr("Nächstes Gerät erkennen, wenn das vorige &abgezogen ist"), options);
    m_confirmRadio = new QRadioButton(tr("Nächstes Gerät mit der Schaltfläche „Nächstes Gerät“ bestäti&gen"), options);
    m_disconnectRadio->setChecked(true);
    m_checkOnly = new QCheckBox(tr("N&ur prüfen"), options);
    m_checkOnly->setObjectName(QStringLiteral("CheckOnly"));
    m_checkOnly->setToolTip(tr("Liest jedes Gerät und vergleicht es mit seiner Zeile (nach dem Stationsnamen); nichts wird geschrieben."));
    // UpdateControls also touches the buttons, which NewButtons makes later, so this box must not
    // be toggled before then.
    connect(m_checkOnly, &QCheckBox::toggled, this, &CSeriesDlg::UpdateControls);
    m_logEdit = new QLineEdit(options);
    m_logEdit->setObjectName(QStringLiteral("LogEdit"));
    auto* logLabel = new QLabel(tr("P&rotokoll:"), options);
    logLabel->setBuddy(m_logEdit);
    grid->addWidget(m_verifyCheck, 0, 0);
    grid->addWidget(m_fastCheck, 0, 1);
    grid->addWidget(keepLabel, 1, 0);
    grid->addWidget(m_keepEdit, 1, 1);
    grid->addWidget(m_disconnectRadio, 2, 0, 1, 2);
    grid->addWidget(m_confirmRadio, 3, 0, 1, 2);
    grid->addWidget(logLabel, 4, 0);
    grid->addWidget(m_logEdit, 4, 1);
    grid->addWidget(m_checkOnly, 5, 0, 1, 2);
    return options;
}

QHBoxLayout* CSeriesDlg::NewButtons()
{
    auto* buttons = new QHBoxLayout;
    m_startButton = new QPushButton(tr("&Start"), this);
    m_resumeButton = new QPushButton(tr("&Fortsetzen"), this);
    m_resumeButton->setToolTip(tr("Überspringt die Zeilen, die das Protokoll als ok führt."));
    m_captureButton = new QPushButton(tr("&Erfassen…"), this);
    m_captureButton->setToolTip(tr("Liest jedes angeschlossene Gerät in eine neue Tabelle, bis Sie abbrechen; nichts wird geschrieben."));
    m_nextButton = new QPushButton(tr("&Nächstes Gerät"), this);
    m_cancelButton = new QPushButton(tr("Abbrechen"), this);
    m_closeButton = new QPushButton(tr("S&chließen"), this);
    // Without this, Enter in one of the text fields would press a button and could start a run.
    for (QPushButton* button : {m_startButton, m_resumeButton, m_captureButton, m_nextButton, m_cancelButton, m_closeButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->insertStretch(4);
    connect(m_captureButton, &QPushButton::clicked, this, &CSeriesDlg::OnCapture);
    connect(m_startButton, &QPushButton::clicked, this, [this] { StartRun(false); });
    connect(m_resumeButton, &QPushButton::clicked, this, [this] { StartRun(true); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] {
        // Disabled until NextConfirmed asks again, so one unit cannot be confirmed twice.
        m_nextButton->setEnabled(false);
        if (m_observer)
            m_observer->ConfirmNext();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &CSeriesDlg::OnCancel);
    connect(m_closeButton, &QPushButton::clicked, this, &CSeriesDlg::reject);
    return buttons;
}

CSeriesDlg::~CSeriesDlg()
{
    // Only reached while running when the owner goes away regardless: the
    // worker uses this window's members, so it must end first.
    if (m_thread) {
        // The wait would otherwise last until the run ends by itself. m_observer is set whenever
        // m_thread is, as StartWorker makes it first.
        m_observer->RequestCancel();
        m_thread->wait();
        delete m_thread;
    }
}

QString CSeriesDlg::StateText(SeriesRowState state)
{
    switch (state) {
    case SeriesRowState::Pending: return QString();
    case SeriesRowState::Waiting: return tr("wartet");
    case SeriesRowState::Reading: return tr("liest");
    case SeriesRowState::Writing: return tr("schreibt");
    case SeriesRowState::Verifying: return tr("prüft");
    case SeriesRowState::Ok: return tr("ok");
    case SeriesRowState::Failed: return tr("Fehler");
    case SeriesRowState::Cancelled: return tr("abgebrochen");
    case SeriesRowState::Skipped: return tr("übersprungen");
    }
    return QString();
}

void CSeriesDlg::OnChooseTable()
{
    const QString path = AskSeriesTableFileName(this);
    if (!path.isEmpty())
        LoadTable(path);
}

// The old table goes before the new one is read, so after a failure there is none: m_tableOk stays
// false and Start stays disabled. While a run is on, this returns false and changes nothing,
// because the worker reads m_table.
bool CSeriesDlg::LoadTable(const QString& path)
{
    if (IsRunning())
        return false;
    ClearTable(path);
    ResetProgress();

    QByteArray csv;
    FileResult read = ReadTableFile(path, csv);
    QString problem = read.message;
    SeriesTableLoad load;
    if (read.ok) {
        load = LoadSeriesTable(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())), m_base);
        if (!load.ok())
            problem = SeriesProblemText(*load.error);
    }
    if (!problem.isEmpty()) {
        m_tableMessage->setText(problem);
        m_tableMessage->setStyleSheet(QStringLiteral("color: #b00000"));
        m_tableMessage->show();
        UpdateControls();
        return false;
    }

    m_table = std::move(load.table);
    m_tableOk = true;
    QStringList warnings;
    for (const SeriesProblem& warning : load.warnings)
        warnings << tr("Warnung: %1").arg(SeriesProblemText(warning));
    m_tableMessage->setText(warnings.join(QLatin1Char('\n')));
    m_tableMessage->setStyleSheet(QString());
    m_tableMessage->setVisible(!warnings.isEmpty());

    QStringList headers{tr("Zustand"), tr("Gerät")};
    for (const SeriesColumn& column : m_table.columns)
        headers << QString::fromStdString(column.header);
    m_grid->setColumnCount(static_cast<int>(headers.size()));
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setRowCount(static_cast<int>(m_table.rows.size()));
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const SeriesRow& row = m_table.rows[static_cast<std::size_t>(r)];
        m_grid->setItem(r, StateColumn, new QTableWidgetItem);
        m_grid->setItem(r, LabelColumn, new QTableWidgetItem(QString::fromStdString(row.label)));
        // The first cell goes right after the label. A row with fewer cells than columns leaves
        // the rest empty; surplus cells have no header and are not shown.
        for (std::size_t c = 0; c < row.cells.size() && c < m_table.columns.size(); ++c)
            m_grid->setItem(r, LabelColumn + 1 + static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(row.cells[c])));
    }
    m_grid->resizeColumnsToContents();
    m_logEdit->setText(QDir::toNativeSeparators(SeriesLogPath(path)));
    UpdateControls();
    return true;
}

// Turns a text such as "29, 30" into the ids 29 and 30. An empty field is valid and keeps nothing;
// an empty part, as in "29,,30", is no number and is refused. After false, ids may already hold
// the parts before the bad one, so the caller must drop it.
bool CSeriesDlg::KeepIds(std::vector<std::int32_t>& ids)
{
    ids.clear();
    const QString text = m_keepEdit->text().trimmed();
    if (text.isEmpty())
        return true;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool number = false;
        const int id = part.trimmed().toInt(&number);
        if (!number || !ConfigTextParam(id)) {
            ShowUserMessage(this, MessageKind::Warning, tr("Behalten: „%1“ ist keine Parameter-ID.").arg(part.trimmed()));
            return false;
        }
        // A kept value would silently override the table's own cell.
        for (const SeriesColumn& column : m_table.columns) {
            if (column.id == id) {
                ShowUserMessage(this, MessageKind::Warning,
                                tr("Behalten: Parameter %1 setzt die Tabelle in der Spalte „%2“.")
                                    .arg(id)
                                    .arg(QString::fromStdString(column.header)));
                return false;
            }
        }
        ids.push_back(id);
    }
    return true;
}

// Collects everything from the controls in the window's thread and starts the worker only when all
// of it is valid; a false return leaves the table, the grid and the stored options as they were.
// With the check-only box set, resume is ignored.
bool CSeriesDlg::StartRun(bool resume)
{
    if (IsRunning() || !m_tableOk)
        return false;
    SERIESOPTIONS options;
    if (!KeepIds(options.keep))
        return false;
    // A check branches off before the log is read, since it writes none and must not fail on an
    // empty path.
    if (m_checkOnly->isChecked()) {
        SERIESCHECKOPTIONS check;
        check.keep = options.keep;
        check.transfer = m_transfer;
        check.transfer.fast = m_fastCheck->isChecked();
        check.next = m_confirmRadio->isChecked() ? SeriesNext::Confirm : SeriesNext::Disconnect;
        // Kept in a member because the worker reads the options after this function has returned;
        // the lambda captures only this.
        m_checkOptions = std::move(check);
        for (int r = 0; r < m_grid->rowCount(); ++r)
            ShowRowState(static_cast<std::size_t>(r), SeriesRowState::Pending);
        StartWorker([this] { RunSeriesCheck(m_base, m_table, m_checkOptions, *m_observer); });
        return true;
    }
    const QString log = QDir::fromNativeSeparators(m_logEdit->text().trimmed());
    if (log.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning, tr("Bitte ein Protokoll angeben."));
        return false;
    }
    options.transfer = m_transfer;
    options.transfer.fast = m_fastCheck->isChecked();
    options.verify = m_verifyCheck->isChecked();
    options.logPath = log;
    options.resume = resume;
    options.next = m_confirmRadio->isChecked() ? SeriesNext::Confirm : SeriesNext::Disconnect;
    m_runOptions = std::move(options);

    for (int r = 0; r < m_grid->rowCount(); ++r)
        ShowRowState(static_cast<std::size_t>(r), SeriesRowState::Pending);
    StartWorker([this] { RunSeries(m_base, m_table, m_runOptions, *m_observer); });
    return true;
}

// The order matters: the new summary and observer must be in place before the thread starts, as
// the work uses the observer. The former observer can go, because its thread has ended and the
// tasks it posted hold the dialog, not the observer.
void CSeriesDlg::StartWorker(std::function<void()> work)
{
    ResetProgress();
    m_summary = {};
    m_observer = std::make_unique<CObserver>(*this);
    // The worker reads the base, the table and the options, none of which
    // changes until it has ended (the controls that would are disabled).
    m_thread = QThread::create(std::move(work));
    connect(m_thread, &QThread::finished, this, &CSeriesDlg::OnRunEnded);
    m_thread->start();
    UpdateControls();
}

// The path is shown before anything is read, so the window names the file even when loading fails.
// m_tableMessage is left to the callers.
void CSeriesDlg::ClearTable(const QString& path)
{
    m_table = {};
    m_tableOk = false;
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    m_tablePath->setText(QDir::toNativeSeparators(path));
}

void CSeriesDlg::ResetProgress()
{
    m_step->clear();
    m_status->clear();
    // A range of 0 to 0 would show Qt's moving busy bar; 0 to 1 with value 0 is an empty one.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
}

void CSeriesDlg::OnCapture()
{
    const QString path = AskCaptureTableFileName(this);
    if (!path.isEmpty())
        StartCapture(path);
}

bool CSeriesDlg::StartCapture(const QString& path)
{
    if (IsRunning())
        return false;
    // This also resets m_tableOk, so the old table can no longer be started; new rows appear
    // through AddCaptured as the units are read.
    ClearTable(path);
    m_tableMessage->hide();
    m_grid->setColumnCount(2);
    m_grid->setHorizontalHeaderLabels({tr("Zustand"), tr("Gerät")});
    m_grid->setRowCount(0);
    SERIESCAPTUREOPTIONS options;
    options.transfer = m_transfer;
    options.transfer.fast = m_fastCheck->isChecked();
    options.tablePath = path;
    options.next = m_confirmRadio->isChecked() ? SeriesNext::Confirm : SeriesNext::Disconnect;
    m_captureOptions = std::move(options);
    // Tells OnRunEnded, which takes and clears it, that this run is a capture.
    m_capturing = true;
    StartWorker([this] { RunSeriesCapture(m_captureOptions, *m_observer); });
    return true;
}

void CSeriesDlg::ShowChecked(const SERIESCHECKENTRY& entry)
{
    const QStringList lines = QStringList{CheckEntryText(entry)} + DifferenceLines(entry.differences);
    // entry.row counts from 1, so row 3 is grid row 2; a value below 1 means that no row belongs
    // to the unit.
    QTableWidgetItem* item = entry.row > 0 ? m_grid->item(entry.row - 1, StateColumn) : nullptr;
    if (item) {
        item->setText(CheckVerdictText(entry.verdict));
        item->setToolTip(lines.join(QLatin1Char('\n')));
        m_grid->scrollToItem(item);
        return;
    }
    // A unit without a row has no place in the grid: it goes beside the table's warnings.
    const QString shown = m_tableMessage->text();
    m_tableMessage->setText(shown.isEmpty() ? lines.first() : shown + QLatin1Char('\n') + lines.first());
    m_tableMessage->show();
}

void CSeriesDlg::AddCaptured(int row, const QString& station)
{
    // row counts from 1 and is also the new number of rows: row 1 fills grid row 0. Reports must
    // come in rising order, as a smaller number would cut off later rows.
    m_grid->setRowCount(row);
    m_grid->setItem(row - 1, StateColumn, new QTableWidgetItem(tr("erfasst")));
    m_grid->setItem(row - 1, LabelColumn, new QTableWidgetItem(station));
    m_grid->scrollToItem(m_grid->item(row - 1, StateColumn));
}

void CSeriesDlg::OnCancel()
{
    if (!m_observer || !IsRunning())
        return;
    // Only a request: the worker goes on until it looks at the flag. The disabled buttons show
    // that it was noted, and CancelDeclined may enable the cancel button again.
    m_observer->RequestCancel();
    m_cancelButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    m_status->setText(tr("Die Serie endet nach dem laufenden Schritt …"));
}

void CSeriesDlg::OnRunEnded()
{
    if (!m_thread)
        return;
    // finished is emitted just before the thread ends, and a QThread must not be deleted while it
    // runs.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // Read and cleared in one step, so that the next run is not taken for a capture.
    const bool captured = std::exchange(m_capturing, false);
    m_step->setText(m_summary.message);
    UpdateControls();
    // The user already agreed to this in MayClose, so the window goes without a message, and the
    // base class is called directly to skip the question.
    if (m_closeWhenEnded) {
        QDialog::reject();
        return;
    }
    // A capture ends with Abbrechen: that is its way to end, not a failure.
    const bool fine = captured ? !m_summary.stopped && m_summary.failed == 0 : m_summary.Success();
    // Shown before the reload, because LoadTable clears the step line and refills the grid. It
    // would also refuse if the run still counted as running, hence the release of the thread
    // above.
    ShowUserMessage(this, fine ? MessageKind::Information : MessageKind::Warning, m_summary.message);
    // The captured table is there to be checked or written next.
    if (captured && m_summary.rows > 0)
        LoadTable(m_captureOptions.tablePath);
}

void CSeriesDlg::ShowRowState(std::size_t row, SeriesRowState state, const QString& message)
{
    QTableWidgetItem* item = m_grid->item(static_cast<int>(row), StateColumn);
    if (!item)
        return;
    item->setText(StateText(state));
    item->setToolTip(PlainToolTip(message));
    // Waiting opens the turn of a row, so the progress of the unit before is cleared and the row
    // brought into view.
    if (state == SeriesRowState::Waiting) {
        m_status->clear();
        m_bar->setRange(0, 1);
        m_bar->setValue(0);
        m_grid->scrollToItem(item);
    }
}

void CSeriesDlg::UpdateControls()
{
    const bool running = IsRunning();
    m_chooseButton->setEnabled(!running);
    const bool checkOnly = m_checkOnly->isChecked();
    m_startButton->setEnabled(!running && m_tableOk);
    m_resumeButton->setEnabled(!running && m_tableOk && !checkOnly);
    m_captureButton->setEnabled(!running);
    m_cancelButton->setEnabled(running);
    // Off in every case; during a run NextConfirmed enables it when the run waits for a click.
    m_nextButton->setEnabled(false);
    // The loop comes first and the two lines after it narrow the result: in the other order the
    // loop would enable verify and log again for a check.
    for (QWidget* option : {static_cast<QWidget*>(m_verifyCheck), static_cast<QWidget*>(m_fastCheck),
                            static_cast<QWidget*>(m_keepEdit), static_cast<QWidget*>(m_disconnectRadio),
                            static_cast<QWidget*>(m_confirmRadio), static_cast<QWidget*>(m_logEdit),
                            static_cast<QWidget*>(m_checkOnly)})
        option->setEnabled(!running);
    // A check neither writes nor logs.
    m_verifyCheck->setEnabled(!running && !checkOnly);
    m_logEdit->setEnabled(!running && !checkOnly);
}

// True only when no run is on. During a run even a Yes gives false: it marks the window for
// closing and asks the run to stop, and OnRunEnded then closes it. m_closeWhenEnded also keeps the
// question from coming up a second time.
bool CSeriesDlg::MayClose()
{
    if (!IsRunning())
        return true;
    if (!m_closeWhenEnded &&
        ShowUserMessage(this, MessageKind::Question,
                        tr("Die Serienprogrammierung läuft noch. Nach dem laufenden Schritt beenden und das Fenster schließen?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
        m_closeWhenEnded = true;
        OnCancel();
    }
    // The window goes once the worker has ended.
    return false;
}

void CSeriesDlg::reject()
{
    if (MayClose())
        QDialog::reject();
}

// Closing by the window frame comes this way; an ignored event leaves the window open.
void CSeriesDlg::closeEvent(QCloseEvent* event)
{
    if (MayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}
