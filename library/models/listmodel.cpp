/*
 * Shows param/value rows of a table, limited to the shown fields, as a two-column list.
 * RebuildQuery builds the query and resets the row-to-field mapping. FieldOfRow then pairs each
 * result row with its RecordItem by name, caching as it goes. data uses that field to show its
 * caption in column 0 and its formatted value in column 1, in red when marked.
 */
#include "listmodel.h"

#include "dbquery.h"
#include "storedvalue.h"

#include <QBrush>

ListModel::ListModel(const QString &table, QList<RecordItem> *items, QObject *parent)
    : TableModel(table, items, parent)
{
    RebuildQuery();
}

ListModel::ListModel(QObject *parent) : TableModel(parent) {}

// Leaves the query unset, for a subclass that builds its own.
ListModel::ListModel(const QString &table, QList<RecordItem> *items, QObject *parent, NoQuery)
    : TableModel(table, items, parent)
{
}

ListModel::~ListModel() {}

bool ListModel::RebuildQuery()
{
    QString sql = QStringLiteral("SELECT param, value FROM %1").arg(table);
    QString condition;
    QVector<int> positions;
    if (items) {
        for (int i = 0; i < items->size(); ++i) {
            const RecordItem &item = items->at(i);
            if (item.visibility != RecordItem::Shown)
                continue;
            condition += QStringLiteral("param = \"%1\" OR ").arg(item.name);
            positions << i;
        }
    }
    if (!condition.isEmpty()) {
        // Drops the trailing " OR ", so fields A and B give param = "A" OR param = "B". With no
        // shown field there is no WHERE and every row is selected.
        condition.chop(4);
        sql += QStringLiteral(" WHERE %1").arg(condition);
    }
    // Resets the mapping because rows of the old query no longer match the cached fields.
    SetRowFields(positions);
    setQuery(sql);
    // Runs after setQuery, since QSqlQueryModel refuses header data for columns it does not yet
    // have.
    SetHeaders(tr("ParamName"), tr("ParamValue"));
    return true;
}

void ListModel::SetHeaders(const QString &name, const QString &value)
{
    setHeaderData(0, Qt::Horizontal, name, Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, value, Qt::EditRole);
}

void ListModel::SetRowFields(const QVector<int> &positions)
{
    rowCandidates = positions;
    rowFields.clear();
    cursor = 0;
}

int ListModel::FieldOfRow(int row) const
{
    if (row < 0 || row >= rowCount() || !items)
        return -1;
    // Rows come in the order the fields were written: pair them in one pass,
    // each with the first field of its key at or after the previous match.
    while (rowFields.size() <= row) {
        const QString key = QSqlQueryModel::data(index(rowFields.size(), 0), Qt::DisplayRole).toString();
        int found = -1;
        // Searching forward from cursor pairs duplicate names in order: the second row with a key
        // gets the second field of that name.
        for (int c = cursor; c < rowCandidates.size(); ++c) {
            const int pos = rowCandidates.at(c);
            if (pos < items->size() && items->at(pos).name == key) {
                found = pos;
                cursor = c + 1;
                break;
            }
        }
        if (found < 0) {
            // Out of order: any field of that key.
            for (int c = 0; c < rowCandidates.size() && found < 0; ++c) {
                const int pos = rowCandidates.at(c);
                if (pos < items->size() && items->at(pos).name == key)
                    found = pos;
            }
        }
        rowFields << found;
    }
    const int pos = rowFields.at(row);
    // Guards against items shrinking after the row was cached.
    return pos < items->size() ? pos : -1;
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    const bool shown = role == Qt::DisplayRole || role == Qt::ForegroundRole;
    // Only the Display and Foreground roles of columns 0 and 1 are changed.
    if (!shown || !index.isValid() || index.column() < 0 || index.column() >= 2)
        return QSqlQueryModel::data(index, role);
    const int pos = FieldOfRow(index.row());
    if (pos < 0)
        return QSqlQueryModel::data(index, role);
    const RecordItem &field = items->at(pos);
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(field.caption) : QSqlQueryModel::data(index, role);
    const QVariant v = QSqlQueryModel::data(index, Qt::DisplayRole);
    if (role == Qt::ForegroundRole)
        return StoredValue::Marked(v, field.type) ? QVariant(QBrush(Qt::red))
                                                  : QSqlQueryModel::data(index, role);
    // Lists show a parameter's text as stored; a number as every view reads one.
    const bool number = field.type == RecordItem::Number || field.type == RecordItem::Integer;
    return number ? StoredValue::Shown(v, field.type, int(field.precision))
                  : StoredValue::Bounded(StoredValue::AsStored(v, field.type));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Goes straight to QSqlQueryModel, skipping any TableModel override, so the headers stored by
    // SetHeaders are shown.
    return QSqlQueryModel::headerData(section, orientation, role);
}
