/*
 * Builds printer test logs byte by byte with Bytes and ContainerWriter. log22 and log07 build
 * records whose fields vary with their index k, and alongside each record the Row it should print
 * as. They then wrap the records in a container with the sections their format reads, plus a
 * factory for the matching converter. cycledLog instead takes the record size from a registered
 * format's tpchr section and fills the records with repeating patterns.
 */
#include "printerlogs.h"

#include "containerwriter.h"
#include "filesection.h"
#include "logformat.h"
#include "logformat07.h"
#include "logformat22.h"
#include "packedstampwriter.h"

#include <QRandomGenerator>

namespace PrinterLogs {

namespace {

QByteArray basicInfo82(const QByteArray &model)
{
    Bytes b(82);
    b.put(0, model).put(32, "4410").put(48, "S-99");
    b.u8(64, 10).u8(65, 20).u8(66, 12).u8(67, 15).u8(68, 3).u8(69, 7);
    b.u8(76, 30).u8(77, 20).u8(78, 10).u8(79, 15).u8(80, 2).u8(81, 1);
    return b.data();
}

} // namespace

QString clock(int hour, int minute, int second)
{
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

RecordsLog log22(int count)
{
    RecordsLog log;
    QList<QByteArray> records;
    for (int k = 0; k < count; ++k) {
        Bytes r(122);
        // Hour 8 + k / 60 and minute k % 60 keep the stamp valid past the first hour: k = 61 gives
        // 09:01:30.
        r.put(0, packedStampBytes(2019, 3, 15, 8 + k / 60, k % 60, 30));
        r.u16(38, quint16(10000 + 7 * k)).u16(72, quint16(60000 + k)).u8(74, 0xE4).u8(84, 0x10);
        // Byte 118 alternates between 0x40 and 0x00, so the input changes on every record, and
        // every record after the first gets a remark.
        r.u8(118, k % 2 ? 0x00 : 0x40);
        records << r.data();
        Row row{QString::number(k + 1),
                "15 Mar 2019",
                clock(8 + k / 60, k % 60, 30),
                {QString::number(10000 + 7 * k), QString::number(60000 + k), "00032100000", "00001000",
                 k % 2 ? "0000000" : "0000100"},
                k == 0  ? QString()
                : k % 2 ? "Boom removed from the rack"
                        : "Boom setupped to the rack"};
        log.rows << row;
    }
    ContainerWriter writer;
    writer.formatSection("AP-32", 22, 3);
    writer.section("basic_info", basicInfo82("AP-32"));
    writer.section("blocknum", Bytes(48).u32(0, 5).u32(8, 7).data());
    writer.section("kran_optime", Bytes(12).f32(0, 1234.25f).f32(4, 56.5f).f32(8, 9.0f).data());
    writer.section("cycles", QByteArray("\x10\0\0\0", 4));
    writer.recordSection("tpchr", 122, records);
    writer.recordSection("tp", 122, {Bytes(122).put(0, packedStampBytes(2019, 3, 16, 0, 0, 0)).data()});
    log.container = writer.bytes();
    log.format = [] { return new LogFormat22_03Converter; };
    return log;
}

RecordsLog log07(int count)
{
    RecordsLog log;
    QList<QByteArray> records;
    for (int k = 0; k < count; ++k) {
        Bytes r(37);
        r.put(0, packedStampBytes(2015, 6, 26, 10 + k / 60, k % 60, 5));
        // Byte 24 is 90 on odd k and 0 on even k, so each odd record reaches the load anew: k = 1
        // is remarked, k = 2 is not.
        r.u16(12, quint16(16380 - k)).u16(22, quint16(12000 + k)).u8(29, 0x02).u8(24, k % 2 ? 90 : 0);
        records << r.data();
        log.rows << Row{QString::number(k + 1),
                        "26 Jun 2015",
                        clock(10 + k / 60, k % 60, 5),
                        {QString::number(16380 - k), QString::number(12000 + k), "100000000000"},
                        k % 2 ? "Warn load" : QString()};
    }
    ContainerWriter writer;
    writer.formatSection("RDK-250", 7, 4);
    writer.section("basic_info", basicInfo82("RDK-250"));
    writer.section("max_val", Bytes(16).f32(0, 25.0f).f32(4, 18.5f).f32(8, 40.0f).f32(12, 33.75f).data());
    writer.section("kran_optime", Bytes(12).f32(0, 1500.25f).f32(4, 3.5f).f32(8, 2.0f).data());
    writer.section("cycles", Bytes(52).data());
    writer.section("blocks", Bytes(12).u32(0, 5).u32(4, 6).u32(8, 7).data());
    writer.recordSection("tpchr", 37, records);
    writer.recordSection("tp", 37, {Bytes(37).put(0, packedStampBytes(2016, 1, 2, 3, 4, 5)).data()});
    log.container = writer.bytes();
    log.format = [] { return new LogFormat07_04Converter; };
    return log;
}

QByteArray cycledLog(const LogFormat &format, int count, bool overloads)
{
    // The format must have a tpchr section, since its reach sizes every record.
    const FileSection *tpchr = format.FindSection("tpchr");
    QRandomGenerator random(61);
    QList<QByteArray> records;
    for (int k = 0; k < count; ++k) {
        // k % 4 picks the pattern: 1 fills the record with 0x11 * (k % 15 + 1), so k = 5 gives
        // 0x66; 0 and 2 stay zero; 3 gets random bytes below.
        Bytes record(tpchr->reach, k % 4 == 1 ? char(0x11 * (k % 15 + 1)) : char(0));
        if (k % 4 == 3) {
            // The random fill starts at byte 4 because the stamp overwrites bytes 0..3; seed 61
            // gives the same bytes on each run.
            for (int i = 4; i < tpchr->reach; ++i)
                record.u8(i, quint8(random.bounded(256)));
        }
        // Adding minutes through QDateTime carries them into hours and days, unlike the k / 60
        // arithmetic in log22 and log07.
        const QDateTime at = QDateTime(QDate(2019, 3, 15), QTime(8, 0, 30)).addSecs(60 * k);
        record.put(0, packedStampBytes(at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                                       at.time().minute(), at.time().second()));
        records << record.data();
    }
    ContainerWriter writer;
    writer.formatSection("CYCLE", quint16(format.major), quint16(format.minor));
    writer.recordSection("tpchr", quint32(tpchr->reach), records);
    if (overloads)
        writer.recordSection("tp", quint32(tpchr->reach), records);
    return writer.bytes();
}

} // namespace PrinterLogs
