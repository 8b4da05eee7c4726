#pragma once

#include "filesection_records.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "statact" of format 11-10: the operating records of an aerial platform
// (Unix-second time stamp, boom, knees, platform, control source, locks,
// panel inputs and outputs with their faults, PWM currents). The section
// builds its own 28 fields and has no "Remark" column.
class QUELVAR4_EXPORT FileSection_Tpchr11_10 : public FileSection_Records
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Tpchr11_10)

public:
    explicit FileSection_Tpchr11_10(bool show);

    // Appends the 28 fields to the section's list; the constructor calls it once.
    void InitRecords();
    // Every record is stored.
    bool DataValidation(const QByteArray &record) override;
};
