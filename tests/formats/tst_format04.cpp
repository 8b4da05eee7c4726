/*
 * Runs the format 4 converters for minors 1 to 4 through one set of slots, with initTestCase_data
 * as global data so that every slot runs once per minor. Small helpers give each minor's reach,
 * keys, record bytes and expected texts. In 4-3 an extra Pmoor word at offset 14 shifts the later
 * fields by two bytes, and 4-2 and 4-4 add a comment item to the basic information.
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat04.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"

#include <QLocale>
#include <QtTest>

#include <memory>

// Formats 4-1 to 4-4 converted end to end: sections, tables, columns and the
// stored values of hand-made records.

namespace {

// Record size read by each version. Every record builder sizes to it, so 4-3 records are two bytes
// longer.
int reachOf(int minor)
{
    return minor == 3 ? 28 : 26;
}

// Minors with a comment get 7 basic info items built by basicInfo114; the others get 6 built by
// basicInfo82.
bool hasComment(int minor)
{
    return minor == 2 || minor == 4;
}

// The converter types and the list {1, 2, 3, 4} are written in matching order. A new minor needs
// an entry in both.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat04_01Converter, LogFormat04_02Converter, LogFormat04_03Converter,
                                LogFormat04_04Converter>(minor, {1, 2, 3, 4});
}

// Nineteen keys, or twenty for 4-3 with "Pmoor" after "Psh". sections() checks these counts.
QStringList keysOf(int minor)
{
    QStringList keys = {"RecordDate", "RecordTime", "UgStr", "LStr", "UgAz", "Pp", "Psh"};
    if (minor == 3)
        keys << "Pmoor";
    return keys + QStringList{"Npol", "Nstr",    "Nkontur",      "Q",     "R",      "H", "QMax",
                              "Mz",   "Actions", "Restrictions", "Flags", "Outputs"};
}

// Bytes 0..13 are laid out alike in every version.
Bytes head(int size, const QByteArray &stamp)
{
    // Only bytes 0 to 13 are set here; the caller fills the version-specific tail.
    Bytes b(size);
    b.put(0, stamp)
        .u16(4, 0x9A80)   // boom angle 26.5; bit 15 "Install mode"
        .u16(6, 0x4C40)   // boom length 12.25; byte 7 bit 6 set, bit 7 clear
        .u16(8, 0xBB2C)   // slewing 300; byte 9: contour 5, bits 4, 5 and 7 set, bit 6 clear
        .u16(10, 0x8100)  // piston 6.25; byte 11 bit 7 set
        .u16(12, 0x0A00); // rod 62.5; byte 13 bit 7 clear
    return b;
}

// A distinct value in every field.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    // For 4-3 the mooring word takes offsets 14-15, so load through the Mz byte move up by two and
    // the last two bit bytes sit at 26-27 instead of 24-25.
    Bytes b = head(reachOf(minor), stamp);
    if (minor == 3) {
        b.u16(14, 0x8A00); // mooring 62.5; bit 15 "Boom lifting"
        b.u16(16, 0x0A80).u16(18, 64000).u16(20, 64001).u16(22, 0x1400).u8(24, 52).u8(25, 0x34);
        return b.u8(26, 0xA1).u8(27, 0x50).data();
    }
    b.u16(14, 0x0A80).u16(16, 64000).u16(18, 64001).u16(20, 0x1400).u8(22, 52).u8(23, 0x34);
    return b.u8(24, 0x41).u8(25, 0x81).data();
}

QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    // The bit field texts differ in width per version. 4-4 gives 2, 10, 2 and 8 digits, while the
    // other minors give 8, 11, 4 and 2.
    QStringList t = {date, time, "26.5", "12.25", "300", "6.25", "62.5"};
    if (minor == 3)
        t << "62.5";
    t << QStringList{"4", "3", "5", "10.5", "250", "0", "20", "52"};
    switch (minor) {
    case 3:
        t << QStringList{"10000011", "01000011101", "0111", "01"};
        break;
    case 4:
        t << QStringList{"10", "0000001111", "11", "10000001"};
        break;
    default:
        t << QStringList{"10000010", "00000011101", "0111", "01"};
    }
    return t << "<NULL>";
}

// Guards at and above their limits, every flag bit of the measurement words set.
QByteArray edgeRecord(int minor)
{
    Bytes b(reachOf(minor));
    b.put(0, packedStampBytes(2016, 2, 29, 23, 59, 59));
    b.u16(4, 0xFF00).u16(6, 0xC500).u16(8, 0xFFFF).u16(10, 0x7FFF).u16(12, 0xFFFF);
    // The two-byte shift of every field after Psh in 4-3, applied to the offsets below.
    const int d = minor == 3 ? 2 : 0;
    if (minor == 3)
        b.u16(14, 0x7FFF); // mooring at its top, "Boom lifting" clear
    // load 0xFEFF (no data, Mz still kept), radius 0, height 64000, max. load 64001
    b.u16(14 + d, 0xFEFF)
        .u16(16 + d, 0)
        .u16(18 + d, 64000)
        .u16(20 + d, 64001)
        .u8(22 + d, 80)
        .u8(23 + d, 0xFF);
    if (minor == 3)
        return b.u8(26, 0x80).u8(27, 0x00).data();
    // 4-4 swaps the two last bytes relative to 4-1 and 4-2 (0x40 and 0x01). Each version's
    // expected texts in edgeTexts then show the same bits in its own field order.
    return b.u8(24, minor == 4 ? 0x40 : 0x01).u8(25, minor == 4 ? 0x01 : 0x40).data();
}

QStringList edgeTexts(int minor)
{
    // Guard texts: 0xFF00 at offset 4 gives "-1", 0xFFFF slewing gives "511", and height 64000
    // gives "250", while load 0xFEFF and max load 64001 read "0".
    QStringList t = {"2016-02-29T23:59:59", "23:59:59", "-1", "5", "511", "799.9755859375", "799.9755859375"};
    if (minor == 3)
        t << "799.9755859375";
    t << QStringList{"15", "15", "7", "0", "0", "250", "0", "80"};
    switch (minor) {
    case 3:
        t << QStringList{"00000000", "10000011100", "1111", "10"};
        break;
    case 4:
        t << QStringList{"11", "1000000111", "11", "00000001"};
        break;
    default:
        t << QStringList{"00000010", "10000001110", "1111", "10"};
    }
    return t << "<NULL>";
}

// Mounted 2014-11-30, set up 2015-01-05, read 2016-02-29 03:04:05; 4-2 and 4-4 add a comment.
QByteArray basicInfo(int minor)
{
    // The three date groups are shared by both layouts; only the comment item and the argument
    // order differ.
    const QByteArray mounted = dateGroup(2014, 11, 30, 0, 0, 0);
    const QByteArray setup = dateGroup(2015, 1, 5, 0, 0, 0);
    const QByteArray read = dateGroup(2016, 2, 29, 3, 4, 5);
    if (!hasComment(minor))
        return CraneLog::basicInfo82("KS-3577", "1234", "OHM-4", mounted, setup, read);
    return CraneLog::basicInfo114("KS-3577", "on a truck", "1234", "OHM-4", mounted, setup, read);
}

// The cycle counters are 10 * i.
QByteArray fullLog(int minor)
{
    // The 0 and 10 given here are passed again to fixedTables in converts(), so the two must
    // change together.
    return CraneLog("OHM-4", 4, quint16(minor), basicInfo(minor), 0, 10)
        .recordTables('\x12',
                      {layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30)), edgeRecord(minor)},
                      {layoutRecord(minor, packedStampBytes(2017, 1, 2, 3, 4, 5))})
        .bytes();
}

} // namespace

class TestFormat04 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void converts();
    void decodesOneRecord();
    void registered();
    void sameRecordsIn41And42();
};

// Global data: each test function runs once for each of the rows "4-1" to "4-4".
void TestFormat04::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 1; minor <= 4; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("4-%1").arg(minor))) << minor;
}

void TestFormat04::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 4u);
    QCOMPARE(format->minor, unsigned(minor));
    QCOMPARE(keysOf(minor).size(), minor == 3 ? 20 : 19);
    CraneFormatChecks::sections(*format, keysOf(minor));
    QCOMPARE(format->sections.at(1)->items.size(), hasComment(minor) ? 7 : 6);
}

void TestFormat04::converts()
{
    QFETCH_GLOBAL(int, minor);
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // No event rules: no events table.
    CraneFormatChecks::fixedTables(log, 0, 10);
    QCOMPARE(log.paramRows("format").at(0).second.toString(), QStringLiteral("OHM-4"));
    // "004-0%1" pads the minor to two digits only while minors stay below 10.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("004-0%1").arg(minor));

    const auto basic = log.paramRows("basic_info");
    const QLocale locale;
    QCOMPARE(basic.size(), hasComment(minor) ? 7 : 6);
    QCOMPARE(basic.at(0).first, QStringLiteral("CraneModel"));
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-3577"));
    // The comment item sits at index 1, pushing every later basic info row down by one.
    const int shift = hasComment(minor) ? 1 : 0;
    if (hasComment(minor))
        QCOMPARE(basic.at(1).second.toString(), QStringLiteral("on a truck"));
    QCOMPARE(basic.at(1 + shift).second.toString(),
             locale.toString(QDateTime(QDate(2016, 2, 29), QTime(3, 4, 5)), QLocale::ShortFormat));
    QCOMPARE(basic.at(2 + shift).second.toString(), QStringLiteral("1234"));
    QCOMPARE(basic.at(3 + shift).second.toString(), QStringLiteral("OHM-4"));
    QCOMPARE(basic.at(5 + shift).second.toString(), locale.toString(QDate(2015, 1, 5), QLocale::ShortFormat));

    // The erased record is skipped.
    CraneFormatChecks::records(log, keysOf(minor),
                               {layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"), edgeTexts(minor)},
                               {layoutTexts(minor, "2017-01-02T03:04:05", "03:04:05")});
}

void TestFormat04::decodesOneRecord()
{
    QFETCH_GLOBAL(int, minor);
    // Decodes one record directly with the converter, without a container, and expects the same
    // texts as the converted log.
    QCOMPARE(FormatRecords::decode(*formatOf(minor),
                                   layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30))),
             layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"));
}

void TestFormat04::registered()
{
    QFETCH_GLOBAL(int, minor);
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(4, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->major, 4u);
    QCOMPARE(registry.CurrentFormat()->minor, unsigned(minor));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 9);
    // Minor 5 is rejected for every row, so the registry ends at 4-4.
    QVERIFY(!registry.IsFormatAvaliable(4, 5));
}

// 4-1 and 4-2 share the record; only their basic information differs.
void TestFormat04::sameRecordsIn41And42()
{
    // Runs only in the "4-2" row, so the 4-1/4-2 pair is compared once rather than four times.
    QFETCH_GLOBAL(int, minor);
    if (minor != 2)
        QSKIP("one comparison of the pair");
    ConvertedLog one(fullLog(1));
    ConvertedLog two(fullLog(2));
    QVERIFY(one.ok() && two.ok());
    // Identical record tables show that 4-1 and 4-2 decode records alike; only the basic info
    // differs, by its "CraneComment" row.
    QCOMPARE(two.tableRows("tpchr"), one.tableRows("tpchr"));
    QCOMPARE(two.tableRows("tp"), one.tableRows("tp"));
    QCOMPARE(one.paramRows("basic_info").size(), 6);
    QCOMPARE(two.paramRows("basic_info").at(1).first, QStringLiteral("CraneComment"));
}

QTEST_GUILESS_MAIN(TestFormat04)
#include "tst_format04.moc"
