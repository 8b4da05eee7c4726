#pragma once

#include "eventcondition.h"
#include "quelvar4global.h"

#include <QList>
#include <QString>

// One named event: conditions combined by any (mode 0) or all (mode 1).
// A plain value; the text is already translated by its builder.
class QUELVAR4_EXPORT EventRule
{
public:
    enum Mode
    {
        Any = 0,
        All = 1
    };

    EventRule();
    EventRule(const QList<EventCondition> &conditions, const QString &text, int mode);
    EventRule(const EventCondition &condition, const QString &text, int mode);

    // Applies every condition to this one pair of values, whatever its column.
    // An empty previous value means there is no previous row.
    bool Test(const QString &previous, const QString &current) const;

    QList<EventCondition> conditions;
    qint32 mode;
    QString text;
};
