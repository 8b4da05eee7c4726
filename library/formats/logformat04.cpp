/*
 * Builds the four 4-x crane formats from the same crane section list, varying only the
 * basic-information section and the record type.
 */
#include "logformat04.h"

#include "filesection_basicinfo.h"
#include "filesection_basicinfo2.h"
#include "sectionlist.h"
#include "tpchr04_01.h"
#include "tpchr04_03.h"
#include "tpchr04_04.h"

// Every 4-x version is the crane list around its record field list; the
// sections copy the list.

LogFormat04_01Converter::LogFormat04_01Converter()
{
    Tpchr04_01 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items).install(this, 4, 1);
}

LogFormat04_02Converter::LogFormat04_02Converter()
{
    // 4-2 reuses the 4-1 record type, so these two formats differ only in their basic-information
    // section.
    Tpchr04_01 records;
    SectionList::Crane(new FileSection_BasicInfo2(true), &records.items).install(this, 4, 2);
}

LogFormat04_03Converter::LogFormat04_03Converter()
{
    Tpchr04_03 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items).install(this, 4, 3);
}

LogFormat04_04Converter::LogFormat04_04Converter()
{
    Tpchr04_04 records;
    SectionList::Crane(new FileSection_BasicInfo2(true), &records.items).install(this, 4, 4);
}
