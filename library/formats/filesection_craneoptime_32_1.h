#pragma once

#include "filesection_craneoptime_24_1.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "kran_optime" of the 32-1 tractor: the operating hours and distance of the
// other tractor formats, with its texts in its own translation context.
class QUELVAR4_EXPORT FileSection_CraneOptime_32_1 : public FileSection_CraneOptime_24_1
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_CraneOptime_32_1)

public:
    explicit FileSection_CraneOptime_32_1(bool show);
};
