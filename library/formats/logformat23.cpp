/*
 * Builds format 23-1 by appending five sections in order: device format, basic information,
 * cycles, tpchr and tp. It then installs them; each time series gets the items of a local
 * Tpchr23_1 by address.
 */
#include "logformat23.h"

#include "filesection_basicinfo2.h"
#include "filesection_bboxformat.h"
#include "filesection_cycles13.h"
#include "filesection_records.h"
#include "sectionlist.h"
#include "tpchr23_1.h"

LogFormat23_01Converter::LogFormat23_01Converter()
{
    // Each time series gets a list object of its own.
    Tpchr23_1 tpchr;
    Tpchr23_1 tp;
    SectionList()
        .append(new FileSection_BBoxFormat(true))
        .append(new FileSection_BasicInfo2(true))
        .append(new FileSection_Cycles13(true))
        .append(SectionList::Tpchr(&tpchr.items))
        .append(SectionList::Tp(&tp.items))
        .install(this, 23, 1);
}
