#pragma once

#include "filesection_koord_str_2_07.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "koord_areas": the two protected areas of the "koord" data, one row each
// with its two corner points.
class QUELVAR4_EXPORT FileSection_Koord_Areas_2_07 : public FileSection_Koord_Str_2_07
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Koord_Areas_2_07)

public:
    explicit FileSection_Koord_Areas_2_07(bool show);

    // "Area-1" and "Area-2" with "(x1, y1), (x2, y2)"; only areas whose bytes lie within the data.
    QStringList GetRowValues(const QByteArray &data, int row) override;
};
