#pragma once

#include "logformat.h"
#include "quelvar4global.h"

class EventCondGroup;

// Crawler crane formats 7-4 to 7-8: the crane section list around each
// version's record, with the load and restriction events as remarks of the
// last hours of work and as an events table; 7-7 has no event rules and keeps
// the recorder's hardware event log instead. Built once each by the format
// registry, which owns them.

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

// A new group of the ten load and restriction event rules on the heap; the caller owns it.
QUELVAR4_EXPORT EventCondGroup *GetEvents07();
