#pragma once

#include "recorditem.h"

#include <QList>
#include <QString>
#include <QVariant>

// Odd values a damaged archive may hold in any column, and how every view and every report reads
// each in a column of each kind, worked out by hand: a NULL is empty; a value its column reads
// shows as that column shows it (a Number with two decimals, a date's day, a time of day); any
// other value shows as stored and is marked: a blob in hex as SQLite writes it, "?" for what
// shows nothing, a text past 3,000 characters cut with its length.
struct OddStoredValue
{
    enum Column
    {
        Integer,
        Number,
        Date,
        Time,
        Text,
        Columns
    };

    const char *tag;
    QVariant stored; // bound as it is: a text, an integer, a blob or NULL
    QString shown[Columns];
    bool marked[Columns];

    static RecordItem::RecordType type(int column);
    static QList<OddStoredValue> all();
};
