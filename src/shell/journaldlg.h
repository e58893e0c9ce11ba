#pragma once

#include <QDialog>
#include <QList>

#include "journal.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Verlauf": the journal's records, newest first, narrowed by a search over
// every column. A record with a backup opens it or compares it with the
// open document, through the main window's own commands.
class CJournalDlg : public QDialog {
    Q_OBJECT
public:
    explicit CJournalDlg(const JOURNALREAD& journal, QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_table; }
    QLineEdit* SearchEdit() const { return m_search; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* CompareButton() const { return m_compare; }
    QLabel* Note() const { return m_note; }
    // The backup of the record in the selected row; empty when none.
    QString SelectedBackup() const;

signals:
    void OpenBackup(const QString& path);
    void CompareBackup(const QString& path);

private:
    void Filter(const QString& text);
    void UpdateButtons();

    QList<JOURNALRECORD> m_records;  // newest first, one per table row
    QTableWidget* m_table;
    QLineEdit* m_search;
    QPushButton* m_open;
    QPushButton* m_compare;
    QLabel* m_note;
};
