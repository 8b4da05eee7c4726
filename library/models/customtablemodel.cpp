/*
 * Selects every row of the table, limited only to the columns that ColumnList names.
 */
#include "customtablemodel.h"

CustomTableModel::CustomTableModel(const QString &table, QList<RecordItem> *items, QObject *parent)
    : TableModel(table, items, parent)
{
    RebuildQuery();
}

CustomTableModel::CustomTableModel(QObject *parent) : TableModel(parent) {}

CustomTableModel::~CustomTableModel() {}

bool CustomTableModel::RebuildQuery()
{
    // Runs before ColumnList, which lists the fields this step mapped.
    MapShownFields();
    setQuery(QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(), table));
    return true;
}

RecordItem CustomTableModel::GetSection(int column) const
{
    return TableModel::GetSection(column);
}
