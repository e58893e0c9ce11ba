/*
 * Builds a settings dialog from stored values, lets a serial port be chosen or searched for, and
 * writes the settings back once OK has passed its checks. The constructor reads port, margins and
 * fast mode first, because the group builders fill their fields from those members. The port
 * search runs on a QThread, and its progress and result are posted back to the dialog's thread.
 * Closing or destroying the dialog goes through StopSearch, which joins that thread while the
 * widgets and members it uses still exist.
 */
#include "setupdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

#include <functional>

#include "backupstore.h"
#include "dataexchange.h"
#include "journal.h"
#include "linkmessages.h"
#include "portname.h"
#include "safewrite.h"
#include "settings.h"
#include "spinbutton.h"
#include "usermessage.h"
#include "windowfit.h"
#include "windowbridge.h"

namespace {

// Returns the field, which the caller keeps so that CheckMargin can read the margin back. No
// validator is attached, so text outside the range can stand in the field until OK.
QLineEdit* AddMarginRow(QGridLayout* grid, int row, const QString& label, int value)
{
    auto* edit = new QLineEdit(QString::number(value));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // The spin buttons step within the margins' range; OK checks what was typed.
    auto* spin = new CSpinButton;
    spin->SetBuddy(edit);
    spin->SetRange(MARGIN_MIN, MARGIN_MAX);
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(spin, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("mm")), row, 3);
    return edit;
}

// The list of ports is read anew each time it opens, so that an adapter
// plugged in meanwhile shows up.
class CPortCombo final : public QComboBox {
public:
    std::function<void()> beforePopup;
    void showPopup() override
    {
        // The hook must run before the base class opens the list, or the popup would show the
        // entries of the previous refresh.
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

QString PresenceMark(const QString& device)
{
    switch (CheckPortPresence(device)) {
    case PortPresence::Missing:
        return CSetupDlg::tr(" – nicht vorhanden");
    case PortPresence::NotSerial:
        return CSetupDlg::tr(" – keine serielle Schnittstelle");
    case PortPresence::Present:
        break;
    }
    return QString();
}

// Hands the search's progress to the dialog's thread.
class CDialogSearchObserver final : public CPortSearchObserver {
public:
    CDialogSearchObserver(QLabel* status, const std::atomic<bool>& cancel) : m_status(status), m_cancel(cancel) {}
    void Trying(const SERIALPORT& port) override
    {
        const QString text = LinkText(STATUS_SEARCHING).arg(SearchPortName(port));
        // Widgets belong to the GUI thread, while this runs on the search thread. The lambda
        // carries copies, so it does not depend on the observer, which lives on the worker's
        // stack.
        PostToWindow(m_status, [status = m_status, text] { status->setText(text); });
    }
    bool CancelRequested() override { return m_cancel; }

private:
    QLabel* m_status;
    const std::atomic<bool>& m_cancel;
};

}  // namespace

CSetupDlg::CSetupDlg(QWidget* parent) : QDialog(parent)
{
    m_portChoice = ReadPortChoice();
    // As printing takes them: a stored margin outside the range counts as missing.
    const PrintMargins margins = ReadPrintMargins();
    m_leftMargin = margins.left;
    m_rightMargin = margins.right;
    m_upperMargin = margins.upper;
    m_bottomMargin = margins.bottom;
    ReadSetting(FASTTRANSFER, m_fastTransfer);

    setWindowTitle(tr("Setup"));

    QGroupBox* portGroup = NewPortGroup();
    QGroupBox* marginGroup = NewMarginGroup();
    QGroupBox* transferGroup = NewTransferGroup();
    QGroupBox* languageGroup = NewLanguageGroup();

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetupDlg::reject);

    // The groups scroll where the screen is lower than the dialog; the
    // buttons stay in view.
    auto* groups = new QWidget;
    auto* groupLayout = new QVBoxLayout(groups);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(portGroup);
    groupLayout->addWidget(marginGroup);
    groupLayout->addWidget(transferGroup);
    groupLayout->addWidget(languageGroup);
    groupLayout->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewScrollArea(groups, false), 1);
    layout->addWidget(buttons);
    ResizeToFit(this, sizeHint());
    // Only a button inside the dialog can be its default: Enter anywhere presses OK.
    ok->setDefault(true);
}

QGroupBox* CSetupDlg::NewPortGroup()
{
    auto* portGroup = new QGroupBox(tr("Anschlußeinstellungen"));
    auto* portGrid = new QGridLayout(portGroup);
    auto* portLabel = new QLabel(tr("Serieller &Anschluß:"));
    m_device = NewPlainLabel();
    m_device->setObjectName(QStringLiteral("PortDevice"));
    auto* combo = new CPortCombo;
    m_port = combo;
    // Any device may be typed in (a pseudo-terminal, a udev link); nothing typed
    // becomes an entry of the list by itself.
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    // setEditable creates a completer by itself, so this has to come after it; otherwise a typed
    // device name could be completed to a list entry the user did not mean.
    m_port->setCompleter(nullptr);
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // These entries come first and carry no item data, by which PortChoice recognises them. Their
    // list index equals comIndex: "COM 3" sits at index 2.
    for (int i = 1; i <= COMPORT_COUNT; ++i)
        m_port->addItem(QStringLiteral("COM %1").arg(i));
    FillSystemPorts(m_portChoice);
    // PortChoice is evaluated before the list is emptied, so a selected or typed port is put back
    // after the refresh.
    combo->beforePopup = [this] { FillSystemPorts(PortChoice()); };
    portLabel->setBuddy(m_port);
    m_search = new QPushButton(tr("Gerät &suchen"));
    // The search takes a while: Enter never starts it, not even from the port field.
    m_search->setAutoDefault(false);
    m_searchStatus = NewPlainLabel();
    m_searchStatus->setObjectName(QStringLiteral("SearchStatus"));
    m_searchStatus->setWordWrap(true);
    portGrid->addWidget(portLabel, 0, 0);
    portGrid->addWidget(m_port, 0, 1);
    portGrid->addWidget(m_search, 0, 2);
    portGrid->addWidget(m_device, 1, 1, 1, 2);
    portGrid->addWidget(m_searchStatus, 2, 0, 1, 3);
    portGrid->setColumnStretch(1, 1);
    connect(m_port, &QComboBox::currentTextChanged, this, &CSetupDlg::ShowPortDevice);
    connect(m_search, &QPushButton::clicked, this, &CSetupDlg::StartOrCancelSearch);
    return portGroup;
}

QGroupBox* CSetupDlg::NewMarginGroup()
{
    auto* marginGroup = new QGroupBox(tr("Druckränder"));
    auto* grid = new QGridLayout(marginGroup);
    m_left = AddMarginRow(grid, 0, tr("&Links:"), m_leftMargin);
    m_right = AddMarginRow(grid, 1, tr("&Rechts:"), m_rightMargin);
    m_upper = AddMarginRow(grid, 2, tr("&Oben:"), m_upperMargin);
    m_bottom = AddMarginRow(grid, 3, tr("&Unten:"), m_bottomMargin);
    grid->setColumnStretch(4, 1);
    return marginGroup;
}

QGroupBox* CSetupDlg::NewTransferGroup()
{
    // The assignment yields the member, so safe refers to m_shownSafeguards and not to a
    // temporary. StoreSafeguards later compares the fields with it.
    const SAFEWRITEOPTIONS& safe = m_shownSafeguards = SafeWriteFromSettings();
    auto* transferGroup = new QGroupBox(tr("Übertragung"));
    auto* transferGrid = new QGridLayout(transferGroup);
    m_backup = new QCheckBox(tr("Vor dem Schreiben s&ichern"));
    m_backup->setChecked(safe.backup);
    m_verify = new QCheckBox(tr("Nach dem Schreiben &prüfen"));
    m_verify->setChecked(safe.verify);
    m_preview = new QCheckBox(tr("Vor dem Schreiben die Änderungen &zeigen"));
    m_preview->setObjectName(QStringLiteral("PreviewCheck"));
    m_preview->setChecked(m_shownPreview = PreviewFromSettings());
    m_preview->setToolTip(tr("Liest das Gerät vor dem Schreiben und fragt mit der Liste der Werte, die sich ändern. "
                             "Mit einer Sicherung geschieht das immer."));
    auto* folderLabel = new QLabel(tr("Ordner für Sic&herungen:"));
    m_backupFolder = new QLineEdit(QDir::toNativeSeparators(safe.backupFolder));
    m_backupFolder->setObjectName(QStringLiteral("BackupFolder"));
    folderLabel->setBuddy(m_backupFolder);
    auto* browse = new QPushButton(tr("&Durchsuchen..."));
    // Without autoDefault this button does not become the default while it has the focus, so Enter
    // still means OK.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CSetupDlg::BrowseBackupFolder);
    transferGrid->addWidget(m_backup, 0, 0, 1, 3);
    transferGrid->addWidget(m_verify, 1, 0, 1, 3);
    transferGrid->addWidget(m_preview, 2, 0, 1, 3);
    transferGrid->addWidget(folderLabel, 3, 0);
    transferGrid->addWidget(m_backupFolder, 3, 1);
    transferGrid->addWidget(browse, 3, 2);
    m_fast = new QCheckBox(tr("Schnelle Ü&bertragung (experimentell)"));
    m_fast->setChecked(m_fastTransfer != 0);
    m_fast->setToolTip(tr("Wartet nur auf die erwartete Antwort des Geräts. Bei jeder Störung geht die "
                                      "Übertragung mit normaler Geschwindigkeit weiter."));
    transferGrid->addWidget(m_fast, 4, 0, 1, 3);
    m_shownJournalFolder = JournalFolderSetting();
    // The box is on when JournalFolderFromSettings yields a folder, while the field shows
    // JournalFolderSetting whatever the state of the box.
    m_shownJournal = !JournalFolderFromSettings().isEmpty();
    m_journal = new QCheckBox(tr("Jeden Schreibvorgang im &Verlauf festhalten"));
    m_journal->setChecked(m_shownJournal);
    auto* journalLabel = new QLabel(tr("Ordner für de&n Verlauf:"));
    m_journalFolder = new QLineEdit(QDir::toNativeSeparators(m_shownJournalFolder));
    m_journalFolder->setObjectName(QStringLiteral("JournalFolder"));
    journalLabel->setBuddy(m_journalFolder);
    transferGrid->addWidget(m_journal, 5, 0, 1, 3);
    transferGrid->addWidget(journalLabel, 6, 0);
    transferGrid->addWidget(m_journalFolder, 6, 1, 1, 2);
    transferGrid->setColumnStretch(1, 1);
    return transferGroup;
}

QGroupBox* CSetupDlg::NewLanguageGroup()
{
    // The windows are built in one language: a new choice applies from the next start.
    m_shownLanguage = ReadLanguageChoice();
    // The list has no label of its own: the title's Alt+letter takes the focus to it.
    auto* languageGroup = new QGroupBox(tr("Spra&che"));
    auto* languageGrid = new QGridLayout(languageGroup);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("Language"));
    // Each language by its own name, so that it is found whatever is shown now.
    m_language->addItem(tr("Automatisch"), QVariant::fromValue(static_cast<int>(LanguageChoice::Automatic)));
    m_language->addItem(QStringLiteral("Deutsch"), QVariant::fromValue(static_cast<int>(LanguageChoice::German)));
    m_language->addItem(QStringLiteral("English"), QVariant::fromValue(static_cast<int>(LanguageChoice::English)));
    // Looked up by enum value, so the order of the entries can change without affecting the
    // setting.
    m_language->setCurrentIndex(m_language->findData(static_cast<int>(m_shownLanguage)));
    auto* languageNote = new QLabel(tr("Gilt ab dem nächsten Start des Programms."));
    languageGrid->addWidget(m_language, 0, 0);
    languageGrid->addWidget(languageNote, 0, 1);
    languageGrid->setColumnStretch(1, 1);
    return languageGroup;
}

void CSetupDlg::BrowseBackupFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Ordner für Sicherungen"), m_backupFolder->text());
    if (!folder.isEmpty())
        m_backupFolder->setText(QDir::toNativeSeparators(folder));
}

// Only what the user changed is written: an untouched transfer setting keeps
// following what an installation sets for every user.
void CSetupDlg::StoreSafeguards()
{
    const SAFEWRITEOPTIONS& before = m_shownSafeguards;
    if (m_backup->isChecked() != before.backup)
        WriteSetting(BACKUPBEFOREWRITE, m_backup->isChecked() ? 1 : 0);
    if (m_verify->isChecked() != before.verify)
        WriteSetting(VERIFYAFTERWRITE, m_verify->isChecked() ? 1 : 0);
    if (m_preview->isChecked() != m_shownPreview)
        WriteSetting(PREVIEWBEFOREWRITE, m_preview->isChecked() ? 1 : 0);
    const QString folder = QDir::fromNativeSeparators(m_backupFolder->text().trimmed());
    // cleanPath makes spellings of one folder equal: "/a/b/" and "/a//b" both become "/a/b", so
    // neither counts as a change. The typed path is written, not the cleaned one. Emptying a
    // filled field is a change and stores empty text.
    if (QDir::cleanPath(folder) != QDir::cleanPath(before.backupFolder))
        WriteTextSetting(BACKUPFOLDER, folder);
    // The stored number is compared as on or off, so a value such as 2 stays as it is unless the
    // box was changed.
    if (m_fast->isChecked() != (m_fastTransfer != 0))
        WriteSetting(FASTTRANSFER, m_fast->isChecked() ? 1 : 0);
    if (m_journal->isChecked() != m_shownJournal)
        WriteSetting(JOURNAL, m_journal->isChecked() ? 1 : 0);
    const QString journalFolder = QDir::fromNativeSeparators(m_journalFolder->text().trimmed());
    if (QDir::cleanPath(journalFolder) != QDir::cleanPath(m_shownJournalFolder))
        WriteTextSetting(JOURNALFOLDER, journalFolder);
}

void CSetupDlg::StoreLanguage()
{
    const auto choice = static_cast<LanguageChoice>(m_language->currentData().toInt());
    if (choice != m_shownLanguage)
        WriteLanguageChoice(choice);
}

CSetupDlg::~CSetupDlg()
{
    // Covers a dialog destroyed without passing through done. In the destructor's body the flag
    // and the child widgets that the worker and StopSearch use still exist.
    StopSearch();
}

// Works from the text, because in an editable combo the current index can stay on an old entry
// while something else is typed. Text equal to an entry counts as choosing it, so a typed "COM 2"
// gives comIndex 1.
PORTCHOICE CSetupDlg::PortChoice() const
{
    const QString text = m_port->currentText();
    const int index = m_port->findText(text, Qt::MatchExactly);
    if (index < 0)
        return PortChoiceFromText(text);
    const QVariant device = m_port->itemData(index);
    // With item data the device decides; the comIndex of 0 beside it is a filler, which
    // SelectChoice ignores when the device is not empty.
    return device.isValid() ? PORTCHOICE{0, device.toString()} : PORTCHOICE{index, QString()};
}

void CSetupDlg::SelectChoice(const PORTCHOICE& choice)
{
    if (choice.device.isEmpty()) {
        // An index out of range becomes -1, which selects nothing and empties the edit field.
        m_port->setCurrentIndex(choice.comIndex >= 0 && choice.comIndex < COMPORT_COUNT ? choice.comIndex : -1);
        return;
    }
    int index = m_port->findData(choice.device);
    if (index < 0) {
        // Not listed by the system (gone, or never a listed port): shown as it is,
        // marked when it is missing, never replaced by another port.
        m_port->addItem(choice.device + PresenceMark(choice.device), choice.device);
        // The new entry is the last one, after the COM entries, so the next FillSystemPorts
        // removes it along with the system ports.
        index = m_port->count() - 1;
    }
    m_port->setCurrentIndex(index);
}

void CSetupDlg::FillSystemPorts(const PORTCHOICE& choice)
{
    // Without the blocker, changes to the list could emit currentTextChanged and check the
    // presence of a port selected just in passing.
    QSignalBlocker blocker(m_port);
    // Later entries move up, so removing at one fixed index is enough: with six COM entries and
    // nine in all, index 6 is removed three times.
    while (m_port->count() > COMPORT_COUNT)
        m_port->removeItem(COMPORT_COUNT);
    for (const PORTINFO& info : SystemPorts())
        m_port->addItem(PortInfoLabel(info), info.device);
    // Must follow the loop above, or a listed port would not be found and would be added a second
    // time.
    SelectChoice(choice);
    blocker.unblock();
    ShowPortDevice();
}

void CSetupDlg::ShowPortDevice()
{
    const PORTCHOICE choice = PortChoice();
    if (choice.device.isEmpty() && (choice.comIndex < 0 || choice.comIndex >= COMPORT_COUNT)) {
        m_device->clear();
        return;
    }
    const QString device = PortFromChoice(choice).device;
    // Both parts are replaced in one pass, so a typed device containing "%2" is shown literally.
    m_device->setText(QStringLiteral("(%1%2)").arg(device, PresenceMark(device)));
}

void CSetupDlg::StartOrCancelSearch()
{
    // The same button starts and cancels. A cancel raises the flag and returns at once; the button
    // text and the port field change back when the worker's result reaches SearchFinished.
    if (m_searchThread) {
        m_cancelSearch = true;
        return;
    }
    // StopSearch raises the flag even after a normal end, so it must be cleared before the next
    // thread starts.
    m_cancelSearch = false;
    const std::vector<SERIALPORT> candidates = SearchCandidates(PortChoice());
    m_search->setText(tr("&Suche abbrechen"));
    m_port->setEnabled(false);
    // The candidates are collected beforehand because PortChoice reads widgets, which the worker
    // must not do. The dialog is used through this and must stay alive until the join.
    m_searchThread = QThread::create([this, candidates, timing = m_searchTiming] {
        CDialogSearchObserver observer(m_searchStatus, m_cancelSearch);
        const SEARCHRESULT result = SearchUnit(candidates, observer, timing);
        // SearchFinished has to run on the dialog's thread: it changes widgets and waits for this
        // very thread, which cannot wait for itself.
        PostToWindow(this, [this, result] { SearchFinished(result); });
    });
    m_searchThread->start();
}

// Blocks the caller until SearchUnit has returned, then deletes the thread, which QThread::create
// leaves to its caller. SearchFinished, done and the destructor can call it in turn; the null
// check turns a repeated call into nothing.
void CSetupDlg::StopSearch()
{
    if (!m_searchThread)
        return;
    m_cancelSearch = true;
    m_searchThread->wait();
    delete m_searchThread;
    // The null pointer also tells a result still queued that it is no longer expected.
    m_searchThread = nullptr;
    m_search->setText(tr("Gerät &suchen"));
    m_port->setEnabled(true);
}

void CSetupDlg::SearchFinished(const SEARCHRESULT& result)
{
    if (!m_searchThread)
        return;  // the dialog closed meanwhile
    // Joins the worker, which may still be on its way out after posting, and enables the port
    // field again.
    StopSearch();
    const QString text = SearchResultText(result);
    m_searchStatus->setText(SearchResultLine(result));
    if (result.found) {
        const SERIALPORT& port = *result.found;
        const PORTCHOICE named = PortChoiceFromText(port.name);
        // A port whose name differs from its device and is read as a COM entry is selected as that
        // entry. Otherwise the device is selected, and SelectChoice adds it if the list lacks it.
        SelectChoice(port.name != port.device && named.device.isEmpty() ? named : PORTCHOICE{0, port.device});
    } else if (!result.cancelled) {
        ShowUserMessage(this, MessageKind::Warning, text);
    }
}

// QDialog::accept and reject both end here, so OK, Abbrechen and Esc stop a search before the
// dialog closes.
void CSetupDlg::done(int result)
{
    StopSearch();
    QDialog::done(result);
}

bool CSetupDlg::CheckMargin(QLineEdit* edit, std::int32_t& value)
{
    const std::optional<std::int32_t> number = ParseWholeNumber(edit->text());
    QString message;
    if (!number)
        message = EnterIntegerMessage();
    else if (*number < MARGIN_MIN || *number > MARGIN_MAX)
        message = EnterIntegerBetweenMessage(MARGIN_MIN, MARGIN_MAX);
    if (!message.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning, message);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    value = *number;
    return true;
}

void CSetupDlg::accept()
{
    // All checks pass before anything is kept; the order is the dialog's own.
    std::int32_t left = 0, right = 0, upper = 0, bottom = 0;
    const PORTCHOICE port = PortChoice();
    // The chain stops at the first failure, so one bad field gives one message and the dialog
    // stays open. The values go to locals first, so a bad upper margin leaves all four members
    // unchanged.
    if (!CheckMargin(m_bottom, bottom) || !CheckMargin(m_left, left) || !CheckMargin(m_right, right) ||
        !CheckMargin(m_upper, upper))
        return;
    m_portChoice = port;
    m_leftMargin = left;
    m_rightMargin = right;
    m_upperMargin = upper;
    m_bottomMargin = bottom;
    // Runs done, which ends a search still under way; its result is dropped, and the port read
    // above is the one stored.
    QDialog::accept();
    StorePortChoice(m_portChoice);
    // Port and margins are written on every OK, changed or not, unlike the settings handled by the
    // two calls at the end.
    WriteSetting(LEFTMARGIN, m_leftMargin);
    WriteSetting(RIGHTMARGIN, m_rightMargin);
    WriteSetting(UPPERMARGIN, m_upperMargin);
    WriteSetting(BOTTOMMARGIN, m_bottomMargin);
    StoreSafeguards();
    StoreLanguage();
}
