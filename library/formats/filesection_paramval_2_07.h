#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "param_val" of the 2-x cranes: the crane's parameter settings (load, radius,
// height, distance and wind limits, boom type and geometry, speed setpoints)
// from a 62-byte payload.
class QUELVAR4_EXPORT FileSection_ParamVal_2_07 : public FileSection_List
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_ParamVal_2_07)

public:
    explicit FileSection_ParamVal_2_07(bool show);
};
