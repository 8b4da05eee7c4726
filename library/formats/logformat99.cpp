/*
 * Builds test format 99-0 from device format, basic information and a tpchr section. The scoped
 * pointer frees the heap field list when the constructor returns.
 */
#include "logformat99.h"

#include "filesection_basicinfo2.h"
#include "filesection_bboxformat.h"
#include "filesection_records.h"
#include "sectionlist.h"
#include "tpchr99_0.h"

#include <QScopedPointer>

LogFormat99_00Converter::LogFormat99_00Converter()
{
    QScopedPointer<QList<RecordItem>> records(Tpchr99_0::GetItems());
    SectionList()
        .append(new FileSection_BBoxFormat(true))
        .append(new FileSection_BasicInfo2(true))
        .append(SectionList::Tpchr(records.data()))
        .install(this, 99, 0);
}
