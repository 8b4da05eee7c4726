#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "eventgraphmark.h"
#include "eventgraphstate.h"
#include "eventgraphtransition.h"
#include "quelvar4global.h"
#include "recorditem.h"

// Turns the changes of a multi-state field (one digit per bit name) into event texts.
// Built once with its format; the events section runs it over the stored rows of a
// time-series table: SetItems starts a pass, Evaluate is called per row in time order.
// Runs on the converting thread; one pass at a time.
class QUELVAR4_EXPORT EventGraph
{
public:
    EventGraph();
    EventGraph(QList<QList<EventGraphState>> positions, QList<EventGraphTransition> transitions);

    // Watches every digit position of a state field (RecordType 6), or all but the skipped ones.
    void AddItemStates(RecordItem *item);
    void AddItemStates(RecordItem *item, QList<int> skipped);

    bool IsValid();
    // Prepares a pass over rows laid out as "id" followed by the fields less "Event".
    void SetItems(QList<RecordItem> *items);
    // The texts of the changes the row shows, joined by ", "; updates the marks.
    QString Evaluate(QStringList row);

    QList<QList<EventGraphState>> positions;
    QList<EventGraphTransition> transitions;
    QList<EventGraphMark> marks;
};
