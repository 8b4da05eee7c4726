#pragma once

#include <QByteArray>
#include <QDateTime>

// A format 99-0 log ("TEST-99") for the records plot and its details list, four
// "tpchr" records of 14 bytes (stamp, time_ms, prs1, prs2, operation, flags, Average):
//
//   id  RecordDate           time_ms prs1 prs2 cur_oper flags Average
//   1   2015-06-26T10:00:00    100    10    7  measure  0x01     0
//   2   2015-06-26T10:00:10    200    15    7  prepare  0x00    50
//   3   2015-06-26T10:00:05    300    40    7  install  0x01   100   (earlier than record 2)
//   4   2015-06-26T10:00:20    400    20    7  uninstall 0x00   25
//
// Flags bit 0 is move_up; is_up1, is_up2, is_fix and move_down stay 0.
namespace PlotLog99 {

QByteArray container();
// The local date-time of record 1 plus seconds.
QDateTime at(int seconds);

} // namespace PlotLog99
