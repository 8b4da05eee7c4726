/*
 * Tracks which state each watched digit position of a state field is in, and since when, and
 * reports the changes listed in transitions. AddItemStates builds one list of candidate states per
 * position. SetItems gives each position a fresh mark and points every state's rule group at the
 * row layout. Evaluate takes rows in time order, finds the states each row shows and compares them
 * with the marks. Marks carry over between calls, so rows from two passes must not be mixed.
 */
#include "eventgraph.h"

#include "wallclock.h"

#include <QDateTime>

EventGraph::EventGraph() {}

EventGraph::EventGraph(QList<QList<EventGraphState>> positions, QList<EventGraphTransition> transitions)
    : positions(positions), transitions(transitions)
{
}

void EventGraph::AddItemStates(RecordItem *item)
{
    AddItemStates(item, QList<int>());
}

void EventGraph::AddItemStates(RecordItem *item, QList<int> skipped)
{
    // Only fields of type 6 that have bit names are watched; any other item adds nothing.
    if (!item || item->type != 6 || item->bitNames.isEmpty())
        return;
    for (int i = 0; i < item->bitNames.size(); ++i) {
        if (skipped.contains(i))
            continue;
        QList<EventGraphState> states;
        // Each position gets one state per value text. With 3 value texts, the states are 0, 1 and
        // 2, each a one-condition rule "digit i equals k" named after bit i.
        for (int k = 0; k < item->valueTexts.size(); ++k) {
            EventCondition condition(item->name, i, unsigned(k));
            EventRule rule(condition, item->bitNames.at(i), 0);
            states.append(EventGraphState(k, EventCondGroup(rule)));
        }
        positions.append(states);
    }
}

bool EventGraph::IsValid()
{
    return !positions.isEmpty() && !transitions.isEmpty();
}

void EventGraph::SetItems(QList<RecordItem> *items)
{
    // Every mark starts at state -1, so the first state seen at a position matches only a
    // transition whose from is -1.
    marks.clear();
    for (int i = 0; i < positions.size(); ++i)
        marks.append(EventGraphMark());

    QList<RecordItem> fields;
    if (items)
        fields = *items;
    // Stored rows lack the "Event" field, so it is removed, when found, before the index is built.
    const int event = FindItemIndex(fields, QStringLiteral("Event"));
    if (event >= 0)
        fields.removeAt(event);

    for (QList<EventGraphState> &states : positions)
        for (EventGraphState &state : states)
            state.group.SetItems(&fields);
}

QString EventGraph::Evaluate(QStringList row)
{
    // The time comes from the row's second cell, the first one after "id"; row.value gives an
    // empty string past the end of the row.
    const QDateTime time = WallClock::fromText(row.value(1));
    QString result;
    // If AddItemStates ran after SetItems, marks is shorter than positions, and the extra
    // positions are skipped.
    for (int i = 0; i < positions.size() && i < marks.size(); ++i) {
        EventGraphMark &mark = marks[i];
        for (EventGraphState &state : positions[i]) {
            const QString name = state.group.Evaluate(row);
            if (name.isEmpty())
                continue;
            // The same state again reports nothing.
            if (mark.state == state.value) {
                // A long quiet spell restarts the count, so durations stay recent.
                if (mark.time.secsTo(time) > 599)
                    mark.time = time;
                continue;
            }
            for (const EventGraphTransition &transition : qAsConst(transitions)) {
                if (transition.from != mark.state || transition.to != state.value)
                    continue;
                QString piece = name + QLatin1Char(' ') + transition.text;
                // Seconds are counted from the mark's time: a mark at 10:00:00 and a row at
                // 10:02:30 give " (150 sec.)".
                if (transition.withDuration)
                    piece += QStringLiteral(" (%1 sec.)").arg(mark.time.secsTo(time));
                if (!result.isEmpty())
                    result += QStringLiteral(", ");
                result += piece;
            }
            // The mark moves to the new state even when no transition matched, so an unlisted
            // change still restarts the time.
            mark = EventGraphMark(time, state.value);
        }
    }
    return result;
}
