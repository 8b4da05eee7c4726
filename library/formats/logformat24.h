#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 24-1, 24-2, 24-3, 24-4. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat24_01Converter : public LogFormat
{
public:
    LogFormat24_01Converter();
};

class QUELVAR4_EXPORT LogFormat24_02Converter : public LogFormat
{
public:
    LogFormat24_02Converter();
};

class QUELVAR4_EXPORT LogFormat24_03Converter : public LogFormat
{
public:
    LogFormat24_03Converter();
};

class QUELVAR4_EXPORT LogFormat24_04Converter : public LogFormat
{
public:
    LogFormat24_04Converter();
};
