#pragma once

#include "quelvar4global.h"

#include <QString>
#include <QVariantList>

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

    // A range filter; the bounds are number texts. With a precision of 0 or more the values are
    // compared as a table shows them with that many decimals (a value shown "40.2" lies inside
    // [0..40.2]); a negative one compares them as stored.
    RecordsFilter(const QString &column, const QString &label, const QString &min, const QString &max,
                  int precision = -1);
    // A filter of the given type with a pattern (bit pattern or text).
    RecordsFilter(const QString &column, const QString &label, const QString &value, FilterType type);

    // Whether b would repeat a: same column and type, same bounds (range) or value.
    static bool Compare(const RecordsFilter &a, const RecordsFilter &b);

    // One readable line for the list of active filters.
    QString ToString() const;
    // The SQL condition, with a "?" for each of GetValues(), in that order: nothing of the
    // filter's texts is written into the statement. A range whose bounds are not numbers gives a
    // condition no row meets. A bit pattern compares each digit of the stored state string with
    // the pattern's character at the same place, both counted from their right ends: a digit
    // must be equal, any other character ("X") leaves the place free.
    QString GetQuery() const;
    // The values to bind to the condition's placeholders: the bounds as numbers, the pattern or
    // the text.
    QVariantList GetValues() const;

    QString column;
    QString label;
    FilterType type;
    QString min;
    QString max;
    QString value;
    int precision = -1;
};
