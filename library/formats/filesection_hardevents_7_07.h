#pragma once

#include "filesection_records.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "et": the hardware event log of format 7-7, one row per 9-byte record: its
// time stamp, 15 event flags and the load percentage.
class QUELVAR4_EXPORT FileSection_HardEvents_7_07 : public FileSection_Records
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_HardEvents_7_07)

public:
    explicit FileSection_HardEvents_7_07(bool show);
};
