/*
 * Lets the user search the parameters and jump to the control of a hit. Open stores pending edits,
 * shows the bar and calls UpdateHits, which also runs when the text changes and, while the bar is
 * visible, when the undo stack moves. UpdateHits refreshes the values in the search, then rebuilds
 * the list; each list item keeps the index of its entry, from which OpenCurrentHit finds the
 * place. The widgets and the search object are made on first use and are null until then.
 */
#include "searchbar.h"

#include <algorithm>

#include <QApplication>
#include <QStyle>
#include <QUndoStack>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controlflash.h"
#include "paramsearch.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

// Data role, used on column 0, for the entry's index in CParamSearch::Entries.
constexpr int EntryRole = Qt::UserRole;
constexpr int ShownRows = 8;

}  // namespace

CSearchBar::CSearchBar(CTolvarinView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setObjectName(QStringLiteral("SearchBar"));
    // As high as what it shows; the pages keep the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Values change under an open search by undo, redo, reading and the like.
    connect(&m_view.Document().UndoStack(), &QUndoStack::indexChanged, this, [this] {
        // A hidden bar needs no update here, since Open fills the list anew.
        if (isVisible())
            UpdateHits();
    });
    hide();
}

void CSearchBar::Build()
{
    // Most windows never search: the bar's widgets (the clear button's icon
    // lookup above all) are made when it is first shown, not at the start.
    if (m_field)
        return;
    m_field = new QLineEdit(this);
    m_hits = new QTreeWidget(this);
    m_none = new QLabel(tr("Kein Parameter gefunden."), this);
    m_field->setObjectName(QStringLiteral("SearchField"));
    m_field->setPlaceholderText(tr("Beschreibung, Ort, Wert oder Parameternummer"));
    m_field->setClearButtonEnabled(true);
    m_field->setAccessibleName(tr("Suchen"));
    m_field->installEventFilter(this);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("SearchClose"));
    close->setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                    style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
    close->setToolTip(tr("Suche schließen (Esc)"));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QToolButton::clicked, this, &CSearchBar::Close);

    m_hits->setObjectName(QStringLiteral("SearchHits"));
    m_hits->setColumnCount(4);
    m_hits->setHeaderLabels({tr("Beschreibung"), tr("Ort"), tr("Parameter"), tr("Wert")});
    m_hits->setRootIsDecorated(false);
    // UpdateHits relies on equal heights: it takes the height of row 0 for all.
    m_hits->setUniformRowHeights(true);
    m_hits->setAllColumnsShowFocus(true);
    m_hits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The description takes the room the other columns leave.
    m_hits->header()->setStretchLastSection(false);
    m_hits->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_hits->installEventFilter(this);
    connect(m_hits, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        m_hits->setCurrentItem(item);
        OpenCurrentHit();
    });
    m_none->setObjectName(QStringLiteral("SearchNothingFound"));
    m_none->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(m_field, 1);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 0);
    layout->addLayout(row);
    layout->addWidget(m_hits);
    layout->addWidget(m_none);
    m_hits->hide();
    connect(m_field, &QLineEdit::textChanged, this, &CSearchBar::UpdateHits);
}

QLineEdit* CSearchBar::Field()
{
    Build();
    return m_field;
}

QTreeWidget* CSearchBar::Hits()
{
    Build();
    return m_hits;
}

// Column 0 is left out because it stretches. Each other column gets the widest of its header and
// of all entries' texts, so the widths do not depend on the current query.
void CSearchBar::SizeColumns()
{
    // Once, from every entry: sizing to the hits at every key measured each
    // row again (most of a key's work). A value grown wider later is elided.
    const QFontMetrics metrics = m_hits->fontMetrics();
    const int margin = 2 * m_hits->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_hits) + 12;
    int widths[4] = {0, 0, 0, 0};
    for (int column = 1; column < 4; ++column)
        widths[column] = m_hits->header()->fontMetrics().horizontalAdvance(m_hits->headerItem()->text(column));
    for (const SEARCHENTRY& entry : m_search->Entries()) {
        widths[1] = std::max(widths[1], metrics.horizontalAdvance(entry.placeText));
        widths[2] = std::max(widths[2], metrics.horizontalAdvance(QString::number(entry.id)));
        widths[3] = std::max(widths[3], metrics.horizontalAdvance(entry.value));
    }
    for (int column = 1; column < 4; ++column)
        m_hits->setColumnWidth(column, widths[column] + margin);
    m_columnsSized = true;
}

CSearchBar::~CSearchBar() = default;

CParamSearch& CSearchBar::Search()
{
    if (!m_search)
        m_search = std::make_unique<CParamSearch>(m_view.ParamIndex());
    return *m_search;
}

void CSearchBar::Open()
{
    Build();
    QWidget* focus = QApplication::focusWidget();
    // When the focus is already in the bar, the bar was open before: overwriting m_returnFocus now
    // would make Close aim at a widget inside the hidden bar.
    if (!isAncestorOf(focus)) {
        if (!m_view.StoreEdits())
            return;
        m_returnFocus = focus;
    }
    // Shown before the update, since isVisible is false for a child of a hidden bar and UpdateHits
    // would then skip the height of the list.
    show();
    UpdateHits();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void CSearchBar::Close()
{
    // Asked before hide, because hiding takes the focus away from the field. If the focus was
    // elsewhere, it stays there.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (hadFocus && m_returnFocus && m_returnFocus->isVisible())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

void CSearchBar::OpenCurrentHit()
{
    QTreeWidgetItem* item = m_hits ? m_hits->currentItem() : nullptr;
    if (!item || !m_search)
        return;
    const SEARCHENTRY& entry = m_search->Entries()[static_cast<std::size_t>(item->data(0, EntryRole).toInt())];
    // Plain hide instead of Close: the focus belongs to the found control now, not to the widget
    // it came from.
    hide();
    m_view.ParamIndex().Show(entry.place);
    FlashControl(entry.place.control);
}

void CSearchBar::UpdateHits()
{
    Build();
    CParamSearch& search = Search();
    // Refreshed first, so that the search and the list see the document as it is now.
    search.SetValues(m_view.Document());
    const QString query = m_field->text();
    const std::vector<std::size_t> found = search.Find(query);
    m_hits->setUpdatesEnabled(false);
    m_hits->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(found.size()));
    for (const std::size_t i : found) {
        const SEARCHENTRY& entry = search.Entries()[i];
        auto* item = new QTreeWidgetItem({entry.description, entry.placeText, QString::number(entry.id), entry.value});
        item->setData(0, EntryRole, static_cast<int>(i));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    m_hits->addTopLevelItems(items);
    if (!m_columnsSized)
        SizeColumns();
    // The first hit becomes current, so Enter in the field opens it without a move in the list.
    if (!items.isEmpty())
        m_hits->setCurrentItem(items.front());
    m_hits->setUpdatesEnabled(true);
    // Blanks alone count as no query: then neither the list nor the message shows.
    const bool searching = !query.trimmed().isEmpty();
    m_hits->setVisible(searching && !items.isEmpty());
    m_none->setVisible(searching && items.isEmpty());
    if (m_hits->isVisible()) {
        // Three hits give a list three rows high; fifty give eight rows, and the rest is scrolled
        // to. The header and both frame edges come on top.
        const int rows = std::min<int>(static_cast<int>(items.size()), ShownRows);
        const int rowHeight = m_hits->sizeHintForRow(0);
        m_hits->setFixedHeight(m_hits->header()->sizeHint().height() + rows * rowHeight + 2 * m_hits->frameWidth());
    }
}

bool CSearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_field || (watched != m_field && watched != m_hits))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenCurrentHit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only keys from the field are passed on. The sent event comes through this filter again
        // with m_hits as the watched object, falls out of the switch and reaches the list, so
        // there is no loop.
        if (watched == m_field && m_hits->isVisible()) {
            // The field keeps the focus, so typing goes on; the list moves.
            QKeyEvent moved(key->type(), key->key(), key->modifiers(), key->text());
            QApplication::sendEvent(m_hits, &moved);
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
