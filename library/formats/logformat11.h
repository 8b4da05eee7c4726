#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Aerial-platform formats 11-9 and 11-10: device information, the operating
// records with Unix-second time stamps and the field documentation; 11-9 adds
// its log of settings changes, 11-10 its device information section "lstat".
// Built once each by the format registry, which owns them.

class QUELVAR4_EXPORT LogFormat11_09Converter : public LogFormat
{
public:
    LogFormat11_09Converter();
};

class QUELVAR4_EXPORT LogFormat11_10Converter : public LogFormat
{
public:
    LogFormat11_10Converter();
};
