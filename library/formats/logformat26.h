#pragma once

#include "logformat.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// Bulldozer formats 26-1 and 26-2 (electric drives; 26-2 has a third drive
// unit): device and basic information, the operating hours and distance, the
// last hours of work and the field documentation. Built once each by the
// format registry, which owns them.

class QUELVAR4_EXPORT LogFormat26_01Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat26_01Converter)

public:
    LogFormat26_01Converter();
};

class QUELVAR4_EXPORT LogFormat26_02Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat26_02Converter)

public:
    LogFormat26_02Converter();
};
