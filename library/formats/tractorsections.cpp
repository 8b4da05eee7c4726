/*
 * Builds the list in a fixed order: device information, basic information retitled and recaptioned
 * for the vehicle, the given operating-time section, then the record section that
 * SectionList::Tpchr makes from records and group.
 */
#include "tractorsections.h"

#include "filesection_basicinfo.h"
#include "filesection_bboxformat.h"
#include "filesection_records.h"

SectionList TractorSections::Build(const QString &title, const QString &model, const QString &serial,
                                   FileSection *optime, QList<RecordItem> *records, EventCondGroup *group)
{
    FileSection_BasicInfo *basic = new FileSection_BasicInfo(true);
    basic->description = title;
    basic->SetItemCaption(QStringLiteral("CraneModel"), model);
    basic->SetItemCaption(QStringLiteral("CraneSN"), serial);

    SectionList list;
    list.append(new FileSection_BBoxFormat(true))
        .append(basic)
        .append(optime)
        .append(SectionList::Tpchr(records, group));
    return list;
}
