#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "configimage.h"
#include "paramsearch.h"

class CParamIndex;

// Every parameter the pages edit, one row each: id, page, description, value,
// default and whether it counts as changed. Edits of a value go through the
// editor, which applies the pages' own rules; the model only shows.
class CParamTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColId, ColPage, ColDescription, ColValue, ColDefault, ColChanged, ColumnCount };

    struct EDITOR {
        // Sets a parameter from a value text; the refusal's message, empty when taken.
        std::function<QString(std::int32_t id, const QString& text)> set;
        // The texts a choice parameter may take, in the pages' order; empty for fields.
        std::function<QStringList(std::int32_t id)> choices;
    };

    CParamTableModel(const CParamIndex& index, EDITOR editor, QObject* parent = nullptr);

    // The values as the pages show them and the parameters marked as changed.
    void SetValues(const CConfigImage& shown, const std::set<std::int32_t>& changed);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    std::int32_t IdAt(int row) const;
    QStringList ChoicesAt(int row) const;
    // The rows the search's matching finds for the query; all for an empty one.
    std::set<int> RowsMatching(const QString& query) const;

signals:
    // An edit the pages' rules refused, with their message.
    void EditRefused(const QString& message);

private:
    struct ROW {
        std::int32_t id;
        QString page;
        QString description;
        QString value;
        QString defaultValue;
        QString editValue;
        bool changed = false;
    };
    CParamSearch m_search;
    EDITOR m_editor;
    std::vector<ROW> m_rows;
    std::map<std::int32_t, int> m_rowOf;
};

// The table's filter (the search's matching, as typed) and sorting (ids by number).
class CParamTableFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CParamTableFilter(CParamTableModel& model, QObject* parent = nullptr);
    void SetQuery(const QString& query);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    CParamTableModel& m_model;
    QString m_query;
    std::set<int> m_rows;
};

// The given rows of a table, one line each, cells apart by tabs, in the
// table's order; tabs and line breaks inside a cell become blanks.
QString RowsAsTabSeparated(const QAbstractItemModel& model, const std::vector<int>& rows);
