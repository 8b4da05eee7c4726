#pragma once

#include "filesection_customtable.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "feat_main" of the 2-x cranes: the main load chart (radius against carrying
// capacity) from the container section "feat", which holds three charts of
// 16 points and one point count. Base of the two auxiliary charts, which read
// other offsets of the same data.
class QUELVAR4_EXPORT FileSection_Feat_Main_2_07 : public FileSection_CustomTable
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Feat_Main_2_07)

public:
    explicit FileSection_Feat_Main_2_07(bool show);

    QStringList GetRowValues(const QByteArray &data, int row) override;

protected:
    // Row `row` (radius, capacity) of the chart whose 16 capacities start at
    // `capacityAt` and 16 radii at `radiusAt`: rows 0 to the count, at most 16;
    // none when the data ends before the count byte.
    static QStringList ChartRow(const QByteArray &data, int row, int capacityAt, int radiusAt);
};
