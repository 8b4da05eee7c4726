/*
 * Holds one named event and tests each of its conditions on a single pair of values.
 */
#include "eventrule.h"

EventRule::EventRule() : mode(Any) {}

EventRule::EventRule(const QList<EventCondition> &conditions, const QString &text, int mode)
    : conditions(conditions), mode(mode), text(text)
{
}

EventRule::EventRule(const EventCondition &condition, const QString &text, int mode)
    : conditions{condition}, mode(mode), text(text)
{
}

bool EventRule::Test(const QString &previous, const QString &current) const
{
    // Any returns at the first condition that passes, while All checks every condition. An empty
    // list gives false for Any and true for All.
    bool holds = (mode == All);
    for (const EventCondition &c : conditions) {
        const bool result = previous.isEmpty() ? c.Test(current) : c.Test(current, previous);
        if (mode == All) {
            holds = holds && result;
        } else if (result) {
            return true;
        }
    }
    return holds;
}
