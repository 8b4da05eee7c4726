#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "ogr" of the 2-x cranes: the controller's limit values (azimuth, radius,
// heights) and the enable flag of every limit, protection and sensor, from a
// 28-byte payload. The outputs section reads the same payload under the same size.
class QUELVAR4_EXPORT FileSection_Limits_2_07 : public FileSection_List
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_Limits_2_07)

public:
    explicit FileSection_Limits_2_07(bool show);
};
