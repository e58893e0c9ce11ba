/*
 * Shows the journal's records in a searchable table, in the reverse of the order they came in, and
 * offers to open the selected record's backup or compare it with the document. The reversed copy
 * in m_records and the table share their row numbers, which search and selection rely on. Search
 * and selection changes both end in UpdateButtons, which enables the two actions only for a
 * visible selected row that has a backup. The dialog opens no backup itself but emits a signal
 * naming it.
 */
#include "journaldlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "printable.h"
#include "windowfit.h"

CJournalDlg::CJournalDlg(const JOURNALREAD& journal, QWidget* parent) : QDialog(parent), m_records(journal.records)
{
    setWindowTitle(tr("Verlauf"));
    // Must come before the table is filled: of three records, row 0 then shows the third, and
    // m_records[0] is that same record.
    std::reverse(m_records.begin(), m_records.end());
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("JournalSearch"));
    m_search->setPlaceholderText(tr("Suchen"));
    m_search->setClearButtonEnabled(true);

    const QStringList headers{tr("Zeit"), tr("Station"), tr("Schnittstelle"), tr("Vorgang"), tr("Ergebnis"),
                              tr("Benutzer"), tr("Rechner"), tr("Meldung")};
    // Sorting stays off, as is Qt's default; sorted rows would no longer match m_records by
    // number.
    m_table = new QTableWidget(int(m_records.size()), int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < m_records.size(); ++row) {
        const JOURNALRECORD& r = m_records[row];
        // Unit data and messages are plain text in one line: items never take markup.
        const QStringList cells{r.time.toLocalTime().toString(tr("dd.MM.yyyy HH:mm:ss")), r.station, r.port, r.command,
                                JournalOutcomeText(r.outcome), r.user, r.host,
                                QString(r.message).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified()};
        for (int column = 0; column < cells.size(); ++column) {
            // Only the cell gets the printable form. m_records keeps the original text, which the
            // search and the backup signals use. The table owns the item.
            m_table->setItem(row, column, new QTableWidgetItem(Printable(cells[column])));
        }
    }
    m_table->resizeColumnsToContents();

    m_note = new QLabel;
    // Without this, QLabel would guess the format and could show a message as rich text.
    m_note->setTextFormat(Qt::PlainText);
    // A failed read takes precedence over the count of damaged records. With neither, the label
    // stays empty and is hidden.
    if (!journal.result.ok)
        m_note->setText(journal.result.message);
    else if (journal.damaged > 0)
        m_note->setText(JournalDamagedText(journal.damaged));
    m_note->setVisible(!m_note->text().isEmpty());

    auto* buttons = new QDialogButtonBox;
    m_open = buttons->addButton(tr("Sicherung ö&ffnen"), QDialogButtonBox::ActionRole);
    m_compare = buttons->addButton(tr("Mit Dokument &vergleichen"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    // Push buttons in a dialog are auto-default, so Enter in the search field could otherwise
    // trigger one of these two.
    m_open->setAutoDefault(false);
    m_compare->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The backup is looked up at the click, so the signal follows the current selection.
    connect(m_open, &QPushButton::clicked, this, [this] { emit OpenBackup(SelectedBackup()); });
    connect(m_compare, &QPushButton::clicked, this, [this] { emit CompareBackup(SelectedBackup()); });
    connect(m_search, &QLineEdit::textChanged, this, &CJournalDlg::Filter);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CJournalDlg::UpdateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    if (m_table->rowCount() > 0)
        m_table->selectRow(0);
    // Needed for an empty table, where no row is selected and so no selection signal sets the
    // buttons.
    UpdateButtons();
    ResizeToFit(this, QSize(900, 500));
}

QString CJournalDlg::SelectedBackup() const
{
    // Whole rows are selected, one at a time, so the first item stands for the record. Hiding a
    // row does not deselect it; a hidden one therefore counts as no selection, and no action
    // reaches a record the user cannot see.
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.isEmpty() || m_table->isRowHidden(selected.first()->row()))
        return {};
    return m_records[selected.first()->row()].backup;
}

void CJournalDlg::Filter(const QString& text)
{
    for (int row = 0; row < m_records.size(); ++row)
        m_table->setRowHidden(row, !JournalRecordContains(m_records[row], text));
    // Hiding rows sends no selection signal, so the buttons are brought up to date here.
    UpdateButtons();
}

void CJournalDlg::UpdateButtons()
{
    // Empty both without a selection and for a record that names no backup.
    const bool backup = !SelectedBackup().isEmpty();
    m_open->setEnabled(backup);
    m_compare->setEnabled(backup);
}
