/*
 * Builds small container logs for tests with ContainerWriter: each section's payload is a Bytes
 * buffer of fixed size filled at fixed offsets, and time-series records carry a packed stamp from
 * packedStampBytes in their first bytes.
 */
#include "recordlogs.h"

#include "packedstampwriter.h"

namespace {

// Uses the date and time as the QDateTime holds them, without converting its time spec;
// milliseconds are dropped.
QByteArray stamp(const QDateTime &at)
{
    const QDate d = at.date();
    const QTime t = at.time();
    return packedStampBytes(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

} // namespace

namespace RecordLogs {

Bytes record11(const QDateTime &at)
{
    // 26 bytes, the record size log11 declares for its record sections.
    Bytes r(26);
    r.put(0, stamp(at));
    return r;
}

QByteArray log11(const QList<QByteArray> &records)
{
    Bytes info(82);
    info.cp1251(0, "KS-3577").cp1251(32, "77").cp1251(48, "SYS-1");
    info.put(64, dateGroup(2014, 5, 6, 0, 0, 0)).put(70, dateGroup(2014, 5, 7, 0, 0, 0));
    info.put(76, dateGroup(2014, 6, 9, 8, 7, 6));
    Bytes maxVal(16);
    maxVal.f32(0, 12.5f).f32(4, 20.0f).f32(8, 31.0f).f32(12, 40.0f);
    Bytes optime(16);
    optime.f32(0, 1000.0f).f32(4, 2.5f).f32(8, 0.75f);
    Bytes cycles(52);
    ContainerWriter w;
    w.formatSection("VORN", 1, 1).section("basic_info", info).section("max_val", maxVal);
    w.section("kran_optime", optime).section("cycles", cycles);
    // The "tp" section gets only the first record, and none when records is empty.
    w.recordSection("tpchr", 26, records).recordSection("tp", 26, records.mid(0, 1));
    return w.bytes();
}

Bytes record99(const QDateTime &at, quint8 operation)
{
    Bytes r(14);
    r.put(0, stamp(at)).u8(10, operation);
    return r;
}

QByteArray log99(const QList<QByteArray> &records)
{
    Bytes info(114);
    info.cp1251(0, "KS-45717").cp1251(32, "test rig").cp1251(64, "1234").cp1251(80, "S-77");
    info.put(96, dateGroup(2015, 3, 7, 0, 0, 0)).put(102, dateGroup(2016, 4, 8, 0, 0, 0));
    info.put(108, dateGroup(2015, 2, 1, 10, 20, 30));
    ContainerWriter w;
    w.formatSection("TEST-REC", 99, 0).section("basic_info", info).recordSection("tpchr", 14, records);
    return w.bytes();
}

QByteArray repeated99(int count)
{
    // One record copied count times; bytes 4 to 13 stay zero.
    const QByteArray record = Bytes(14).u32(0, 0x2D4A6000).data();
    QList<QByteArray> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records << record;
    ContainerWriter w;
    w.formatSection("TEST-REC", 99, 0).recordSection("tpchr", 14, records);
    return w.bytes();
}

} // namespace RecordLogs
