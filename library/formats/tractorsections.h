#pragma once

#include "quelvar4global.h"
#include "recorditem.h"
#include "sectionlist.h"

#include <QList>
#include <QString>

class EventCondGroup;
class FileSection;

// The sections that the tractor and bulldozer formats 25-x, 26-x and 32-1
// begin with: the device information, the basic information under the
// vehicle's own title and captions, the vehicle's operating times and the
// last hours of work over the format's record list.
class QUELVAR4_EXPORT TractorSections
{
public:
    // `title`, `model` and `serial`: the basic information's title and the captions of
    // CraneModel and CraneSN, translated by the format. The list takes `optime`; the
    // record section copies `records` and evaluates `group` when one is given.
    static SectionList Build(const QString &title, const QString &model, const QString &serial,
                             FileSection *optime, QList<RecordItem> *records,
                             EventCondGroup *group = nullptr);

    TractorSections() = delete;
};
