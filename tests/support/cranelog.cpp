/*
 * Builds the byte image of a crane container through one ContainerWriter. The constructor writes
 * the format section and five fixed sections in order, records and recordTables append record
 * sections after them, and bytes returns what has been written so far. The static helpers supply
 * record stamps and basic-information payloads in the 82- and 114-byte layouts.
 */
#include "cranelog.h"

#include "containerwriter.h"

CraneLog::CraneLog(const QByteArray &model, quint16 major, quint16 minor, const QByteArray &basicInfo,
                   quint32 firstCycle, quint32 cycleStep)
{
    // Thirteen 4-byte counters fill the 52 bytes; with the defaults first 1 and step 3, counter 12
    // at offset 48 holds 1 + 3 * 12 = 37.
    Bytes cycles(52);
    for (int i = 0; i < 13; ++i)
        cycles.u32(4 * i, firstCycle + cycleStep * quint32(i));
    // The order of these calls is the order of sections in the container, so record sections added
    // later always come after "blocks".
    m_writer.formatSection(model, major, minor);
    m_writer.section("basic_info", basicInfo);
    m_writer.section("max_val", Bytes(16).f32(0, 25.0f).f32(4, 18.5f).f32(8, 40.0f).f32(12, 33.75f));
    m_writer.section("kran_optime", Bytes(12).f32(0, 1500.25f).f32(4, 3.5f).f32(8, 2.0f));
    m_writer.section("cycles", cycles);
    m_writer.section("blocks", Bytes(12).u32(0, 5).u32(4, 6).u32(8, 7));
}

CraneLog &CraneLog::records(const QByteArray &name, quint32 recordSize, const QList<QByteArray> &records)
{
    m_writer.recordSection(name, recordSize, records);
    // Returning the object lets recordTables chain both record sections in one expression.
    return *this;
}

CraneLog &CraneLog::recordTables(char fill, const QList<QByteArray> &tpchr, const QList<QByteArray> &tp)
{
    // The first tpchr record sets the record size of the whole section, and the erased record is
    // built to that size from `fill`.
    const int size = tpchr.value(0).size();
    QList<QByteArray> withErased = tpchr;
    // Inserting at index 1 places the erased record second, after the first record and before the
    // rest.
    withErased.insert(1, Bytes(size, fill).erased());
    return records("tpchr", quint32(size), withErased).records("tp", quint32(tp.value(0).size()), tp);
}

QByteArray CraneLog::bytes() const
{
    return m_writer.bytes();
}

QByteArray CraneLog::stamp()
{
    return QByteArray("\x0D\xDE\x01\x4A", 4);
}

QByteArray CraneLog::lateStamp()
{
    return QByteArray("\xFF\x3B\xFB\xF7", 4);
}

QByteArray CraneLog::monthZeroStamp()
{
    return QByteArray("\x0F\x0A\x09\xA8", 4);
}

QByteArray CraneLog::basicInfo82()
{
    Bytes b(82);
    b.put(0, "KS-3577").put(32, "1042").put(48, "OGM-240");
    // Bytes 67 to 69 fall inside the six-byte group that the other basicInfo82 fills from 64, and
    // 76 to 81 fill the reading group at 76.
    b.u8(67, 12).u8(68, 4).u8(69, 9);                               // 2012-04-09
    b.u8(76, 5).u8(77, 6).u8(78, 7).u8(79, 13).u8(80, 3).u8(81, 2); // 2013-03-02 07:06:05
    return b.data();
}

QByteArray CraneLog::basicInfo114()
{
    Bytes b(114);
    // This layout sits 32 bytes later than the 82-byte one: the date bytes 99 to 101 lie in the
    // group at 96, and 108 to 113 fill the group at 108.
    b.put(0, "KS-3577").put(32, "1042").put(48, "OGM-240").put(80, "77");
    b.u8(99, 12).u8(100, 4).u8(101, 9);                                   // 2012-04-09
    b.u8(108, 5).u8(109, 6).u8(110, 7).u8(111, 13).u8(112, 3).u8(113, 2); // 2013-03-02 07:06:05
    return b.data();
}

QByteArray CraneLog::basicInfo82(const QByteArray &model, const QByteArray &craneSerial,
                                 const QByteArray &systemSerial, const QByteArray &mounted,
                                 const QByteArray &setup, const QByteArray &read)
{
    Bytes b(82);
    b.put(0, model).put(32, craneSerial).put(48, systemSerial);
    // The date groups are six bytes apart (64, 70, 76), and the last one ends at 82, the full
    // size.
    return b.put(64, mounted).put(70, setup).put(76, read).data();
}

QByteArray CraneLog::basicInfo114(const QByteArray &model, const QByteArray &comment,
                                  const QByteArray &craneSerial, const QByteArray &systemSerial,
                                  const QByteArray &mounted, const QByteArray &setup, const QByteArray &read)
{
    Bytes b(114);
    // The comment takes the 32 bytes from 32, so serials and dates sit 32 bytes later than in the
    // 82-byte layout; the reading group, 108 + 6, ends at 114.
    b.put(0, model).put(32, comment).put(64, craneSerial).put(80, systemSerial);
    return b.put(96, mounted).put(102, setup).put(108, read).data();
}
