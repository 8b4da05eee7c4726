/*
 * Checks the 99-0 converter in two ways: the section and tpchr item lists it declares, and the
 * database that a synthetic log produces. The helpers lay out raw bytes, a 14-byte tpchr record
 * and a 114-byte basic_info block. ContainerWriter wraps these with a format section into one
 * container, and ConvertedLog converts those bytes and exposes tables, parameter rows and cell
 * texts for comparison. converts() feeds edge values (values near 65535, hour 24, an erased
 * record, unknown operations), while shortRecords() repeats one record at decreasing lengths, each
 * length also declared as the section's record size.
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "filesection.h"
#include "formatrecords.h"
#include "logformat99.h"
#include "packedstampwriter.h"
#include "tpchr99_0.h"

#include <QtTest>

#include <memory>

namespace {

// Values as the database returns them: text, or an invalid QVariant for NULL.
QByteArray record(const QByteArray &stamp, quint16 ms, quint16 prs1, quint16 prs2, quint8 oper, quint8 flags,
                  quint16 average, int size = 14)
{
    // Every field is written at its full offset whatever size is, and left(size) then cuts off
    // what lies past size. So a 13-byte record keeps only the low byte of average: 0x1234 becomes
    // 0x34, which reads back as 52.
    Bytes b(size);
    b.put(0, stamp).u16(4, ms).u16(6, prs1).u16(8, prs2).u8(10, oper).u8(11, flags).u16(12, average);
    return b.data().left(size);
}

QByteArray basicInfo114()
{
    Bytes b(114);
    // Texts sit at offsets 0, 32 (in CP1251), 64 and 80, and three 6-byte date groups follow at
    // 96, 102 and 108. Each group is laid out as second, minute, hour, year within the century,
    // month, day, as the first group shows: 10, 20, 12, 15, 3, 7 is 2015-03-07 12:20:10.
    b.put(0, "KS-45717").cp1251(32, QString::fromUtf8("Кран на шасси")).put(64, "12345").put(80, "OHM-0001");
    b.u8(96, 10).u8(97, 20).u8(98, 12).u8(99, 15).u8(100, 3).u8(101, 7);     // 2015-03-07 12:20:10
    b.u8(102, 1).u8(103, 2).u8(104, 3).u8(105, 0).u8(106, 9).u8(107, 9);     // year byte 0: mount date
    b.u8(108, 30).u8(109, 20).u8(110, 10).u8(111, 15).u8(112, 2).u8(113, 1); // 2015-02-01 10:20:30
    return b.data();
}

} // namespace

class TestFormat99 : public QObject
{
    Q_OBJECT

private slots:
    void sections();
    void converts();
    void shortRecords_data();
    void shortRecords();
};

void TestFormat99::sections()
{
    LogFormat99_00Converter format;
    QCOMPARE(format.major, 99u);
    QCOMPARE(format.minor, 0u);
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "basic_info", "tpchr"}));
    FileSection *tpchr = format.FindSection(QStringLiteral("tpchr"));
    QVERIFY(tpchr);
    QCOMPARE(tpchr->fileName, QStringLiteral("tpchr"));
    QCOMPARE(int(tpchr->type), 0xA1);
    QVERIFY(tpchr->show);
    QCOMPARE(tpchr->reach, 14);
    // The fixed Russian title, as Unicode whatever the locale's 8-bit codec.
    const QString title = QString::fromUtf8(
        "\xD0\x9F\xD0\xBE\xD1\x81\xD0\xBB\xD0\xB5\xD0\xB4\xD0\xBD\xD0\xB8\xD0\xB5 "
        "\xD1\x87\xD0\xB0\xD1\x81\xD1\x8B \xD1\x80\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x82\xD1\x8B");
    QCOMPARE(tpchr->description, title);
    QCOMPARE(tpchr->description.at(0).unicode(), ushort(0x041F));
    // basic_info, the second section, is declared with kind 0x412, while tpchr has 0xA1.
    QCOMPARE(int(format.sections.at(1)->type), 0x412);

    // The list itself: plain captions, no limits, a new list per call.
    std::unique_ptr<QList<RecordItem>> a(Tpchr99_0::GetItems());
    // GetItems allocates a new list on each call and hands it to the caller, hence the unique_ptr
    // holders; distinct addresses show that no shared list is returned.
    std::unique_ptr<QList<RecordItem>> b(Tpchr99_0::GetItems());
    QVERIFY(a.get() != b.get());
    QCOMPARE(FileSection::GetItemsCaptions(*a),
             (QStringList{"Record Date", "Record Time", "Ms elapsed", "Is up 1", "Is up 2", "Is fix",
                          "Move up", "Move down", "Operation", "Pressure 1", "Pressure 2", "Average"}));
    // Expected type codes by position: 4 for the date, 5 for the time, 2 for Operation, and 1 for
    // every other item.
    const QList<int> types = {4, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1};
    for (int i = 0; i < a->size(); ++i) {
        const RecordItem &item = a->at(i);
        QCOMPARE(int(item.type), types.at(i));
        // Only Pressure 1 and Pressure 2, at positions 9 and 10, carry a unit.
        QCOMPARE(item.unit, QString(i == 9 || i == 10 ? "atm" : ""));
        QCOMPARE(item.precision, 0u);
        QCOMPARE(item.min + item.max + item.warn, 0.0);
        QCOMPARE(int(item.visibility), 0);
        QVERIFY(item.valueTexts.isEmpty() && item.bitNames.isEmpty());
        QVERIFY(item.decoder);
    }
    // The items together cover 14 bytes, matching the section's reach checked above.
    QCOMPARE(ListReach(*a), 14);
}

void TestFormat99::converts()
{
    ContainerWriter writer;
    writer.formatSection("TEST-99", 99, 0);
    writer.section("basic_info", basicInfo114());
    // The fourth record is filled with 0x11 and passed through erased(); it must leave no row,
    // which is why the stored ids run from 1 to 3.
    Bytes erased(14, '\x11');
    erased.erased();
    // Record one sets flags 0x1F and oper 5. Record two sets ms 65535, prs2 65531, oper 6 and only
    // flags 0xE0. Record three has hour 24, oper 255 and flags 0x05. The expected rows show 65535
    // ms and a pressure of 65531 stored as 0, while 65530 and an average of 65535 stay as written.
    // 0xE0 sets none of the five flag columns, and 0x05 sets is_up1 and move_up.
    writer.recordSection(
        "tpchr", 14,
        {record(packedStampBytes(2015, 6, 26, 10, 39, 30), 65530, 65531, 1200, 5, 0x1F, 65535), erased.data(),
         record(packedStampBytes(2016, 2, 29, 23, 59, 59), 65535, 65530, 65531, 6, 0xE0, 0),
         record(packedStampBytes(2015, 6, 26, 24, 0, 0), 4, 0, 7, 255, 0x05, 0x1234)});

    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "tpchr"}));
    // The records table gets an index on RecordDate; the tables themselves are as listed.
    QCOMPARE(log.rows("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index'"),
             (QList<QVariantList>{
                 {"tpchr_RecordDate", "tpchr", "CREATE INDEX tpchr_RecordDate ON tpchr (RecordDate)"}}));

    // The format table holds exactly two parameters, and the version text joins major 99 and minor
    // 0 as 099-00: three digits, a dash, two digits.
    const auto format = log.paramRows("format");
    QCOMPARE(format.size(), 2);
    QCOMPARE(format.at(0).first, QStringLiteral("SystemModel"));
    QCOMPARE(format.at(0).second.toString(), QStringLiteral("TEST-99"));
    QCOMPARE(format.at(1).first, QStringLiteral("FormatVersion"));
    QCOMPARE(format.at(1).second.toString(), QStringLiteral("099-00"));

    const auto basic = log.paramRows("basic_info");
    QStringList keys;
    for (const auto &row : basic)
        keys << row.first;
    // Keys come out in the converter's order, not in byte order: ReadDateTime, from the group at
    // 108, is third.
    QCOMPARE(keys, (QStringList{"CraneModel", "CraneComment", "ReadDateTime", "CraneSN", "SystemSN",
                                "MountDate", "SetupDate"}));
    // Dates are stored as text in the default locale's short format, so the expected texts are
    // built with the same locale rather than fixed strings.
    const QLocale locale;
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-45717"));
    QCOMPARE(basic.at(1).second.toString(), QString::fromUtf8("Кран на шасси"));
    QCOMPARE(basic.at(2).second.toString(),
             locale.toString(QDateTime(QDate(2015, 2, 1), QTime(10, 20, 30)), QLocale::ShortFormat));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("12345"));
    QCOMPARE(basic.at(4).second.toString(), QStringLiteral("OHM-0001"));
    // SetupDate equals MountDate here: the group at 102 has year byte 0, and the stored text is
    // the date of the group at 96.
    QCOMPARE(basic.at(5).second.toString(), locale.toString(QDate(2015, 3, 7), QLocale::ShortFormat));
    QCOMPARE(basic.at(6).second.toString(), locale.toString(QDate(2015, 3, 7), QLocale::ShortFormat));

    QCOMPARE(log.columns("tpchr"),
             (QStringList{"id", "RecordDate", "RecordTime", "time_ms", "is_up1", "is_up2", "is_fix",
                          "move_up", "move_down", "cur_oper", "prs1", "prs2", "Average", "Remark"}));
    const QList<QVariantList> rows = log.rows("SELECT * FROM tpchr ORDER BY id");
    QCOMPARE(rows.size(), 3); // the erased record adds no row
    // Remark is NULL in every row; operation 5 is stored as measure, while 6 and 255 are stored as
    // undef.
    QCOMPARE(cellTexts(rows.at(0)), (QStringList{"1", "2015-06-26T10:39:30", "10:39:30", "65530", "1", "1",
                                                 "1", "1", "1", "measure", "0", "1200", "65535", "<NULL>"}));
    QCOMPARE(cellTexts(rows.at(1)), (QStringList{"2", "2016-02-29T23:59:59", "23:59:59", "0", "0", "0", "0",
                                                 "0", "0", "undef", "65530", "0", "0", "<NULL>"}));
    // Hour 24: neither a date nor a made-up midnight.
    QCOMPARE(cellTexts(rows.at(2)), (QStringList{"3", "<NULL>", "<NULL>", "4", "1", "0", "0", "1", "0",
                                                 "undef", "0", "7", "4660", "<NULL>"}));
}

// Records of exactly the reach, and shorter: the missing bytes count as zero.
void TestFormat99::shortRecords_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("expected");
    // Operation 2 reads as install, flags 0x04 sets only is_up1, and the full average 0x1234 reads
    // as 4660.
    QTest::newRow("reach") << 14 << QStringList{"2015-06-26T10:39:30",
                                                "10:39:30",
                                                "100",
                                                "1",
                                                "0",
                                                "0",
                                                "0",
                                                "0",
                                                "install",
                                                "300",
                                                "400",
                                                "4660",
                                                "<NULL>"};
    QTest::newRow("reach - 1") << 13 << QStringList{"2015-06-26T10:39:30",
                                                    "10:39:30",
                                                    "100",
                                                    "1",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "install",
                                                    "300",
                                                    "400",
                                                    "52",
                                                    "<NULL>"};
    // With only the stamp present, every later field reads as zero, and operation 0 reads as
    // empty.
    QTest::newRow("stamp only") << 4 << QStringList{"2015-06-26T10:39:30",
                                                    "10:39:30",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "empty",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "<NULL>"};
    // A single stamp byte gives no date, yet the time still reads as 00:00:00.
    QTest::newRow("one byte") << 1 << QStringList{"<NULL>", "00:00:00", "0", "0", "0", "0",     "0",
                                                  "0",      "empty",    "0", "0", "0", "<NULL>"};
}

void TestFormat99::shortRecords()
{
    QFETCH(int, size);
    QFETCH(QStringList, expected);
    ContainerWriter writer;
    writer.formatSection("TEST-99", 99, 0);
    writer.section("basic_info", basicInfo114());
    // The declared record size follows the row's size, so the record always exactly fills the
    // reach the section is given.
    writer.recordSection(
        "tpchr", quint32(size),
        {record(packedStampBytes(2015, 6, 26, 10, 39, 30), 100, 300, 400, 2, 0x04, 0x1234, size)});
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // Each expected list holds 13 texts starting at the date, one fewer than the 14 columns, so
    // the id column is not among these cells.
    const QList<QVariantList> rows = log.tableRows("tpchr");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(cellTexts(rows.at(0)), expected);
}

QTEST_GUILESS_MAIN(TestFormat99)
#include "tst_format99.moc"
