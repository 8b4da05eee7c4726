/*
 * Implements the single-column tests used by event rules. Each constructor sets wholeValue to 1
 * for a threshold on the whole text, or to 0 for a test of one digit at a position. Test turns the
 * text, or that one character, into a float. It then either compares the number with value
 * according to kind, or, for a transition, checks the previous and current numbers against
 * fromValue and value.
 */
#include "eventcondition.h"

namespace {

float toNumber(const QString &text)
{
    // Text that does not parse gives 0, so an empty or non-numeric cell is compared as 0; AtMost
    // 5, for example, holds for "abc".
    return text.toFloat(); // not a number: 0
}

} // namespace

EventCondition::EventCondition(const QString &column, int kind, float threshold)
    : column(column), fromValue(0), value(threshold), position(0), wholeValue(1), kind(kind)
{
}

// expected is stored in both fromValue and value; only value is read for Equal.
EventCondition::EventCondition(const QString &column, int position, unsigned expected)
    : column(column), fromValue(float(expected)), value(float(expected)), position(position), wholeValue(0),
      kind(Equal)
{
}

EventCondition::EventCondition(const QString &column, int position, unsigned to, unsigned from)
    : column(column), fromValue(float(from)), value(float(to)), position(position), wholeValue(0),
      kind(Transition)
{
}

EventCondition::EventCondition(const QString &column, int kind, int position, unsigned expected)
    : column(column), fromValue(float(expected)), value(float(expected)), position(position), wholeValue(0),
      kind(kind)
{
}

bool EventCondition::compare(float current) const
{
    switch (kind) {
    case AtLeast:
        return current >= value;
    case AtMost:
        return current <= value;
    case Equal:
        return current == value;
    case NotEqual:
        return current != value;
    default:
        // Transition and any unknown kind land here, so the one-row Test never passes a
        // transition.
        return false;
    }
}

bool EventCondition::Test(const QString &current) const
{
    if (wholeValue == 0) {
        // Position counts from the left: for "0120" and position 2 the digit is '2', which is
        // tested as 2.0.
        if (current.isEmpty() || position < 0 || position >= current.size())
            return false;
        return compare(toNumber(QString(current.at(position))));
    }
    return compare(toNumber(current));
}

bool EventCondition::Test(const QString &current, const QString &previous) const
{
    float now;
    float before;
    if (wholeValue == 0) {
        if (current.isEmpty() || position < 0 || position >= current.size())
            return false;
        // A digit test fails when there is no previous row or the previous row is too short,
        // whatever its kind.
        if (previous.isEmpty() || position >= previous.size())
            return false;
        now = toNumber(QString(current.at(position)));
        before = toNumber(QString(previous.at(position)));
    } else {
        now = toNumber(current);
        before = toNumber(previous);
    }
    // On whole values a transition compares full numbers: from 0 and to 1 hold for previous "0"
    // and current "1".
    if (kind == Transition)
        return before == fromValue && now == value;
    return compare(now);
}
