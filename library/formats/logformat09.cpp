/*
 * Builds crane formats 9-2 and 9-4 from the unchanged crane section list with the same
 * basic-information section, differing only in the record type.
 */
#include "logformat09.h"

#include "filesection_basicinfo.h"
#include "sectionlist.h"
#include "tpchr09_02.h"
#include "tpchr09_04.h"

LogFormat09_02Converter::LogFormat09_02Converter()
{
    Tpchr09_02 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items).install(this, 9, 2);
}

LogFormat09_04Converter::LogFormat09_04Converter()
{
    Tpchr09_04 records;
    SectionList::Crane(new FileSection_BasicInfo(true), &records.items).install(this, 9, 4);
}
