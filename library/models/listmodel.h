#pragma once

#include "quelvar4global.h"
#include "tablemodel.h"

#include <QVector>

// The model of a parameter-list table: one row per parameter, column 0 the
// field's caption, column 1 its value (numbers with the field's precision).
// A row is paired with its field by the row's param key, so a missing or
// repeated row never shifts the captions of the rows after it.
// GUI thread only, on the default database connection.
class QUELVAR4_EXPORT ListModel : public TableModel
{
    Q_OBJECT

public:
    ListModel(const QString &table, QList<RecordItem> *items, QObject *parent = nullptr);
    explicit ListModel(QObject *parent = nullptr);
    ~ListModel() override;

    // Selects the rows of the shown fields (every row when none is shown); always true.
    bool RebuildQuery();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    struct NoQuery
    {
    };
    // The list model without running its query.
    ListModel(const QString &table, QList<RecordItem> *items, QObject *parent, NoQuery);

    // Sets the fields that the rows of the next query stand for, in order, and
    // forgets the pairing of the previous query.
    void SetRowFields(const QVector<int> &positions);
    // Position in items of the field a row shows; -1 when none.
    int FieldOfRow(int row) const;
    void SetHeaders(const QString &name, const QString &value);

private:
    QVector<int> rowCandidates;
    mutable QVector<int> rowFields;
    mutable int cursor = 0;
};
