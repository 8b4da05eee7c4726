#pragma once

#include "cranelog.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class ConvertedLog;
class LogFormat;

// Checks shared by the tests of crane versions with the usual nine sections
// (format, basic information, maximum values, operating times, cycles,
// blocks, "tpchr", "tp", field descriptions). Each test keeps its own bytes
// and expected texts and passes them in.
class CraneFormatChecks
{
public:
    // Names, types, titles and show flags of the nine sections; the record sections
    // hold `keys` and the Remark, the field descriptions `keys`.
    static void sections(const LogFormat &format, const QStringList &keys);
    // The tables of a converted CraneLog and the values it writes besides the
    // basic information and the records (cycles first + step * i).
    static void fixedTables(const ConvertedLog &log, int firstCycle = 1, int cycleStep = 3);
    // The columns of "tpchr" and "tp" (id, `keys`, Remark) and their rows as text.
    static void records(const ConvertedLog &log, const QStringList &keys, const QList<QStringList> &tpchr,
                        const QList<QStringList> &tp);
    // `record`, written short of its reach in both record sections after the
    // sections of `log`, is stored in each as `expected`.
    static void shortRecord(CraneLog log, const QByteArray &record, const QStringList &expected);
};
