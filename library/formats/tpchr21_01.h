#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

class EventCondGroup;
class EventGraph;

// Field list of the time-series record of format 21-1 ("tpchr" and "tp"): a
// crane with boom and jib, 20 fields over a 32-byte record (angles, lengths,
// part line, load, radius, height, twelve safety block states, outputs and
// flags), and the two event definitions over its block states. Never
// instantiated.
class QUELVAR4_EXPORT Tpchr21_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr21_01)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();
    // A new group on the heap naming every active, ignored or bypassed block; the caller owns it.
    static EventCondGroup *GetEventsR();
    // A new graph on the heap reporting each change of a block state; the caller owns it.
    static EventGraph *GetEventsG();

    Tpchr21_01() = delete;
};
