#pragma once

#include "filesection_records.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "canlog" of format 24-4: error flags of the CAN driver, one 10-digit string
// per record (nine flags and the last error code 0 to 7), with no event rules.
class QUELVAR4_EXPORT FileSection_CanLog : public FileSection_Records
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_CanLog)

public:
    explicit FileSection_CanLog(bool show);
};
