#pragma once

#include "filesection_limits_2_07.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "outs" of the 2-x cranes: the function each configurable output and input
// carries, read from selection bits of the same "ogr" payload that the limits
// section reads (and with its payload size).
class QUELVAR4_EXPORT FileSection_Outs_2_07 : public FileSection_Limits_2_07
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Outs_2_07)

public:
    explicit FileSection_Outs_2_07(bool show);
};
