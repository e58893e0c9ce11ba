#include "paramtabledlg.h"

#include <QKeyEvent>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "configimage.h"
#include "paramid.h"
#include "paramindex.h"
#include "paraminput.h"
#include "paramtablemodel.h"
#include "tolvarinview.h"
#include "usermessage.h"
#include "windowfit.h"

namespace {

// A list for a choice, a field limited as the page's field otherwise.
class CValueDelegate final : public QStyledItemDelegate {
public:
    CValueDelegate(const CParamTableModel& model, const CParamTableFilter& proxy, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_proxy(proxy)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = m_proxy.mapToSource(index).row();
        const QStringList choices = m_model.ChoicesAt(row);
        if (!choices.isEmpty()) {
            auto* box = new QComboBox(parent);
            box->addItems(choices);
            return box;
        }
        auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        const std::int32_t id = m_model.IdAt(row);
        if (edit && ParamTextLimit(id) > 0)
            edit->setMaxLength(ParamTextLimit(id));
        if (edit && id == ParamId::Pin)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(std::max(0, box->findText(index.data(Qt::EditRole).toString())));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const CParamTableModel& m_model;
    const CParamTableFilter& m_proxy;
};

}  // namespace

CParamTableDlg::CParamTableDlg(CTolvarinView& view, QWidget* parent) : QDialog(parent), m_view(view)
{
    setWindowTitle(tr("Alle Parameter"));
    CParamTableModel::EDITOR editor;
    editor.set = [this](std::int32_t id, const QString& text) { return m_view.SetParamText(id, text); };
    editor.choices = [this](std::int32_t id) { return m_view.ParamChoices(id); };
    m_model = new CParamTableModel(view.ParamIndex(), std::move(editor), this);
    m_proxy = new CParamTableFilter(*m_model, this);

    auto* filterLabel = new QLabel(tr("&Filter:"));
    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("ParamFilter"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setPlaceholderText(tr("Beschreibung, Seite, Wert oder Nummer"));
    filterLabel->setBuddy(m_filter);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("ParamTable"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(CParamTableModel::ColId, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setItemDelegateForColumn(CParamTableModel::ColValue, new CValueDelegate(*m_model, *m_proxy, m_table));
    m_table->verticalHeader()->hide();
    // One line a row, as a grid of settings reads best.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);

    // The table's own Strg+C copies one cell; here it copies the rows.
    m_table->installEventFilter(this);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);

    connect(m_filter, &QLineEdit::textChanged, m_proxy, &CParamTableFilter::SetQuery);
    connect(m_model, &CParamTableModel::EditRefused, this,
            [this](const QString& message) { ShowUserMessage(this, MessageKind::Warning, message); });
    connect(&view, &CTolvarinView::ShownValuesChanged, this, &CParamTableDlg::Refresh);
    Refresh();
    // The columns fit their contents once; values that grow later scroll.
    m_table->resizeColumnsToContents();
    ResizeToFit(this, QSize(900, 600));
}

bool CParamTableDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            QApplication::clipboard()->setText(SelectedRowsText());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CParamTableDlg::Refresh()
{
    CConfigImage shown;
    shown.data = m_view.ShownData();
    m_model->SetValues(shown, m_view.ChangedParams());
}

QString CParamTableDlg::SelectedRowsText() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return RowsAsTabSeparated(*m_proxy, rows);
}
