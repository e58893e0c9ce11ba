// "Alle Parameter": one row per parameter, edited by the pages' own rules,
// in step with the pages, the marks and undo; filtered by the search's
// matching, sorted, and copied as tab-separated lines.
#include "shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QtTest/QTest>

#include "paramid.h"
#include "paramindex.h"
#include "paramtabledlg.h"
#include "paramtablemodel.h"

namespace {

// Runs the table against the real main frame and its pages, so that an edit in either can be
// checked in the other and in the document. The helpers address rows by parameter id in the
// table's own model, which keeps them independent of the filter and sorting of the view.
class ParamTableTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The order counts: the frame is built on the document, the new document and the initial
        // update fill the pages, and only then does the menu action open the table that findChild
        // looks for.
        frame = std::make_unique<CMainFrame>(doc);  // the real pages
        doc.OnNewDocument();
        frame->View()->OnInitialUpdate();
        frame->Action("viewAllParams")->trigger();
        table = frame->findChild<CParamTableDlg*>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override
    {
        // The frame refers to doc and owns the table as its child, so it goes before the base
        // fixture is taken down. The table pointer is dead from here on.
        frame.reset();
        ShellTest::TearDown();
    }
    int RowOf(std::int32_t id) const
    {
        // A linear search on every call, so a row number is never kept across an edit. The result
        // is -1 for an id the table does not have, and Cell and Edit pass that on unchecked.
        for (int row = 0; row < table->Model().rowCount(); ++row)
            if (table->Model().IdAt(row) == id)
                return row;
        return -1;
    }
    QString Cell(std::int32_t id, int column) const
    {
        return table->Model().index(RowOf(id), column).data().toString();
    }
    bool Edit(std::int32_t id, const QString& text)
    {
        // Takes the way of an editor in the cell; the result tells whether the model accepted the
        // text.
        return table->Model().setData(table->Model().index(RowOf(id), CParamTableModel::ColValue), text);
    }
    template <typename T>
    T* Control(std::int32_t id) const
    {
        // The id must be in the index, since the result of Find is used unchecked. If the control
        // is not a T, the cast gives null.
        return qobject_cast<T*>(frame->View()->ParamIndex().Find(id)->control);
    }

    // Declared before the frame, so that it is also destroyed after it.
    CTolvarinDoc doc;
    std::unique_ptr<CMainFrame> frame;
    CParamTableDlg* table = nullptr;
};

}  // namespace

TEST_F(ParamTableTest, OneRowPerParameterWithItsPageValueAndDefault)
{
    EXPECT_EQ(frame->Action("viewAllParams")->text(), QStringLiteral("&Alle Parameter"));
    frame->Action("viewAllParams")->trigger();
    EXPECT_EQ(frame->findChildren<CParamTableDlg*>().size(), 1) << "asked again, the same table";
    const std::vector<std::int32_t> ids = frame->View()->ParamIndex().Ids();
    EXPECT_EQ(table->Model().rowCount(), static_cast<int>(ids.size()));
    QStringList headers;
    for (int c = 0; c < table->Model().columnCount(); ++c)
        headers << table->Model().headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"ID", "Seite", "Beschreibung", "Wert", "Standard", "Geändert"}));
    EXPECT_EQ(Cell(ParamId::StationName, CParamTableModel::ColPage), QStringLiteral("System"));
    // Holds because the document is new: nothing has been edited yet.
    EXPECT_EQ(Cell(ParamId::StationName, CParamTableModel::ColValue), Cell(ParamId::StationName, CParamTableModel::ColDefault));
    EXPECT_EQ(Cell(ParamId::Pin, CParamTableModel::ColValue).count(QLatin1Char('*')),
              Cell(ParamId::Pin, CParamTableModel::ColValue).size()) << "the PIN masked";
}

// Every edit takes the pages' way: the value reaches the page and the image
// as one undo step, a refusal changes nothing and says why; and an edit on a
// page shows in the table at once, with its mark.
TEST_F(ParamTableTest, EditsGoThroughThePagesRulesAndStayInStepWithPagesMarksAndUndo)
{
    QUndoStack& steps = doc.UndoStack();
    // Steps are counted from here, so the check below proves that one edit adds exactly one step,
    // whatever the stack held before.
    const int before = steps.index();
    ASSERT_TRUE(Edit(ParamId::StationName, QStringLiteral("TABELLE")));
    EXPECT_EQ(Control<QLineEdit>(ParamId::StationName)->text().trimmed(), QStringLiteral("TABELLE"));
    std::string stored;
    doc.GetValueText(ParamId::StationName, stored);
    // Trimmed on both sides of the way, page and image, so that padding of the text with blanks
    // does not matter.
    EXPECT_EQ(QString::fromStdString(stored).trimmed(), QStringLiteral("TABELLE"));
    EXPECT_EQ(steps.index(), before + 1);
    EXPECT_EQ(Cell(ParamId::StationName, CParamTableModel::ColChanged), QStringLiteral("geändert"));
    EXPECT_TRUE(frame->isWindowModified());
    // One undo has to take back both the value and its mark; a mark left standing would show in
    // the empty-text check.
    steps.undo();
    EXPECT_FALSE(Cell(ParamId::StationName, CParamTableModel::ColValue).contains(QStringLiteral("TABELLE")));
    EXPECT_EQ(Cell(ParamId::StationName, CParamTableModel::ColChanged), QString());

    // A choice by its text, a check box by the texts the table offers.
    const QStringList duplex = table->Model().ChoicesAt(RowOf(ParamId::FullDuplex));
    ASSERT_EQ(duplex.size(), 2);
    const bool wasChecked = Control<QCheckBox>(ParamId::FullDuplex)->isChecked();
    // The first text stands for checked and the second for unchecked, so the index picks the
    // opposite of the present state: a checked box gets duplex[1]. An edit to the same value would
    // prove nothing.
    ASSERT_TRUE(Edit(ParamId::FullDuplex, duplex[wasChecked ? 1 : 0]));
    EXPECT_NE(Control<QCheckBox>(ParamId::FullDuplex)->isChecked(), wasChecked);

    // Refused as the page refuses: letters in a number field, a value beyond the list.
    log.shown.clear();
    // A copy of the whole image, so that a refused edit is caught even if it changed some other
    // parameter.
    const auto image = doc.data;
    EXPECT_FALSE(Edit(ParamId::RelayTimer, QStringLiteral("x")));
    EXPECT_FALSE(Edit(ParamId::FullDuplex, QStringLiteral("vielleicht")));
    EXPECT_EQ(doc.data, image);
    // One box for each of the two refusals; the log was cleared just before so that earlier ones
    // do not count.
    ASSERT_EQ(log.shown.size(), 2U);
    EXPECT_EQ(log.shown[0].text, EnterIntegerMessage());

    // The PIN, typed once, passes the page's confirmation.
    ASSERT_TRUE(Edit(ParamId::Pin, QStringLiteral("24680")));
    doc.GetValueText(ParamId::Pin, stored);
    EXPECT_EQ(stored, "24680");

    // A page's edit, not stored yet, shows in the table at once.
    Control<QLineEdit>(ParamId::StationName)->setText(QStringLiteral("SEITE"));
    EXPECT_TRUE(Cell(ParamId::StationName, CParamTableModel::ColValue).contains(QStringLiteral("SEITE")));
    // The display text is only checked for containing the value, while the edit role has to match
    // exactly, so an editor opened on the cell starts with what the field holds.
    EXPECT_EQ(table->Model().index(RowOf(ParamId::StationName), CParamTableModel::ColValue).data(Qt::EditRole),
              QStringLiteral("SEITE")) << "edited as the field holds it";
    EXPECT_EQ(Cell(ParamId::StationName, CParamTableModel::ColChanged), QStringLiteral("geändert"));
}

TEST_F(ParamTableTest, FiltersAsTypedSortsAndCopiesRowsAsTabSeparatedLines)
{
    QTableView* view = table->Table();
    const QString description = Cell(ParamId::StationName, CParamTableModel::ColDescription);
    // The last character is left off, so the row can only be found by a partial match. The keys
    // arrive one by one, as in real typing.
    QTest::keyClicks(table->Filter(), description.left(description.size() - 1));
    ASSERT_GE(view->model()->rowCount(), 1);
    EXPECT_LT(view->model()->rowCount(), table->Model().rowCount());
    bool found = false;
    // Rows are read through the view's model, whose numbering follows the filter and so differs
    // from that of table->Model().
    for (int row = 0; row < view->model()->rowCount(); ++row)
        found = found || view->model()->index(row, CParamTableModel::ColId).data().toInt() == ParamId::StationName;
    EXPECT_TRUE(found);
    table->Filter()->clear();
    EXPECT_EQ(view->model()->rowCount(), table->Model().rowCount());

    // Ids sort as numbers.
    view->sortByColumn(CParamTableModel::ColId, Qt::AscendingOrder);
    // Compared as numbers and strictly, which also rules out the same id twice. Sorted as text, 10
    // would come before 9.
    for (int row = 1; row < view->model()->rowCount(); ++row)
        ASSERT_LT(view->model()->index(row - 1, 0).data().toInt(), view->model()->index(row, 0).data().toInt());
    view->sortByColumn(CParamTableModel::ColDescription, Qt::DescendingOrder);
    // Equal descriptions are allowed, hence 0 or more; the comparison follows the locale, so
    // umlauts are ordered as the language has them.
    EXPECT_GE(QString::localeAwareCompare(view->model()->index(0, 2).data().toString(),
                                          view->model()->index(1, 2).data().toString()), 0);

    view->sortByColumn(CParamTableModel::ColId, Qt::AscendingOrder);
    table->show();
    view->selectRow(0);
    // Select without Clear adds the second row to the first; selectRow alone would replace it.
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->setFocus();
    // Emptied first, so that text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Skips empty parts, so a newline after the last row does not count as a third line.
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    for (int row = 0; row < 2; ++row) {
        const QStringList cells = lines[row].split(QLatin1Char('\t'));
        // Empty cells are kept by this split, so an unchanged row with an empty last column still
        // has to give the full number of cells.
        ASSERT_EQ(cells.size(), CParamTableModel::ColumnCount);
        EXPECT_EQ(cells[0], view->model()->index(row, 0).data().toString());
        EXPECT_EQ(cells[2], view->model()->index(row, 2).data().toString());
    }
}
