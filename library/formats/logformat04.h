#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 4-1, 4-2, 4-3, 4-4. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat04_01Converter : public LogFormat
{
public:
    LogFormat04_01Converter();
};

class QUELVAR4_EXPORT LogFormat04_02Converter : public LogFormat
{
public:
    LogFormat04_02Converter();
};

class QUELVAR4_EXPORT LogFormat04_03Converter : public LogFormat
{
public:
    LogFormat04_03Converter();
};

class QUELVAR4_EXPORT LogFormat04_04Converter : public LogFormat
{
public:
    LogFormat04_04Converter();
};
