#pragma once

#include "quelvar4global.h"

#include <QString>

// One test of one column of a stored row: a number compared with a threshold,
// or one state digit (counted from the left) tested or watched for a change.
// A plain value. Pass thresholds as float and digits as unsigned, so that the
// constructor meant is the one chosen.
class QUELVAR4_EXPORT EventCondition
{
public:
    enum Kind
    {
        AtLeast = 0,
        AtMost = 1,
        Equal = 2,
        NotEqual = 3,
        Transition = 4 // previous == fromValue and current == value
    };

    // The whole stored text compared with a threshold.
    EventCondition(const QString &column, int kind, float threshold);
    // The digit at `position` equals `expected`.
    EventCondition(const QString &column, int position, unsigned expected);
    // The digit at `position` changes from `from` to `to`.
    EventCondition(const QString &column, int position, unsigned to, unsigned from);
    // The digit at `position` tested with any kind.
    EventCondition(const QString &column, int kind, int position, unsigned expected);

    // The test on one row alone; a transition fails.
    bool Test(const QString &current) const;
    // The test on a row and the row before it.
    bool Test(const QString &current, const QString &previous) const;

    QString column;
    float fromValue;
    float value;
    qint32 position;
    qint32 wholeValue;
    qint32 kind;

private:
    bool compare(float current) const;
};
