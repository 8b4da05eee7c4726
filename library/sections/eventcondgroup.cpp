/*
 * Matches stored rows against an ordered list of event rules. SetItems maps each column name to
 * its position in a row. Evaluate then tests each rule's conditions on the named cells and joins
 * the texts of the rules that hold. If SetItems has not run, the index is empty, so every
 * condition is skipped.
 */
#include "eventcondgroup.h"

#include "recorditem.h"

EventCondGroup::EventCondGroup() {}

EventCondGroup::EventCondGroup(const EventRule &rule) : rules{rule} {}

void EventCondGroup::SetItems(const QList<RecordItem> *items)
{
    index.clear();
    // Position 0 is the row's "id" cell, so field i of the list lands at position i + 1.
    index.insert(QStringLiteral("id"), 0);
    if (!items)
        return;
    for (int i = 0; i < items->size(); ++i)
        index.insert(items->at(i).name, i + 1); // a repeated name: the last one wins
}

QString EventCondGroup::Evaluate(const QStringList &row, const QStringList &previous) const
{
    const bool hasPrevious = !previous.isEmpty();
    QString result;
    for (const EventRule &rule : rules) {
        // An All rule starts true and is and-ed with each result; an Any rule starts false and
        // stops at the first condition that passes. Conditions whose column is unknown or out of
        // range are skipped. So an All rule with every condition skipped still holds, while such
        // an Any rule does not.
        bool holds = (rule.mode == EventRule::All);
        for (const EventCondition &c : rule.conditions) {
            const auto it = index.constFind(c.column);
            if (it == index.constEnd())
                continue;
            const int pos = it.value();
            // When a previous row is given, both rows must reach the position, or the condition is
            // skipped.
            if (pos < 0 || pos >= row.size() || (hasPrevious && pos >= previous.size()))
                continue;
            const bool ok = hasPrevious ? c.Test(row.at(pos), previous.at(pos)) : c.Test(row.at(pos));
            if (rule.mode == EventRule::All) {
                holds = holds && ok;
            } else if (ok) {
                holds = true;
                break;
            }
        }
        if (!holds)
            continue;
        if (!result.isEmpty())
            result += QLatin1String(", ");
        result += rule.text;
    }
    return result;
}

QString EventCondGroup::Evaluate(const QStringList &row) const
{
    return Evaluate(row, QStringList());
}
