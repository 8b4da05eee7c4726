#pragma once

#include "quelvar4global.h"

#include <QDateTime>
#include <QPair>
#include <QStringList>

// What a section's report covers: a time range and the columns to print.
class QUELVAR4_EXPORT ReportParams
{
public:
    ReportParams();
    ReportParams(QPair<QDateTime, QDateTime> range, QStringList fields);

    QDateTime from;
    QDateTime to;
    QStringList fields;
};
