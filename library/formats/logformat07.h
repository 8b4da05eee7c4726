#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 7-4, 7-5, 7-6, 7-7, 7-8. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat07_04Converter : public LogFormat
{
public:
    LogFormat07_04Converter();
};

class QUELVAR4_EXPORT LogFormat07_05Converter : public LogFormat
{
public:
    LogFormat07_05Converter();
};

class QUELVAR4_EXPORT LogFormat07_06Converter : public LogFormat
{
public:
    LogFormat07_06Converter();
};

class QUELVAR4_EXPORT LogFormat07_07Converter : public LogFormat
{
public:
    LogFormat07_07Converter();
};

class QUELVAR4_EXPORT LogFormat07_08Converter : public LogFormat
{
public:
    LogFormat07_08Converter();
};
