#pragma once

#include "eventrule.h"
#include "quelvar4global.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class RecordItem;

// An ordered list of event rules with the map from column names to positions
// in a stored row ("id" first, then one value per field). Built with its
// format and never freed; sections that use it hold a pointer. SetItems writes
// the index, so one group is evaluated by one thread at a time.
class QUELVAR4_EXPORT EventCondGroup
{
public:
    EventCondGroup();
    explicit EventCondGroup(const EventRule &rule);

    // Rebuilds the index for rows laid out as "id" and then the fields in list order.
    void SetItems(const QList<RecordItem> *items);

    // The texts of the rules that hold, joined by ", ". An empty previous row
    // means there is none.
    QString Evaluate(const QStringList &row, const QStringList &previous) const;
    QString Evaluate(const QStringList &row) const;

    QList<EventRule> rules;
    QHash<QString, int> index;
};
