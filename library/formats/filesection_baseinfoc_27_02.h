#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "base_info_c" of format 27-2: the crane's lifetime counters (cycles,
// characteristic number, operating hours, lifted loads) and two 15-bin
// histograms, work cycles (`ref_*`) and load cycles (`ld_*`), from a 168-byte
// payload. The histogram rows are stored hidden after the shown counters; the
// cycle build sections copy them into tables of their own. Process runs on
// the conversion thread.
class QUELVAR4_EXPORT FileSection_BaseInfoC_27_02 : public FileSection_List
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_BaseInfoC_27_02)

public:
    explicit FileSection_BaseInfoC_27_02(bool show);

    // The 15 bins of a histogram in bin order: keys `prefix` plus "10" ... "m140",
    // captions "10" ... ">140" (untranslated), whole numbers without decoder.
    static QList<RecordItem> CycleBins(const QString &prefix);
};
