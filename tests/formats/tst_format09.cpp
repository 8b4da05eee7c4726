/*
 * Tests crane log format 9 in its two minor versions, 2 and 4; every slot runs once per version
 * through the global "minor" column. The helpers build raw records byte by byte with Bytes, each
 * paired with the texts that version should decode from it, in kKeys order. fullLog wraps the
 * records in a CraneLog container, which ConvertedLog converts so the tables can be compared. The
 * remaining slots check the format's sections, field lists, translation contexts, registry lookup
 * and single fields at their edges against the same key order.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat09.h"
#include "logformatconverter.h"
#include "tpchr09_02.h"
#include "tpchr09_04.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QtTest>

#include <memory>

namespace {

// Field keys in list order. The index of a key here is also its position in a decoded value list,
// so edges() finds a field by kKeys.indexOf(key).
const QStringList kKeys = {"RecordDate", "RecordTime", "UgStr", "LStr",         "UgJib", "LJib",
                           "Nkontur",    "Npol",       "UgAz",  "Force",        "R",     "H",
                           "Q",          "QMax",       "Mz",    "Restrictions", "Flags", "Outputs"};

// key|caption|unit|type|precision|min,warn,max, the same in both versions.
const QStringList kRows = {"RecordDate|Record Date||4|0|0,0,0",
                           "RecordTime|Record Time||5|0|0,0,0",
                           "UgStr|Boom angle|deg|0|2|-90,95,95",
                           "LStr|Boom length|m|0|1|0,0,0",
                           "UgJib|Jib angle|deg|0|2|-90,90,90",
                           "LJib|Jib length|m|0|1|0,0,0",
                           "Nkontur|Kontur key||1|0|0,0,0",
                           "Npol|Reeving||1|0|0,0,0",
                           "UgAz|Slewing angle|deg|1|0|-1,361,361",
                           "Force|Force|kg|1|0|-1,5000,5000",
                           "R|Radius|m|0|2|0,255,256",
                           "H|Tip Height|m|0|2|0,255,256",
                           "Q|Load weight|t|0|2|0,255,256",
                           "QMax|Max. load|t|0|2|0,255,256",
                           "Mz|Load|%|1|0|0,90,100",
                           "Restrictions|Restrictions||6|0|0,0,0",
                           "Flags|Flags||6|0|0,0,0",
                           "Outputs|Outputs||6|0|0,0,0"};

// Twelve restriction bit names in list order, so every Restrictions text has twelve digits, e.g.
// "101011101010".
const QStringList kRestrictions = {"Overload",       "Hook up",        "Minimum radius",
                                   "Maximum radius", "Ceiling",        "Wall",
                                   "Right",          "Left",           "Power line proximity",
                                   "Sensor fault",   "Max wind speed", "Prohibited mode of operation"};
// The five flag names of 9-2. 9-4 appends "Option", so its Flags texts have six digits.
const QStringList kFlags = {"Aux hoist", "Tower mode", "Operator intervent", "Install mode", "Grub work"};

// 9-2 records are read as 26 bytes and 9-4 records as 27. Only 9-4 reads byte 26, which holds
// further restriction bits and the Option flag (see the "byte 26" and "option" rows of
// edges_data).
int reachOf(int minor)
{
    return minor == 2 ? 26 : 27;
}

std::unique_ptr<LogFormat> formatOf(int minor)
{
    // Builds the converter for the given minor out of the two version types registered for minors
    // 2 and 4. The caller owns the result.
    return FormatVersions::make<LogFormat09_02Converter, LogFormat09_04Converter>(minor, {2, 4});
}

QList<RecordItem> listOf(int minor)
{
    // Builds a fresh list on every call, so its texts are translated by whichever translator is
    // installed at that moment. translationContexts and russianTexts rely on this.
    return minor == 2 ? Tpchr09_02().items : Tpchr09_04().items;
}

// A distinct value in every field. Bytes 0..24 are the same in both versions.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    Bytes b(reachOf(minor));
    b.put(0, stamp);
    b.u16(4, 0x1E80);  // boom angle 30.5
    b.u16(6, 0x8A40);  // jib angle 10.25, grab work
    b.u16(8, 0x4C80);  // 9-2: boom length 12.5, aux hoist; 9-4: 76.5
    b.u16(10, 0x8B80); // 9-2: jib length 0.5 and the state bits of byte 11; 9-4: 11.5, power line
    b.u16(12, 0xCD2C); // slewing 300, reeving 6, contour 2, bit 15
    // Words are in 1/256 units: force 1234 at offset 14, load 0x0A80 = 2688/256 = 10.5 at 16,
    // radius 0x0C40 = 12.25 at 18, height 20.5 at 20 and max load 20 at 22. Byte 24 is the load
    // percentage, 52.
    b.u16(14, 1234).u16(16, 0x0A80).u16(18, 0x0C40).u16(20, 0x1480).u16(22, 0x1400).u8(24, 52);
    // Byte 25 holds state bits. Cutting it from a 9-2 record changes only the Restrictions text
    // (see shortRecords).
    b.u8(25, 0x95);
    // Byte 26 lies inside the reach of 9-4 only.
    if (minor == 4)
        b.u8(26, 0xC3);
    return b.data();
}

QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    // The texts differ between the versions only in the boom and jib lengths and in the three
    // bit-field texts. The fields in between are shared.
    const QStringList head = {date, time, "30.5"};
    const QStringList middle = {"10.25"};
    const QStringList tail = {"2", "6", "300", "1234", "12.25", "20.5", "10.5", "20", "52"};
    if (minor == 2)
        return head + QStringList{"12.5"} + middle + QStringList{"0.5"} + tail +
               QStringList{"101011101010", "10001", "100", "<NULL>"};
    return head + QStringList{"76.5"} + middle + QStringList{"11.5"} + tail +
           QStringList{"011011011000", "010011", "101", "<NULL>"};
}

// Guards at and above their limits, every bit of the flag words set, month 0.
QByteArray edgeRecord(int minor)
{
    Bytes b(reachOf(minor));
    b.put(0, CraneLog::monthZeroStamp());
    // 0xFFFF at offset 4 reads 127.99609375 = 0x7FFF/256, because the top bit is not part of the
    // angle. The boom length word reads 0x3FFF/256 in 9-2 and 0x7FFF/256 in 9-4. The jib length
    // reads byte 10 alone in 9-2 (255/256). In 9-4 it reads 0x40FF/256 = 64.99609375, using byte
    // 11. The word at 12 yields slewing 511, reeving 15 and contour 3.
    b.u16(4, 0xFFFF).u16(6, 0x0000).u16(8, 0xFFFF).u8(10, 0xFF).u8(11, 0x40).u16(12, 0xFFFF).u16(14, 0xFFFF);
    // Radius 64000 = 250*256 reads 250. Load 64001, height 0xFFFF and max load 0xFF00 = 65280 all
    // read 0, and the max load also forces Mz to 0 although byte 24 is 99.
    b.u16(16, 64001).u16(18, 64000).u16(20, 0xFFFF).u16(22, 0xFF00).u8(24, 99);
    return b.data();
}

QStringList edgeTexts(int minor)
{
    // The month-zero stamp gives a NULL date, but its time is still decoded.
    const QStringList head = {"<NULL>", "08:09:10", "127.99609375"};
    const QStringList tail = {"3", "15", "511", "65535", "250", "0", "0", "0", "0"};
    if (minor == 2)
        return head + QStringList{"63.99609375", "0", "0.99609375"} + tail +
               QStringList{"000001000000", "11110", "000", "<NULL>"};
    return head + QStringList{"127.99609375", "0", "64.99609375"} + tail +
           QStringList{"000000000000", "110100", "000", "<NULL>"};
}

// The load byte kept while the load word already reads 0.
QByteArray loadRecord(int minor)
{
    // 0xFEFF = 65279 is above the 64000 limit, so the load reads 0. It is still below 65280, so
    // byte 24 keeps its 80 (compare the 65280 and 65279 rows of edges_data).
    return Bytes(reachOf(minor)).put(0, CraneLog::lateStamp()).u16(16, 0xFEFF).u8(24, 80).data();
}

QStringList loadTexts(int minor)
{
    // The late stamp decodes to 2063-12-31. The twelve zeros cover UgStr through QMax in kKeys
    // order.
    QStringList t = {"2063-12-31T23:59:59", "23:59:59"};
    for (int i = 0; i < 12; ++i)
        t << "0";
    t << "80"
      << "000000000000" << (minor == 2 ? "00000" : "000000") << "000"
      << "<NULL>";
    return t;
}

QByteArray fullLog(int minor)
{
    // "tp" holds longer records than the list reads: the bytes after the reach change nothing.
    return CraneLog("OGM-240", 9, quint16(minor), CraneLog::basicInfo82())
        .recordTables('\x12', {layoutRecord(minor, CraneLog::stamp()), edgeRecord(minor), loadRecord(minor)},
                      {layoutRecord(minor, CraneLog::lateStamp()) + QByteArray(3, '\xFF')})
        .bytes();
}

} // namespace

class TestFormat09 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void lists();
    void converts();
    void shortRecords();
    void russianTexts();
    void translationContexts();
    void registry();
    void edges_data();
    void edges();
};

// Global data rows: every slot runs once for each row and reads the version with QFETCH_GLOBAL.
void TestFormat09::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    QTest::newRow("9-2") << 2;
    QTest::newRow("9-4") << 4;
}

void TestFormat09::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 9u);
    QCOMPARE(format->minor, unsigned(minor));
    CraneFormatChecks::sections(*format, kKeys);
    QCOMPARE(format->sections.at(1)->items.size(), 6); // the 82-byte layout
}

// Indexes 15, 16 and 17 are Restrictions, Flags and Outputs in kKeys order.
void TestFormat09::lists()
{
    QFETCH_GLOBAL(int, minor);
    const QList<RecordItem> items = listOf(minor);
    QCOMPARE(FieldLists::rows(items), kRows);
    // The list's own reach is the record length that reachOf gives for this version.
    QCOMPARE(ListReach(items), reachOf(minor));
    FieldLists::checkPlainFields(items);
    const QStringList onOff = {"0 = Off", "1 = On"};
    QCOMPARE(items.at(15).valueTexts, onOff);
    QCOMPARE(items.at(15).bitNames, kRestrictions);
    QCOMPARE(items.at(16).valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(items.at(16).bitNames, minor == 2 ? kFlags : kFlags + QStringList{"Option"});
    QCOMPARE(items.at(17).valueTexts, onOff);
    QCOMPARE(items.at(17).bitNames, (QStringList{"out1", "out2", "out3"}));
}

void TestFormat09::converts()
{
    QFETCH_GLOBAL(int, minor);
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    CraneFormatChecks::fixedTables(log);
    const auto format = log.paramRows("format");
    QCOMPARE(format.at(0).second.toString(), QStringLiteral("OGM-240"));
    // The version cell is major and minor zero-padded, e.g. "009-02" or "009-04".
    QCOMPARE(format.at(1).second.toString(), QStringLiteral("009-0%1").arg(minor));

    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).first, QStringLiteral("CraneModel"));
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-3577"));
    const QLocale locale;
    // Dates are compared in this machine's short locale format, so the check holds under any
    // locale.
    QCOMPARE(basic.at(1).second.toString(),
             locale.toString(QDateTime(QDate(2013, 3, 2), QTime(7, 6, 5)), QLocale::ShortFormat));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("1042"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("OGM-240"));
    QCOMPARE(basic.at(4).second.toString(), locale.toString(QDate(2012, 4, 9), QLocale::ShortFormat));

    // The erased record is skipped.
    CraneFormatChecks::records(
        log, kKeys,
        {layoutTexts(minor, "2013-03-02T10:01:30", "10:01:30"), edgeTexts(minor), loadTexts(minor)},
        {layoutTexts(minor, "2063-12-31T23:59:59", "23:59:59")});
}

// Each version's texts pass through its own context only; "%" is never translated.
void TestFormat09::translationContexts()
{
    QFETCH_GLOBAL(int, minor);
    const QByteArray own = minor == 2 ? "Tpchr09_02" : "Tpchr09_04";
    const QByteArray other = minor == 2 ? "Tpchr09_04" : "Tpchr09_02";
    const QString mark = QStringLiteral("[%1]").arg(QString::fromLatin1(own));

    // A marker for the other version's context and for QObject leaves every row unchanged. This
    // shows the list passes its texts through neither context.
    ContextMarkingTranslator otherMarker({other, "QObject"});
    const QList<RecordItem> unmarked = TranslatorScope::under(otherMarker, [minor] { return listOf(minor); });
    QCOMPARE(FieldLists::rows(unmarked), kRows);

    ContextMarkingTranslator marker({own});
    QList<RecordItem> items;
    std::unique_ptr<LogFormat> format;
    {
        // The marker is installed only while the list and format are built. The texts stay marked
        // after the scope ends because they are translated when they are constructed.
        const TranslatorScope scope(marker);
        items = listOf(minor);
        format = formatOf(minor);
    }

    QCOMPARE(items.at(0).caption, mark + "Record Date");
    QCOMPARE(items.at(2).unit, mark + "deg");
    QCOMPARE(items.at(3).unit, mark + "m");
    QCOMPARE(items.at(9).unit, mark + "kg");
    QCOMPARE(items.at(12).unit, mark + "t");
    // The "%" unit is never passed through the translator, so it carries no mark.
    QCOMPARE(items.at(14).unit, QStringLiteral("%"));
    QCOMPARE(items.at(14).caption, mark + "Load");
    QCOMPARE(items.at(15).valueTexts.at(1), mark + "1 = On");
    QCOMPARE(items.at(15).bitNames.at(11), mark + "Prohibited mode of operation");
    QCOMPARE(items.at(16).valueTexts.at(0), mark + "0 = Not set");
    QCOMPARE(items.at(16).bitNames.last(), mark + (minor == 2 ? "Grub work" : "Option"));
    QCOMPARE(items.at(17).bitNames.at(2), mark + "out3");
    // The sections copy the list as it was built.
    QCOMPARE(format->FindSection(QStringLiteral("tp"))->items.at(13).caption, mark + "Max. load");
    // The section description is not marked, so it is not translated under the version's own
    // context.
    QCOMPARE(format->FindSection(QStringLiteral("tpchr"))->description,
             QString::fromUtf8("Последние часы работы"));
}

// Only minors 2 and 4 of major 9 can be selected. The neighbouring minors 1, 3 and 5 fail.
void TestFormat09::registry()
{
    QFETCH_GLOBAL(int, minor);
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(9, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->minor, unsigned(minor));
    QCOMPARE(registry.CurrentFormat()->GetSectionsNames().size(), 9);
    QVERIFY(!registry.SelectFormat(9, 3));
    QVERIFY(!registry.SelectFormat(9, 1));
    QVERIFY(!registry.SelectFormat(9, 5));
}

// Single fields at their edges; every other byte of the record is zero.
void TestFormat09::edges_data()
{
    // Each row is a 27-byte record holding one expected text per version. edges() cuts the record
    // to the version's reach, so 9-2 never sees byte 26.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected2");
    QTest::addColumn<QString>("expected4");

    auto rec = [] { return Bytes(27).put(0, CraneLog::stamp()); };
    // All sixteen bits set: 9-2 keeps 0x3FFF/256 and 9-4 keeps 0x7FFF/256. The next row shows that
    // the bits left out become flags, two in 9-2 and one in 9-4.
    QTest::newRow("boom length, both top bits") << rec().u16(8, 0xFFFF).data() << "LStr"
                                                << "63.99609375"
                                                << "127.99609375";
    QTest::newRow("flags of bytes 8-9") << rec().u16(8, 0xFFFF).data() << "Flags"
                                        << "11000"
                                        << "100000";
    QTest::newRow("jib length byte") << rec().u8(10, 0xFF).data() << "LJib"
                                     << "0.99609375"
                                     << "0.99609375";
    // 9-2 reads only byte 10. 9-4 reads the whole word without its top bit: 0x7FFF/256.
    QTest::newRow("jib length word") << rec().u16(10, 0xFFFF).data() << "LJib"
                                     << "0.99609375"
                                     << "127.99609375";
    // The same bit lands on a different restriction digit in each version.
    QTest::newRow("power line, 9-4 word top bit") << rec().u8(11, 0x80).data() << "Restrictions"
                                                  << "100000000000"
                                                  << "000000001000";
    // Slewing takes nine bits, so 0xFF05 gives 0x105 = 261. The higher bits of byte 13 hold
    // reeving (four bits, 15) and contour (two bits, 3).
    QTest::newRow("slewing with byte 13") << rec().u8(12, 0x05).u8(13, 0xFF).data() << "UgAz"
                                          << "261"
                                          << "261";
    QTest::newRow("reeving") << rec().u8(13, 0xFF).data() << "Npol"
                             << "15"
                             << "15";
    QTest::newRow("contour") << rec().u8(13, 0xFF).data() << "Nkontur"
                             << "3"
                             << "3";
    // The top bit of byte 13 is a restriction in 9-2 and the tower-mode flag in 9-4 (next row).
    QTest::newRow("wall or tower mode") << rec().u8(13, 0x80).data() << "Restrictions"
                                        << "000001000000"
                                        << "000000000000";
    QTest::newRow("tower mode in 9-4") << rec().u8(13, 0x80).data() << "Flags"
                                       << "00000"
                                       << "010000";
    QTest::newRow("load 64000") << rec().u16(16, 64000).data() << "Q"
                                << "250"
                                << "250";
    // One step above 64000 and the value reads 0.
    QTest::newRow("load 64001") << rec().u16(16, 64001).data() << "Q"
                                << "0"
                                << "0";
    // A word of 65280 in either the max load or the load zeroes Mz. At 65279 (the third row) byte
    // 24 passes through as 77.
    QTest::newRow("max load 65280, its byte") << rec().u16(22, 65280).u8(24, 77).data() << "Mz"
                                              << "0"
                                              << "0";
    QTest::newRow("load 65280, its byte") << rec().u16(16, 65280).u8(24, 77).data() << "Mz"
                                          << "0"
                                          << "0";
    QTest::newRow("both words 65279") << rec().u16(16, 65279).u16(22, 65279).u8(24, 77).data() << "Mz"
                                      << "77"
                                      << "77";
    QTest::newRow("radius no data") << rec().u16(18, 0xFFFF).data() << "R"
                                    << "0"
                                    << "0";
    QTest::newRow("height 64000") << rec().u16(20, 64000).data() << "H"
                                  << "250"
                                  << "250";
    QTest::newRow("all of bytes 11, 13, 25")
        << rec().u8(11, 0xFF).u8(13, 0xFF).u8(25, 0xFF).data() << "Restrictions"
        << "111111111111"
        << "101101001000";
    QTest::newRow("outputs of bytes 11, 13, 25")
        << rec().u8(11, 0xFF).u8(13, 0xFF).u8(25, 0xFF).data() << "Outputs"
        << "111"
        << "111";
    QTest::newRow("flags, bytes 5 7 9 = 0x80")
        << rec().u8(11, 0xFF).u8(13, 0xFF).u8(25, 0xFF).u8(5, 0x80).u8(7, 0x80).u8(9, 0x80).data() << "Flags"
        << "01111"
        << "111110";
    QTest::newRow("flags, byte 9 = 0x40")
        << rec().u8(11, 0xFF).u8(13, 0xFF).u8(25, 0xFF).u8(5, 0x80).u8(7, 0x80).u8(9, 0x40).data() << "Flags"
        << "10111"
        << "011110";
    QTest::newRow("byte 25 bit 7") << rec().u8(25, 0x80).data() << "Restrictions"
                                   << "000000000000"
                                   << "000001000000";
    QTest::newRow("byte 26") << rec().u8(26, 0xFF).data() << "Restrictions"
                             << "000000000000"
                             << "010010110111";
    QTest::newRow("option") << rec().u8(26, 0x80).data() << "Flags"
                            << "00000"
                            << "000001";
    // With the flag bits cleared, the jib word 0xFFFF reads 0x7FFF/256.
    QTest::newRow("angles without their flags") << rec().u16(4, 0x8000).u16(6, 0xFFFF).data() << "UgJib"
                                                << "127.99609375"
                                                << "127.99609375";
    // 0x8000 sets only the flag bit, so the angle itself is 0. The install-and-grab row shows that
    // bit among the flags.
    QTest::newRow("boom angle 0x8000") << rec().u16(4, 0x8000).data() << "UgStr"
                                       << "0"
                                       << "0";
    QTest::newRow("install and grab") << rec().u16(4, 0x8000).u16(6, 0x8000).data() << "Flags"
                                      << "00011"
                                      << "000110";
    QTest::newRow("force") << rec().u16(14, 0xFFFF).data() << "Force"
                           << "65535"
                           << "65535";
    QTest::newRow("stamp") << rec().data() << "RecordDate"
                           << "2013-03-02T10:01:30"
                           << "2013-03-02T10:01:30";
    QTest::newRow("stamp time") << rec().data() << "RecordTime"
                                << "10:01:30"
                                << "10:01:30";
    // An all-zero stamp gives a NULL date but time 00:00:00.
    QTest::newRow("zero stamp date") << Bytes(27).data() << "RecordDate"
                                     << "<NULL>"
                                     << "<NULL>";
    QTest::newRow("zero stamp time") << Bytes(27).data() << "RecordTime"
                                     << "00:00:00"
                                     << "00:00:00";
}

void TestFormat09::edges()
{
    QFETCH_GLOBAL(int, minor);
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected2);
    QFETCH(QString, expected4);
    // The record is cut to the version's reach before decoding.
    const QStringList values = FormatRecords::decode(*formatOf(minor), record.left(reachOf(minor)));
    // value() returns an empty string when the key is missing, so a wrong key fails the comparison
    // instead of crashing.
    QCOMPARE(values.value(kKeys.indexOf(key)), minor == 2 ? expected2 : expected4);
}

// A record one byte short of the reach is read as if its last byte were zero.
void TestFormat09::shortRecords()
{
    QFETCH_GLOBAL(int, minor);
    QStringList expected = layoutTexts(minor, "2013-03-02T10:01:30", "10:01:30");
    if (minor == 2) {
        // With byte 25 missing, 9-2 loses only those restriction digits.
        expected[15] = "101001001000"; // byte 25
    } else {
        expected[15] = "001001001000"; // byte 26
        // For 9-4 the missing byte 26 also clears the Option flag: "010011" becomes "010010".
        expected[16] = "010010";
    }
    CraneFormatChecks::shortRecord(CraneLog("OGM-240", 9, quint16(minor), CraneLog::basicInfo82()),
                                   layoutRecord(minor, CraneLog::stamp()).left(reachOf(minor) - 1), expected);
}

// Every text of the list has its Russian text under the version's context; "%" stays.
void TestFormat09::russianTexts()
{
    QFETCH_GLOBAL(int, minor);
    // The .ts file is loaded from a path relative to the working directory. The test stops here if
    // it is not found.
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format09.ts"));
    QVERIFY(ru.isLoaded());
    const QList<RecordItem> english = listOf(minor);
    const QList<RecordItem> russian = TranslatorScope::under(ru, [minor] { return listOf(minor); });
    // "%" is the only text that reads the same in English and Russian.
    QCOMPARE(untranslatedTexts(english, russian), QStringList{"%"});
    QCOMPARE(russian.at(2).caption, QString::fromUtf8("Угол стрелы"));
    QCOMPARE(russian.at(16).bitNames.last(), QString::fromUtf8(minor == 2 ? "Работа грейфером" : "Опция"));
}

QTEST_GUILESS_MAIN(TestFormat09)
#include "tst_format09.moc"
