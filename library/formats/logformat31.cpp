#include "logformat31.h"

#include "filesection_basicinfo.h"
#include "sectionlist.h"
#include "tpchr31_01.h"

// The crane list without maximum values, cycles and blocks; the operating
// times keep the hours only (the payload stays 12 bytes). The sections copy
// the record list.
LogFormat31_01Converter::LogFormat31_01Converter()
{
    Tpchr31_01 records;
    SectionList sections = SectionList::Crane(new FileSection_BasicInfo(true), &records.items);
    sections.remove(QStringLiteral("max_val"))
        .remove(QStringLiteral("cycles"))
        .remove(QStringLiteral("blocks"));
    if (FileSection *optime = sections.section(QStringLiteral("kran_optime"))) {
        DropItem(optime->items, QStringLiteral("Np"));
        DropItem(optime->items, QStringLiteral("q_sum"));
    }
    sections.install(this, 31, 1);
}
