#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 9-2, 9-4. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat09_02Converter : public LogFormat
{
public:
    LogFormat09_02Converter();
};

class QUELVAR4_EXPORT LogFormat09_04Converter : public LogFormat
{
public:
    LogFormat09_04Converter();
};
