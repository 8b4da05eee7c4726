#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QVector>

class TableModel;

// The details list beside a records plot: one row per column of the plotted
// model (caption and value in the current record), with a check box in the
// curve's colour for each plotted field. Captions and values are read from the
// model whenever a view asks; nothing is copied.
// The model is not owned. GUI thread only.
class RecordDetailsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct CurveCheck
    {
        bool checkable = false;
        bool checked = false;
        QColor colour;
    };

    explicit RecordDetailsModel(QObject *parent = nullptr);

    void setModel(TableModel *model);
    // The model row whose values the Value column shows; -1 for none.
    void setRecordRow(int row);
    // Marks a model column as plotted (checked, in that colour); emits nothing.
    void setFieldColor(int column, const QColor &colour);
    bool isCheckable(int row) const;
    bool isChecked(int row) const;
    // The value of a model cell as the list and the tracker show it: the table's text.
    QVariant valueOf(int modelRow, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void graphVisibilityChanged(uint column, bool visible);

private:
    const CurveCheck *check(int row) const;

    TableModel *model;
    QVector<CurveCheck> checks;
    int recordRow;
};
