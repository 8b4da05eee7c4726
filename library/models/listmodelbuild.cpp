/*
 * Builds a build section's query by reading each field's param/value row from the table at the
 * same index of the table list. The base model is constructed without running its own query, so
 * this union is the first query the model runs.
 */
#include "listmodelbuild.h"

#include <QDebug>

ListModelBuild::ListModelBuild(QList<RecordItem> *items, QStringList *tables, QObject *parent)
    : ListModel(QString(), items, parent, NoQuery()), tables(tables)
{
    RebuildQuery();
}

ListModelBuild::ListModelBuild(QObject *parent) : ListModel(parent) {}

ListModelBuild::~ListModelBuild() {}

bool ListModelBuild::RebuildQuery()
{
    const int fieldCount = items ? items->size() : 0;
    const int tableCount = tables ? tables->size() : 0;
    if (!items || !tables || fieldCount != tableCount)
        return false;
    QStringList pieces;
    QVector<int> positions;
    for (int i = 0; i < fieldCount; ++i) {
        pieces << QStringLiteral("SELECT param, value FROM %1 WHERE param = \"%2\"")
                      .arg(tables->at(i), items->at(i).name);
        positions << i;
    }
    const QString sql = pieces.join(QLatin1String(" union all "));
    // Zero fields give an empty text, which is shorter than one SELECT's prefix, so nothing is
    // queried.
    if (sql.size() <= int(sizeof("SELECT param, value FROM")) - 1) {
        qDebug().noquote() << "BuildModel table params count = " + QString::number(tableCount);
        return false;
    }
    SetRowFields(positions);
    setQuery(sql);
    SetHeaders(tr("ParamName"), tr("ParamValue"));
    return true;
}
