#pragma once

#include "logformat.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// Tractor format 32-1: device and basic information, operating hours and
// distance, the operating records and the log of diagnostic trouble codes.
// Built once by the format registry, which owns it.
class QUELVAR4_EXPORT LogFormat32_01Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat32_01Converter)

public:
    LogFormat32_01Converter();
};
