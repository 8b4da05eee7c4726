/*
 * Defines log format 22-3 by building the typical crane list over a shortened copy of the
 * Tpchr22_3 fields, editing it by table name in the order shown, and installing it as 22-3. The
 * edits depend on their order. The insertAfter on cycles finds its anchor only if the replacement
 * section still carries that table name. The tpchr replacement and the events section are built
 * over the full records.items, and both share the one event group.
 */
#include "logformat22.h"

#include "buildsection_cyclesoptime_22_3.h"
#include "eventcondgroup.h"
#include "filesection_basicinfo.h"
#include "filesection_cycles_22_3.h"
#include "filesection_numblocks_22_3.h"
#include "section_events.h"
#include "sectionlist.h"
#include "tpchr22_3.h"

LogFormat22_03Converter::LogFormat22_03Converter()
{
    Tpchr22_3 records;
    // "tp" and the field descriptions go without the last field, `Inputs2703`.
    QList<RecordItem> shortened = records.items;
    // records.items stays whole. Only Crane's own sections see this copy, and tpchr is replaced
    // later by one built over the full list.
    DropItem(shortened, QStringLiteral("Inputs2703"));

    // Changes of the digit strings between a row and the row before it.
    typedef EventCondition C;
    const int any = EventRule::Any;
    const int all = EventRule::All;
    const QString kd12 = QStringLiteral("Buttons_KD12");
    const QString wheels = QStringLiteral("Inputs2602");
    const QString rack = QStringLiteral("Inputs2601");
    // deployOn is reused by the first rule and by both wheel rules. Those two differ only in the
    // value asked of digits 4 to 7 of Inputs2602: 1 in one, 0 in the other.
    const C deployOn(kd12, 4, 1u, 0u);
    // clang-format off
    EventCondGroup *group = new EventCondGroup;
    group->rules
        << EventRule(deployOn, tr("Automatic deploy outriggers enabled"), any)
        << EventRule(C(kd12, 4, 0u, 1u), tr("Automatic deploy outriggers disabled"), any)
        << EventRule({deployOn, C(wheels, 4, 1u), C(wheels, 5, 1u), C(wheels, 6, 1u), C(wheels, 7, 1u)},
                     tr("Automatic deploy outriggers enabled (wheels raised)"), all)
        << EventRule({deployOn, C(wheels, 4, 0u), C(wheels, 5, 0u), C(wheels, 6, 0u), C(wheels, 7, 0u)},
                     tr("Automatic deploy outriggers enabled (wheels not raised)"), all)
        // digit 5 of the inputs, as the recorder's rules have it
        << EventRule(C(rack, 4, 0u, 1u), tr("Boom removed from the rack"), any)
        << EventRule(C(rack, 4, 1u, 0u), tr("Boom setupped to the rack"), any);
    // clang-format on

    SectionList::Crane(new FileSection_BasicInfo(true), &shortened)
        .remove(QStringLiteral("max_val"))
        .insertAfter(QStringLiteral("basic_info"), new FileSection_NumBlocks_22_3(true))
        .hide(QStringLiteral("kran_optime"))
        .replace(QStringLiteral("cycles"), new FileSection_Cycles_22_3(false))
        .insertAfter(QStringLiteral("cycles"), new BuildSection_CyclesOptime_22_3(true))
        .remove(QStringLiteral("blocks"))
        .replace(QStringLiteral("tpchr"), SectionList::Tpchr(&records.items, group))
        .insertAfter(QStringLiteral("tp"), new Section_Events(&records.items, group, true))
        .install(this, 22, 3);
}
