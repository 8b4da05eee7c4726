/*
 * Builds report parameters: the range's first is from, its second to.
 */
#include "reportparams.h"

ReportParams::ReportParams() = default;

ReportParams::ReportParams(QPair<QDateTime, QDateTime> range, QStringList fields)
    : from(range.first), to(range.second), fields(fields)
{
}
