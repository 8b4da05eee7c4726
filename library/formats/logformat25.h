#pragma once

#include "logformat.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// Tractor formats 25-1 and 25-2 (engine, generator and electric drives):
// device and basic information, the operating hours, the last hours of work
// and the field documentation. Built once each by the format registry, which
// owns them.

class QUELVAR4_EXPORT LogFormat25_01Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat25_01Converter)

public:
    LogFormat25_01Converter();
};

class QUELVAR4_EXPORT LogFormat25_02Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat25_02Converter)

public:
    LogFormat25_02Converter();
};
