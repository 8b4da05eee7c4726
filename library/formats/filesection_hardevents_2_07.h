#pragma once

#include "filesection_records.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "event" of the 2-x cranes: the controller's log of limits, protections and
// special modes turning on and off, one row per 8-byte record (moment, event,
// state, duration in seconds), with no event rules and no "Remark".
class QUELVAR4_EXPORT FileSection_HardEvents_2_07 : public FileSection_Records
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_HardEvents_2_07)

public:
    explicit FileSection_HardEvents_2_07(bool show);
};
