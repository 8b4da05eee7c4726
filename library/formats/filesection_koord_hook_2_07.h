#pragma once

#include "filesection_koord_str_2_07.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "koord_hook": the hook's coordinate-protection polygon, from the same
// "koord" data as the boom's, with its columns.
class QUELVAR4_EXPORT FileSection_Koord_Hook_2_07 : public FileSection_Koord_Str_2_07
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Koord_Hook_2_07)

public:
    explicit FileSection_Koord_Hook_2_07(bool show);

    QStringList GetRowValues(const QByteArray &data, int row) override;
};
