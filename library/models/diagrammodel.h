#pragma once

#include "listmodel.h"
#include "quelvar4global.h"

#include <QList>
#include <QPair>
#include <QString>

// The axis a chart title belongs to.
enum TitlePosition : int
{
    TitleLeft = 0,
    TitleRight = 1,
    TitleTop = 2,
    TitleBottom = 3
};

// The model of a bar chart of counters: the rows of a parameter list, read by
// the chart through the user roles as the stored key (column 0) and count
// (column 1), with the chart's axis titles and hue range.
// GUI thread only, on the default database connection.
class QUELVAR4_EXPORT DiagramModel : public ListModel
{
    Q_OBJECT

public:
    DiagramModel(const QString &table, QList<RecordItem> *items,
                 const QList<QPair<TitlePosition, QString>> &titles, QPair<double, double> hueRange,
                 QObject *parent = nullptr);
    explicit DiagramModel(QObject *parent = nullptr);
    ~DiagramModel() override;

    // Stored texts for the user roles and for columns above 2.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QList<QPair<TitlePosition, QString>> titles;
    // Start and end hue as fractions of the colour circle; (0, 0) keeps the chart's colours.
    QPair<double, double> hueRange;
};
