#pragma once

#include "filesection_craneoptime.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "kran_optime" of a tractor: operating hours and the distance driven, two
// floats of the base's 12-byte payload. Formats that keep only the hours
// remove the last field.
class QUELVAR4_EXPORT FileSection_CraneOptime_24_1 : public FileSection_CraneOptime
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_CraneOptime_24_1)

public:
    explicit FileSection_CraneOptime_24_1(bool show);
};
