#pragma once

#include "quelvar4global.h"
#include "section_build.h"

#include <QCoreApplication>

// "oper_and_times": the cycle count stored in "cycles" and the operating hours
// `Mch` stored in "kran_optime", shown together as one parameter list. Writes
// no table; the format lists it after both sources. Format 19-1 has the same
// section under its own context and placement and builds it with Describe().
class QUELVAR4_EXPORT BuildSection_CyclesOptime_22_3 : public Section_Build
{
    Q_DECLARE_TR_FUNCTIONS(QObject)

public:
    explicit BuildSection_CyclesOptime_22_3(bool show);

    // Table, description and kind (a parameter list at `placement`), then the
    // fields: every field of `cycles`, then `Mch` of the crane operating times.
    static void Describe(Section_Build *section, FileSection *cycles, const QString &description,
                         FileSection::SectionType placement);
};
