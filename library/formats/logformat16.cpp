/*
 * Builds crane formats 16-1 to 16-4. Each passes its record field list to one shared helper, which
 * installs the unchanged crane list with version 16 and the given minor number.
 */
#include "logformat16.h"

#include "filesection_basicinfo.h"
#include "sectionlist.h"
#include "tpchr16_01.h"
#include "tpchr16_02.h"
#include "tpchr16_03.h"
#include "tpchr16_04.h"

#include <memory>

namespace {

// Every 16-x version is the crane list around its record field list; the
// sections copy the list.
void buildSections(LogFormat *format, unsigned int minor, QList<RecordItem> *records)
{
    SectionList::Crane(new FileSection_BasicInfo(true), records).install(format, 16, minor);
}

} // namespace

LogFormat16_01Converter::LogFormat16_01Converter()
{
    Tpchr16_01 records;
    buildSections(this, 1, &records.items);
}

LogFormat16_02Converter::LogFormat16_02Converter()
{
    Tpchr16_02 records;
    buildSections(this, 2, &records.items);
}

LogFormat16_03Converter::LogFormat16_03Converter()
{
    Tpchr16_03 records;
    buildSections(this, 3, &records.items);
}

LogFormat16_04Converter::LogFormat16_04Converter()
{
    // Unlike the other three, 16-4 takes a heap list from GetItems, which the unique_ptr frees
    // when the constructor returns.
    const std::unique_ptr<QList<RecordItem>> records(Tpchr16_04::GetItems());
    buildSections(this, 4, records.get());
}
