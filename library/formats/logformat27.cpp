/*
 * Builds format 27-2 from its own sections rather than the crane list. In order: device format,
 * identification, base information, the load- and work-cycle charts, tpchr and the field
 * documentation.
 */
#include "logformat27.h"

#include "buildsection_fielddesc.h"
#include "buildsection_loadcycles_27_02.h"
#include "buildsection_workcycles_27_02.h"
#include "filesection_baseinfoc_27_02.h"
#include "filesection_bboxformat.h"
#include "filesection_identc_27_02.h"
#include "filesection_records.h"
#include "sectionlist.h"
#include "tpchr27_02.h"

#include <memory>

LogFormat27_02Converter::LogFormat27_02Converter()
{
    // Owns the heap list from GetItems; it is freed when the constructor returns.
    const std::unique_ptr<QList<RecordItem>> records(Tpchr27_02::GetItems());
    // The cycle charts read "base_info_c", so they follow it.
    SectionList()
        .append(new FileSection_BBoxFormat(true))
        .append(new FileSection_IdentC_27_02(true))
        .append(new FileSection_BaseInfoC_27_02(true))
        .append(new BuildSection_LoadCycles_27_02(true))
        .append(new BuildSection_WorkCycles_27_02(true))
        .append(SectionList::Tpchr(records.get()))
        .append(new BuildSection_FieldDesc(records.get(), true))
        .install(this, 27, 2);
}
