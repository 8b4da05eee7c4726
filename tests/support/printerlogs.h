#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class LogFormat;

// Logs for the printing tests, laid out byte by byte, with the rows a report prints for them.
namespace PrinterLogs {

// "HH:mm:ss" of a clock reading.
QString clock(int hour, int minute, int second);

// One record as a report prints it: its id, date and time open the line of each group of
// columns it is printed in; the values stand on those lines; the remark may run on below.
struct Row
{
    QString id;
    QString date;
    QString time;
    QStringList values;
    QString remark;
};

// A log of one record format: its container, the converter of its version, and the records'
// rows worked out from their bytes.
struct RecordsLog
{
    QByteArray container;
    std::function<LogFormat *()> format;
    QList<Row> rows;
};

// Format 22-3: 122-byte records of 66 fields, 68 columns with the id and the remark. Record k
// (id k + 1) of 2019-03-15 at 8:00:30 + k minutes:
//   bytes 38-39 engine rpm 10000 + 7k; bytes 72-73 joystick 2 down 60000 + k;
//   byte 74 0xE4: buttons KD3.2 digits 11..4 of the two-bit states 0,0,0,3,2,1,0,0 -> "00032100000";
//   byte 84 0x10: buttons KD12 digit 5 pushed -> "00001000";
//   byte 118 0x40 on even k: inputs TQ2.8-4-26-01 digit 5 on -> "0000100", else "0000000"; the
//   digit going off is remarked "Boom removed from the rack", going on "Boom setupped to the rack".
RecordsLog log22(int count);

// Format 7-4: 37-byte records of 26 fields, 28 columns with the id and the remark. Record k
// (id k + 1) of 2015-06-26 at 10:00:05 + k minutes:
//   bytes 12-13 force 16380 - k (the largest value shown); bytes 22-23 voltage 12000 + k;
//   byte 29 0x02: actions digit 1 (bit 1 of byte 29) -> "100000000000";
//   byte 24 the load, 90 % on odd k and 0 on even: the load reaching 90 % is remarked "Warn load".
RecordsLog log07(int count);

// A log of `count` "tpchr" records of the registered version, a minute apart from 2019-03-15
// 08:00:30: records cycle through all zeros, a byte pattern 0x11 * (k % 15 + 1), all zeros
// again and random bytes (a fixed seed), so that nearly every record changes many states and
// its remark names them. Record k has the id k + 1 and the date and time of its stamp. With
// `overloads`, the same records are the log's "tp" records too.
QByteArray cycledLog(const LogFormat &format, int count, bool overloads = false);

} // namespace PrinterLogs
