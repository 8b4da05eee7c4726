#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class EventCondGroup;

// Field list of the tractor time-series record of format 24-1 ("tpchr"):
// 14 fields over a 28-byte record (engine, temperatures, three float
// pressures, four flag digit strings), and the event rules that every 24-x
// format evaluates over its records. Never instantiated.
class QUELVAR4_EXPORT Tpchr24_1
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr24_1)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();
    // Rows that the 24-3 list shares, with their texts translated in `context`: the stamp,
    // engine speed, speed and fuel level (bytes 0-3, 8-9, 15, 14); the service and filter digit
    // strings (bytes 4-6); and the eight bit names of the critical flags.
    static QList<RecordItem> Engine(const char *context);
    static QList<RecordItem> Service(const char *context);
    static QStringList CriticalNames(const char *context);
    // A new group of the 26 tractor event rules on the heap; the caller owns it.
    static EventCondGroup *GetEvents();

    Tpchr24_1() = delete;
};
