#pragma once

#include <QDialog>

class CParamTableFilter;
class CParamTableModel;
class CTolvarinView;
class QLineEdit;
class QTableView;

// "Alle Parameter": every parameter in one table beside the pages, edited in
// place by the pages' own rules; it follows the pages, the marks and undo.
class CParamTableDlg : public QDialog {
    Q_OBJECT
public:
    explicit CParamTableDlg(CTolvarinView& view, QWidget* parent = nullptr);

    QTableView* Table() const { return m_table; }
    QLineEdit* Filter() const { return m_filter; }
    CParamTableModel& Model() const { return *m_model; }
    // The selected rows as tab-separated lines, as Strg+C copies them.
    QString SelectedRowsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();

    CTolvarinView& m_view;
    CParamTableModel* m_model;
    CParamTableFilter* m_proxy;
    QLineEdit* m_filter;
    QTableView* m_table;
};
