/*
 * Installs the unedited crane list over the Tpchr30_01 fields as version 30-1.
 */
#include "logformat30.h"

#include "filesection_basicinfo.h"
#include "sectionlist.h"
#include "tpchr30_01.h"

LogFormat30_01Converter::LogFormat30_01Converter()
{
    Tpchr30_01 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items).install(this, 30, 1);
}
