#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

class LogFormat;

// A format 1-1 log for report tests, laid out byte by byte:
//   basic_info  CraneModel "KS-3577", CraneSN "77", SystemSN "SYS-1"
//   max_val     Qmax 20.0 ("Max load weight" 20)
//   kran_optime Mch 1000.0 ("Operating hours" 1000)
//   cycles      "(5;15)" 7, "[15;25)" 3, ">125" 11, the others 0
//   tpchr       id 1  2015-03-05 10:00:00  boom angle 25.00, boom length 10.00, load 3.00,
//                                          byte 24 = 0x01 (Actions "00000010")
//               id 2  2015-03-05 11:00:00  load 2.50
//               id 3  2015-03-06 12:00:00  load 5.00
//   tp          id 1  2015-03-01 08:00:00  load 10.00   (before the first "tpchr" record)
//               id 2  2015-03-05 10:30:00  load 1.00
// Unnamed bytes are zero.
namespace ReportLog {

QByteArray container();
// The recorder's clock reading of that day of March 2015 (a date-time of spec UTC).
QDateTime at(int day, int hour, int minute);

// The payload of the custom table "load_chart" (three points of radius 2.5, 4.0 and 7.25 m,
// named P0, P1, P2) and its section; the section's Process writes the table on the default
// connection.
QByteArray loadChartPayload();
// Format 1-1 with the custom table "load_chart" ("Load chart", columns Radius and Point) as the
// sixth section, after "cycles". Neither the format nor the section is ever deleted.
LogFormat *formatWithLoadChart();

} // namespace ReportLog
