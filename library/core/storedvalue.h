#pragma once

#include "quelvar4global.h"

#include "recorditem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <QVariant>

// How a stored value reads, on screen and on paper alike: the one rule of the tables, lists,
// the details pane, the graph's tracker, the bar chart and the reports.
//
// A NULL is an empty cell. A value its column reads shows as that column shows it: in a number
// column a number (a Number with its decimals, an Integer as stored), in a Date column the day of
// a date text, in a Time column the time of a time text, in any other column its text. Any other
// value (a text that is no number or no date or time, a number no double holds such as 1e309 or a
// million digits, and a blob in any column) shows as stored and is marked, "?" where that shows
// nothing. A blob shows as its bytes in hex, as SQLite writes one: X'00FF41'. A text longer than
// ShownCharacters is cut, its length shown.
class QUELVAR4_EXPORT StoredValue
{
    Q_DECLARE_TR_FUNCTIONS(StoredValue)

public:
    // What one text shows at most, in a view's cell or on paper.
    static constexpr int ShownCharacters = 3000;

    // The ending that replaces the rest of a cut text of `characters` characters in all.
    static QString CutEnding(int characters);
    // How many characters of `text` a cut to at most `limit` keeps: `limit`, one fewer where the
    // cut would part a surrogate pair; the whole text when it is no longer. The one cut of a
    // long text on screen and on paper.
    static int CutLength(QStringView text, int limit);
    // The text cut to ShownCharacters and marked with its length.
    static QString Bounded(const QString &text);
    // The text cut to a label of at most `longest` characters, the cut shown by "…".
    static QString Abridged(const QString &text, int longest);

    // The number a stored value holds: false for NULL, a blob, a text that is no number, and a
    // number no double holds (infinite or not a number).
    static bool ReadNumber(const QVariant &stored, double *number);

    // Whether a view marks the stored value: one its column does not read (a blob, what is no
    // number in a number column, no date in a Date column, no time in a Time column), as Text
    // says through `marked`, without writing its text.
    static bool Marked(const QVariant &stored, RecordItem::RecordType type);

    // The stored value's own text, as a list shows a parameter: a blob in hex, "?" for a marked
    // value that shows nothing; `marked` as Marked says.
    static QString AsStored(const QVariant &stored, RecordItem::RecordType type, bool *marked = nullptr);

    // The text a stored value of a field of `type` reads as, whole; `marked` tells a value the
    // column does not read. A Number is written with `decimals` digits after the
    // point, rounded through a 32-bit float where `singlePrecision` says so. The HTML of a report
    // holds it so; its printer bounds it as Shown does.
    static QString Text(const QVariant &stored, RecordItem::RecordType type, int decimals,
                        bool *marked = nullptr, bool singlePrecision = false);
    // The same text bounded, as a view shows it.
    static QString Shown(const QVariant &stored, RecordItem::RecordType type, int decimals,
                         bool *marked = nullptr);

private:
    StoredValue() = delete;

    // Whether a stored value that is no NULL reads as a value of its column.
    static bool Readable(const QVariant &stored, RecordItem::RecordType type);
    // What a value its column does not read shows: its text, a blob in hex, "?" for nothing.
    static QString Unread(const QVariant &stored);
};
