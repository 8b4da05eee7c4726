#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 25-1, 25-2. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat25_01Converter : public LogFormat
{
public:
    LogFormat25_01Converter();
};

class QUELVAR4_EXPORT LogFormat25_02Converter : public LogFormat
{
public:
    LogFormat25_02Converter();
};
