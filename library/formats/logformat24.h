#pragma once

#include "logformat.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// Tractor formats 24-1 to 24-4: device and basic information, operating
// times and the last hours of work with the tractor event remarks; 24-1 and
// 24-2 add an events table, 24-4 the critical parameters, the set-up and CAN
// logs and the field documentation. Built once each by the format registry,
// which owns them.

class QUELVAR4_EXPORT LogFormat24_01Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat24_01Converter)

public:
    LogFormat24_01Converter();
};

class QUELVAR4_EXPORT LogFormat24_02Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat24_02Converter)

public:
    LogFormat24_02Converter();
};

class QUELVAR4_EXPORT LogFormat24_03Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat24_03Converter)

public:
    LogFormat24_03Converter();
};

class QUELVAR4_EXPORT LogFormat24_04Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat24_04Converter)

public:
    LogFormat24_04Converter();
};
