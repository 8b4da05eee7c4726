/*
 * Converts two synthetic platform crane logs, versions 11.10 and 11.9, built with ContainerWriter.
 * It checks the table names, columns and cell texts that ConvertedLog produces. Record stamps are
 * signed Unix seconds shown in this machine's local time, so the expected stamps are computed by
 * stamp() rather than written as fixed text. Every log also carries erased records, which never
 * appear among the rows. A 47-byte device information payload checks that a wrong size drops only
 * the lstat table.
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "formatrecords.h"

#include <QtTest>

#include <climits>

namespace {

// The stored date-time and time of signed Unix seconds, as the local time of this machine.
QStringList stamp(qint64 seconds)
{
    // seconds * 1000 is computed in qint64, so INT_MIN seconds cannot overflow.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(seconds * 1000);
    return {moment.toString(Qt::ISODate), moment.time().toString(Qt::ISODate)};
}

// The id column followed by the 28 statact fields of 11.10, in list order.
const QStringList kColumns11_10 = {"id",
                                   "RecordDate",
                                   "RecordTime",
                                   "UgStr",
                                   "UgAz",
                                   "LStr",
                                   "KneeAngle1",
                                   "KneeAngle2",
                                   "RStr",
                                   "RPlat",
                                   "HStr",
                                   "HPlat",
                                   "CtrlSrc",
                                   "Locks",
                                   "Inputs",
                                   "KD33InOut",
                                   "KD33InErrors",
                                   "KD33OutErrors",
                                   "Outputs",
                                   "Current09_out1",
                                   "Current09_out2",
                                   "Current05_out1",
                                   "Current05_out2",
                                   "Current05_out3",
                                   "Current05_out4",
                                   "Current05_out5",
                                   "InErrors",
                                   "OutErrors",
                                   "Flags"};
// 11.9 has fewer fields, adds Mz, and ends with Remark, which is not in its field list.
const QStringList kColumns11_09 = {"id",   "RecordDate", "RecordTime", "UgStr", "UgAz",    "LStr",  "RStr",
                                   "HStr", "Mz",         "CtrlSrc",    "Locks", "Outputs", "Flags", "Remark"};

QByteArray platformLog11_10(const QByteArray &lstat)
{
    // 57 bytes is the statact reach of 11.10.
    Bytes first(57);
    // Lengths and heights are in tenths. The boom length at 6 and tip height at 8 are unsigned, so
    // 0xFFFF reads 6553.5. The platform height at 10 and the knee angles are signed: 0xFFFF reads
    // -0.1 and 900 reads 90. Byte 16, the boom angle, reads -1.
    first.i32(0, 1600000000)
        .i16(4, -180)
        .u16(6, 0xFFFF)
        .u16(8, 0xFFFF)
        .u16(10, 0xFFFF)
        .i16(12, 123)
        .i16(14, -45)
        .u8(16, 0xFF)
        .u8(17, 0xFF)
        .i16(18, 900)
        .i16(20, -1)
        .u8(22, 0xC1)
        .u8(23, 0x01)
        .u8(24, 0x1D)
        .u8(25, 0xC0)
        .u16(26, 100)
        .u16(28, 200)
        .u16(30, 300)
        .u16(32, 400)
        .u16(34, 500)
        .u8(36, 0x9E)
        .u8(37, 0x36)
        .u8(38, 0xD3)
        .u8(39, 0xFE)
        .u16(40, 0xFFFF)
        .u16(42, 42)
        .u8(44, 0xE4)
        .u8(45, 0x1B)
        .u8(46, 0xC6)
        .u8(47, 0xFF)
        .u8(48, 0)
        .u8(49, 0x1B)
        .u8(51, 0x40)
        .u8(52, 0x3F)
        .u8(53, 0xCA)
        .u8(54, 0x8B)
        .u8(55, 0xE6)
        .u8(56, 0xDA);
    // A record filled with 0x66 and then marked erased. Conversion skips it.
    Bytes erased(57, '\x66');
    erased.erased();
    ContainerWriter writer;
    // The model text and version 11.10 become the format row, whose version cell reads "011-10".
    writer.formatSection("AGP-28", 11, 10);
    writer.section("lstat", lstat);
    // The stamp-0 record has control source 4 at byte 48 ("Unsupported"). The INT_MIN record has
    // source 1 ("Bottom panel").
    writer.recordSection("statact", 57,
                         {first, erased, Bytes(57).i32(0, 0).u8(48, 4), Bytes(57).i32(0, INT_MIN).u8(48, 1)});
    return writer.bytes();
}

QByteArray platformLog11_09()
{
    Bytes first(27);
    // In 11.9 the radius is byte 10 (7, read as 0.7) and the height is byte 9 (12, read as 1.2).
    // Byte 4 is a signed angle, so 0x80 reads -128. Length byte 8 = 255 reads 25.5.
    first.i32(0, 1600000000)
        .u8(4, 0x80)
        .u8(5, 0xFF)
        .i16(6, -180)
        .u8(8, 255)
        .u8(9, 12)
        .u8(10, 7)
        .u8(11, 255)
        .u8(12, 0xFF)
        .u8(13, 0xE7)
        .u8(14, 0xD5)
        .u8(15, 0xE7)
        .u8(16, 0x7A)
        .u8(17, 0xFF)
        .u8(18, 0xE4)
        .u8(19, 0xF1)
        .put(20, QByteArray(6, '\xFF'))
        .u8(26, 0);
    Bytes erased(27, '\x77');
    erased.erased();
    // The settings section has its own 12-byte erased record, which conversion also drops.
    Bytes erasedChange(12, '\x01');
    erasedChange.erased();
    ContainerWriter writer;
    writer.formatSection("AGP-18", 11, 9);
    writer.recordSection("statact", 27, {first, erased, Bytes(27).i32(0, 1600000060).u8(26, 4)});
    // Each 12-byte change holds a stamp, a parameter code and a raw value. The converter turns the
    // first into "L0" and 12345 into "12.345" m. An unknown code 7 becomes "Undefined" with the
    // raw 7.
    writer.recordSection("statch", 12,
                         {Bytes(12).u32(0, 1600000000).u32(4, 0x80004C30).u32(8, 12345), erasedChange,
                          Bytes(12).u32(0, 1600000001).u32(4, 7).u32(8, 7)});
    return writer.bytes();
}

} // namespace

class TestFormat11 : public QObject
{
    Q_OBJECT

private slots:
    void converts11_10();
    void lstatOfWrongSize();
    void converts11_09();
};

void TestFormat11::converts11_10()
{
    // 48 bytes: system serial number at 0, crane serial number at 10, two 32-bit counts at 28 and
    // 32, and mount and setup dates as Unix seconds at 40 and 44.
    Bytes lstat(48);
    lstat.put(0, "SYS-000123")
        .put(10, "PLAT-7")
        .u32(28, 3)
        .u32(32, 0xFFFFFFFF)
        .i32(40, 1600000000)
        .i32(44, 0);
    ConvertedLog log(platformLog11_10(lstat));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "lstat", "statact"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("011-10"));

    QStringList lstatRows;
    for (const auto &row : log.paramRows("lstat"))
        lstatRows << row.first + "=" + row.second.toString();
    // The forced zero at byte 9 cuts the system serial number to nine characters.
    QCOMPARE(lstatRows,
             (QStringList{"SystemSN=SYS-00012", "CraneSN=PLAT-7", "ZoneBlocks=3", "WindBlocks=4294967295",
                          "MountDate=" + QLocale().toString(QDateTime::fromSecsSinceEpoch(1600000000).date(),
                                                            QLocale::ShortFormat),
                          "SetupDate=" + QLocale().toString(QDateTime::fromSecsSinceEpoch(0).date(),
                                                            QLocale::ShortFormat)}));

    QCOMPARE(log.columns("statact"), kColumns11_10);
    const QList<QVariantList> rows = log.tableRows("statact");
    QCOMPARE(rows.size(), 3); // the erased record is skipped
    QCOMPARE(cellTexts(rows.at(0)), (stamp(1600000000) + QStringList{"-1",           "-180",
                                                                     "6553.5",       "90",
                                                                     "-0.1",         "12.3",
                                                                     "-4.5",         "6553.5",
                                                                     "-0.1",         "Pillars control",
                                                                     "01233210210",  "231",
                                                                     "321000000001", "772175051",
                                                                     "772175051723", "001221",
                                                                     "65535",        "42",
                                                                     "100",          "200",
                                                                     "300",          "400",
                                                                     "500",          "741",
                                                                     "002700055",    "3"}));
    // The zero record decodes nine numeric fields as 0, then the control source text. The six
    // bit-field texts keep their digit counts, 11, 3, 12, 9, 12 and 6.
    const QStringList zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    const QStringList zeroDigits = {"00000000000", "000",          "000000000000",
                                    "000000000",   "000000000000", "000000"};
    const QStringList zeroTail = {"0", "0", "0", "0", "0", "0", "0", "000", "000000000", "0"};
    QCOMPARE(cellTexts(rows.at(1)), stamp(0) + zeros + QStringList{"Unsupported"} + zeroDigits + zeroTail);
    // The lowest signed stamp is a valid moment in 1901.
    QCOMPARE(cellTexts(rows.at(2)),
             stamp(INT_MIN) + zeros + QStringList{"Bottom panel"} + zeroDigits + zeroTail);
    // INT_MIN is -2147483648 seconds. The prefix allows the 13th or 14th of December, depending on
    // the local offset.
    QVERIFY(cellTexts(rows.at(2)).at(0).startsWith("1901-12-1"));
}

// A device information payload of another size stores nothing; the records still convert.
void TestFormat11::lstatOfWrongSize()
{
    // 47 bytes instead of 48: the lstat table is not created, but the rest converts.
    ConvertedLog log(platformLog11_10(Bytes(47)));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "statact"}));
    QCOMPARE(log.tableRows("statact").size(), 3);
}

void TestFormat11::converts11_09()
{
    ConvertedLog log(platformLog11_09());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "statact", "statch"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("011-09"));

    QCOMPARE(log.columns("statact"), kColumns11_09);
    const QList<QVariantList> rows = log.tableRows("statact");
    // The erased record between the two live ones is skipped.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(cellTexts(rows.at(0)),
             (stamp(1600000000) + QStringList{"-128", "-180", "25.5", "0.7", "1.2", "255", "Display panel",
                                              "010123", "736257", "452", "<NULL>"}));
    QCOMPARE(cellTexts(rows.at(1)),
             (stamp(1600000060) +
              QStringList{"0", "0", "0", "0", "0", "0", "Unsupported", "000000", "000000", "000", "<NULL>"}));

    QCOMPARE(log.columns("statch"),
             (QStringList{"id", "RecordDate", "RecordTime", "SPN", "PrmName", "Value", "Units", "Desc"}));
    const QList<QVariantList> changes =
        log.rows("SELECT SPN, PrmName, Value, Units, RecordTime FROM statch ORDER BY id");
    QCOMPARE(changes.size(), 2);
    QCOMPARE(cellTexts(changes.at(0)),
             (QStringList{"0x80004c30", "L0", "12.345", "m",
                          QDateTime::fromSecsSinceEpoch(1600000000).time().toString(Qt::TextDate)}));
    QCOMPARE(cellTexts(changes.at(1)).mid(0, 3), (QStringList{"0x00000007", "Undefined", "7"}));
}

QTEST_GUILESS_MAIN(TestFormat11)
#include "tst_format11.moc"
