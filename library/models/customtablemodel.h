#pragma once

#include "quelvar4global.h"
#include "tablemodel.h"

// The model of a custom table: the id and the shown fields of every stored
// row, with no time frame and no filters; formatted and titled as a time table.
// GUI thread only, on the default database connection.
class QUELVAR4_EXPORT CustomTableModel : public TableModel
{
    Q_OBJECT

public:
    CustomTableModel(const QString &table, QList<RecordItem> *items, QObject *parent = nullptr);
    explicit CustomTableModel(QObject *parent = nullptr);
    ~CustomTableModel() override;

    // Always true; a failing query leaves the model empty.
    bool RebuildQuery();
    RecordItem GetSection(int column) const override;
};
