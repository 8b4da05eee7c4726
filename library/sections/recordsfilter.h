#pragma once

#include "quelvar4global.h"

#include <QString>

// One value filter on a column of a time table: a bit pattern on a state
// column, a range of numbers or a text pattern. A plain value; the time-table
// model keeps copies and joins their conditions into its WHERE clause.
class QUELVAR4_EXPORT RecordsFilter
{
public:
    enum FilterType : qint32
    {
        BitPattern = 0,
        Range = 1,
        Text = 2
    };

    // A range filter; the bounds are number texts.
    RecordsFilter(const QString &column, const QString &label, const QString &min, const QString &max);
    // A filter of the given type with a pattern (bit pattern or text).
    RecordsFilter(const QString &column, const QString &label, const QString &value, FilterType type);

    // Whether b would repeat a: same column and type, same bounds (range) or value.
    static bool Compare(const RecordsFilter &a, const RecordsFilter &b);

    // One readable line for the list of active filters.
    QString ToString() const;
    // The SQL condition. Bounds are written back as numbers, a text becomes a
    // quoted literal, a bit pattern becomes numbers: nothing from the filter's
    // texts reaches the statement as SQL. A bound that is not a number gives a
    // condition no row meets.
    QString GetQuery() const;

    QString column;
    QString label;
    FilterType type;
    QString min;
    QString max;
    QString value;
};
