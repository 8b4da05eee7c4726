#pragma once

#include "filesection_feat_main_2_07.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "feat_aux_in2": the auxiliary load chart that input 2 selects, from the same
// "feat" data as the main chart, with its columns.
class QUELVAR4_EXPORT FileSection_Feat_AuxIn2_2_07 : public FileSection_Feat_Main_2_07
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Feat_AuxIn2_2_07)

public:
    explicit FileSection_Feat_AuxIn2_2_07(bool show);

    QStringList GetRowValues(const QByteArray &data, int row) override;
};
