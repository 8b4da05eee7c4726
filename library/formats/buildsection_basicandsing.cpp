#include "buildsection_basicandsing.h"

#include "filesection_basicinfo2.h"
#include "filesection_sing.h"

#include <QCoreApplication>

BuildSection_BasicAndSing::BuildSection_BasicAndSing(bool show) : Section_Build(show)
{
    table = QStringLiteral("basic_info_and_sing");
    description = QCoreApplication::translate("QObject", "Crane info");
    type = FileSection::SectionType(type | FileSection::ParamListView | FileSection::LongTermUpperRight);

    // The sources only lend their fields and table names; they are never processed.
    FileSection_BasicInfo2 basicInfo(false);
    FileSection_Sing sing(false);
    AppendRecords(&basicInfo);
    AppendRecords(&sing);
}
