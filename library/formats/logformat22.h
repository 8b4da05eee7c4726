#pragma once

#include "logformat.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// Log format 22-3: an articulated-boom vehicle. Besides the basic information
// its log carries counters of blockings and of cycles, a summary of cycles
// and operating hours, the time series with event rules on its digit strings
// ("tpchr", "tp", "events") and the field descriptions. The field list, the
// event group and the sections live as long as the registry.
class QUELVAR4_EXPORT LogFormat22_03Converter : public LogFormat
{
    Q_DECLARE_TR_FUNCTIONS(QObject)

public:
    LogFormat22_03Converter();
};
