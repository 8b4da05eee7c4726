/*
 * Builds the crawler crane formats 7-4 to 7-8 and the event rules they share. Four versions go
 * through buildWithEvents, which takes a new rule group from GetEvents07 and hands it both to the
 * "tpchr" section and to an events table inserted after "tp". 7-7 adds a hardware event section
 * instead and uses no rules. Otherwise the versions differ only in the record type that supplies
 * the field list.
 */
#include "logformat07.h"

#include "eventcondgroup.h"
#include "filesection_basicinfo.h"
#include "filesection_hardevents_7_07.h"
#include "section_events.h"
#include "sectionlist.h"
#include "tpchr07_04.h"
#include "tpchr07_05.h"
#include "tpchr07_06.h"
#include "tpchr07_07.h"
#include "tpchr07_08.h"

#include <QObject>

#include <memory>

namespace {

// The crane list with the rules on "tpchr" and the remarked rows as events.
// Sections copy the list; the group lives as long as the format.
void buildWithEvents(LogFormat *format, unsigned int minor, QList<RecordItem> *records)
{
    // Each call creates a separate group, so every format built here gets its own rules rather
    // than a shared set.
    EventCondGroup *group = GetEvents07();
    SectionList::Crane(new FileSection_BasicInfo(true), records)
        .replace(QStringLiteral("tpchr"), SectionList::Tpchr(records, group))
        .insertAfter(QStringLiteral("tp"), new Section_Events(records, group, true))
        .install(format, 7, minor);
}

} // namespace

EventCondGroup *GetEvents07()
{
    typedef EventCondition C;
    const int any = EventRule::Any;
    const QString mz = QStringLiteral("Mz");
    const QString restrictions = QStringLiteral("Restrictions");

    // The first rule uses All with two bounds: Mz 95 meets both and matches, while Mz 100 fails
    // AtMost and does not. Every other rule uses Any, so "Coord. block" matches as soon as any one
    // of positions 4 to 7 holds 1.
    EventCondGroup *group = new EventCondGroup;
    // Restriction positions count the digits from 0.
    // clang-format off
    group->rules
        << EventRule({C(mz, EventCondition::AtLeast, 90.0f), C(mz, EventCondition::AtMost, 99.0f)},
                     QObject::tr("Warn load"), EventRule::All)
        << EventRule(C(restrictions, 0, 1u), QObject::tr("Overload"), any)
        << EventRule(C(restrictions, 1, 1u), QObject::tr("Hook up"), any)
        << EventRule(C(restrictions, 2, 1u), QObject::tr("Minimum radius"), any)
        << EventRule(C(restrictions, 3, 1u), QObject::tr("Maximum radius"), any)
        << EventRule({C(restrictions, 4, 1u), C(restrictions, 5, 1u), C(restrictions, 6, 1u), C(restrictions, 7, 1u)},
                     QObject::tr("Coord. block"), any)
        << EventRule(C(restrictions, 8, 1u), QObject::tr("Power line proximity"), any)
        << EventRule(C(restrictions, 9, 1u), QObject::tr("Sensor fault"), any)
        << EventRule(C(restrictions, 10, 1u), QObject::tr("Hook down"), any)
        << EventRule(C(restrictions, 11, 1u), QObject::tr("Boom down"), any);
    // clang-format on
    return group;
}

LogFormat07_04Converter::LogFormat07_04Converter()
{
    Tpchr07_04 records;
    buildWithEvents(this, 4, &records.items);
}

LogFormat07_05Converter::LogFormat07_05Converter()
{
    Tpchr07_05 records;
    buildWithEvents(this, 5, &records.items);
}

LogFormat07_06Converter::LogFormat07_06Converter()
{
    Tpchr07_06 records;
    buildWithEvents(this, 6, &records.items);
}

LogFormat07_07Converter::LogFormat07_07Converter()
{
    Tpchr07_07 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items)
        .insertAfter(QStringLiteral("tp"), new FileSection_HardEvents_7_07(true))
        .install(this, 7, 7);
}

LogFormat07_08Converter::LogFormat07_08Converter()
{
    // 7-8 gets its list on the heap from GetItems, and the unique_ptr frees it when the
    // constructor ends, after the sections are built.
    const std::unique_ptr<QList<RecordItem>> records(Tpchr07_08::GetItems());
    buildWithEvents(this, 8, records.get());
}
