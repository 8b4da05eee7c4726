#pragma once

#include "quelvar4global.h"

#include "recorditem.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

// How a stored value reads, on screen and on paper alike: the one rule of the tables, lists,
// the details pane, the graph's tracker, the bar chart and the reports.
//
// A NULL is an empty cell. In a number column a value that is a number shows as one (a Number
// with its decimals, an Integer as stored); any other value (a text that is no number, a blob, a
// number no double holds, such as 1e309 or a million digits) shows as stored and is marked, "?"
// where that shows nothing. A text longer than ShownCharacters is cut, its length shown.
class QUELVAR4_EXPORT StoredValue
{
    Q_DECLARE_TR_FUNCTIONS(StoredValue)

public:
    // What one text shows at most, in a view's cell or on paper.
    static constexpr int ShownCharacters = 3000;

    // The ending that replaces the rest of a cut text of `characters` characters in all.
    static QString CutEnding(int characters);
    // The text cut to ShownCharacters and marked with its length.
    static QString Bounded(const QString &text);

    // The number a stored value holds: false for NULL, a blob, a text that is no number, and a
    // number no double holds (infinite or not a number).
    static bool ReadNumber(const QVariant &stored, double *number);

    // Whether a view marks the stored value: one of a number column (Number, Integer) that is no
    // number, as Text says through `marked`, without writing its text.
    static bool Marked(const QVariant &stored, RecordItem::RecordType type);

    // The text a stored value of a field of `type` reads as, whole; `marked` tells a value of a
    // number column that is no number. A Number is written with `decimals` digits after the
    // point, rounded through a 32-bit float where `singlePrecision` says so. The HTML of a report
    // holds it so; its printer bounds it as Shown does.
    static QString Text(const QVariant &stored, RecordItem::RecordType type, int decimals,
                        bool *marked = nullptr, bool singlePrecision = false);
    // The same text bounded, as a view shows it.
    static QString Shown(const QVariant &stored, RecordItem::RecordType type, int decimals,
                         bool *marked = nullptr);

private:
    StoredValue() = delete;
};
