/*
 * Feeds a table view with one row per parameter and narrows it to the rows a search query matches.
 * The rows are built once from the search entries and keep their numbers for the model's life;
 * SetValues only refills their texts and then signals the change. The filter answers that signal
 * by matching its query again, so the visible rows follow the values. Edits run the other way:
 * setData hands the typed text to the editor callback and leaves the rows alone until SetValues is
 * called again.
 */
#include "paramtablemodel.h"

#include "modeltranslation.h"
#include "paramid.h"
#include "paramindex.h"

CParamTableModel::CParamTableModel(const CParamIndex& index, EDITOR editor, QObject* parent)
    : QAbstractTableModel(parent), m_search(index), m_editor(std::move(editor))
{
    // The defaults need only this temporary image, since their texts are copied into the rows
    // below.
    CConfigImage defaults;
    defaults.LoadDefaults();
    for (const SEARCHENTRY& entry : m_search.Entries()) {
        if (m_rowOf.count(entry.id))
            continue;  // a parameter shown at two places is one row, at its first place
        // The size before the push is the new row's index, so the first entry maps to 0.
        m_rowOf[entry.id] = static_cast<int>(m_rows.size());
        m_rows.push_back({entry.id, entry.placeText, entry.description, {}, ShownValueText(defaults, entry.id), {}, false});
    }
}

// The search takes the new values first because the signal at the end makes the filter query it at
// once; in the other order the filter would match old values.
void CParamTableModel::SetValues(const CConfigImage& shown, const std::set<std::int32_t>& changed)
{
    m_search.SetValues(shown);
    for (ROW& row : m_rows) {
        row.value = ShownValueText(shown, row.id);
        // A text is edited as its field holds it, without the listing's quotes.
        const PARAMDEF& def = ParamTable[CConfigImage::FindParam(row.id)];
        if (def.kind == PT_TEXT || def.kind == PT_DIGITS) {
            std::string text;
            shown.GetValueText(row.id, text);
            row.editValue = QString::fromStdString(text).trimmed();
        } else {
            row.editValue = row.value;
        }
        row.changed = changed.count(row.id) != 0;
    }
    // An empty table has no last row to name in the signal. The range spans value, default and
    // changed mark.
    if (!m_rows.empty())
        emit dataChanged(index(0, ColValue), index(rowCount() - 1, ColChanged));
}

int CParamTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CParamTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CParamTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ROW& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::UserRole)
        return row.id;
    // Must come before the general switch, which would return the listed value text for editing.
    if (role == Qt::EditRole && index.column() == ColValue)
        return row.id == ParamId::Pin ? QString() : row.editValue;  // a PIN is typed anew, never shown
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case ColId: return row.id;
    case ColPage: return row.page;
    case ColDescription: return row.description;
    case ColValue: return row.value;
    case ColDefault: return row.defaultValue;
    case ColChanged: return row.changed ? tr("geändert") : QString();
    default: return {};
    }
}

QVariant CParamTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColId: return tr("ID");
    case ColPage: return tr("Seite");
    case ColDescription: return tr("Beschreibung");
    case ColValue: return tr("Wert");
    case ColDefault: return tr("Standard");
    case ColChanged: return tr("Geändert");
    default: return {};
    }
}

Qt::ItemFlags CParamTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without a set callback the whole table is read-only.
    if (index.isValid() && index.column() == ColValue && m_editor.set)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool CParamTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != ColValue || role != Qt::EditRole || !m_editor.set)
        return false;
    // An empty answer means the edit was taken; other text is the reason for refusal and goes out
    // by signal.
    const QString refusal = m_editor.set(IdAt(index.row()), value.toString());
    if (!refusal.isEmpty()) {
        emit EditRefused(refusal);
        return false;
    }
    return true;  // the values come back through SetValues
}

// A row outside the table throws std::out_of_range; a negative one turns into a huge index and
// throws too.
std::int32_t CParamTableModel::IdAt(int row) const { return m_rows.at(static_cast<std::size_t>(row)).id; }

QStringList CParamTableModel::ChoicesAt(int row) const
{
    return m_editor.choices ? m_editor.choices(IdAt(row)) : QStringList();
}

std::set<int> CParamTableModel::RowsMatching(const QString& query) const
{
    std::set<int> rows;
    // Find returns nothing for an empty query, whereas the table shows all rows for a blank one.
    if (query.trimmed().isEmpty()) {
        for (int i = 0; i < rowCount(); ++i)
            rows.insert(i);
        return rows;
    }
    // Two entries of one parameter fall into one row, and the set drops the search's best-first
    // order.
    for (std::size_t entry : m_search.Find(query))
        rows.insert(m_rowOf.at(m_search.Entries()[entry].id));
    return rows;
}

// The row set is filled before the source model is attached, as filterAcceptsRow reads it.
CParamTableFilter::CParamTableFilter(CParamTableModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), m_model(model), m_rows(model.RowsMatching({}))
{
    setSourceModel(&model);
    setSortRole(Qt::EditRole);  // ids as numbers, not as text
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    // A value found by the filter may change: the match follows it.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this] { SetQuery(m_query); });
}

void CParamTableFilter::SetQuery(const QString& query)
{
    std::set<int> rows = m_model.RowsMatching(query);
    // The same query may match other rows after a value change, so both must be equal to skip the
    // refiltering.
    if (query == m_query && rows == m_rows)
        return;
    m_query = query;
    m_rows = std::move(rows);
    invalidateFilter();
}

bool CParamTableFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const { return m_rows.count(sourceRow) != 0; }

// Row numbers are those of the model passed in, so a sorted proxy needs its own. Each line ends in
// a line break, the last one included; no rows give an empty text.
QString RowsAsTabSeparated(const QAbstractItemModel& model, const std::vector<int>& rows)
{
    QString text;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            QString cell = model.index(row, column).data(Qt::DisplayRole).toString();
            for (QChar& c : cell)
                if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    c = QLatin1Char(' ');
            cells.append(cell);
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}
