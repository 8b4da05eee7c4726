#pragma once

#include "containerwriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// Small complete container logs whose time-series records the tests lay out themselves.
namespace RecordLogs {

// A 26-byte time-series record of format 1-1 stamped with `at`; other bytes zero.
Bytes record11(const QDateTime &at);
// A format 1-1 log ("VORN") with every section filled and these "tpchr" records.
QByteArray log11(const QList<QByteArray> &records);

// A 14-byte time-series record of format 99-0 stamped with `at`, operation code at byte 10.
Bytes record99(const QDateTime &at, quint8 operation);
// A format 99-0 log ("TEST-REC") with its basic information and these "tpchr" records.
QByteArray log99(const QList<QByteArray> &records);
// A 99-0 log of the format section and `count` equal 14-byte records: a stamp in the first four
// bytes (0x2D4A6000), zeros after. For tests that need a log of a given size, not its values.
QByteArray repeated99(int count);

} // namespace RecordLogs
