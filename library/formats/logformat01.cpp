/*
 * Builds format 1-1 from the crane list, with a different operating-time section and without
 * "blocks".
 */
#include "logformat01.h"

#include "filesection_basicinfovornbug.h"
#include "filesection_craneoptimewithto.h"
#include "sectionlist.h"
#include "tpchr01_01.h"

LogFormat01_01Converter::LogFormat01_01Converter()
{
    // A local, so its item list ends when the constructor returns.
    Tpchr01_01 records;
    SectionList::Crane(new FileSection_BasicInfoVornBug(true), &records.items)
        .replace(QStringLiteral("kran_optime"), new FileSection_CraneOptimeWithTO(true))
        .remove(QStringLiteral("blocks"))
        .install(this, 1, 1);
}
