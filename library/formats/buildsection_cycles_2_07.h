#pragma once

#include "filesection_cycles13.h"
#include "quelvar4global.h"

// "cycles" of the 2-x cranes: the thirteen load-class counters copied out of
// "kran_life" (which must be converted first), shown as the cycles bar chart.
class QUELVAR4_EXPORT BuildSection_Cycles_2_07 : public FileSection_Cycles13
{
public:
    explicit BuildSection_Cycles_2_07(bool show);

    // Copies the counter rows, ids included; false when "kran_life" is missing.
    bool Process(const QByteArray &data) override;
};
