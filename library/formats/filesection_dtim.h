#pragma once

#include "filesection_records.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "dtim" of format 24-4: the device set-up records (tractor serial number,
// operating hours, distance), one row per record, with no event rules.
class QUELVAR4_EXPORT FileSection_Dtim : public FileSection_Records
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Dtim)

public:
    explicit FileSection_Dtim(bool show);
};
