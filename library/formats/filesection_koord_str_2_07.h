#pragma once

#include "filesection_customtable.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "koord_str" of the 2-x cranes: the boom's coordinate-protection polygon
// (numbered points, X and Y in metres) from the container section "koord",
// which holds two polygons of up to 40 points, two protected areas and the
// two point counts. Base of the hook polygon and the areas.
class QUELVAR4_EXPORT FileSection_Koord_Str_2_07 : public FileSection_CustomTable
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Koord_Str_2_07)

public:
    explicit FileSection_Koord_Str_2_07(bool show);

    QStringList GetRowValues(const QByteArray &data, int row) override;

protected:
    // Row `row` (number, X, Y) of the polygon whose count byte is at `countAt`,
    // its signed X bytes from `xAt` and Y bytes from `yAt`: rows 0 to the count,
    // at most 40; only rows whose bytes lie within the data.
    static QStringList PolygonRow(const QByteArray &data, int row, int countAt, int xAt, int yAt);
};
