/*
 * Builds format 19-1 by editing the crane section list step by step.
 */
#include "logformat19.h"

#include "buildsection_cyclesoptime_19_1.h"
#include "filesection_basicinfo2.h"
#include "filesection_cycles_19_1.h"
#include "filesection_numblocks_19_1.h"
#include "sectionlist.h"
#include "tpchr19_01.h"

LogFormat19_01Converter::LogFormat19_01Converter()
{
    Tpchr19_01 records;
    // "kran_optime" is hidden rather than removed, so it is still converted. The last insertAfter
    // can find "oper_and_times" only because the replace of "blocks" runs first.
    SectionList::Crane(new FileSection_BasicInfo2(true), &records.items)
        .remove(QStringLiteral("max_val"))
        .remove(QStringLiteral("cycles"))
        .insertAfter(QStringLiteral("basic_info"), new FileSection_Cycles_19_1(false))
        .hide(QStringLiteral("kran_optime"))
        .replace(QStringLiteral("blocks"), new BuildSection_CyclesOptime_19_1(true))
        .insertAfter(QStringLiteral("oper_and_times"), new FileSection_NumBlocks_19_1(true))
        .install(this, 19, 1);
}
