/*
 * Checks the format 28.1 converter end to end: its sections, its record field list, how whole logs
 * and single records decode into texts, translation of the list, and selection through the format
 * registry. Records are built as 28-byte buffers with a date stamp in their first four bytes.
 * Every expected text list is indexed in the order of kKeys, so a text's position names its field.
 * The edge cases run one field at a time through FormatRecords::decode, and the value is picked
 * out by the key's index in kKeys.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "logformat28.h"
#include "logformatconverter.h"
#include "tpchr28_01.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QtTest>

namespace {

// Record length the field list reads. list() checks that ListReach of the items equals it. Bytes
// past it are ignored, and a record one byte shorter reads its missing last byte as zero.
constexpr int kReach = 28;

// Field keys in list order. A key's index here is also its column in every expected text list.
const QStringList kKeys = {"RecordDate", "RecordTime", "UgStr",        "LStr",  "Npol",   "Force", "R",
                           "H",          "Q",          "QMax",         "Mz",    "KrenX",  "KrenY", "CwIdx",
                           "StableIdx",  "ModeIdx",    "Restrictions", "Flags", "Outputs"};

// Each row is one item as FieldLists::rows renders it, with key, caption, unit and four more
// columns, compared in list order.
const QStringList kRows = {"RecordDate|Record Date||4|0|0,0,0",
                           "RecordTime|Record Time||5|0|0,0,0",
                           "UgStr|Boom angle|deg|0|2|-90,95,95",
                           "LStr|Boom length|m|0|1|0,0,0",
                           "Npol|Reeving||1|0|0,0,0",
                           "Force|Force|kg|1|0|-1,5000,5000",
                           "R|Radius|m|0|2|0,255,256",
                           "H|Tip Height|m|0|2|0,255,256",
                           "Q|Load weight|t|0|2|0,255,256",
                           "QMax|Max. load|t|0|2|0,255,256",
                           "Mz|Load|%|1|0|0,90,100",
                           "KrenX|Kren X|deg|0|2|0,0,0",
                           "KrenY|Kren Y|deg|0|2|0,0,0",
                           "CwIdx|CW index||1|0|0,0,0",
                           "StableIdx|Stable index||1|0|0,0,0",
                           "ModeIdx|Mode index||1|0|0,0,0",
                           "Restrictions|Restrictions||6|0|0,0,0",
                           "Flags|Flags||6|0|0,0,0",
                           "Outputs|Outputs||6|0|0,0,0"};

// Blank record with only the regular stamp, so a test that sets one field sees every other field
// decode from zero.
Bytes rec()
{
    return Bytes(kReach).put(0, CraneLog::stamp());
}

// A distinct value in every field.
QByteArray layoutRecord(const QByteArray &stamp)
{
    // Traced from the expectations: 0x9E00 keeps bit 15 for install mode, and its low bits 0x1E00
    // / 256 read 30. At offset 22, 0x8087 drops bit 15 and gives (135 - 125) / 10 = 1 for KrenX.
    // At offset 24, 100 gives (100 - 125) / 10 = -2.5.
    return Bytes(kReach)
        .put(0, stamp)
        .u16(4, 0x9E00) // boom angle 30, install mode
        .u16(6, 0x0C80) // boom length 12.5
        .u8(8, 0xF3)    // reeving 3
        .u8(9, 0xAA)    // not read
        .u16(10, 4321)
        .u16(12, 0x0A80) // load 10.5
        .u16(14, 0x0C40) // radius 12.25
        .u16(16, 0x1480) // height 20.5
        .u16(18, 0x1400) // max load 20
        .u8(20, 52)
        .u8(21, 0xFE)    // CW pulled
        .u16(22, 0x8087) // tilt 135 with bit 15
        .u16(24, 100)    // tilt 100
        .u8(26, 0x4D)
        .u8(27, 0xA3)
        .data();
}

QStringList layoutTexts(const QString &date, const QString &time)
{
    // Holds one more text than kKeys has keys, and the extra last text is "<NULL>". Restrictions
    // "111000001" comes from byte 26 bit 3 (minimum radius) and from byte 27 0xA3. Flags "1101"
    // combines byte 27 bit 0, angle bit 15 and byte 21 0xFE.
    return {date, time, "30",   "12.5", "3", "4321", "12.25",     "20.5", "10.5", "20",
            "52", "1",  "-2.5", "1",    "0", "1",    "111000001", "1101", "010",  "<NULL>"};
}

// Guards at and above their limits, flag bits set, month 0.
QByteArray edgeRecord()
{
    // Each guard value sits just above its limit, so these fields read 0. R 64000 reads 250
    // because 64000 / 256 = 250. Npol 0xFF keeps its low nibble and reads 15. LStr bit 15 sets the
    // power line restriction, and UgStr bit 15 sets the install mode flag.
    return Bytes(kReach)
        .put(0, CraneLog::monthZeroStamp())
        .u16(4, 0x8000)
        .u16(6, 0x8000)
        .u8(8, 0xFF)
        .u16(10, 0xFFFF)
        .u16(12, 64001)
        .u16(14, 64000)
        .u16(16, 0xFFFF)
        .u16(18, 65280)
        .u8(20, 99)
        .u8(21, 0x03)
        .u16(22, 0x8000)
        .u16(24, 0x7FFF)
        .u8(26, 0xE7)
        .u8(27, 0x40)
        .data();
}

// KrenY: the float nearest to 3264.2 is 13370163 x 2^-12, stored with its exact digits.
const QStringList kEdgeTexts = {
    "<NULL>", "08:09:10",          "0", "0", "15", "65535",     "250",  "0",   "0",     "0", "0",
    "0",      "3264.199951171875", "1", "1", "1",  "000010000", "0111", "111", "<NULL>"};

// The load byte kept while the load word already reads 0.
QByteArray loadRecord()
{
    // Load word 0xFEFF is 65279, one below the 65280 that zeroes Mz, while it is already past the
    // 64000 guard of Q.
    return Bytes(kReach).put(0, CraneLog::lateStamp()).u16(12, 0xFEFF).u8(20, 80).data();
}

// Uses the late stamp, so both the date and the time read at the end of that stamp's range.
const QStringList kLoadTexts = {"2063-12-31T23:59:59",
                                "23:59:59",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "80",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "000000000",
                                "0000",
                                "000",
                                "<NULL>"};

} // namespace

// Each slot is one QtTest case. edges_data feeds edges, which runs once per row.
class TestFormat28 : public QObject
{
    Q_OBJECT

private slots:
    void sections();
    void list();
    void converts();
    void shortRecords();
    void russianTexts();
    void translationContext();
    void registry();
    void edges_data();
    void edges();
};

void TestFormat28::sections()
{
    LogFormat28_01Converter format;
    QCOMPARE(format.major, 28u);
    QCOMPARE(format.minor, 1u);
    CraneFormatChecks::sections(format, kKeys);
    // Section 1 holds six items, section 3 holds three, and CraneFormatChecks::sections first
    // checks the whole set against kKeys.
    QCOMPARE(format.sections.at(1)->items.size(), 6); // the 82-byte layout
    QCOMPARE(format.sections.at(3)->items.size(), 3);
}

void TestFormat28::list()
{
    const QList<RecordItem> items = Tpchr28_01().items;
    QCOMPARE(FieldLists::rows(items), kRows);
    QCOMPARE(ListReach(items), kReach);
    FieldLists::checkPlainFields(items);
    const QStringList onOff = {"0 = Off", "1 = On"};
    // Index 16 is Restrictions, 17 is Flags and 18 is Outputs. Their bit names run left to right
    // in the same order as the digits of their decoded texts.
    QCOMPARE(items.at(16).valueTexts, onOff);
    QCOMPARE(items.at(16).bitNames, (QStringList{"Overload", "Hook up", "Minimum radius", "Maximum radius",
                                                 "Power line proximity", "Sensor fault", "Max wind speed",
                                                 "Prohibited mode of operation", "Counterweight block"}));
    QCOMPARE(items.at(17).valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(items.at(17).bitNames,
             (QStringList{"Operator intervent", "Install mode", "CW pushed", "CW pulled"}));
    QCOMPARE(items.at(18).valueTexts, onOff);
    QCOMPARE(items.at(18).bitNames, (QStringList{"out1", "out2", "out3"}));
}

void TestFormat28::converts()
{
    // "tp" holds a longer record than the list reads: the bytes after the reach change nothing.
    ConvertedLog log(CraneLog("OGM-28", 28, 1, CraneLog::basicInfo82())
                         .recordTables('\x12', {layoutRecord(CraneLog::stamp()), edgeRecord(), loadRecord()},
                                       {layoutRecord(CraneLog::lateStamp()) + QByteArray(2, '\xFF')})
                         .bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    CraneFormatChecks::fixedTables(log);
    // The format row shows major and minor numbers zero-padded as "028-01".
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("028-01"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-3577"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("1042"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("OGM-240"));

    // The erased record is skipped.
    CraneFormatChecks::records(log, kKeys,
                               {layoutTexts("2013-03-02T10:01:30", "10:01:30"), kEdgeTexts, kLoadTexts},
                               {layoutTexts("2063-12-31T23:59:59", "23:59:59")});
}

// Every caption, unit, value text and bit name goes through translation in the "Tpchr28_01"
// context. The marker prefixes each one, except the "%" unit, which stays as written.
void TestFormat28::translationContext()
{
    ContextMarkingTranslator marker({"Tpchr28_01"});
    const QList<RecordItem> items = TranslatorScope::under(marker, [] { return Tpchr28_01().items; });
    QCOMPARE(items.at(0).caption, QStringLiteral("[Tpchr28_01]Record Date"));
    QCOMPARE(items.at(2).unit, QStringLiteral("[Tpchr28_01]deg"));
    QCOMPARE(items.at(5).unit, QStringLiteral("[Tpchr28_01]kg"));
    QCOMPARE(items.at(10).unit, QStringLiteral("%"));
    QCOMPARE(items.at(13).caption, QStringLiteral("[Tpchr28_01]CW index"));
    QCOMPARE(items.at(16).bitNames.at(8), QStringLiteral("[Tpchr28_01]Counterweight block"));
    QCOMPARE(items.at(17).valueTexts.at(1), QStringLiteral("[Tpchr28_01]1 = Set"));
    QCOMPARE(items.at(18).bitNames.at(2), QStringLiteral("[Tpchr28_01]out3"));
}

void TestFormat28::registry()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(28, 1));
    // Format 28.1 exposes nine section names. Neighbouring minor numbers 0 and 2 are rejected.
    QCOMPARE(registry.CurrentFormat()->GetSectionsNames().size(), 9);
    QVERIFY(!registry.SelectFormat(28, 2));
    QVERIFY(!registry.SelectFormat(28, 0));
}

// Single fields at their edges; every other byte of the record is zero.
void TestFormat28::edges_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Q 64000") << rec().u16(12, 64000).data() << "Q"
                             << "250";
    QTest::newRow("Q 64001") << rec().u16(12, 64001).data() << "Q"
                             << "0";
    QTest::newRow("R 64001") << rec().u16(14, 64001).data() << "R"
                             << "0";
    QTest::newRow("H 64000") << rec().u16(16, 64000).data() << "H"
                             << "250";
    QTest::newRow("QMax 64001") << rec().u16(18, 64001).data() << "QMax"
                                << "0";
    // Mz is kept while the load word is below 65280 and reads 0 once the load or the max load
    // reaches it.
    QTest::newRow("Mz, load 65279") << rec().u8(20, 80).u16(12, 65279).data() << "Mz"
                                    << "80";
    QTest::newRow("Mz, load 65280") << rec().u8(20, 80).u16(12, 65280).data() << "Mz"
                                    << "0";
    QTest::newRow("Mz, max load 65280") << rec().u8(20, 80).u16(18, 65280).data() << "Mz"
                                        << "0";
    QTest::newRow("KrenX 0") << rec().data() << "KrenX"
                             << "0";
    // KrenX is read from the low 15 bits: 0x8000 and 0 both read 0, and 125 is the zero point, so
    // it also reads 0.
    QTest::newRow("KrenX 0x8000") << rec().u16(22, 0x8000).data() << "KrenX"
                                  << "0";
    QTest::newRow("KrenX 125") << rec().u16(22, 125).data() << "KrenX"
                               << "0";
    QTest::newRow("KrenX 100") << rec().u16(22, 100).data() << "KrenX"
                               << "-2.5";
    QTest::newRow("KrenY 135") << rec().u16(24, 135).data() << "KrenY"
                               << "1";
    QTest::newRow("KrenY bit 15") << rec().u16(24, 0x8000 | 135).data() << "KrenY"
                                  << "1";
    QTest::newRow("UgStr 0x8000") << rec().u16(4, 0x8000).data() << "UgStr"
                                  << "0";
    QTest::newRow("UgStr 0x1E00") << rec().u16(4, 0x1E00).data() << "UgStr"
                                  << "30";
    // Angle bit 15 sets only the second Flags digit, install mode.
    QTest::newRow("install mode") << rec().u16(4, 0x8000).data() << "Flags"
                                  << "0100";
    QTest::newRow("LStr 0x8000") << rec().u16(6, 0x8000).data() << "LStr"
                                 << "0";
    // 0xFFFF loses bit 15, so 0x7FFF / 256 = 127.99609375.
    QTest::newRow("LStr 0x7FFF") << rec().u16(6, 0xFFFF).data() << "LStr"
                                 << "127.99609375";
    QTest::newRow("power line") << rec().u16(6, 0x8000).data() << "Restrictions"
                                << "000010000";
    QTest::newRow("Npol 0xF3") << rec().u8(8, 0xF3).data() << "Npol"
                               << "3";
    QTest::newRow("Force 0xFFFF") << rec().u16(10, 0xFFFF).data() << "Force"
                                  << "65535";
    // Byte 26 0xE7 sets ModeIdx and all three outputs from bits 5 to 7, yet sets no restriction.
    // Bits 3 and 4 are the two radius restrictions.
    QTest::newRow("indexes of 0xE7") << rec().u8(26, 0xE7).data() << "ModeIdx"
                                     << "1";
    QTest::newRow("stable index") << rec().u8(26, 0x02).data() << "StableIdx"
                                  << "1";
    QTest::newRow("outputs of 0xE7") << rec().u8(26, 0xE7).data() << "Outputs"
                                     << "111";
    QTest::newRow("restrictions of 0xE7") << rec().u8(26, 0xE7).data() << "Restrictions"
                                          << "000000000";
    QTest::newRow("radius bits of byte 26") << rec().u8(26, 0x18).data() << "Restrictions"
                                            << "001100000";
    QTest::newRow("overload") << rec().u8(27, 0x02).data() << "Restrictions"
                              << "100000000";
    QTest::newRow("overload, no flag") << rec().u8(27, 0x02).data() << "Flags"
                                       << "0000";
    QTest::newRow("counterweight block") << rec().u8(27, 0x80).data() << "Restrictions"
                                         << "000000001";
    // Bit 6 of byte 27 is read by neither Restrictions nor Flags.
    QTest::newRow("byte 27 bit 6, restrictions") << rec().u8(27, 0x40).data() << "Restrictions"
                                                 << "000000000";
    QTest::newRow("byte 27 bit 6, flags") << rec().u8(27, 0x40).data() << "Flags"
                                          << "0000";
    QTest::newRow("byte 27 others") << rec().u8(27, 0x3C).data() << "Restrictions"
                                    << "010001110";
    // Byte 27 bit 0 is operator intervention. Byte 21 bits 0 and 1 are CW pushed and CW pulled.
    QTest::newRow("operator and CW") << rec().u8(27, 0x01).u8(21, 0x03).data() << "Flags"
                                     << "1011";
    // An all-zero stamp gives a null date but still reads a midnight time.
    QTest::newRow("zero date") << Bytes(kReach).data() << "RecordDate"
                               << "<NULL>";
    QTest::newRow("zero time") << Bytes(kReach).data() << "RecordTime"
                               << "00:00:00";
}

void TestFormat28::edges()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The decoded value is looked up by the key's column in kKeys, so a wrong key makes indexOf
    // return -1 and value() return an empty string.
    QCOMPARE(FormatRecords::decode(LogFormat28_01Converter(), record).value(kKeys.indexOf(key)), expected);
}

// A record one byte short of the reach is read as if its last byte were zero.
void TestFormat28::shortRecords()
{
    QStringList expected = layoutTexts("2013-03-02T10:01:30", "10:01:30");
    // Without byte 27, only the minimum radius bit from byte 26 remains, and Flags loses operator
    // intervention.
    expected[16] = "001000000"; // byte 27
    expected[17] = "0101";
    CraneFormatChecks::shortRecord(CraneLog("OGM-28", 28, 1, CraneLog::basicInfo82()),
                                   layoutRecord(CraneLog::stamp()).left(kReach - 1), expected);
}

// Every text of the list has its Russian text; "%" stays.
void TestFormat28::russianTexts()
{
    // Loads the Russian translation file by its relative path, so the test must run from the
    // directory that contains it.
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format28.ts"));
    QVERIFY(ru.isLoaded());
    const QList<RecordItem> english = Tpchr28_01().items;
    const QList<RecordItem> russian = TranslatorScope::under(ru, [] { return Tpchr28_01().items; });
    // Compares the two lists text by text. Only "%" may come back unchanged.
    QCOMPARE(untranslatedTexts(english, russian), QStringList{"%"});
    QCOMPARE(russian.at(13).caption, QString::fromUtf8("Флаг противовеса"));
}

QTEST_GUILESS_MAIN(TestFormat28)
#include "tst_format28.moc"
