/*
 * Checks the format 31-1 converter on 127-byte records built with Bytes and packed stamps. head()
 * writes the format, basic_info and kran_optime sections, and each test adds its own "tpchr" and
 * sometimes "tp" record sections before ConvertedLog reads the bytes back. Expected rows are
 * compared through cellTexts as 61 texts: the 60 keys followed by the Remark column. The tests
 * also cover the exact size kran_optime needs, a log with no "tp" section, and the registry entry.
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "cranelog.h"
#include "filesection.h"
#include "formatrecords.h"
#include "logformat31.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"

#include <QLocale>
#include <QtTest>

// Format 31-1 converted end to end: sections, tables, columns and the stored
// values of hand-made records.

namespace {

// Record size in bytes, used for every record section and every built record.
const int kReach = 127;

// The 60 field keys in column order. sections() checks the count and that each record section adds
// "Remark" after them.
const QStringList kKeys = {
    "RecordDate",  "RecordTime",   "BoomA",       "BoomL",      "BoomR",        "PlatR",        "PlatA",
    "Knee1A",      "Knee2A",       "BoomH",       "PlatH",      "MaxR",         "MaxRLeft",     "MaxRRight",
    "PlatAzim",    "KrenX",        "KrenY",       "Wind",       "MainLoad",     "PlatLoad",     "ActiveCtrl",
    "Actions",     "Restrictions", "LJoyX",       "LJoyY",      "RJoyX",        "RJoyY",        "BoomER",
    "BoomUD",      "BoomLR",       "KneeUD",      "Knee2UD",    "CraddleUD",    "CraddleLR",    "Buttons",
    "Outs",        "CtrlInputs",   "ButtonsKD27", "ButtonsKD5", "ButtonsKD243", "ButtonsKD245", "KD243LJoyX",
    "KD243LJoyY",  "KD243RJoyX",   "KD243RJoyY",  "KD245LJoyX", "KD245LJoyY",   "KD245RJoyX",   "KD245RJoyY",
    "OutrActions", "OutrStates",   "OutrFLER",    "OutrFLUD",   "OutrRLER",     "OutrRLUD",     "OutrFRER",
    "OutrFRUD",    "OutrRRER",     "OutrRRUD",    "Flags"};

// A distinct value in every field; bytes that no field reads hold 0xFF.
QByteArray layoutRecord(const QByteArray &stamp)
{
    // Filling unread bytes with 0xFF means any field that reached into them would show it in the
    // expected texts.
    Bytes b(kReach);
    b.put(0, stamp).u8(4, 0x06);
    b.u16(6, 1234).u16(8, 1500).u16(10, 2050).u16(12, 33000).u16(14, 1825).u16(16, 999).u16(18, 1010);
    b.u16(20, 2575);
    b.put(22, QByteArray("\x34\x12\x0A\x10\x27\x05", 6)); // knee 2 and slewing, boom and knee 1
    b.u16(28, 0xF2BC).u8(30, 57).u8(31, 150).u8(32, 100).u8(33, 85).u8(34, 95);
    b.put(35, QByteArray(5, '\xFF'));
    b.u8(40, 0x45).u8(41, 0x0A).u16(42, 65535).u16(44, 1000).u16(46, 2000);
    b.u8(48, 0x2D).u8(49, 0x94).u8(50, 0x05).u8(51, 0xFF);
    b.u16(52, 3000).u16(54, 4000).u16(56, 5000).u16(58, 6000);
    b.u8(60, 0x81).u8(61, 0x02).u8(62, 0x42).u8(63, 0x0C).u8(64, 0x11).u8(65, 0x10);
    b.put(66, QByteArray("\x00\xB2\xD4\x04\xFF\xD7", 6));
    b.put(78, QByteArray("\xFF\x17\x10\x80\xBC\x42", 6));
    b.u8(84, 0xA5).u8(85, 0xF2).u8(86, 0xE4).u8(87, 0x1B).u8(88, 0x55).u8(89, 0xF6);
    b.put(90, QByteArray(8, '\xFF'));
    b.u8(98, 0x0F).u8(99, 0x0A).u8(100, 0xA8).u8(101, 0xFF);
    b.u16(102, 11).u16(104, 22).u16(106, 33).u16(108, 44);
    b.u8(110, 0x81).u8(111, 0x16).u8(112, 0x24).u8(113, 0xFF);
    b.u16(114, 55).u16(116, 66).u16(118, 77).u16(120, 88).u8(122, 0xFF).u8(123, 0xFF);
    b.u8(124, 0x5A).u8(125, 0x99).u8(126, 0x01);
    return b.data();
}

// Bit fields print one character per bit, for example 9 for Buttons and 20 for Outs. Byte 4 = 0x06
// reads "Main panel" for ActiveCtrl, and the last "<NULL>" is Remark.
QStringList layoutTexts(const QString &date, const QString &time)
{
    return {date,
            time,
            "180.8",
            "25.75",
            "9.99",
            "10.1",
            "70",
            "8.2",
            "56.4",
            "18.25",
            "10",
            "20.5",
            "15",
            "12.34",
            "16.1",
            "2.5",
            "-2.5",
            "5.7",
            "85",
            "95",
            "Main panel",
            "10100101010011",
            "01233210111121",
            "512",
            "-300",
            "0",
            "1023",
            "65535",
            "1000",
            "2000",
            "3000",
            "6000",
            "5000",
            "4000",
            "101000111",
            "10010110011101101010",
            "10010110011",
            "1000000101",
            "010000100011",
            "1000000",
            "00001000",
            "0",
            "0",
            "0",
            "0",
            "-1023",
            "0",
            "1",
            "-700",
            "111100001000000101",
            "101101011001000011",
            "11",
            "55",
            "22",
            "66",
            "33",
            "77",
            "44",
            "88",
            "101",
            "<NULL>"};
}

// n whole-number fields at 0.
QStringList noughts(int n)
{
    // Used to pad edgeTexts for runs of numeric fields.
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << "0";
    return out;
}

// Zeros apart from a few limits: the widest boom angle, a slewing angle above its
// max. limit, the roll at both ends, the top raw word.
QByteArray edgeRecord()
{
    // The stamp is a leap day. Byte 4 = 0xFF gives "Remote panel", the top word at 120 reads 65535
    // for OutrRRUD, roll byte 31 = 0 reads -12.5, and byte 32 = 125 reads 0.
    Bytes b(kReach);
    b.put(0, packedStampBytes(2016, 2, 29, 23, 59, 59)).u8(4, 0xFF);
    b.u8(23, 0x40).u8(24, 0xE2).u8(25, 0xFF).u8(26, 0x0F).u8(31, 0).u8(32, 125).u16(120, 0xFFFF);
    return b.data();
}

QStringList edgeTexts()
{
    // Zero bytes also yield non-zero texts: PlatH reads -320 and Flags reads "100".
    QStringList t = {"2016-02-29T23:59:59",
                     "23:59:59",
                     "409.5",
                     "0",
                     "0",
                     "0",
                     "0",
                     "0",
                     "0",
                     "0",
                     "-320",
                     "0",
                     "0",
                     "0",
                     "362",
                     "-12.5",
                     "0",
                     "0",
                     "0",
                     "0",
                     "Remote panel",
                     QString(14, '0'),
                     QString(14, '0')};
    // Counts follow kKeys order: 11 joystick and motion values, then one bit string per bit field
    // of the width layoutTexts uses, 8 KD joystick values, the two 18-bit outrigger strings, and
    // the 7 outrigger values before OutrRRUD.
    t << noughts(11) << QString(9, '0') << QString(20, '0') << QString(11, '0') << QString(10, '0')
      << QString(12, '0') << QString(7, '0') << QString(8, '0') << noughts(8) << QString(18, '0')
      << QString(18, '0') << noughts(7) << "65535"
      << "100"
      << "<NULL>";
    return t;
}

// 82 bytes hold three text fields at offsets 0, 32 and 48 and three six-byte date groups starting
// at 64. converts() reads rows 0, 3 and 4 from this block.
QByteArray basicInfo82()
{
    Bytes b(82);
    b.put(0, "AP-28").put(32, "9012").put(48, "OHM-31");
    b.u8(64, 0).u8(65, 0).u8(66, 0).u8(67, 14).u8(68, 11).u8(69, 30); // 2014-11-30
    b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 15).u8(74, 1).u8(75, 5);   // 2015-01-05
    b.u8(76, 5).u8(77, 4).u8(78, 3).u8(79, 16).u8(80, 2).u8(81, 29);  // 2016-02-29 03:04:05
    return b.data();
}

// The payload holds three floats, 12 bytes. resize() cuts it or lengthens it to optimeSize, so
// operatingHoursOnly can test sizes around 12.
ContainerWriter head(int optimeSize = 12)
{
    Bytes optime(12);
    optime.f32(0, 1500.25f).f32(4, 3.5f).f32(8, 2.0f);
    QByteArray payload = optime.data();
    payload.resize(optimeSize);
    ContainerWriter writer;
    writer.formatSection("OHM-31", 31, 1);
    writer.section("basic_info", basicInfo82());
    writer.section("kran_optime", payload);
    return writer;
}

QByteArray fullLog()
{
    // Filled with 0x56 and then marked erased; conversion drops it, so tpchr has two rows.
    Bytes erased(kReach, '\x56');
    erased.erased();
    ContainerWriter writer = head();
    // tpchr receives the layout, erased and edge records in that order, and tp receives one layout
    // record with a later stamp.
    writer.recordSection(
        "tpchr", kReach,
        {layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30)), erased.data(), edgeRecord()});
    writer.recordSection("tp", kReach, {layoutRecord(packedStampBytes(2017, 1, 2, 3, 4, 5))});
    return writer.bytes();
}

} // namespace

class TestFormat31 : public QObject
{
    Q_OBJECT

private slots:
    void sections();
    void converts();
    void operatingHoursOnly_data();
    void operatingHoursOnly();
    void withoutOverloadTable();
    void registered();
};

// Checks the section names, a type code and visibility per section, descriptions, and item names.
// The record sections carry Remark, while field_desc lists only the keys.
void TestFormat31::sections()
{
    LogFormat31_01Converter format;
    QCOMPARE(format.major, 31u);
    QCOMPARE(format.minor, 1u);
    QCOMPARE(format.GetSectionsNames(),
             (QStringList{"format", "basic_info", "kran_optime", "tpchr", "tp", "field_desc"}));
    // Expected type codes, one per section, in the order of GetSectionsNames().
    const QList<int> types = {0x412, 0x412, 0x212, 0xA1, 0xA1, 0x04};
    for (int i = 0; i < format.sections.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QVERIFY(format.sections.at(i)->show);
    }
    QCOMPARE(format.sections.at(1)->description, QStringLiteral("Crane info"));
    QCOMPARE(format.sections.at(1)->items.at(0).caption, QStringLiteral("Crane model"));
    QCOMPARE(format.sections.at(2)->description, QStringLiteral("Crane oper. times"));
    QCOMPARE(format.sections.at(2)->GetItemsNames(), QStringList{"Mch"});
    QCOMPARE(format.sections.at(3)->description, QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format.sections.at(4)->description, QString::fromUtf8("Таблица перегрузок"));
    QCOMPARE(format.sections.at(5)->description, QStringLiteral("Field descriptions"));
    QCOMPARE(kKeys.size(), 60);
    QCOMPARE(format.sections.at(3)->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.sections.at(4)->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.sections.at(5)->GetItemsNames(), kKeys);
}

// field_desc produces no table, so five tables remain.
void TestFormat31::converts()
{
    ConvertedLog log(fullLog());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "kran_optime", "tpchr", "tp"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("031-01"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("AP-28"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("OHM-31"));
    // The date cell is formatted with the current QLocale's short format, so the expected text is
    // built the same way rather than hard-coded.
    QCOMPARE(basic.at(4).second.toString(), QLocale().toString(QDate(2014, 11, 30), QLocale::ShortFormat));

    const QStringList columns = QStringList{"id"} + kKeys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 2); // the erased record is skipped
    QCOMPARE(cellTexts(tpchr.at(0)), layoutTexts("2015-06-26T10:39:30", "10:39:30"));
    QCOMPARE(cellTexts(tpchr.at(1)), edgeTexts());
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 1);
    QCOMPARE(cellTexts(tp.at(0)), layoutTexts("2017-01-02T03:04:05", "03:04:05"));
}

// The hours only are stored, from a payload of exactly 12 bytes.
void TestFormat31::operatingHoursOnly_data()
{
    // Only a payload of exactly 12 bytes stores "Mch". 11 or 13 bytes yield no hours rows at all.
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("12 bytes") << 12 << QStringList{"Mch=1500.25"};
    QTest::newRow("11 bytes") << 11 << QStringList();
    QTest::newRow("13 bytes") << 13 << QStringList();
}

// Each row is joined as "name=value" so one list comparison covers both the name and the number.
void TestFormat31::operatingHoursOnly()
{
    QFETCH(int, size);
    QFETCH(QStringList, stored);
    ContainerWriter writer = head(size);
    writer.recordSection("tpchr", kReach, {layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30))});
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QStringList rows;
    // The kran_optime table may be missing entirely, so paramRows is only read when the table
    // exists.
    if (log.tables().contains("kran_optime"))
        for (const auto &row : log.paramRows("kran_optime"))
            rows << row.first + "=" + row.second.toString();
    QCOMPARE(rows, stored);
}

// A log whose only record section is tpchr still converts, and no "tp" table is created.
void TestFormat31::withoutOverloadTable()
{
    ContainerWriter writer = head();
    writer.recordSection("tpchr", kReach, {layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30))});
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QVERIFY(!log.tables().contains("tp"));
    QCOMPARE(log.tableRows("tpchr").size(), 1);
    QCOMPARE(cellTexts(log.tableRows("tpchr").at(0)), layoutTexts("2015-06-26T10:39:30", "10:39:30"));
}

// Only 31.1 is registered, with six sections; 31.2 is reported as unavailable.
void TestFormat31::registered()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(31, 1));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 6);
    QVERIFY(!registry.IsFormatAvaliable(31, 2));
}

// The .moc include is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestFormat31)
#include "tst_format31.moc"
