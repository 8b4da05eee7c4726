/*
 * Installs the unedited crane list over the Tpchr28_01 fields as version 28-1.
 */
#include "logformat28.h"

#include "filesection_basicinfo.h"
#include "sectionlist.h"
#include "tpchr28_01.h"

LogFormat28_01Converter::LogFormat28_01Converter()
{
    Tpchr28_01 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items).install(this, 28, 1);
}
