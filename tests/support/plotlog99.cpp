/*
 * Builds the format 99-0 test log: a format section, a 114-byte basic_info block and four 14-byte
 * tpchr records. Each record is a packed stamp at 2015-06-26 10:00 plus its second, followed by
 * its fields at fixed offsets.
 */
#include "plotlog99.h"

#include "containerwriter.h"
#include "packedstampwriter.h"

namespace {

QByteArray record(int second, quint16 ms, quint16 prs1, quint16 prs2, quint8 oper, quint8 flags,
                  quint16 average)
{
    Bytes b(14);
    b.put(0, packedStampBytes(2015, 6, 26, 10, 0, second));
    b.u16(4, ms).u16(6, prs1).u16(8, prs2).u8(10, oper).u8(11, flags).u16(12, average);
    return b.data();
}

QByteArray basicInfo114()
{
    Bytes b(114);
    b.put(0, "KS-45717").put(64, "12345").put(80, "OHM-0001");
    b.u8(96, 10).u8(97, 20).u8(98, 12).u8(99, 15).u8(100, 3).u8(101, 7);
    b.u8(102, 1).u8(103, 2).u8(104, 3).u8(105, 15).u8(106, 3).u8(107, 9);
    b.u8(108, 30).u8(109, 20).u8(110, 10).u8(111, 15).u8(112, 2).u8(113, 1);
    return b.data();
}

} // namespace

namespace PlotLog99 {

QByteArray container()
{
    ContainerWriter writer;
    writer.formatSection("TEST-99", 99, 0);
    writer.section("basic_info", basicInfo114());
    // Record 3 is stamped at second 5, after record 2 at second 10, so the records are not in time
    // order.
    writer.recordSection("tpchr", 14,
                         {record(0, 100, 10, 7, 5, 0x01, 0), record(10, 200, 15, 7, 1, 0x00, 50),
                          record(5, 300, 40, 7, 2, 0x01, 100), record(20, 400, 20, 7, 3, 0x00, 25)});
    return writer.bytes();
}

QDateTime at(int seconds)
{
    // at(0) is record 1's stamp, and at(5) is record 3's.
    return QDateTime(QDate(2015, 6, 26), QTime(10, 0, 0)).addSecs(seconds);
}

} // namespace PlotLog99
