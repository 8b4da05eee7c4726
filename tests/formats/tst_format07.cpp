/*
 * Checks the 7-x formats, minors 4 to 8: their section layout, a full conversion of a hand-built
 * log, and the event rules that add remarks to "tpchr" rows. initTestCase_data makes each slot run
 * once per minor. fullLog writes a container with ContainerWriter from records that layoutRecord
 * and eventRecord build at the length reachOf gives. converts then reads the tables back through
 * ConvertedLog and compares cell texts with layoutTexts, kRemarks and layoutRemark. 7-6 places
 * most fields two bytes later than 7-4, while 7-5, 7-7 and 7-8 keep the 7-4 layout up to byte 36
 * and add fields after it.
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "eventcondgroup.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat07.h"
#include "packedstampwriter.h"
#include "section_events.h"
#include "tpchr07_04.h"
#include "tpchr07_06.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Builds the converter for a minor from five converter types and the supported minors 4..8.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat07_04Converter, LogFormat07_05Converter, LogFormat07_06Converter,
                                LogFormat07_07Converter, LogFormat07_08Converter>(minor, {4, 5, 6, 7, 8});
}

// Record length per minor, indexed by minor − 4; only minors 4..8 are valid. For example, 7-6
// gives index 2 and a reach of 40.
int reachOf(int minor)
{
    const int reach[] = {37, 42, 40, 45, 44};
    return reach[minor - 4];
}

// The 26 field keys of 7-4 in column order; every other version starts from these.
const QStringList kKeys07_4 = {"RecordDate",
                               "RecordTime",
                               "UgStr",
                               "LStr",
                               "UgJib",
                               "LJib",
                               "UgAz",
                               "Force",
                               "R",
                               "H",
                               "Q",
                               "QMax",
                               "Mz",
                               "Voltage",
                               "Freq",
                               "I1",
                               "I2",
                               "Ubat",
                               "Wind",
                               "Restrictions",
                               "Actions",
                               "Flags",
                               "SensorsFault",
                               "ProhJoyMoves",
                               "DrivesOverload",
                               "Power"};

// 7-5 appends three keys; 7-6 puts Lift after Mz and DrivesOvertemp between DrivesOverload and
// Power; 7-7 appends six keys; 7-8 appends three and puts Temper between Wind and Restrictions.
QStringList keysOf(int minor)
{
    QStringList keys = kKeys07_4;
    switch (minor) {
    case 5:
        return keys << "DrivesOvertemp"
                    << "KrenX"
                    << "KrenY";
    case 6:
        // Index 13 sits after Mz (index 12); each later key then moves one place, so Power moves
        // to 26.
        keys.insert(13, "Lift");
        // Inserting at 26 puts DrivesOvertemp before Power, which moves to the end.
        keys.insert(26, "DrivesOvertemp");
        return keys;
    case 7:
        return keys << "DrivesOvertemp"
                    << "KrenX"
                    << "KrenY"
                    << "I3"
                    << "Temperature_1"
                    << "Temperature_2";
    case 8:
        keys << "DrivesOvertemp"
             << "KrenX"
             << "KrenY";
        // Index 19 is right after Wind, which keeps its index 18.
        keys.insert(19, "Temper");
        return keys;
    default:
        return keys;
    }
}

// Byte and bit of each restriction digit (1..12), laid out by hand from the record maps.
QPair<int, int> restrictionBit(int minor, int digit)
{
    // bits7 is used for every minor except 6.
    static const QPair<int, int> bits7[] = {{31, 6}, {31, 1}, {30, 7}, {31, 0}, {30, 3}, {30, 4},
                                            {30, 5}, {30, 6}, {31, 4}, {31, 5}, {31, 2}, {31, 3}};
    static const QPair<int, int> bits6[] = {{33, 7}, {33, 2}, {33, 0}, {33, 1}, {32, 4}, {32, 5},
                                            {32, 6}, {32, 7}, {33, 5}, {33, 6}, {33, 3}, {33, 4}};
    // digit must lie in 1..12; it is used unchecked as an index.
    return minor == 6 ? bits6[digit - 1] : bits7[digit - 1];
}

// A record with the load percentage and the given restriction digits set, all else zero.
QByteArray eventRecord(int minor, const QByteArray &stamp, int mz, const QList<int> &digits)
{
    Bytes b(reachOf(minor));
    // The load percentage byte is 26 in 7-6 and 24 in the other versions, the same offsets
    // layoutRecord uses for "load percent".
    b.put(0, stamp).u8(minor == 6 ? 26 : 24, quint8(mz));
    QByteArray bytes = b.data();
    for (int d : digits) {
        const QPair<int, int> bit = restrictionBit(minor, d);
        // Bits are ORed in, so digits that share a byte add up: in the bits7 layout, digits 5 and
        // 7 set bits 3 and 5 of byte 30, giving 0x28.
        bytes[bit.first] = char(quint8(bytes.at(bit.first)) | (1u << bit.second));
    }
    return bytes;
}

// One distinct value in every field of the 7-4 layout, and what a version adds.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    // The record is built at the full reach of its minor, so fields a version appends default to
    // zero.
    Bytes b(reachOf(minor));
    b.put(0, stamp);
    // 7-6 has its own offsets and needs no additions after byte 39, so it returns here.
    if (minor == 6) {
        return b
            .u16(4, 0x1A80)  // jib angle 26.5
            .u16(6, 0x0C80)  // boom angle 12.5
            .u16(8, 0x4C40)  // boom length 12.25; Flags digit 1
            .u16(10, 0xC540) // jib length 5.25; Flags digit 3 = 3
            .u16(12, 0x960A) // slewing 300; wind 2.5
            .u16(14, 1234)   // force
            .u16(16, 0x0280) // load 2.5
            .u16(18, 0x1900) // radius 25
            .u16(20, 0x0A00) // height 10
            .u16(22, 0x0500) // max load 5
            .u16(24, 380)    // voltage
            .u8(26, 77)      // load percent
            .u8(27, 12)      // current 1
            .u8(28, 34)      // current 2
            .u8(29, 0xA5)    // aux hoist; power digits 1-7
            .u8(30, 0x53)    // drive overload; actions 9, 10
            .u8(31, 0x96)    // actions 1-8
            .u8(32, 0x4D)    // actions 11, 12; flags 4, 6; restrictions 5-8
            .u8(33, 0x29)    // restrictions
            .u8(34, 0x51)    // sensor faults
            .u8(35, 0xB2)    // joystick moves
            .u8(36, 50)      // battery 12.5
            .u8(37, 100)     // 50 Hz
            .u8(38, 0xDA)    // drive overheat; restrictions 13, 14
            .u8(39, 0x3F)    // flags, restriction 15, power 8
            .data();
    }
    // Shared 7-4 layout; the word at 10 carries both the jib length and the slewing angle.
    b.u16(4, 0x1A80)     // jib angle 26.5
        .u16(6, 0x0C80)  // boom angle 12.5
        .u16(8, 0x4C40)  // boom length 12.25; Flags digit 1
        .u16(10, 0xCB15) // jib length 21, slewing 300; Flags digit 2
        .u16(12, 1234)   // force
        .u16(14, 0x0280) // load 2.5
        .u16(16, 0x1900) // radius 25
        .u16(18, 0x0A00) // height 10
        .u16(20, 0x0500) // max load 5
        .u16(22, 380)    // voltage
        .u8(24, 77)      // load percent
        .u8(25, 12)      // current 1
        .u8(26, 34)      // current 2
        .u8(27, 0xA5)    // power digits 1-7; Flags digit 5
        .u8(28, 0x53)    // drive overload; actions 9, 10
        .u8(29, 0x96)    // actions 1-8
        .u8(30, 0x4D)    // actions 11, 12; Flags digit 6; restrictions
        .u8(31, 0x29)    // restrictions
        .u8(32, 0x51)    // sensor faults
        .u8(33, 0xB2)    // joystick moves
        .u8(34, 50)      // battery 12.5
        .u8(35, 0x8A)    // wind 2.5; last power digit
        .u8(36, 100);    // 50 Hz
    // 7-6 has already returned, so this covers 7-5, 7-7 and 7-8; the signed words -25 and 15 read
    // -2.5 and 1.5, in steps of 0.1.
    if (minor >= 5)
        b.u8(37, 0xDA).i16(38, -25).i16(40, 15); // drive overheat (and 7-7 bits 6, 7), roll -2.5, 1.5
    // 7-7 adds a current byte and two signed temperatures, which read 56, -5 and 30.
    if (minor == 7)
        b.u8(42, 56).i8(43, -5).i8(44, 30);
    // 7-8's temperature word 235 reads 23.5.
    if (minor == 8)
        b.i16(42, 235);
    return b.data();
}

// Expected cell texts of layoutRecord in keysOf order; mid(11) cuts "2015-06-26T10:39:30" down to
// "10:39:30".
QStringList layoutTexts(int minor, const QString &date)
{
    // The date text is used for both the date column and, cut at index 11, the time column.
    QStringList t = {date, date.mid(11)};
    if (minor == 6)
        return t << "12.5"
                 << "12.25"
                 << "26.5"
                 << "5.25"
                 << "300"
                 << "1234"
                 << "25"
                 << "10"
                 << "2.5"
                 << "5"
                 << "77"
                 << "Aux"
                 << "380"
                 << "50"
                 << "12"
                 << "34"
                 << "12.5"
                 << "2.5"
                 << "001000101010111"
                 << "100101101010"
                 << "103111111"
                 << "10001100"
                 << "01001101"
                 << "110001"
                 << "010101"
                 << "10010101";
    // In 7-7 the restrictions read 13 digits and the power field 9; in the other versions they
    // read 12 and 8.
    t << "12.5"
      << "12.25"
      << "26.5"
      << "21"
      << "300"
      << "1234"
      << "25"
      << "10"
      << "2.5"
      << "5"
      << "77"
      << "380"
      << "50"
      << "12"
      << "34"
      << "12.5"
      << "2.5" << (minor == 7 ? "0001100101011" : "000110010101") << "100101101010"
      << "110011"
      << "10001100"
      << "01001101"
      << "110001" << (minor == 7 ? "100101011" : "10010101");
    // Texts for DrivesOvertemp, KrenX and KrenY.
    if (minor == 5 || minor == 8)
        t << "010101"
          << "-2.5"
          << "1.5";
    // DrivesOvertemp reads differently in 7-7 because byte 37 bits 6 and 7 belong to it there.
    if (minor == 7)
        t << "010110"
          << "-2.5"
          << "1.5"
          << "56"
          << "-5"
          << "30";
    // Inserted at index 19, matching Temper's place in keysOf.
    if (minor == 8)
        t.insert(19, "23.5");
    return t;
}

// An 82-byte basic_info block: three strings at offsets 0, 32 and 48, then single bytes at 64..81;
// converts expects six rows from it.
QByteArray basicInfo82()
{
    Bytes b(82);
    b.put(0, "RDK-250").put(32, "4410").put(48, "S-99");
    b.u8(64, 10).u8(65, 20).u8(66, 12).u8(67, 15).u8(68, 3).u8(69, 7);
    b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 16).u8(74, 5).u8(75, 9);
    b.u8(76, 30).u8(77, 20).u8(78, 10).u8(79, 15).u8(80, 2).u8(81, 1);
    return b.data();
}

// Assembles a complete 7-x container; the records of "tpchr", "tp" and, in 7-7, "et" are what
// converts compares against.
QByteArray fullLog(int minor)
{
    const int r = reachOf(minor);
    // A record filled with 0x33 and then passed through erased(); the conversion must skip it,
    // leaving 8 of the 9 "tpchr" records.
    Bytes erased(r, '\x33');
    erased.erased();
    // Thirteen 32-bit counters with values 100..112; converts expects the last of them, "112", at
    // cycles row 12.
    Bytes cycles(52);
    for (int i = 0; i < 13; ++i)
        cycles.u32(4 * i, quint32(100 + i));
    ContainerWriter writer;
    writer.formatSection("RDK-250", 7, quint16(minor));
    writer.section("basic_info", basicInfo82());
    // Four floats; converts reads back row 1 as 18.5.
    writer.section("max_val", Bytes(16).f32(0, 25.0f).f32(4, 18.5f).f32(8, 40.0f).f32(12, 33.75f));
    writer.section("kran_optime", Bytes(12).f32(0, 1500.25f).f32(4, 3.5f).f32(8, 2.0f));
    writer.section("cycles", cycles);
    // converts expects a fourth row reading 18, the sum 5 + 6 + 7.
    writer.section("blocks", Bytes(12).u32(0, 5).u32(4, 6).u32(8, 7));
    // A rule-free record that then gets bits only beyond the 12 mapped restriction digits.
    QByteArray withExtraDigits = eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 5), 0, {});
    // For 7-6 these bytes set restriction digits 13..15, which become the "111" ending in
    // converts.
    if (minor == 6)
        withExtraDigits[38] = char(0xC0), withExtraDigits[39] = char(0x02);
    // For 7-7 byte 37 bit 6 becomes restriction digit 13.
    if (minor == 7)
        withExtraDigits[37] = char(0x40);
    // The Mz values 90, 99, 100, 89 and 95 and the listed digits produce the rows of kRemarks in
    // order; the erased record is the second record written.
    writer.recordSection(
        "tpchr", quint32(r),
        {layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30)), erased,
         eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 0), 90, {}),
         eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 1), 99, {1}),
         eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 2), 100, {}),
         eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 3), 89, {5, 7}),
         eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 4), 95, {1, 12}), withExtraDigits,
         eventRecord(minor, packedStampBytes(2015, 6, 26, 11, 0, 6), 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11})});
    // The "tp" record would match a rule, but "tp" has none, so its remark must stay "<NULL>".
    writer.recordSection("tp", quint32(r),
                         {eventRecord(minor, packedStampBytes(2016, 1, 2, 3, 4, 5), 95, {1})});
    // Only 7-7 has "et", with 9-byte records; the middle one is erased, so two rows remain.
    if (minor == 7)
        writer.recordSection(
            "et", 9,
            {Bytes(9).put(0, packedStampBytes(2015, 6, 26, 9, 0, 0)).u16(4, 0xB200), Bytes(9).erased(),
             Bytes(9).put(0, packedStampBytes(2015, 6, 26, 9, 0, 1)).u8(6, 0x21).u8(8, 0x01)});
    return writer.bytes();
}

// Remarks of the "tpchr" rows after the layout row (7-7 has no rules).
const QStringList kRemarks = {
    "Warn load",
    "Warn load, Overload",
    "<NULL>",
    "Coord. block",
    "Warn load, Overload, Boom down",
    "<NULL>",
    "Hook up, Minimum radius, Maximum radius, Coord. block, Power line proximity, Sensor "
    "fault, Hook down"};

// The remark of the layout record.
QString layoutRemark(int minor)
{
    // 7-7 has no rules, so every remark reads "<NULL>".
    if (minor == 7)
        return QStringLiteral("<NULL>");
    if (minor == 6)
        return QStringLiteral("Minimum radius, Coord. block, Power line proximity, Hook down");
    return QStringLiteral("Maximum radius, Coord. block, Sensor fault, Boom down");
}

} // namespace

// Every slot reads the global "minor" column, so each runs five times.
class TestFormat07 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void converts();
    void rules_data();
    void rules();
};

// Global data: one row per minor, named "7-4" through "7-8".
void TestFormat07::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 4; minor <= 8; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("7-%1").arg(minor))) << minor;
}

// Checks the sections a format declares, without converting any data.
void TestFormat07::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 7u);
    QCOMPARE(format->minor, unsigned(minor));
    // 7-7 replaces the events section with "et".
    const QString extra = minor == 7 ? "et" : "events";
    QCOMPARE(format->GetSectionsNames(),
             (QStringList{"format", "basic_info", "max_val", "kran_optime", "cycles", "blocks", "tpchr", "tp",
                          extra, "field_desc"}));
    // Expected section type codes in section order; only the ninth depends on the minor.
    const QList<int> types = {0x412, 0x412, 0x212, 0x212, 0x11A, 0x11A, 0xA1, 0xA1, minor == 7 ? 0xA1 : 0xA4,
                              0x04};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format->sections.at(i)->type), types.at(i));
        QVERIFY(format->sections.at(i)->show);
    }
    QCOMPARE(format->GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", "Crane maximum params", "Crane oper. times",
                          "Load cycles", "Overload cycles", QString::fromUtf8("Последние часы работы"),
                          QString::fromUtf8("Таблица перегрузок"), minor == 7 ? "Events" : "Events table",
                          "Field descriptions"}));
    QCOMPARE(format->sections.at(1)->items.size(), 6); // the 82-byte layout

    const QStringList keys = keysOf(minor);
    // static_cast relies on sections 6 and 7 being record sections.
    auto *tpchr = static_cast<FileSection_Records *>(format->sections.at(6));
    auto *tp = static_cast<FileSection_Records *>(format->sections.at(7));
    QCOMPARE(tpchr->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(tp->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(tpchr->reach, reachOf(minor));
    QCOMPARE(format->sections.at(9)->GetItemsNames(), keys);
    // "tp" gets an event group with no rules, so it never adds remarks.
    QVERIFY(tp->eventGroup->rules.isEmpty());
    if (minor == 7) {
        QVERIFY(tpchr->eventGroup->rules.isEmpty());
        QCOMPARE(format->sections.at(8)->GetItemsNames(),
                 (QStringList{"RecordDate", "RecordTime", "Flags", "Mz"}));
        QCOMPARE(format->sections.at(8)->fileName, QStringLiteral("et"));
    } else {
        auto *events = static_cast<Section_Events *>(format->sections.at(8));
        // In the other versions "tpchr" carries ten rules, and the events section shares the same
        // group object.
        QCOMPARE(tpchr->eventGroup->rules.size(), 10);
        QCOMPARE(events->eventGroup, tpchr->eventGroup);
        QCOMPARE(events->GetItemsNames(), keys + QStringList{"Remark"});
    }
}

// Converts the log from fullLog and reads each table back as texts.
void TestFormat07::converts()
{
    QFETCH_GLOBAL(int, minor);
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QStringList tables = {"format", "basic_info", "max_val", "kran_optime",
                          "cycles", "blocks",     "tpchr",   "tp"};
    tables << (minor == 7 ? "et" : "events");
    QCOMPARE(log.tables(), tables);
    // Row 1 of "format" reads the version as "007-0" plus the minor.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("007-0%1").arg(minor));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("RDK-250"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("4410"));
    QCOMPARE(log.paramRows("max_val").at(1).second.toDouble(), 18.5);
    QCOMPARE(log.paramRows("kran_optime").at(0).second.toDouble(), 1500.25);
    QCOMPARE(log.paramRows("cycles").at(12).second.toString(), QStringLiteral("112"));
    QCOMPARE(log.paramRows("blocks").at(3).second.toString(), QStringLiteral("18"));

    const QStringList keys = keysOf(minor);
    const QStringList columns = QStringList{"id"} + keys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);

    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 8); // the erased record is skipped
    QCOMPARE(cellTexts(tpchr.at(0)),
             layoutTexts(minor, "2015-06-26T10:39:30") + QStringList{layoutRemark(minor)});
    // Column positions come from keysOf, since Lift and Temper move Mz and Restrictions in some
    // versions.
    const int mz = keys.indexOf("Mz");
    const int restrictions = keys.indexOf("Restrictions");
    // The all-zero restrictions text is 15 digits long in 7-6, 13 in 7-7 and 12 otherwise.
    const QString zeros = minor == 6 ? "000000000000000" : minor == 7 ? "0000000000000" : "000000000000";
    // Mz texts of "tpchr" rows 1..7, in the order fullLog wrote them.
    const QStringList stored = {"90", "99", "100", "89", "95", "0", "0"};
    for (int i = 1; i < 8; ++i) {
        const QStringList row = cellTexts(tpchr.at(i));
        QCOMPARE(row.at(mz), stored.at(i - 1));
        QCOMPARE(row.last(), minor == 7 ? QStringLiteral("<NULL>") : kRemarks.at(i - 1));
    }
    QCOMPARE(cellTexts(tpchr.at(1)).at(restrictions), zeros);
    // Row 4 came from digits {5, 7}, so zero-based positions 4 and 6 read 1, giving "1010" at
    // positions 4..7.
    QCOMPARE(cellTexts(tpchr.at(4)).at(restrictions), zeros.left(4) + "1010" + zeros.mid(8));
    // Row 6 is withExtraDigits: only its digits beyond 12 are set, and only 7-6 and 7-7 have such
    // digits.
    QCOMPARE(cellTexts(tpchr.at(6)).at(restrictions), minor == 6   ? "000000000000111"
                                                      : minor == 7 ? "0000000000001"
                                                                   : "000000000000");
    // Row 7 set digits 2..11, which gives "011111111110".
    QCOMPARE(cellTexts(tpchr.at(7)).at(restrictions), "011111111110" + zeros.mid(12));

    // "tp" has no rules.
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 1);
    QCOMPARE(cellTexts(tp.at(0)).at(mz), QStringLiteral("95"));
    QCOMPARE(cellTexts(tp.at(0)).last(), QStringLiteral("<NULL>"));

    if (minor == 7) {
        QCOMPARE(log.columns("et"), (QStringList{"id", "RecordDate", "RecordTime", "Flags", "Mz"}));
        const QList<QVariantList> et = log.tableRows("et");
        QCOMPARE(et.size(), 2);
        QCOMPARE(cellTexts(et.at(0)),
                 (QStringList{"2015-06-26T09:00:00", "09:00:00", "000000010000000", "100"}));
        QCOMPARE(cellTexts(et.at(1)),
                 (QStringList{"2015-06-26T09:00:01", "09:00:01", "000000001000011", "0"}));
        return;
    }
    // The remarked rows of "tpchr", their ids kept.
    QCOMPARE(log.columns("events"), columns);
    // events keeps only rows with a remark other than "<NULL>"; rows 4 and 7 are left out, so the
    // ids run 1, 2, 3, 5, 6, 8.
    const QList<QVariantList> ids = log.rows("SELECT id FROM events ORDER BY id");
    QStringList idTexts;
    for (const QVariantList &id : ids)
        idTexts += cellTexts(id);
    QCOMPARE(idTexts, (QStringList{"1", "2", "3", "5", "6", "8"}));
    const QList<QVariantList> events = log.tableRows("events");
    // events index 3 is id 5, the tpchr row at index 4, and index 5 is id 8, the tpchr row at
    // index 7; the rows must match cell for cell.
    QCOMPARE(cellTexts(events.at(0)), cellTexts(tpchr.at(0)));
    QCOMPARE(cellTexts(events.at(3)), cellTexts(tpchr.at(4)));
    QCOMPARE(cellTexts(events.at(5)), cellTexts(tpchr.at(7)));
}

// Each row gives an Mz text, a restrictions text and the remark the rules should produce from
// them.
void TestFormat07::rules_data()
{
    QTest::addColumn<QString>("mz");
    QTest::addColumn<QString>("restrictions");
    QTest::addColumn<QString>("expected");
    // The warning band covers 90..99: 89 and 100 give no remark.
    QTest::newRow("mz 89") << "89"
                           << "000000000000"
                           << "";
    QTest::newRow("mz 90") << "90"
                           << "000000000000"
                           << "Warn load";
    QTest::newRow("mz 99") << "99"
                           << "000000000000"
                           << "Warn load";
    QTest::newRow("mz 100") << "100"
                            << "000000000000"
                            << "";
    // Different restriction digits can lead to the same "Coord. block" remark.
    QTest::newRow("ceiling and right") << "0"
                                       << "000010100000"
                                       << "Coord. block";
    QTest::newRow("left alone") << "0"
                                << "000000010000"
                                << "Coord. block";
    QTest::newRow("warn, overload, boom down") << "95"
                                               << "100000000001"
                                               << "Warn load, Overload, Boom down";
    QTest::newRow("each restriction") << "0"
                                      << "111111111111"
                                      << "Overload, Hook up, Minimum radius, Maximum radius, Coord. block, "
                                         "Power line proximity, Sensor fault, "
                                         "Hook down, Boom down";
    // Digits beyond the twelfth trigger no rule.
    QTest::newRow("7-6 extra digits") << "0"
                                      << "000000000000111"
                                      << "";
    // A restrictions text shorter than twelve digits is still evaluated: its second digit gives
    // "Hook up".
    QTest::newRow("short text") << "0"
                                << "01"
                                << "Hook up";
}

void TestFormat07::rules()
{
    QFETCH_GLOBAL(int, minor);
    QFETCH(QString, mz);
    QFETCH(QString, restrictions);
    QFETCH(QString, expected);
    // Each GetEvents07 call returns a new group, owned here by a unique_ptr; the next lines check
    // that two calls give two objects.
    std::unique_ptr<EventCondGroup> group(GetEvents07());
    std::unique_ptr<EventCondGroup> other(GetEvents07());
    QVERIFY(group.get() != other.get());
    QCOMPARE(group->rules.size(), 10);
    QCOMPARE(group->rules.at(0).mode, 1);
    QCOMPARE(group->rules.at(5).conditions.size(), 4);

    // Rules look fields up through the items they are given, so 7-6 gets its own list and every
    // other minor uses the 7-4 list.
    QList<RecordItem> items = minor == 6 ? Tpchr07_06().items : Tpchr07_04().items;
    // The Remark column is appended so the item list matches the columns of a record table.
    items.append(RecordItem(RecordItem::Text, "Remark"));
    group->SetItems(&items);
    // The row starts with an id and then holds one text per item, all "0" except Mz and
    // Restrictions.
    QStringList row = {"1"};
    for (const RecordItem &it : items)
        row << (it.name == "Mz" ? mz : it.name == "Restrictions" ? restrictions : QStringLiteral("0"));
    // Evaluate returns the joined remark, or an empty string when no rule matches.
    QCOMPARE(group->Evaluate(row, QStringList()), expected);
}

// Runs with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestFormat07)
#include "tst_format07.moc"
