#include "logformat20.h"

#include "buildsection_fielddesc.h"
#include "filesection_basicinfo2.h"
#include "filesection_bboxformat.h"
#include "filesection_blocks.h"
#include "filesection_craneoptime.h"
#include "filesection_cycles13.h"
#include "filesection_maxval.h"
#include "filesection_records.h"
#include "tpchr20_02.h"
#include "tpchr20_03.h"
#include "tpchr20_04.h"
#include "tpchr20_05.h"

namespace {

// The nine sections of every 20-x version around its record field list
// (each section copies the list; the records sections add their own Remark).
void buildSections(LogFormat *format, unsigned int minor, QList<RecordItem> *records, int reach)
{
    format->major = 20;
    format->minor = minor;

    FileSection_Records *tpchr = new FileSection_Records(
        QStringLiteral("tpchr"), QStringLiteral("Последние часы работы"), records, true);
    FileSection_Records *tp =
        new FileSection_Records(QStringLiteral("tp"), QStringLiteral("Таблица перегрузок"), records, true);
    tpchr->reach = reach;
    tp->reach = reach;

    format->sections << new FileSection_BBoxFormat(true) << new FileSection_BasicInfo2(true)
                     << new FileSection_MaxVal(true) << new FileSection_CraneOptime(true)
                     << new FileSection_Cycles13(true) << new FileSection_Blocks(true) << tpchr << tp
                     << new BuildSection_FieldDesc(records, true);
}

} // namespace

LogFormat20_02Converter::LogFormat20_02Converter()
{
    Tpchr20_02 records;
    buildSections(this, 2, &records.items, Tpchr20_02::Reach);
}

LogFormat20_03Converter::LogFormat20_03Converter()
{
    Tpchr20_03 records;
    buildSections(this, 3, &records.items, Tpchr20_03::Reach);
}

LogFormat20_04Converter::LogFormat20_04Converter()
{
    Tpchr20_04 records;
    buildSections(this, 4, &records.items, Tpchr20_04::Reach);
}

LogFormat20_05Converter::LogFormat20_05Converter()
{
    Tpchr20_05 records;
    buildSections(this, 5, &records.items, Tpchr20_05::Reach);
}
