/*
 * Builds crane format 21-1 from the crane list. It adds a "sing" section and a combined view after
 * the basic information, replaces both record tables and puts an events table after "tp".
 */
#include "logformat21.h"

#include "buildsection_basicandsing.h"
#include "eventcondgroup.h"
#include "eventgraph.h"
#include "filesection_basicinfo2.h"
#include "filesection_records.h"
#include "filesection_sing.h"
#include "section_events.h"
#include "sectionlist.h"
#include "tpchr21_01.h"

#include <memory>

LogFormat21_01Converter::LogFormat21_01Converter()
{
    // Sections copy their lists; the group and the graph live as long as the format.
    const std::unique_ptr<QList<RecordItem>> records(Tpchr21_01::GetItems());
    // A second, separate list from another GetItems call feeds the events table, so it is not the
    // list the record tables use.
    const std::unique_ptr<QList<RecordItem>> eventRecords(Tpchr21_01::GetItems());
    EventCondGroup *group = Tpchr21_01::GetEventsR();
    EventGraph *graph = Tpchr21_01::GetEventsG();

    // Only "tpchr" receives the rule group. "tp" is built without it, and the events table uses
    // the graph.
    SectionList::Crane(new FileSection_BasicInfo2(false), records.get())
        .insertAfter(QStringLiteral("basic_info"), new FileSection_Sing(false))
        .insertAfter(QStringLiteral("sing"), new BuildSection_BasicAndSing(true))
        .replace(QStringLiteral("tpchr"),
                 new FileSection_Records(QStringLiteral("tpchr"), tr("Last work table"), records.get(), group,
                                         true))
        .replace(QStringLiteral("tp"),
                 new FileSection_Records(QStringLiteral("tp"), tr("Overload table"), records.get(), true))
        .insertAfter(QStringLiteral("tp"), new Section_Events(eventRecords.get(), graph, true))
        .install(this, 21, 1);
}
