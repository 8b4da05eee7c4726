/*
 * Tests the crane log format 23.1, whose "tpchr" and "tp" sections hold 27-byte records. The
 * helpers build records with Bytes, with a packed timestamp at offset 0 and field words at fixed
 * offsets. They decode each record through a fresh LogFormat23_01Converter and compare the texts,
 * in kRows order, with expected lists. The slots check the field list, a record that sets every
 * field, guard and bit-sharing edge cases, the section table and translated texts. The last slot
 * runs a full container conversion in which an erased record must be dropped.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "eventcondgroup.h"
#include "fieldlists.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "logformat23.h"
#include "packedstampwriter.h"
#include "tpchr23_1.h"
#include "translatorscope.h"

#include <QtTest>

namespace {

// Length in bytes of one record; the tests check both record sections and ListReach of the field
// list against it.
const int kReach = 27;

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows = {"RecordDate|Record Date||4|0|0,0,0",
                           "RecordTime|Record Time||5|0|0,0,0",
                           "UgStr|Boom angle|deg|0|2|0,90,90",
                           "LStr|Boom length|m|0|0|0,0,0",
                           "Pp|Piston hydraulic pressure|Mpa|0|0|0,0,0",
                           "Psh|Rod hydraulic pressure|Mpa|0|0|0,0,0",
                           "Np|Reeving||1|0|0,0,0",
                           "Nm|Index mode||1|0|0,0,0",
                           "Q|Load weight|t|0|2|0,255,256",
                           "R|Radius|m|0|2|0,255,256",
                           "H|Tip Height|m|0|2|0,255,256",
                           "QMax|Max. load|t|0|2|0,255,256",
                           "Mz|Load|%|1|0|0,0,0",
                           "KrenX|Kren X|deg|0|2|0,0,0",
                           "KrenY|Kren Y|deg|0|2|0,0,0",
                           "Operations|Operations||6|0|0,0,0",
                           "Restrictions|Restrictions||6|0|0,0,0",
                           "Flags|Flags||6|0|0,0,0",
                           "Outputs|Outputs||6|0|0,0,0"};

// Field keys in list order. Both the decoded texts and the section item names follow this order,
// so indexOf maps a key to its column.
QStringList keys()
{
    QStringList k;
    for (const QString &row : kRows)
        k << row.section('|', 0, 0);
    return k;
}

// A zeroed record of kReach bytes with the stamp at offset 0. The default stamp is used by every
// edges row.
Bytes rec(const QByteArray &stamp = packedStampBytes(2015, 6, 26, 10, 39, 30))
{
    return Bytes(kReach).put(0, stamp);
}

// One distinct value in every field.
QByteArray layoutRecord(const QByteArray &stamp)
{
    // Several words share bits with other fields, as the inline notes say. One record therefore
    // pins where each field's bits sit.
    return rec(stamp)
        .u16(4, 0x8C80)  // boom angle 12.5; Operations digit 1
        .u16(6, 0x4C40)  // boom length 12.25; Flags digit 2
        .u16(8, 0x9680)  // roll X 22.5 - 20; Operations digit 2
        .u16(10, 0x8F00) // roll Y 15 - 20; index mode
        .u16(12, 0x8100) // piston 6.25; out1
        .u16(14, 0x0A00) // rod 62.5
        .u16(16, 0x0280) // load 2.5
        .u16(18, 64000)  // radius at its guard
        .u16(20, 64001)  // height above it
        .u16(22, 0x0500) // max load 5
        .u8(24, 66)      // load percent
        .u8(25, 0xA7)    // reeving 7; Operations digits 3, 5
        .u8(26, 0x81);   // sensor fault, overload
}

// Expected texts for layoutRecord, one per kRows entry. The second entry is the time part of the
// ISO date, cut from position 11.
QStringList layoutTexts(const QString &date)
{
    // Radius reads 250 at its guard of 64000. Height is 64001, just above the guard, and reads 0.
    return {date, date.mid(11), "12.5", "12.25", "6.25", "62.5",   "7",        "1",  "2.5", "250",
            "0",  "5",          "66",   "2.5",   "-5",   "111010", "10000001", "01", "01"};
}

// The boom angle above its guard and the load word without data, the load byte kept.
// clang-format off
const QStringList kGuardTexts = {"2015-06-26T10:40:00", "10:40:00", "-27.99609375", "0", "0", "0", "0", "0",
                                 "0", "0", "0", "0", "40", "-20", "-20", "000000", "00000000", "00", "00",
                                 "<NULL>"};
// clang-format on

// The stored texts of one record as the format's "tpchr" section decodes it.
QStringList decode(const QByteArray &record)
{
    // The result holds one text per key plus a trailing Remark text.
    return FormatRecords::decode(LogFormat23_01Converter(), record);
}

} // namespace

class TestFormat23 : public QObject
{
    Q_OBJECT

private slots:
    void list();
    void layout();
    void edges_data();
    void edges();
    void sections();
    void underTranslation();
    void converts();
};

// Compares the whole field list row by row with kRows. It also checks the bit captions and value
// texts of the four bit-set fields at indices 15 to 18.
void TestFormat23::list()
{
    const QList<RecordItem> items = Tpchr23_1().items;
    QCOMPARE(FieldLists::rows(items), kRows);
    QCOMPARE(ListReach(items), kReach);
    FieldLists::checkPlainFields(items);
    const QStringList onOff = {"0 = Off", "1 = On"};
    QCOMPARE(items.at(15).valueTexts, onOff);
    QCOMPARE(items.at(15).bitNames, (QStringList{"Fast leb", "Fast boom", "Falling of main hook",
                                                 "Rising of main hook", "Boom lowering", "Boom lifting"}));
    QCOMPARE(items.at(16).valueTexts, onOff);
    QCOMPARE(items.at(16).bitNames,
             (QStringList{"Sensor fault", "Power line proximity", "Maximum kren", "Hook down", "Hook up",
                          "Maximum radius", "Minimum radius", "Overload"}));
    QCOMPARE(items.at(17).valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(items.at(17).bitNames, (QStringList{"Operator intervent", "Install mode"}));
    QCOMPARE(items.at(18).valueTexts, onOff);
    QCOMPARE(items.at(18).bitNames, (QStringList{"out2", "out1"}));
}

void TestFormat23::layout()
{
    QStringList values = decode(layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30)));
    // The Remark comes out "<NULL>" because no event rule writes it. takeLast strips it so the
    // remaining texts line up with layoutTexts.
    QCOMPARE(values.takeLast(), QStringLiteral("<NULL>"));
    QCOMPARE(values, layoutTexts("2015-06-26T10:39:30"));
}

void TestFormat23::edges_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Each row holds a whole record, the key of the column to read and its expected text.
    auto row = [](const char *name, const QByteArray &r, const char *key, const char *expected) {
        QTest::newRow(name) << r << key << expected;
    };
    // The top bit of the angle word is not part of the angle: 0x6400 and 0xE400 both read 100.
    // 0x6401 passes the guard and gives the same text as kGuardTexts.
    row("UgStr 0x6400", rec().u16(4, 0x6400), "UgStr", "100");
    row("UgStr 0x6401", rec().u16(4, 0x6401), "UgStr", "-27.99609375");
    row("UgStr 0xE400", rec().u16(4, 0xE400), "UgStr", "100");
    row("UgStr 0x7FFF", rec().u16(4, 0x7FFF), "UgStr", "-0.00390625");
    row("Q 64000", rec().u16(16, 64000), "Q", "250");
    row("Q 64001", rec().u16(16, 64001), "Q", "0");
    row("R 64001", rec().u16(18, 64001), "R", "0");
    row("H 64000", rec().u16(20, 64000), "H", "250");
    row("QMax 64000", rec().u16(22, 64000), "QMax", "250");
    row("QMax 64001", rec().u16(22, 64001), "QMax", "0");
    // A load word of 65000 reads 0 but keeps the percent byte at 40. Both load words at 65280
    // clear the percent, while QMax at 65279 does not.
    row("Q 65000", rec().u16(16, 65000).u8(24, 40), "Q", "0");
    row("Mz with Q 65000", rec().u16(16, 65000).u8(24, 40), "Mz", "40");
    row("Mz with Q 65280", rec().u16(16, 65280).u8(24, 40), "Mz", "0");
    row("Mz with QMax 65280", rec().u16(22, 65280).u8(24, 40), "Mz", "0");
    row("Mz with QMax 65279", rec().u16(22, 65279).u8(24, 40), "Mz", "40");
    // The same word 0xFFFF reads as a boom length and also sets both Flags digits.
    row("LStr 0xFFFF", rec().u16(6, 0xFFFF), "LStr", "63.99609375");
    row("Flags of 0xFFFF", rec().u16(6, 0xFFFF), "Flags", "11");
    row("Flags intervent", rec().u8(7, 0x80), "Flags", "10");
    row("Np upper nibble", rec().u8(25, 0xF3), "Np", "3");
    row("Operations upper nibble", rec().u8(25, 0xF0), "Operations", "001111");
    row("Nm 0x80", rec().u8(11, 0x80), "Nm", "1");
    row("Nm 0x7F", rec().u8(11, 0x7F), "Nm", "0");
    row("Restrictions 0x01", rec().u8(26, 0x01), "Restrictions", "00000001");
    row("Restrictions 0x80", rec().u8(26, 0x80), "Restrictions", "10000000");
    row("Outputs out2", rec().u8(15, 0x80), "Outputs", "10");
    // An all-zero roll word reads -20 and 0x1400 reads 0, so the stored roll is offset.
    row("KrenX 0", rec(), "KrenX", "-20");
    row("KrenX 0x1400", rec().u16(8, 0x1400), "KrenX", "0");
    row("KrenY 0xFFFF", rec().u16(10, 0xFFFF), "KrenY", "107.99609375");
    row("Pp 0x7FFF", rec().u16(12, 0xFFFF), "Pp", "799.9755859375");
    row("Psh 0x0001", rec().u16(14, 0x8001), "Psh", "0.0244140625");
    row("zero Operations", rec(), "Operations", "000000");
}

void TestFormat23::edges()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // QList::value gives an empty string if the key's index is past the decoded texts, so an
    // unknown key fails the compare instead of crashing.
    QCOMPARE(decode(record).value(keys().indexOf(key)), expected);
}

// Pins the section names, titles, types and visibility. Both record sections list every key plus
// "Remark", span kReach bytes and carry an empty rule set.
void TestFormat23::sections()
{
    LogFormat23_01Converter format;
    QCOMPARE(format.major, 23u);
    QCOMPARE(format.minor, 1u);
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "basic_info", "cycles", "tpchr", "tp"}));
    QCOMPARE(format.GetSectionsDescs(), (QStringList{"Device info", "Crane info", "Load cycles",
                                                     QString::fromUtf8("Последние часы работы"),
                                                     QString::fromUtf8("Таблица перегрузок")}));
    // Section types in section order, compared as plain ints.
    const QList<int> types = {0x412, 0x412, 0x11A, 0xA1, 0xA1};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QVERIFY(format.sections.at(i)->show);
    }
    QCOMPARE(format.sections.at(1)->items.size(), 7); // the 114-byte layout
    for (int i : {3, 4}) {
        auto *s = static_cast<FileSection_Records *>(format.sections.at(i));
        QCOMPARE(s->GetItemsNames(), keys() + QStringList{"Remark"});
        QCOMPARE(s->reach, kReach);
        QVERIFY(s->eventGroup->rules.isEmpty());
    }
}

// Builds the list while a marking translator is installed. Texts fixed at construction keep the
// marks after the scope ends.
void TestFormat23::underTranslation()
{
    ContextMarkingTranslator marker({"QObject"});
    QList<RecordItem> items;
    {
        const TranslatorScope scope(marker);
        QVERIFY(scope.installed());
        items = Tpchr23_1().items;
    }
    QCOMPARE(items.at(0).caption, QStringLiteral("[QObject]Record Date"));
    QCOMPARE(items.at(0).unit, QString());
    QCOMPARE(items.at(4).unit, QStringLiteral("[QObject]Mpa"));
    QCOMPARE(items.at(12).unit, QStringLiteral("%"));
    QCOMPARE(items.at(15).bitNames.at(2), QStringLiteral("[QObject]Falling of main hook"));
    QCOMPARE(items.at(18).valueTexts.at(1), QStringLiteral("[QObject]1 = On"));
}

// Writes a container with all four data sections and converts it. It then checks the parameter
// tables and both record tables.
void TestFormat23::converts()
{
    // A record of the right size that is then erased. The tpchr table must not gain a row for it.
    const QByteArray erased = Bytes(kReach, '\x44').erased();
    Bytes cycles(52);
    // Thirteen 32-bit counters, the i-th holding 7*i, so the last reads 7*12 = 84.
    for (int i = 0; i < 13; ++i)
        cycles.u32(4 * i, quint32(7 * i));
    ContainerWriter writer;
    writer.formatSection("OGM-240", 23, 1);
    writer.section("basic_info",
                   CraneLog::basicInfo114("KS-45717", "on a truck", "3210", "OGM-240", QByteArray(),
                                          QByteArray(), dateGroup(2016, 2, 29, 3, 4, 5)));
    writer.section("cycles", cycles);
    writer.recordSection(
        "tpchr", kReach,
        {layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30)), erased,
         rec(packedStampBytes(2015, 6, 26, 10, 40, 0)).u16(4, 0x6401).u16(16, 65000).u8(24, 40)});
    writer.recordSection("tp", kReach, {layoutRecord(packedStampBytes(2017, 1, 2, 3, 4, 5))});
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));

    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "cycles", "tpchr", "tp"}));
    // The second format row shows the version as "023-01".
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("023-01"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 7);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-45717"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("3210"));
    const auto stored = log.paramRows("cycles");
    QCOMPARE(stored.size(), 13);
    QCOMPARE(stored.at(12).second.toString(), QStringLiteral("84"));

    // The erased record is skipped.
    CraneFormatChecks::records(log, keys(),
                               {layoutTexts("2015-06-26T10:39:30") + QStringList{"<NULL>"}, kGuardTexts},
                               {layoutTexts("2017-01-02T03:04:05") + QStringList{"<NULL>"}});
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFormat23)
#include "tst_format23.moc"
