#pragma once

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <vector>

class CParamSearch;
class CTolvarinView;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The search above the pages: a field and the hits under it, each with the
// description, the place, the parameter id and the value. Enter or a click
// opens a hit's control; Up and Down move in the hits; Escape closes and
// gives the focus back to where it was.
class CSearchBar : public QWidget {
    Q_OBJECT
public:
    explicit CSearchBar(CTolvarinView& view, QWidget* parent = nullptr);
    ~CSearchBar() override;

    // Shows the bar with the field focused and its text selected. Edits on
    // the pages are stored first, so that the values are the pages' own; a
    // page that refuses keeps the focus and the bar stays closed.
    void Open();
    // Hides the bar and gives the focus back to where it was before Open.
    void Close();
    // Shows the place of the current hit with its control focused and
    // flashed; the search closes.
    void OpenCurrentHit();

    // Made on first use.
    QLineEdit* Field();
    QTreeWidget* Hits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void SizeColumns();
    void UpdateHits();
    CParamSearch& Search();

    CTolvarinView& m_view;
    QLineEdit* m_field = nullptr;
    QTreeWidget* m_hits = nullptr;
    QLabel* m_none = nullptr;
    bool m_columnsSized = false;
    std::unique_ptr<CParamSearch> m_search;  // made on first use, in the language of then
    QPointer<QWidget> m_returnFocus;
};
