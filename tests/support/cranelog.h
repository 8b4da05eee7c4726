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
//   cycles       13 counters 3 * i + 1 (1, 4, ..., 37)
//   blocks       counters 5, 6, 7 (sum 18)
// and the record sections "tpchr" and "tp".
class CraneLog
{
public:
    CraneLog(const QByteArray &model, quint16 major, quint16 minor, const QByteArray &basicInfo);

    // A record section ("tpchr", "tp") after the sections written so far.
    CraneLog &records(const QByteArray &name, quint32 recordSize, const QList<QByteArray> &records);
    QByteArray bytes() const;

    // 82 bytes: model "KS-3577", crane serial "1042", system serial "OGM-240",
    // mounted 2012-04-09 (setup date the same), read 2013-03-02 07:06:05.
    static QByteArray basicInfo82();
    // 114 bytes: model "KS-3577", crane serial "1042", system model "OGM-240",
    // system serial "77", mounted 2012-04-09 (setup date the same), read 2013-03-02 07:06:05.
    static QByteArray basicInfo114();

private:
    ContainerWriter m_writer;
};

// Cells of a row as text, NULL as "<NULL>".
QStringList cellTexts(const QVariantList &row);
// One line per field: key|caption|unit|type|precision|min,warn,max.
QStringList fieldRows(const QList<RecordItem> &items);
