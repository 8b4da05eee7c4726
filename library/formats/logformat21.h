#pragma once

#include "logformat.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// Crane format 21-1 (boom and jib): the device data of "basic_info" and "sing"
// shown together, maximum values, operating times, load and overload cycles,
// the last hours of work with block remarks, the overload table, the block
// state changes as events, and the field documentation. Built once by the
// format registry, which owns it.
class QUELVAR4_EXPORT LogFormat21_01Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(LogFormat21_01Converter)

public:
    LogFormat21_01Converter();
};
