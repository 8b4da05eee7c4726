/*
 * Builds crane formats 20-2 to 20-5 through one helper, which installs the unchanged crane list
 * with the second basic-information section, version 20 and the given minor number.
 */
#include "logformat20.h"

#include "filesection_basicinfo2.h"
#include "sectionlist.h"
#include "tpchr20_02.h"
#include "tpchr20_03.h"
#include "tpchr20_04.h"
#include "tpchr20_05.h"

namespace {

// Every 20-x version is the crane list around its record field list.
void buildSections(LogFormat *format, unsigned int minor, QList<RecordItem> *records)
{
    SectionList::Crane(new FileSection_BasicInfo2(true), records).install(format, 20, minor);
}

} // namespace

// Each record object is local and its item list lasts only until the constructor returns, so
// nothing built from it may keep the pointer.
LogFormat20_02Converter::LogFormat20_02Converter()
{
    Tpchr20_02 records;
    buildSections(this, 2, &records.items);
}

LogFormat20_03Converter::LogFormat20_03Converter()
{
    Tpchr20_03 records;
    buildSections(this, 3, &records.items);
}

LogFormat20_04Converter::LogFormat20_04Converter()
{
    Tpchr20_04 records;
    buildSections(this, 4, &records.items);
}

LogFormat20_05Converter::LogFormat20_05Converter()
{
    Tpchr20_05 records;
    buildSections(this, 5, &records.items);
}
