/*
 * Builds whole 16-x crane logs by hand and checks that converting them gives the expected format,
 * basic-info rows and per-field texts. Global data runs each slot once for each minor from 1 to 4.
 * Every helper takes that minor to choose the record length, the key list, the record bytes and
 * the expected texts. layoutRecord and edgeRecord write values at fixed byte offsets. layoutTexts
 * and edgeTexts list what those bytes must decode to, in keysOf order, closed by "<NULL>" for the
 * extra tpchr column. fullLog wraps the records and basicInfo into one log for converts().
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat16.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"

#include <QLocale>
#include <QtTest>

#include <memory>

// Formats 16-1 to 16-4 converted end to end: sections, tables, columns and the
// stored values of hand-made records.

namespace {

// Record length in bytes per minor; slot 0 is never read because every caller passes 1 to 4. The
// values equal the ListReach figures checked in tst_format16lists, so each built record ends where
// its field list ends.
int reachOf(int minor)
{
    const int reach[] = {0, 44, 45, 38, 46};
    return reach[minor];
}

// sections() checks that the result reports major 16 and the requested minor.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat16_01Converter, LogFormat16_02Converter, LogFormat16_03Converter,
                                LogFormat16_04Converter>(minor, {1, 2, 3, 4});
}

// 16-3 has its own 24-key layout, with no cradle, wind, engine or tilt fields. 16-1 and 16-2 share
// 31 keys, and 16-4 appends AmbTemp for 32. These are the counts sections() checks.
QStringList keysOf(int minor)
{
    if (minor == 3)
        return {"RecordDate", "RecordTime",   "UgStr",       "LStr",    "LSect2",
                "UgAz",       "Pp1",          "Pp2",         "Psh",     "Pnap",
                "Npol",       "JibIdx",       "Q",           "R",       "H",
                "QMax",       "Mz",           "Volt",        "Actions", "Restrictions",
                "Flags",      "EncoderState", "Permissions", "Inputs"};
    QStringList keys = {"RecordDate", "RecordTime", "UgStr",   "LStr",         "UgAz",     "Pp",
                        "Psh",        "Npol",       "JibIdx",  "Nkontur",      "WorkMode", "Q",
                        "R",          "H",          "QMax",    "Mz",           "Qcr",      "Rcr",
                        "QMaxCr",     "MzCr",       "ForceCr", "Wind",         "Rpm",      "TempHydro",
                        "KrenX",      "KrenY",      "Actions", "Restrictions", "Flags",    "Outputs",
                        "Permissions"};
    if (minor == 4)
        keys << "AmbTemp";
    return keys;
}

// A distinct value in every field.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    // Every offset written below must fall inside this length. 16-3 stops at 38, so from byte 8 on
    // it uses a different offset map.
    Bytes b(reachOf(minor));
    // In every minor, bytes 0-3 hold the packed stamp, 4 the UgStr word and 6 the LStr word.
    b.put(0, stamp).u16(4, 0x9A80).u16(6, 0x4C40);
    if (minor == 3) {
        // 16-3 puts Q, R, H and QMax at 20 to 26, Volt at 28 and Mz at 30, so 52 reads "52"; bytes
        // 31-37 carry its bit fields.
        b.u16(8, 0xCA00).u16(10, 0x3B2C).u16(12, 0x8100).u16(14, 0x0A00).u16(16, 0x0200).u16(18, 0x0400);
        b.u16(20, 0x0A80).u16(22, 64000).u16(24, 64001).u16(26, 0x1400).u16(28, 0x1800).u8(30, 52);
        return b.put(31, QByteArray("\xA7\x41\x25\x61\xFF\xE4\x1B", 7)).data();
    }
    // The other minors put UgAz at 8, Pp at 10, Psh at 12 and ForceCr at 14 (1000 reads "1000").
    // Q, R, H and QMax follow at 16 to 22, and Mz is at 24.
    b.u16(8, 0x3B2C).u16(10, 0x8100).u16(12, 0x0A00).u16(14, 1000);
    b.u16(16, 0x0A80).u16(18, 64000).u16(20, 64001).u16(22, 0x1400).u8(24, 52);
    b.put(25, QByteArray("\x64\x78\x64\x96\x00", 5));                  // mode, rpm, temp, roll
    b.u16(30, 0x0280).u16(32, 0x0500).u16(34, 0x0C80).u16(36, 0x0380); // cradle, wind
    // Byte 38 is MzCr, Actions starts at 39 and Permissions takes 42-43, as in values_data.
    b.put(38, QByteArray("\x32\x41\x15\x88\xE4\x1B", 6));
    // Only 16-2 and later read byte 44. Its low bit becomes the fourth Flags digit, which is why
    // 16-1 expects three Flags digits and the others four.
    if (minor >= 2)
        b.u8(44, 0x01);
    // AmbTemp reads as the byte less 50, so 75 gives "25".
    if (minor == 4)
        b.u8(45, 75);
    return b.data();
}

// Expected texts for layoutRecord, one per keysOf entry in the same order, then "<NULL>" for the
// tpchr column beyond the keys.
QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    if (minor == 3)
        return {
            date, time,    "6.5",      "12.25", "10",    "300", "6.25", "62.5", "12.5",     "25",
            "7",  "3",     "10.5",     "250",   "0",     "20",  "52",   "24",   "10000010", "100111100010000",
            "11", "10110", "01233210", "10",    "<NULL>"};
    QStringList t = {date,  time,   "6.5", "12.25",        "300",  "6.25",     "62.5",
                     "4",   "3",    "5",   "Craddle mode", "10.5", "250",      "0",
                     "20",  "52",   "2.5", "12.5",         "5",    "50",       "1000",
                     "3.5", "1200", "60",  "2.5",          "0",    "10000010", "100101100100000001"};
    // From 16-2 on, Flags gets a fourth digit from byte 44. Outputs and then Permissions follow;
    // Permissions digits can reach 3.
    t << (minor == 1 ? "101" : "1011") << "10"
      << "01233210";
    if (minor == 4)
        t << "25";
    return t << "<NULL>";
}

// Guards at and above their limits.
QByteArray edgeRecord(int minor)
{
    Bytes b(reachOf(minor));
    // A 29 February stamp at 23:59:59 checks that the leap day and the last second both come
    // through.
    b.put(0, packedStampBytes(2016, 2, 29, 23, 59, 59)).u16(4, 0xFFFF).u16(6, 0x8000);
    if (minor == 3) {
        // Same offsets as layoutRecord's 16-3 branch. H at 24 holds 64000 and reads "250"; QMax at
        // 26 and Volt at 28 hold 64001 and read "0".
        b.u16(8, 0x4000).u16(10, 0xFFFF).u16(12, 0x7FFF).u16(14, 0xFFFF).u16(16, 0).u16(18, 0x8000);
        b.u16(20, 0xFEFF).u16(22, 0).u16(24, 64000).u16(26, 64001).u16(28, 64001).u8(30, 99);
        return b.put(31, QByteArray("\xE7\x80\x00\xC0\x00\x02\xC0", 7)).data();
    }
    // UgAz 0x01FF reads "511", the same as 0xFFFF in values_data. ForceCr 16381 is one past the
    // last value that reads through, so it shows "0".
    b.u16(8, 0x01FF).u16(10, 0x7FFF).u16(12, 0xFFFF).u16(14, 16381);
    b.u16(16, 0xFEFF).u16(18, 0).u16(20, 64000).u16(22, 64001).u8(24, 99);
    b.put(25, QByteArray("\xCF\xFF\x00\xFF\x7D", 5));
    // Qcr 0xFF00, QMaxCr 64000, Rcr 64001 and Wind 64000 read "0", "250", "0" and "250".
    b.u16(30, 0xFF00).u16(32, 64000).u16(34, 64001).u16(36, 64000);
    b.put(38, QByteArray("\x4D\x01\x00\x00\x02\xC0", 6));
    if (minor >= 2)
        b.u8(44, 0xFE);
    if (minor == 4)
        b.u8(45, 255);
    return b.data();
}

// Expected texts for edgeRecord in keysOf order. The date column shows the whole stamp and the
// time column only its clock part.
QStringList edgeTexts(int minor)
{
    if (minor == 3)
        return {"2016-02-29T23:59:59",
                "23:59:59",
                "107.99609375",
                "0",
                "0",
                "511",
                "799.9755859375",
                "799.9755859375",
                "0",
                "0",
                "7",
                "15",
                "0",
                "0",
                "250",
                "0",
                "99",
                "0",
                "01000000",
                "000001000000000",
                "10",
                "11111",
                "20000003",
                "01",
                "<NULL>"};
    QStringList t = {"2016-02-29T23:59:59",
                     "23:59:59",
                     "107.99609375",
                     "0",
                     "511",
                     "799.9755859375",
                     "799.9755859375",
                     "15",
                     "0",
                     "0",
                     "Crane mode",
                     "0",
                     "0",
                     "250",
                     "0",
                     "99",
                     "0",
                     "0",
                     "250",
                     "0",
                     "0",
                     "250",
                     "0",
                     "-40",
                     "13",
                     "0",
                     "00000010",
                     "000001000000000100"};
    // Byte 44 holds 0xFE here, whose set bits all lie above the one Flags reads, so the fourth
    // digit stays 0.
    t << (minor == 1 ? "011" : "0110") << "01"
      << "20000003";
    if (minor == 4)
        t << "255";
    return t << "<NULL>";
}

// Mounted 2014-11-30, set up 2015-01-05, read 2016-02-29 03:04:05.
QByteArray basicInfo()
{
    // The arguments come in a different order from the rows converts() reads. Row 0 is the model,
    // row 1 the read time (last argument), row 2 the "5678" text and row 4 the mount date.
    return CraneLog::basicInfo82("KS-45717", "5678", "OHM-16", dateGroup(2014, 11, 30, 0, 0, 0),
                                 dateGroup(2015, 1, 5, 0, 0, 0), dateGroup(2016, 2, 29, 3, 4, 5));
}

// The cycle counters are 10 * i.
QByteArray fullLog(int minor)
{
    // The two record lists become two record tables: first the 2015 layout record and the edge
    // record, then a 2017 layout record. converts() expects texts in the same grouping.
    return CraneLog("OHM-16", 16, quint16(minor), basicInfo(), 0, 10)
        .recordTables('\x34',
                      {layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30)), edgeRecord(minor)},
                      {layoutRecord(minor, packedStampBytes(2017, 1, 2, 3, 4, 5))})
        .bytes();
}

} // namespace

class TestFormat16 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void converts();
    void registered();
};

// Global data, so every slot below runs once per row and reads its minor with QFETCH_GLOBAL.
void TestFormat16::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 1; minor <= 4; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("16-%1").arg(minor))) << minor;
}

void TestFormat16::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 16u);
    QCOMPARE(format->minor, unsigned(minor));
    // Index 0 is never read. These counts tie keysOf to the row lists checked in
    // tst_format16lists.
    const int counts[] = {0, 31, 31, 24, 32};
    QCOMPARE(keysOf(minor).size(), counts[minor]);
    CraneFormatChecks::sections(*format, keysOf(minor));
    QCOMPARE(format->sections.at(1)->items.size(), 6); // the 82-byte layout
}

void TestFormat16::converts()
{
    QFETCH_GLOBAL(int, minor);
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // The 0 and 10 are the counter arguments fullLog passes to CraneLog.
    CraneFormatChecks::fixedTables(log, 0, 10);
    // The version text is the three-digit major, a dash and the two-digit minor, e.g. "016-03" for
    // minor 3.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("016-0%1").arg(minor));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-45717"));
    // Expected dates go through the default QLocale's short format, so the check holds under any
    // locale the run uses.
    QCOMPARE(basic.at(1).second.toString(),
             QLocale().toString(QDateTime(QDate(2016, 2, 29), QTime(3, 4, 5)), QLocale::ShortFormat));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("5678"));
    QCOMPARE(basic.at(4).second.toString(), QLocale().toString(QDate(2014, 11, 30), QLocale::ShortFormat));

    // The erased record is skipped.
    CraneFormatChecks::records(log, keysOf(minor),
                               {layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"), edgeTexts(minor)},
                               {layoutTexts(minor, "2017-01-02T03:04:05", "03:04:05")});
}

void TestFormat16::registered()
{
    QFETCH_GLOBAL(int, minor);
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(16, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->minor, unsigned(minor));
    // The tpchr section has one item more than keysOf lists; each expected record text list ends
    // with "<NULL>" for it.
    QCOMPARE(registry.CurrentFormat()->FindSection(QStringLiteral("tpchr"))->items.size(),
             keysOf(minor).size() + 1);
    // No 16-5 is registered, so the lookup must fail.
    QVERIFY(!registry.IsFormatAvaliable(16, 5));
}

QTEST_GUILESS_MAIN(TestFormat16)
#include "tst_format16.moc"
