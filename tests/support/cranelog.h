#pragma once

#include "containerwriter.h"
#include "recorditem.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>

// The container of a typical crane format, laid out by hand: "format",
// "basic_info" (the payload given), then fixed payloads with these values:
//   max_val      floats 25.0, 18.5, 40.0, 33.75
//   kran_optime  floats 1500.25, 3.5, 2.0
//   cycles       13 counters first + step * i (by default 3 * i + 1: 1, 4, ..., 37)
//   blocks       counters 5, 6, 7 (sum 18)
// and the record sections "tpchr" and "tp".
class CraneLog
{
public:
    CraneLog(const QByteArray &model, quint16 major, quint16 minor, const QByteArray &basicInfo,
             quint32 firstCycle = 1, quint32 cycleStep = 3);

    // A record section ("tpchr", "tp") after the sections written so far.
    CraneLog &records(const QByteArray &name, quint32 recordSize, const QList<QByteArray> &records);
    // Both record sections, each with records of the size of its first: "tpchr" holds
    // `tpchr` with an erased record (its other bytes `fill`) after the first, "tp" holds `tp`.
    CraneLog &recordTables(char fill, const QList<QByteArray> &tpchr, const QList<QByteArray> &tp);
    QByteArray bytes() const;

    // Record stamps as the recorders pack them: 2013-03-02 10:01:30; 2063-12-31 23:59:59,
    // whose first byte 0xFF does not make its record an erased one; 2015, month 0, day 5,
    // 08:09:10: no date, the time stands.
    static QByteArray stamp();
    static QByteArray lateStamp();
    static QByteArray monthZeroStamp();

    // 82 bytes: model "KS-3577", crane serial "1042", system serial "OGM-240",
    // mounted 2012-04-09 (setup date the same), read 2013-03-02 07:06:05.
    static QByteArray basicInfo82();
    // 114 bytes: model "KS-3577", crane serial "1042", system model "OGM-240",
    // system serial "77", mounted 2012-04-09 (setup date the same), read 2013-03-02 07:06:05.
    static QByteArray basicInfo114();

    // The 82-byte layout of the given texts and date groups (see dateGroup; an empty one
    // stays zero): model at 0, crane serial at 32, system serial at 48, the mounting,
    // setup and reading dates at 64, 70 and 76.
    static QByteArray basicInfo82(const QByteArray &model, const QByteArray &craneSerial,
                                  const QByteArray &systemSerial, const QByteArray &mounted,
                                  const QByteArray &setup, const QByteArray &read);
    // The 114-byte layout with a comment: model at 0, comment at 32, crane serial at 64,
    // system serial at 80, the mounting, setup and reading dates at 96, 102 and 108.
    static QByteArray basicInfo114(const QByteArray &model, const QByteArray &comment,
                                   const QByteArray &craneSerial, const QByteArray &systemSerial,
                                   const QByteArray &mounted, const QByteArray &setup,
                                   const QByteArray &read);

private:
    ContainerWriter m_writer;
};
