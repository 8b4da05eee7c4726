#include "fieldlists.h"

#include <algorithm>

QStringList FieldLists::rows(const QList<RecordItem> &items)
{
    QStringList rows;
    for (const RecordItem &it : items)
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6,%7,%8")
                    .arg(it.name, it.caption, it.unit)
                    .arg(int(it.type))
                    .arg(it.precision)
                    .arg(it.min)
                    .arg(it.warn)
                    .arg(it.max);
    return rows;
}

QVariant FieldLists::decode(const QList<RecordItem> &items, const QString &key, const QByteArray &record)
{
    const int index = FindItemIndex(items, key);
    if (index < 0)
        return QVariant(QStringLiteral("<no field>"));
    QByteArray copy = record;
    const int reach = std::max(ListReach(items), 0);
    if (copy.size() < reach)
        copy.append(QByteArray(reach - copy.size(), '\0'));
    return items.at(index).decoder(copy.data());
}
