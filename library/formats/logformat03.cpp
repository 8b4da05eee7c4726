#include "logformat03.h"

#include "filesection_basicinfo3.h"
#include "sectionlist.h"
#include "tpchr03_02.h"

#include <memory>

LogFormat03_02Converter::LogFormat03_02Converter()
{
    // The sections copy the list; it is not needed afterwards.
    const std::unique_ptr<QList<RecordItem>> records(Tpchr03_02::GetItems());
    SectionList::Crane(new FileSection_BasicInfo3(true), records.get()).install(this, 3, 2);
}
