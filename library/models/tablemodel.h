#pragma once

#include "quelvar4global.h"
#include "recorditem.h"
#include "recordsfilter.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>

struct sqlite3_stmt;

// The model of a time-series table: column 0 the row's id, then one column per
// shown field of the section's field list. It builds its query from the field
// list, a time frame and value filters, formats and colours the values and
// explains them in tool-tip roles.
//
// The rows of a records query are served in pages: the model reads the ids of all its rows once
// (the row count), and the values of a page of rows when a view first asks for one, keeping a
// few pages; so the scroll bar and Ctrl+End reach the last record of the frame without every
// row in memory. Rows are in ascending id order. Queries set by derived models (a whole custom
// table) are served by QSqlQueryModel as they are.
//
// The field list belongs to the section and is shared with every other model
// and report over it: its visibility flags are the column selection. Columns
// are mapped to fields through the fields that were shown when this model last
// ran its query, so a column hidden elsewhere never mislabels this model.
// GUI thread only, on the default database connection.
class QUELVAR4_EXPORT TableModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    TableModel(const QString &table, QList<RecordItem> *items, QObject *parent = nullptr);
    explicit TableModel(QObject *parent = nullptr);
    ~TableModel() override;

    // The frame's ends are readings of the recorder's clock (WallClock), both included;
    // DbQuery::EveryRecord is every row, an invalid end no row.
    void SetTimeFrame(const QDateTime &from, const QDateTime &to);
    QPair<QDateTime, QDateTime> GetTimeFrame();
    // First and last RecordDate of the whole table that read as dates (WallClock::fromText), as
    // clock readings; two invalid ones when the table holds no such date, the local clock's
    // present twice when it cannot be read. Other texts, numbers and blobs bound nothing.
    QPair<QDateTime, QDateTime> GetFullTimeInterval();

    int VisibleColumnCount() const;
    // Position in items of the field shown in a model column; -1 when none.
    int VisibleIndex(int column);
    // Whether a model column shows a number field (type 0 or 1) the plot can draw.
    bool IsFieldDrawable(int column) const;
    // The distinct stored values of a column over the whole table.
    QStringList GetStringValues(const QString &column);
    virtual RecordItem GetSection(int column) const;
    QStringList GetItemsDescs();

    // Builds and runs the time-table query; always true (a failing query leaves the model empty).
    bool RebuildQuery();

    // Adds a filter, replaces the bit pattern of the same column, or refuses a repeat (false).
    bool AddFilter(RecordsFilter filter);
    void ClearFilters();
    QStringList GetFiltersDesc();

    bool HideColumn(int column);
    void UnhideAll();
    // Shows exactly the named fields and rebuilds the query.
    bool HideColumns(QStringList names);

    // Column 0 of the row with that id; invalid when none.
    QModelIndex FindId(unsigned int id) const;
    // The SELECT of the named columns over exactly the rows of the records query, ordered by id,
    // for readers that stream them once; empty when no records query is active. The value
    // filters' conditions hold a "?" for each of `values`, to bind in order.
    QString RowsQuery(const QStringList &columns, QVariantList *values = nullptr) const;

    // Reads the named columns of those rows once, in that order, through the SQLite C interface
    // and calls row for each with their stored texts (a null QByteArray for NULL and for a blob,
    // which holds no text); the texts are
    // valid during the call only. Stops when row returns false. False when no records query is
    // active or the columns cannot be read.
    bool ReadRows(const QStringList &columns, const std::function<bool(const QByteArray *texts)> &row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void clear() override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString table;
    QList<RecordItem> *items;
    QDateTime from;
    QDateTime to;
    QList<RecordsFilter> filters;

protected:
    // Remembers the shown fields; the query built next maps its columns through them.
    void MapShownFields();
    // Positions in items of the fields behind columns 1..n of the current query.
    QVector<int> ShownFields() const;
    // The field behind a model column of the current query (column >= 1), or null.
    const RecordItem *ShownField(int column) const;
    // The id column and the empty description.
    RecordItem IdSection() const;
    static RecordItem EmptySection();
    // The shown field list joined for a SELECT: "id, a, b".
    QString ColumnList() const;
    void queryChange() override;

private:
    QString stateExplanation(const RecordItem &item, const QString &value) const;
    // The time frame and the filters as an SQL condition; without the index on RecordDate
    // where the rows are reached through their ids.
    QString Condition(bool useDateIndex) const;
    // The values bound to the filters' placeholders in Condition, in order.
    QVariantList ConditionValues() const;
    // The statement prepared on the default connection with ConditionValues bound to its
    // placeholders, the one place they are bound; null when it does not prepare or bind.
    // The caller finalizes it.
    sqlite3_stmt *PrepareBound(const QString &sql) const;
    // The stored value behind a cell of the current query.
    QVariant storedValue(const QModelIndex &index) const;
    const QVector<QVariant> *page(int number) const;

    static constexpr int PageRows = 256;
    static constexpr int KeptPages = 32;
    QVector<qint64> ids;
    bool paged = false;
    bool settingPagedQuery = false;
    mutable QHash<int, QVector<QVariant>> pages;
    mutable QList<int> pageOrder;

    QVector<int> shown;
    bool mapped = false;
    QList<RecordItem> *ownItems = nullptr;
};
