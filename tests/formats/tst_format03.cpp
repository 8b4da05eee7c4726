/*
 * Tests the format 3-2 converter end to end: its sections, its field list, a whole converted log,
 * single fields at their edges, records one byte short, and translated texts. The helpers in the
 * anonymous namespace build records of kReach bytes with the Bytes builder and pair each record
 * with the decoded strings it should give, in kKeys order. Every slot builds its own converter or
 * list, so no state is shared between slots. edges_data feeds edges one row at a time.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "logformat03.h"
#include "logformatconverter.h"
#include "tpchr03_02.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QtTest>

#include <memory>

namespace {

// The number of bytes the field list reads. list() checks it against ListReach, every record
// builder sizes to it, and shortRecords drops the last of these bytes.
constexpr int kReach = 41;

// Field keys in the order the decoder outputs its values. edges looks up a key's position here to
// pick its value, so the order must match the converted columns.
const QStringList kKeys = {
    "RecordDate", "RecordTime", "UgStr",      "LStr",    "UgAz",         "Pp",   "Psh",    "Q",
    "R",          "H",          "QMax",       "Mz",      "Hbur",         "Mzav", "Pgm_in", "Pgm_out",
    "AmbTemp",    "WorkEquip",  "Outriggers", "Actions", "Restrictions", "Flags"};

// Expected FieldLists::rows text for each item, in kKeys order, with parts split by '|'. The first
// part is the key, the second the caption and the third the unit, as translationContext reads them
// back.
const QStringList kRows = {"RecordDate|Record Date||4|0|0,0,0",
                           "RecordTime|Record Time||5|0|0,0,0",
                           "UgStr|Boom angle|deg|0|2|-10,125,125",
                           "LStr|Boom length|m|0|1|0,0,0",
                           "UgAz|Slewing angle|deg|1|0|0,0,0",
                           "Pp|Piston hydraulic pressure|Mpa|0|2|0,1000,1000",
                           "Psh|Rod hydraulic pressure|Mpa|0|2|0,1000,1000",
                           "Q|Load weight|t|0|2|0,0,0",
                           "R|Radius|m|0|2|0,0,0",
                           "H|Tip Height|m|0|2|0,0,0",
                           "QMax|Max. load|t|0|2|0,0,0",
                           "Mz|Load|%|1|0|0,0,0",
                           "Hbur|Drilling Height|m|0|2|0,0,0",
                           "Mzav|Tightening torque|Nm|0|2|0,0,0",
                           "Pgm_in|Hydromotor input press|Mpa|0|2|0,0,0",
                           "Pgm_out|Hydromotor output press|Mpa|0|2|0,0,0",
                           "AmbTemp|Ambient temp|deg|1|0|-51,51,51",
                           "WorkEquip|Work equip||2|0|0,0,0",
                           "Outriggers|Outriggers||6|0|0,0,0",
                           "Actions|Actions||6|0|0,0,0",
                           "Restrictions|Restrictions||6|0|0,0,0",
                           "Flags|Flags||6|0|0,0,0"};

// GetItems builds a new list on each call, and the unique_ptr takes ownership of it. A list built
// while a TranslatorScope is active keeps the translated texts.
std::unique_ptr<QList<RecordItem>> items()
{
    return std::unique_ptr<QList<RecordItem>>(Tpchr03_02::GetItems());
}

// A zeroed record with the standard stamp before offset 4. Most edges rows set one field on top of
// it, so every other field decodes from zeros.
Bytes rec()
{
    return Bytes(kReach).put(0, CraneLog::stamp());
}

// A distinct value in every field.
QByteArray layoutRecord(const QByteArray &stamp)
{
    // The stamp is a parameter so that converts() can place the same layout in both tables:
    // stamp() for the first list and lateStamp() for the second.
    return Bytes(kReach)
        .put(0, stamp)
        .u16(4, 0x9E00)  // boom angle 30, boom lifting
        .u16(6, 0x4C80)  // boom length 12.5; bit 14 not read
        .u16(8, 0x552C)  // slewing 300 and action bits
        .u16(10, 0x8100) // piston 6.25, install mode
        .u16(12, 0x0A00) // rod 62.5
        .u8(14, 0x77)    // not read
        .u8(15, 0x7F)    // drilling equipment, active block
        .u16(16, 0x0A80)
        .u16(18, 0x0C40)
        .u16(20, 0x1480)
        .u16(22, 0x1400)
        .u8(24, 52)
        .u8(25, 0x95) // drill, ceiling, right, operator
        .u8(26, 0xE9)
        .u8(27, 0x33)    // not read
        .u16(28, 0x0400) // 25
        .u16(30, 0xFFFF) // no mask, no guard
        .i32(32, -256)   // torque -1
        .u32(36, 0x0A80) // drilling height 10.5
        .u8(40, 0xCE)    // -50
        .data();
}

// Strings decoded from layoutRecord, in kKeys order, plus one trailing "<NULL>" past the last key.
// Date and time are passed in because they come from the stamp. shortRecords overrides index 16
// (AmbTemp).
QStringList layoutTexts(const QString &date, const QString &time)
{
    return {date,    time,   "30",     "12.5",     "300",      "6.25", "62.5",  "10.5",
            "12.25", "20.5", "20",     "52",       "10.5",     "-1",   "25",    "1599.9755859375",
            "-50",   "Boer", "100101", "10100110", "10010100", "110",  "<NULL>"};
}

// Guards at and above their limits, flag bits set, month 0.
QByteArray edgeRecord()
{
    // monthZeroStamp makes the date decode as "<NULL>", while the time still decodes ("08:09:10"
    // in kEdgeTexts).
    return Bytes(kReach)
        .put(0, CraneLog::monthZeroStamp())
        .u16(4, 0x6401)
        .u16(6, 0xC000)
        .u16(8, 0xFE00)
        .u16(10, 0x8000)
        .u16(12, 0xFFFF)
        .u8(15, 0xE0)
        .u16(16, 65279)
        .u16(18, 64000)
        .u16(20, 64001)
        .u8(24, 80)
        .u8(26, 0xC0)
        .u16(28, 0xFFFF)
        .i32(32, 64001)
        .i32(36, 64000)
        .u8(40, 0x7F)
        .data();
}

// Expected texts for edgeRecord. The guard values agree with the single-field rows in edges_data:
// UgStr 0x6401 gives "-27.99609375", Pgm_in 0xFFFF gives "1599.9755859375", and Mzav 64001 gives
// "0".
const QStringList kEdgeTexts = {"<NULL>",
                                "08:09:10",
                                "-27.99609375",
                                "0",
                                "0",
                                "0",
                                "799.9755859375",
                                "0",
                                "250",
                                "0",
                                "0",
                                "80",
                                "250",
                                "0",
                                "1599.9755859375",
                                "0",
                                "127",
                                "Rotator",
                                "000000",
                                "11111101",
                                "10000011",
                                "011",
                                "<NULL>"};

// The load byte lost with the word of the maximum load; all else zero.
QByteArray loadRecord()
{
    // The max load word 65280 at offset 22 makes Mz at offset 24 decode as "0", as in the "Mz, max
    // load 65280" edges row. Equipment with zero bytes decodes as "Boom".
    return Bytes(kReach).put(0, CraneLog::lateStamp()).u16(22, 65280).u8(24, 77).data();
}

// lateStamp decodes as the last second of 2063. The first entry holds the full date-time and the
// second only the time.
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
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "0",
                                "Boom",
                                "000000",
                                "00000000",
                                "00000000",
                                "000",
                                "<NULL>"};

// Decodes with a fresh converter and takes index 17, WorkEquip in kKeys. The text is looked up at
// call time, so it follows whatever translator is active at that moment.
QString equipment(const QByteArray &record)
{
    return FormatRecords::decode(LogFormat03_02Converter(), record).value(17);
}

} // namespace

// Qt runs the private slots in declaration order, and edges is run once per row of edges_data.
class TestFormat03 : public QObject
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

// Checks the version numbers, the generic section layout against kKeys, the item names of the
// basic information section, and the three items of section 3.
void TestFormat03::sections()
{
    LogFormat03_02Converter format;
    QCOMPARE(format.major, 3u);
    QCOMPARE(format.minor, 2u);
    CraneFormatChecks::sections(format, kKeys);
    // These seven names match the seven basic_info rows checked in converts().
    QCOMPARE(format.sections.at(1)->GetItemsNames(),
             (QStringList{"CraneModel", "CraneSN", "SystemModel", "SystemSN", "MountDate", "SetupDate",
                          "ReadDateTime"}));
    QCOMPARE(format.sections.at(3)->items.size(), 3);
}

// Beyond the plain fields, items 18 to 21 are bit fields. Each field's bitNames count equals the
// number of digits in its decoded text: Outriggers 6, Actions 8, Restrictions 8 and Flags 3.
void TestFormat03::list()
{
    const auto list = items();
    QCOMPARE(FieldLists::rows(*list), kRows);
    QCOMPARE(ListReach(*list), kReach);
    FieldLists::checkPlainFields(*list);
    const QStringList onOff = {"0 = Off", "1 = On"};
    QCOMPARE(list->at(18).valueTexts, (QStringList{"0 = Inactive", "1 = Active"}));
    QCOMPARE(list->at(18).bitNames,
             (QStringList{"Outrigger A full", "Outrigger A middle", "Outrigger B full", "Outrigger B middle",
                          "Outrigger C full", "Outrigger D full"}));
    QCOMPARE(list->at(19).valueTexts, onOff);
    QCOMPARE(list->at(19).bitNames,
             (QStringList{"Turn right", "Turn left", "Hoist up", "Hoist down", "Boom extension",
                          "Boom retraction", "Boom lifting", "Boom lowering"}));
    QCOMPARE(list->at(20).valueTexts, onOff);
    QCOMPARE(list->at(20).bitNames, (QStringList{"Active block", "Sensor fault", "Left", "Right", "Wall",
                                                 "Ceiling", "Hook up", "Hook down"}));
    QCOMPARE(list->at(21).valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(list->at(21).bitNames,
             (QStringList{"Operator intervent", "Install mode", "Oil filter clogged"}));
}

// The first record list becomes "tpchr" and the second "tp". All the values compared in basic_info
// come from CraneLog::basicInfo114's defaults.
void TestFormat03::converts()
{
    // "tp" holds a longer record than the list reads: the bytes after the reach change nothing.
    ConvertedLog log(CraneLog("OGM-03", 3, 2, CraneLog::basicInfo114())
                         .recordTables('\x12', {layoutRecord(CraneLog::stamp()), edgeRecord(), loadRecord()},
                                       {layoutRecord(CraneLog::lateStamp()) + QByteArray(1, '\xFF')})
                         .bytes());
    // Stops here and prints the converter's error, since every later check reads the converted
    // tables.
    QVERIFY2(log.ok(), qPrintable(log.error()));
    CraneFormatChecks::fixedTables(log);
    // The version is rendered zero-padded as major "-" minor: 3 and 2 give "003-02".
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("003-02"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 7);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-3577"));
    QCOMPARE(basic.at(1).second.toString(), QStringLiteral("1042"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("OGM-240"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("77"));
    // Dates are compared through the default locale's short format, so the test gives the same
    // result under any system locale.
    const QLocale locale;
    QCOMPARE(basic.at(4).second.toString(), locale.toString(QDate(2012, 4, 9), QLocale::ShortFormat));
    QCOMPARE(basic.at(6).second.toString(),
             locale.toString(QDateTime(QDate(2013, 3, 2), QTime(7, 6, 5)), QLocale::ShortFormat));

    // The erased record is skipped.
    CraneFormatChecks::records(log, kKeys,
                               {layoutTexts("2013-03-02T10:01:30", "10:01:30"), kEdgeTexts, kLoadTexts},
                               {layoutTexts("2063-12-31T23:59:59", "23:59:59")});
}

// Texts of the list are translated once; the equipment text at each decoding.
void TestFormat03::translationContext()
{
    // Marks each text translated in context "Tpchr03_02" with that context in brackets, which
    // shows the lookup context and that a lookup happened.
    ContextMarkingTranslator marker({"Tpchr03_02"});
    std::unique_ptr<QList<RecordItem>> list;
    QString rotator;
    {
        const TranslatorScope scope(marker);
        list = items();
        rotator = equipment(rec().u8(15, 0x20).data());
    }
    QCOMPARE(list->at(0).caption, QStringLiteral("[Tpchr03_02]Record Date"));
    QCOMPARE(list->at(5).unit, QStringLiteral("[Tpchr03_02]Mpa"));
    // The "%" unit never goes through translation, which agrees with russianTexts expecting "%" as
    // the only text left untranslated.
    QCOMPARE(list->at(11).unit, QStringLiteral("%"));
    QCOMPARE(list->at(13).unit, QStringLiteral("[Tpchr03_02]Nm"));
    QCOMPARE(list->at(17).caption, QStringLiteral("[Tpchr03_02]Work equip"));
    QCOMPARE(list->at(18).bitNames.at(5), QStringLiteral("[Tpchr03_02]Outrigger D full"));
    QCOMPARE(list->at(21).bitNames.at(2), QStringLiteral("[Tpchr03_02]Oil filter clogged"));
    QCOMPARE(rotator, QStringLiteral("[Tpchr03_02]Rotator"));
    QCOMPARE(equipment(rec().u8(15, 0x20).data()), QStringLiteral("Rotator"));
}

// Only minor 2 of major 3 is registered, and 3.1 and 3.3 on either side are rejected.
void TestFormat03::registry()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(3, 2));
    QCOMPARE(registry.CurrentFormat()->GetSectionsNames().size(), 9);
    QVERIFY(!registry.SelectFormat(3, 1));
    QVERIFY(!registry.SelectFormat(3, 3));
}

// Single fields at their edges; every other byte of the record is zero.
void TestFormat03::edges_data()
{
    // Several rows decode the same record under two keys. This shows one word feeding both a
    // measurement and a bit field, for example 0x8000 at offset 4 giving UgStr "0" and Actions
    // "00000010".
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Around the top of UgStr: 0x6400 gives "100", 0x6401 gives "-27.99609375", 0x7F00 gives "-1"
    // and 0x8000 gives "0".
    QTest::newRow("UgStr 0x6400") << rec().u16(4, 0x6400).data() << "UgStr"
                                  << "100";
    QTest::newRow("UgStr 0x6401") << rec().u16(4, 0x6401).data() << "UgStr"
                                  << "-27.99609375";
    QTest::newRow("UgStr 0x7F00") << rec().u16(4, 0x7F00).data() << "UgStr"
                                  << "-1";
    QTest::newRow("UgStr 0x8000") << rec().u16(4, 0x8000).data() << "UgStr"
                                  << "0";
    QTest::newRow("boom lifting") << rec().u16(4, 0x8000).data() << "Actions"
                                  << "00000010";
    QTest::newRow("LStr 0xC000") << rec().u16(6, 0xC000).data() << "LStr"
                                 << "0";
    QTest::newRow("boom extension") << rec().u16(6, 0xC000).data() << "Actions"
                                    << "00001000";
    // Bit 14 of the length word alone sets no action; only the 0xC000 pattern above sets "Boom
    // extension".
    QTest::newRow("bit 14 of the length") << rec().u16(6, 0x4000).data() << "Actions"
                                          << "00000000";
    QTest::newRow("UgAz 0x01FF") << rec().u16(8, 0x01FF).data() << "UgAz"
                                 << "511";
    QTest::newRow("UgAz 0xFE00") << rec().u16(8, 0xFE00).data() << "UgAz"
                                 << "0";
    QTest::newRow("actions of 0xFE00") << rec().u16(8, 0xFE00).data() << "Actions"
                                       << "11110101";
    QTest::newRow("restrictions of 0xFE00") << rec().u16(8, 0xFE00).data() << "Restrictions"
                                            << "00000001";
    QTest::newRow("Pp 256") << rec().u16(10, 256).data() << "Pp"
                            << "6.25";
    QTest::newRow("Pp 0x8000") << rec().u16(10, 0x8000).data() << "Pp"
                               << "0";
    QTest::newRow("install mode") << rec().u16(10, 0x8000).data() << "Flags"
                                  << "010";
    QTest::newRow("hook up") << rec().u16(12, 0x8000).data() << "Restrictions"
                             << "00000010";
    QTest::newRow("Pgm_in 0xFFFF") << rec().u16(28, 0xFFFF).data() << "Pgm_in"
                                   << "1599.9755859375";
    // Mzav and Hbur are written as 32-bit values. Up to 64000 the expected texts equal the raw
    // value over 256 (-256 gives -1, 64000 gives 250), and 64001 gives 0. The most negative
    // pattern is written with u32 because it is given as an unsigned literal.
    QTest::newRow("Mzav -256") << rec().i32(32, -256).data() << "Mzav"
                               << "-1";
    QTest::newRow("Mzav 64000") << rec().i32(32, 64000).data() << "Mzav"
                                << "250";
    QTest::newRow("Mzav 64001") << rec().i32(32, 64001).data() << "Mzav"
                                << "0";
    QTest::newRow("Mzav most negative") << rec().u32(32, 0x80000000u).data() << "Mzav"
                                        << "-8388608";
    QTest::newRow("Hbur -256") << rec().i32(36, -256).data() << "Hbur"
                               << "-1";
    QTest::newRow("Hbur 64000") << rec().i32(36, 64000).data() << "Hbur"
                                << "250";
    QTest::newRow("Hbur 64001") << rec().i32(36, 64001).data() << "Hbur"
                                << "0";
    QTest::newRow("AmbTemp 0xCE") << rec().u8(40, 0xCE).data() << "AmbTemp"
                                  << "-50";
    QTest::newRow("AmbTemp 0x7F") << rec().u8(40, 0x7F).data() << "AmbTemp"
                                  << "127";
    // The load byte at offset 24 depends on both load words. At load 65279 Mz keeps 80 while Q
    // reads 0, and a load or max load of 65280 makes Mz read 0.
    QTest::newRow("Mz, load 65279") << rec().u8(24, 80).u16(16, 65279).data() << "Mz"
                                    << "80";
    QTest::newRow("Q at 65279") << rec().u8(24, 80).u16(16, 65279).data() << "Q"
                                << "0";
    QTest::newRow("Mz, load 65280") << rec().u8(24, 80).u16(16, 65280).data() << "Mz"
                                    << "0";
    QTest::newRow("Mz, max load 65280") << rec().u8(24, 80).u16(22, 65280).data() << "Mz"
                                        << "0";
    QTest::newRow("Q 64000") << rec().u16(16, 64000).data() << "Q"
                             << "250";
    QTest::newRow("QMax 64001") << rec().u16(22, 64001).data() << "QMax"
                                << "0";
    // Bit 0x10 of byte 25 alone leaves "Boom", bit 0x20 of byte 15 alone gives "Rotator", and both
    // together give "Boer". Extra high bits in byte 15 (0xE0) still give "Rotator" and also set a
    // restriction bit and a flag bit.
    QTest::newRow("boom, drill bit alone") << rec().u8(25, 0x10).data() << "WorkEquip"
                                           << "Boom";
    QTest::newRow("boer") << rec().u8(15, 0x20).u8(25, 0x10).data() << "WorkEquip"
                          << "Boer";
    QTest::newRow("rotator") << rec().u8(15, 0x20).data() << "WorkEquip"
                             << "Rotator";
    QTest::newRow("0xE0: rotator") << rec().u8(15, 0xE0).data() << "WorkEquip"
                                   << "Rotator";
    QTest::newRow("0xE0: active block") << rec().u8(15, 0xE0).data() << "Restrictions"
                                        << "10000000";
    QTest::newRow("0xE0: oil filter") << rec().u8(15, 0xE0).data() << "Flags"
                                      << "001";
    // One byte feeds two bit fields: 0xFF in byte 25 sets five Restrictions bits and the first
    // Flags bit.
    QTest::newRow("byte 25") << rec().u8(25, 0xFF).data() << "Restrictions"
                             << "01111100";
    QTest::newRow("byte 25 flags") << rec().u8(25, 0xFF).data() << "Flags"
                                   << "100";
    // Only the low six bits of byte 26 reach Outriggers, so 0xC0 reads as all clear.
    QTest::newRow("outriggers 0x3F") << rec().u8(26, 0x3F).data() << "Outriggers"
                                     << "111111";
    QTest::newRow("outriggers 0xC0") << rec().u8(26, 0xC0).data() << "Outriggers"
                                     << "000000";
    // A record of zeros gives a "<NULL>" date, but the time reads "00:00:00" and the equipment
    // reads "Boom".
    QTest::newRow("zero record, date") << Bytes(kReach).data() << "RecordDate"
                                       << "<NULL>";
    QTest::newRow("zero record, time") << Bytes(kReach).data() << "RecordTime"
                                       << "00:00:00";
    QTest::newRow("zero record, equipment") << Bytes(kReach).data() << "WorkEquip"
                                            << "Boom";
}

// QStringList::indexOf returns -1 for a key missing from kKeys, and value(-1) returns an empty
// QString. A misspelt key therefore fails against the expected text rather than crashing.
void TestFormat03::edges()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(FormatRecords::decode(LogFormat03_02Converter(), record).value(kKeys.indexOf(key)), expected);
}

// A record one byte short of the reach is read as if its last byte were zero.
void TestFormat03::shortRecords()
{
    // Dropping the last byte with left(kReach - 1) removes offset 40, AmbTemp at index 16, which
    // then decodes as "0" instead of "-50".
    QStringList expected = layoutTexts("2013-03-02T10:01:30", "10:01:30");
    expected[16] = "0"; // byte 40
    CraneFormatChecks::shortRecord(CraneLog("OGM-03", 3, 2, CraneLog::basicInfo114()),
                                   layoutRecord(CraneLog::stamp()).left(kReach - 1), expected);
}

// Every text of the list has its Russian text, and so do the equipment texts; "%" stays.
void TestFormat03::russianTexts()
{
    // The .ts path is relative, so the test needs the working directory from which it resolves.
    // isLoaded stops the test before any comparison if the file was not read.
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format03.ts"));
    QVERIFY(ru.isLoaded());
    const auto english = items();
    std::unique_ptr<QList<RecordItem>> russian;
    QString boom, boer, rotator;
    {
        const TranslatorScope scope(ru);
        russian = items();
        boom = equipment(rec().data());
        boer = equipment(rec().u8(15, 0x20).u8(25, 0x10).data());
        rotator = equipment(rec().u8(15, 0x20).data());
    }
    // untranslatedTexts lists the texts that are equal in both lists; only the "%" unit may stay
    // the same.
    QCOMPARE(untranslatedTexts(*english, *russian), QStringList{"%"});
    QCOMPARE(boom, QString::fromUtf8("Стрела"));
    QCOMPARE(boer, QString::fromUtf8("Бур"));
    QCOMPARE(rotator, QString::fromUtf8("Ротатор"));
}

// Creates a QCoreApplication-based main for the class. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFormat03)
#include "tst_format03.moc"
