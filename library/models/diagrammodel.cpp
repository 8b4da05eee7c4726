/*
 * Reads every value straight from QSqlQueryModel, skipping ListModel's captions, number formatting
 * and red marking.
 */
#include "diagrammodel.h"

DiagramModel::DiagramModel(const QString &table, QList<RecordItem> *items,
                           const QList<QPair<TitlePosition, QString>> &titles, QPair<double, double> hueRange,
                           QObject *parent)
    : ListModel(table, items, parent), titles(titles), hueRange(hueRange)
{
}

DiagramModel::DiagramModel(QObject *parent) : ListModel(parent), hueRange(0.0, 0.0) {}

DiagramModel::~DiagramModel() {}

QVariant DiagramModel::data(const QModelIndex &index, int role) const
{
    // User roles and columns above 2 get the stored display value; every other role gets the
    // stored data for that role.
    if (index.column() > 2 || role == Qt::UserRole || role == Qt::UserRole + 1)
        return QSqlQueryModel::data(index, Qt::DisplayRole);
    return QSqlQueryModel::data(index, role);
}
