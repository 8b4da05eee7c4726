/*
 * Checks the field lists and decoders of log format 7 for minors 4 to 8 against expected tables
 * and synthetic records. listOf builds a minor's list, and each list is flattened by
 * FieldLists::rows into "key|caption|unit|type|precision|min,warn,max" strings and compared to the
 * constant tables below. Test records come from rec, which makes a zero-filled buffer of the
 * minor's record length with a fixed packed stamp at offset 0; rows then overwrite single bytes or
 * words. field runs such a record through a freshly made format, so every decode is independent of
 * earlier ones. Separate tests cover shared decoders, translation contexts and the hard-events
 * section.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection_hardevents_7_07.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat07.h"
#include "packedstampwriter.h"
#include "tpchr07_04.h"
#include "tpchr07_05.h"
#include "tpchr07_06.h"
#include "tpchr07_07.h"
#include "tpchr07_08.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Shorthand used as item(list, key) to reach a list's item for that key, so the bit-name and
// value-text checks read compactly.
const auto item = FieldLists::item;

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows07_4 = {"RecordDate|Record Date||4|0|0,0,0",
                               "RecordTime|Record Time||5|0|0,0,0",
                               "UgStr|Boom angle|deg|0|2|-90,95,95",
                               "LStr|Boom length|m|0|1|0,0,0",
                               "UgJib|Jib angle|deg|0|2|-90,90,90",
                               "LJib|Jib length|m|1|1|0,0,0",
                               "UgAz|Slewing angle|deg|1|0|-1,361,361",
                               "Force|Force|kg|1|0|-1,5000,5000",
                               "R|Radius|m|0|2|0,255,256",
                               "H|Tip Height|m|0|2|0,255,256",
                               "Q|Load weight|t|0|2|0,255,256",
                               "QMax|Max. load|t|0|2|0,255,256",
                               "Mz|Load|%|1|0|0,90,100",
                               "Voltage|Voltage|V|1|0|0,450,450",
                               "Freq|Frequency|Hz|0|1|0,100,100",
                               "I1|Current 1|A|1|0|0,0,0",
                               "I2|Current 2|A|1|0|0,0,0",
                               "Ubat|Battery voltage|V|0|1|0,64,64",
                               "Wind|Wind speed|m/s|0|1|0,32,32",
                               "Restrictions|Restrictions||6|0|0,0,0",
                               "Actions|Actions||6|0|0,0,0",
                               "Flags|Flags||6|0|0,0,0",
                               "SensorsFault|Sensors fault||6|0|0,0,0",
                               "ProhJoyMoves|Prohibited joystick moves||6|0|0,0,0",
                               "DrivesOverload|Drives overoad||6|0|0,0,0",
                               "Power|Power supply||6|0|0,0,0"};
// Tilt rows that 7-5, 7-7 and 7-8 append after the overheat row; 7-4 and 7-6 have neither.
const QStringList kKren = {"KrenX|Kren X|deg|0|2|0,0,0", "KrenY|Kren Y|deg|0|2|0,0,0"};
// Missing from 7-4; later minors append it after Power, while 7-6 places it just before Power.
const QString kOvertemp = "DrivesOvertemp|Drives overheat||6|0|0,0,0";

// Expected 7-8 rows: the 7-5 rows with a temperature row added.
QStringList rows07_8()
{
    QStringList rows = kRows07_4 + QStringList{kOvertemp} + kKren;
    // Index 19 is Restrictions in the 7-4 order, so Temper sits between Wind and Restrictions and
    // every later row moves down one, e.g. Power goes from 25 to 26.
    rows.insert(19, "Temper|Temperature|deg|0|1|0,0,0");
    return rows;
}

// 7-6 differs from 7-4 in more than appended rows: LJib has type 0 instead of 1, Lift (type 2) is
// inserted at index 13, and DrivesOvertemp comes before Power.
const QStringList kRows07_6 = {"RecordDate|Record Date||4|0|0,0,0",
                               "RecordTime|Record Time||5|0|0,0,0",
                               "UgStr|Boom angle|deg|0|2|-90,95,95",
                               "LStr|Boom length|m|0|1|0,0,0",
                               "UgJib|Jib angle|deg|0|2|-90,90,90",
                               "LJib|Jib length|m|0|1|0,0,0",
                               "UgAz|Slewing angle|deg|1|0|-1,361,361",
                               "Force|Force|kg|1|0|-1,5000,5000",
                               "R|Radius|m|0|2|0,255,256",
                               "H|Tip Height|m|0|2|0,255,256",
                               "Q|Load weight|t|0|2|0,255,256",
                               "QMax|Max. load|t|0|2|0,255,256",
                               "Mz|Load|%|1|0|0,90,100",
                               "Lift|Lift||2|0|0,0,0",
                               "Voltage|Voltage|V|1|0|0,450,450",
                               "Freq|Frequency|Hz|0|1|0,100,100",
                               "I1|Current 1|A|1|0|0,0,0",
                               "I2|Current 2|A|1|0|0,0,0",
                               "Ubat|Battery voltage|V|0|1|0,64,64",
                               "Wind|Wind speed|m/s|0|1|0,32,32",
                               "Restrictions|Restrictions||6|0|0,0,0",
                               "Actions|Actions||6|0|0,0,0",
                               "Flags|Flags||6|0|0,0,0",
                               "SensorsFault|Sensors fault||6|0|0,0,0",
                               "ProhJoyMoves|Prohibited joystick moves||6|0|0,0,0",
                               "DrivesOverload|Drives overoad||6|0|0,0,0",
                               "DrivesOvertemp|Drives overheat||6|0|0,0,0",
                               "Power|Power supply||6|0|0,0,0"};

// Twelve restriction bit names shared by all minors; 7-7 appends one more and 7-6 appends three.
const QStringList kRestrictionNames = {
    "Overload", "Hook up", "Minimum radius",       "Maximum radius", "Ceiling",   "Wall",
    "Right",    "Left",    "Power line proximity", "Sensor fault",   "Hook down", "Boom down"};
// First six Power bit names; 7-4, 7-5, 7-7 and 7-8 each append their own endings to these.
const QStringList kPower7 = {"Ready",      "Phase fail",          "Phases alternation",
                             "Phase skew", "Current assymetry 1", "Current assymetry 2"};
// Used both for DrivesOverload and DrivesOvertemp, one name per bit.
const QStringList kDrives = {"Main hoist", "Aux hoist", "Boom", "Rotate", "Left crawl", "Right crawl"};

// Returns a copy of the field list for one minor; each call builds a new section object, so
// callers never share a list.
QList<RecordItem> listOf(int minor)
{
    switch (minor) {
    case 4:
        return Tpchr07_04().items;
    case 5:
        return Tpchr07_05().items;
    case 6:
        return Tpchr07_06().items;
    case 7:
        return Tpchr07_07().items;
    // Every minor other than 4 to 7 falls here, so only 8 is meant to reach this branch.
    default: {
        // GetItems hands back a heap list; the unique_ptr deletes it once its contents have been
        // copied into the return value.
        std::unique_ptr<QList<RecordItem>> items(Tpchr07_08::GetItems());
        return *items;
    }
    }
}

int reachOf(int minor)
{
    // Record length in bytes per minor, indexed by minor - 4: 4 gives 37, 6 gives 40, 8 gives 44;
    // only minors 4 to 8 are valid.
    const int reach[] = {37, 42, 40, 45, 44};
    return reach[minor - 4];
}

std::unique_ptr<LogFormat> formatOf(int minor)
{
    // The converter types and the version list share one order, so minor 6 maps to
    // LogFormat07_06Converter.
    return FormatVersions::make<LogFormat07_04Converter, LogFormat07_05Converter, LogFormat07_06Converter,
                                LogFormat07_07Converter, LogFormat07_08Converter>(minor, {4, 5, 6, 7, 8});
}

Bytes rec(int minor)
{
    // Bytes helpers return the buffer, so callers chain writes such as rec(4).u16(14, 64000) and
    // each row starts from the same zeroed record.
    return Bytes(reachOf(minor)).put(0, packedStampBytes(2015, 6, 26, 10, 39, 30));
}

// The stored text of a single precision value.
QString floatText(float f)
{
    // Used where the decoder's value comes from a float: widening first keeps the float's rounding
    // error in the expected text instead of a tidy decimal such as "40.2".
    return QString::number(double(f), 'g', QLocale::FloatingPointShortest);
}

// One field of a record as the format's "tpchr" section decodes it.
// One field's stored text, as the format's "tpchr" section decodes the record.
QString field(int minor, const QByteArray &record, const QString &key)
{
    // The format from formatOf lives until the end of this full expression, so the reference
    // passed to FormatRecords::field stays valid for the call.
    return FormatRecords::field(*formatOf(minor), record, key);
}

} // namespace

// Each private slot is a Qt Test case; the *_data slots fill the rows that edges and hardEvents
// then run once per row.
class TestFormat07Lists : public QObject
{
    Q_OBJECT

private slots:
    void lists();
    void digitTexts();
    void derivedListsReuseTheirParent();
    void translationContexts();
    void edges_data();
    void edges();
    void hardEvents_data();
    void hardEvents();
};

// Compares every minor's whole row table, then its reach and plain-field checks, then the
// allocation behaviour of GetItems.
void TestFormat07Lists::lists()
{
    QCOMPARE(FieldLists::rows(listOf(4)), kRows07_4);
    // 7-5 is exactly 7-4 plus the overheat and tilt rows at the end.
    QCOMPARE(FieldLists::rows(listOf(5)), (kRows07_4 + QStringList{kOvertemp} + kKren));
    QCOMPARE(FieldLists::rows(listOf(6)), kRows07_6);
    // 7-7 adds a third current and two temperatures after the 7-5 rows, which is why its record is
    // the longest at 45 bytes.
    QCOMPARE(FieldLists::rows(listOf(7)),
             (kRows07_4 + QStringList{kOvertemp} + kKren +
              QStringList{"I3|Current 3|A|1|0|0,0,0", "Temperature_1|Temperature 1|deg|1|2|0,0,0",
                          "Temperature_2|Temperature 2|deg|1|2|0,0,0"}));
    QCOMPARE(FieldLists::rows(listOf(8)), rows07_8());
    for (int minor = 4; minor <= 8; ++minor) {
        // ListReach of the list must equal reachOf, so the record lengths used by edges match what
        // the lists expect.
        QCOMPARE(ListReach(listOf(minor)), reachOf(minor));
        FieldLists::checkPlainFields(listOf(minor));
    }
    // Each call builds a list of its own.
    std::unique_ptr<QList<RecordItem>> a(Tpchr07_08::GetItems());
    std::unique_ptr<QList<RecordItem>> b(Tpchr07_08::GetItems());
    // Distinct addresses show that each GetItems call allocated its own list.
    QVERIFY(a.get() != b.get());
}

// Checks the value texts (meaning of 0 and 1) and the bit names of the bit-set fields, where
// minors share some lists and change others.
void TestFormat07Lists::digitTexts()
{
    const QStringList onOff = {"0 = Off", "1 = On"};
    const QStringList setNotSet = {"0 = Not set", "1 = Set"};
    const QList<RecordItem> l4 = listOf(4);
    QCOMPARE(item(l4, "Restrictions").valueTexts, onOff);
    QCOMPARE(item(l4, "Restrictions").bitNames, kRestrictionNames);
    QCOMPARE(item(l4, "Actions").bitNames,
             (QStringList{"Boom lowering", "Boom lifting", "Hoist down", "Hoist up", "Turn left",
                          "Turn right", "Aux hoist down", "Aus hoist up", "Right crawl forward",
                          "Right crawl back", "Left crawl forward", "Left crawl back"}));
    QCOMPARE(item(l4, "Flags").valueTexts, setNotSet);
    QCOMPARE(item(l4, "Flags").bitNames,
             (QStringList{"Movement", "Aux hoist", "Tower mode", "Operator intervent", "Install TRAV",
                          "Install OLMEK"}));
    QCOMPARE(item(l4, "SensorsFault").valueTexts, (QStringList{"0 = Working", "1 = Fault"}));
    QCOMPARE(item(l4, "SensorsFault").bitNames.at(4), QStringLiteral("Current sensor"));
    QCOMPARE(item(l4, "ProhJoyMoves").valueTexts, (QStringList{"0 = Allowed", "1 = Prohibited"}));
    QCOMPARE(item(l4, "ProhJoyMoves").bitNames.at(3), QStringLiteral("Right:forward"));
    QCOMPARE(item(l4, "DrivesOverload").valueTexts, (QStringList{"0 = Good", "1 = Overload"}));
    QCOMPARE(item(l4, "DrivesOverload").bitNames, kDrives);
    QCOMPARE(item(l4, "Power").valueTexts, setNotSet);
    QCOMPARE(item(l4, "Power").bitNames, (kPower7 + QStringList{"Controller error", "Common wire switch"}));

    // 7-5 and 7-8 both end Power with "Boom fast mode" where 7-4 has "Common wire switch".
    for (int minor : {5, 8}) {
        const QList<RecordItem> l = listOf(minor);
        QCOMPARE(item(l, "Power").bitNames, (kPower7 + QStringList{"Controller error", "Boom fast mode"}));
        QCOMPARE(item(l, "Power").valueTexts, setNotSet);
        QCOMPARE(item(l, "DrivesOvertemp").valueTexts, (QStringList{"0 = Good", "1 = Overheat"}));
        QCOMPARE(item(l, "DrivesOvertemp").bitNames, kDrives);
        QCOMPARE(item(l, "Restrictions").bitNames, kRestrictionNames);
    }
    const QList<RecordItem> l7 = listOf(7);
    QCOMPARE(item(l7, "Restrictions").bitNames, (kRestrictionNames + QStringList{"Boom up"}));
    QCOMPARE(item(l7, "Restrictions").valueTexts, onOff);
    // 7-7 Power has nine bits, matching the nine-character Power texts in edges_data.
    QCOMPARE(item(l7, "Power").bitNames,
             (kPower7 + QStringList{"Current assymetry 3", "Lift fast mode", "Diesel power"}));
    QCOMPARE(item(l7, "DrivesOvertemp").bitNames, kDrives);

    const QList<RecordItem> l6 = listOf(6);
    QCOMPARE(
        item(l6, "Restrictions").bitNames,
        (kRestrictionNames + QStringList{"Gears not ready", "Gears fault", "Unacceptable ambient temp"}));
    // The third value text describes the two-bit cargo field, whose digit can reach 3 in the
    // "Flags cargo 3" row.
    QCOMPARE(item(l6, "Flags").valueTexts,
             (QStringList{"0 = Not set", "1 = Set", "Cargo equipment: 0 = hook, 1 = grub"}));
    QCOMPARE(
        item(l6, "Flags").bitNames,
        (QStringList{"Movement", "Tower mode", "Cargo equipment", "Operator intervent", "Install TRAV",
                     "Install OLMEK", "Load less 35%", "Freq more 70Hz & load more 75%", "Tower mount"}));
    QCOMPARE(item(l6, "Power").bitNames,
             (QStringList{"VRM608 ready", "Phase fail", "Phases alternation", "Phase skew",
                          "Current assymetry 1", "Current assymetry 2", "Controller error", "Diesel power"}));
    QCOMPARE(item(l6, "DrivesOvertemp").bitNames, kDrives);
    QCOMPARE(item(l6, "DrivesOvertemp").valueTexts, (QStringList{"0 = Good", "1 = Overheat"}));
}

// Derived lists must reuse their parent's decoders, checked with == on each item's decoder, for
// every field they do not redefine.
void TestFormat07Lists::derivedListsReuseTheirParent()
{
    const QList<RecordItem> l4 = listOf(4);
    const QList<RecordItem> l5 = listOf(5);
    const QList<RecordItem> l7 = listOf(7);
    const QList<RecordItem> l8 = listOf(8);
    // The loop only runs over the 7-4 length; each of those first items in 7-5 keeps the 7-4 name
    // and decoder.
    for (int i = 0; i < l4.size(); ++i) {
        QCOMPARE(l5.at(i).name, l4.at(i).name);
        QVERIFY(l5.at(i).decoder == l4.at(i).decoder);
        // Restrictions and Power are skipped because 7-7 widened both bit sets.
        if (l4.at(i).name != "Restrictions" && l4.at(i).name != "Power")
            QVERIFY(l7.at(i).decoder == l4.at(i).decoder);
    }
    // Index 19 is Restrictions and 25 is Power in the 7-4 order; 7-7 must use different decoders
    // for both.
    QVERIFY(l7.at(19).decoder != l4.at(19).decoder);
    QVERIFY(l7.at(25).decoder != l4.at(25).decoder);
    for (int i = 0; i < l5.size(); ++i)
        QVERIFY(l8.at(i < 19 ? i : i + 1).decoder == l5.at(i).decoder);
}

// The marking translator prefixes each text it translates with "[context]", which shows the
// context each text is looked up in.
void TestFormat07Lists::translationContexts()
{
    ContextMarkingTranslator marker({"QObject", "Tpchr07_08", "FileSection_HardEvents_7_07"});
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(marker));
    // Without a working install, every later comparison would see plain texts and fail for an
    // unclear reason.
    QVERIFY(installed->installed());
    const QList<RecordItem> l4 = listOf(4);
    const QList<RecordItem> l6 = listOf(6);
    const QList<RecordItem> l7 = listOf(7);
    const QList<RecordItem> l8 = listOf(8);
    FileSection_HardEvents_7_07 et(true);
    // Decoded while the translator is installed; byte 29 bit 0 set selects the Lift value "Aux".
    const QString aux = field(6, rec(6).u8(29, 0x01), "Lift");
    // Removing the translator here separates texts fixed when lists were built from texts
    // translated again on each decode.
    installed.reset();

    QCOMPARE(l4.at(0).caption, QStringLiteral("[QObject]Record Date"));
    // An empty unit stays empty and gets no context mark.
    QCOMPARE(l4.at(0).unit, QString());
    QCOMPARE(l4.at(2).unit, QStringLiteral("[QObject]deg"));
    QCOMPARE(l4.at(12).caption, QStringLiteral("[QObject]Load"));
    // The "%" unit comes through without a mark, unlike "deg" above.
    QCOMPARE(l4.at(12).unit, QStringLiteral("%"));
    QCOMPARE(l4.at(25).bitNames.at(7), QStringLiteral("[QObject]Common wire switch"));
    QCOMPARE(l7.at(19).bitNames.at(12), QStringLiteral("[QObject]Boom up"));
    QCOMPARE(l7.at(19).bitNames.at(0), QStringLiteral("[QObject]Overload"));
    // Temper, added only in 7-8, uses the Tpchr07_08 context, while inherited items keep QObject.
    QCOMPARE(l8.at(19).caption, QStringLiteral("[Tpchr07_08]Temperature"));
    QCOMPARE(l8.at(19).unit, QStringLiteral("[Tpchr07_08]deg"));
    QCOMPARE(l8.at(26).bitNames.at(7), QStringLiteral("[QObject]Boom fast mode"));
    QCOMPARE(l6.at(13).caption, QStringLiteral("[QObject]Lift"));
    QCOMPARE(l6.at(13).unit, QString());
    // Lift's value text was translated at decode time, so the decode made while installed carries
    // the mark.
    QCOMPARE(aux, QStringLiteral("[QObject]Aux"));
    // The same decode after removal yields plain "Aux", so the Lift text is looked up on each
    // decode and not stored in the list.
    QCOMPARE(field(6, rec(6).u8(29, 0x01), "Lift"), QStringLiteral("Aux"));
    // The hard-events section takes its description from its own context, but its item captions
    // from QObject.
    QCOMPARE(et.description, QStringLiteral("[FileSection_HardEvents_7_07]Events"));
    QCOMPARE(et.items.at(2).caption, QStringLiteral("[QObject]Flags"));
    QCOMPARE(et.items.at(3).unit, QStringLiteral("%"));
}

// Each row is one record, one key and the exact text the decoder must give; names carry the minor
// so failures say which layout broke.
void TestFormat07Lists::edges_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Minors 4, 5, 7 and 8 share the offsets below; 7-6 has its own layout further down.
    for (int minor : {4, 5, 7, 8}) {
        const QString v = QStringLiteral("7-%1 ").arg(minor);
        // Bit-set texts hold one digit per bit name, so 7-7 with 13 restriction bits needs 13
        // zeros.
        const QString zeros12 = minor == 7 ? "0000000000000" : "000000000000";
        auto row = [&](const char *name, const QByteArray &r, const char *key, const QString &expected) {
            QTest::newRow(qPrintable(v + name)) << minor << r << key << expected;
        };
        row("zero Restrictions", rec(minor), "Restrictions", zeros12);
        row("zero Actions", rec(minor), "Actions", "000000000000");
        row("zero Flags", rec(minor), "Flags", "000000");
        row("zero SensorsFault", rec(minor), "SensorsFault", "00000000");
        row("zero Power", rec(minor), "Power", minor == 7 ? "000000000" : "00000000");
        row("zero Freq", rec(minor), "Freq", "0");
        row("zero UgStr", rec(minor), "UgStr", "0");
        // Q is stored in 1/256 units: 64000 / 256 = 250, while 64001 is past the limit and reads
        // 0.
        row("Q 64000", rec(minor).u16(14, 64000), "Q", "250");
        row("Q 64001", rec(minor).u16(14, 64001), "Q", "0");
        row("UgJib 64001", rec(minor).u16(4, 64001), "UgJib", "0");
        row("QMax 64000", rec(minor).u16(20, 64000), "QMax", "250");
        // Mz is shown only while both Q (offset 14) and QMax (offset 20) are at most 65279; 65280
        // in either makes it 0.
        row("Mz Q 65279", rec(minor).u16(14, 65279).u16(20, 65279).u8(24, 50), "Mz", "50");
        row("Mz Q 65280", rec(minor).u16(14, 65280).u8(24, 50), "Mz", "0");
        row("Mz QMax 65280", rec(minor).u16(20, 65280).u8(24, 50), "Mz", "0");
        row("Force 16380", rec(minor).u16(12, 16380), "Force", "16380");
        row("Force 16381", rec(minor).u16(12, 16381), "Force", "0");
        // LJib, UgAz and Flags share the word at offset 10: all ones reads as LJib 63, UgAz 511
        // and a single Flags bit.
        row("LJib of 0xFFFF", rec(minor).u16(10, 0xFFFF), "LJib", "63");
        row("UgAz of 0xFFFF", rec(minor).u16(10, 0xFFFF), "UgAz", "511");
        row("Flags of 0xFFFF", rec(minor).u16(10, 0xFFFF), "Flags", "010000");
        // 63.99609375 equals 0x3FFF / 256, so only the low 14 bits of the word form LStr.
        row("LStr 0xFFFF", rec(minor).u16(8, 0xFFFF), "LStr", "63.99609375");
        // Byte 35 is shared: its top bit belongs to Power, so 0x80 gives Wind 0 and Wind 0x7F
        // gives 127 / 4 = 31.75.
        row("Wind 0x80", rec(minor).u8(35, 0x80), "Wind", "0");
        row("Power 0x80", rec(minor).u8(35, 0x80), "Power", minor == 7 ? "000000010" : "00000001");
        row("Wind 0x7F", rec(minor).u8(35, 0x7F), "Wind", "31.75");
        // Ubat uses quarter units: 255 / 4 = 63.75.
        row("Ubat 255", rec(minor).u8(34, 255), "Ubat", "63.75");
        // Freq values fit 40 + raw / 10: 2 gives 40.2 and 255 gives 65.5, while raw 1 reads 0.
        row("Freq 1", rec(minor).u8(36, 1), "Freq", "0");
        row("Freq 2", rec(minor).u8(36, 2), "Freq", floatText(40.2f));
        row("Freq 255", rec(minor).u8(36, 255), "Freq", "65.5");
        // Bits map in reverse order: bit 4 of byte 28 is the last digit, bit 5 the one before it.
        row("DrivesOverload bit 4", rec(minor).u8(28, 0x10), "DrivesOverload", "000001");
        row("DrivesOverload bit 5", rec(minor).u8(28, 0x20), "DrivesOverload", "000010");
        row("Restrictions overload", rec(minor).u8(31, 0x40), "Restrictions",
            minor == 7 ? "1000000000000" : "100000000000");
        row("Voltage", rec(minor).u16(22, 0xFFFF), "Voltage", "65535");
    }
    // Tilt and overheat exist only from 7-5 on, so 7-4 rows are left out.
    for (int minor : {5, 7, 8}) {
        const QString v = QStringLiteral("7-%1 ").arg(minor);
        // 0xFFFF as a signed word is -1, in tenths of a degree, so -0.1; 900 likewise gives 90.
        QTest::newRow(qPrintable(v + "KrenX -1"))
            << minor << rec(minor).u16(38, 0xFFFF).data() << "KrenX" << floatText(-0.1f);
        QTest::newRow(qPrintable(v + "KrenY 900")) << minor << rec(minor).i16(40, 900).data() << "KrenY"
                                                   << "90";
        // 7-7 maps this bit one position further left than 7-5 and 7-8.
        QTest::newRow(qPrintable(v + "DrivesOvertemp bit 4"))
            << minor << rec(minor).u8(37, 0x10).data() << "DrivesOvertemp"
            << (minor == 7 ? "000010" : "000001");
        // Bits 6 and 7 of byte 37 are not overheat bits; in 7-7 they are Boom up and Diesel power,
        // checked just below.
        QTest::newRow(qPrintable(v + "DrivesOvertemp bits 6 7"))
            << minor << rec(minor).u8(37, 0xC0).data() << "DrivesOvertemp"
            << "000000";
    }
    QTest::newRow("7-7 Boom up") << 7 << rec(7).u8(37, 0x40).data() << "Restrictions"
                                 << "0000000000001";
    QTest::newRow("7-7 Diesel power") << 7 << rec(7).u8(37, 0x80).data() << "Power"
                                      << "000000001";
    QTest::newRow("7-7 I3") << 7 << rec(7).u8(42, 0xFF).data() << "I3"
                            << "255";
    // Temperatures are signed bytes: 0xFF gives -1.
    QTest::newRow("7-7 Temperature_1 -1") << 7 << rec(7).u8(43, 0xFF).data() << "Temperature_1"
                                          << "-1";
    QTest::newRow("7-7 Temperature_2 127") << 7 << rec(7).u8(44, 0x7F).data() << "Temperature_2"
                                           << "127";
    // 0xFF9C is -100 in tenths of a degree, so -10; 235 gives 23.5.
    QTest::newRow("7-8 Temper -10") << 8 << rec(8).u16(42, 0xFF9C).data() << "Temper"
                                    << "-10";
    QTest::newRow("7-8 Temper 23.5") << 8 << rec(8).i16(42, 235).data() << "Temper"
                                     << "23.5";

    // 7-6: its own layout.
    auto row6 = [](const char *name, const QByteArray &r, const char *key, const QString &expected) {
        QTest::newRow(qPrintable(QStringLiteral("7-6 ") + name)) << 6 << r << key << expected;
    };
    // In 7-6, R at 18 and H at 20 use the same 1/256 scale and the same 64000 limit as Q
    // elsewhere.
    row6("R 64000", rec(6).u16(18, 64000), "R", "250");
    row6("R 64001", rec(6).u16(18, 64001), "R", "0");
    row6("H 64001", rec(6).u16(20, 64001), "H", "0");
    row6("UgStr 64001", rec(6).u16(6, 64001), "UgStr", "0");
    row6("UgJib 64000", rec(6).u16(4, 64000), "UgJib", "250");
    row6("QMax 64001", rec(6).u16(22, 64001), "QMax", "0");
    row6("Force 16380", rec(6).u16(14, 16380), "Force", "16380");
    row6("Force 16381", rec(6).u16(14, 16381), "Force", "0");
    // 7-6 keeps Mz at byte 26 and checks Q at 16 and QMax at 22 against the same 65279 limit.
    row6("Mz 95", rec(6).u8(26, 95).u16(16, 65279).u16(22, 65279), "Mz", "95");
    row6("Mz Q 65280", rec(6).u8(26, 95).u16(16, 65280), "Mz", "0");
    row6("Mz QMax 65280", rec(6).u8(26, 95).u16(22, 65280), "Mz", "0");
    // Byte 12 is Wind and also the low byte of the UgAz word, so one field can be set through the
    // other's offset.
    row6("Wind 0xFF", rec(6).u8(12, 0xFF), "Wind", "31.75");
    row6("UgAz 0xFFFF", rec(6).u16(12, 0xFFFF), "UgAz", "511");
    row6("LStr 0xFFFF", rec(6).u16(8, 0xFFFF), "LStr", "63.99609375");
    // In 7-6 the top two bits of the LStr word are Flags bits, so all ones sets two Flags digits.
    row6("Flags of LStr 0xFFFF", rec(6).u16(8, 0xFFFF), "Flags", "110000000");
    row6("LJib 0x3FFF", rec(6).u16(10, 0x3FFF), "LJib", "63.99609375");
    // The two cargo bits in the top of byte 11 show as one digit, 0 to 3, not as two bit digits.
    row6("Flags cargo 3", rec(6).u8(11, 0xC0), "Flags", "003000000");
    row6("Flags cargo 1", rec(6).u8(11, 0x40), "Flags", "001000000");
    row6("Flags byte 39", rec(6).u8(39, 0x2D), "Flags", "000010111");
    row6("DrivesOverload bit 4", rec(6).u8(30, 0x10), "DrivesOverload", "000001");
    row6("DrivesOverload bit 5", rec(6).u8(30, 0x20), "DrivesOverload", "000010");
    row6("DrivesOvertemp bit 4", rec(6).u8(38, 0x10), "DrivesOvertemp", "000001");
    row6("zero Restrictions", rec(6), "Restrictions", "000000000000000");
    row6("zero Flags", rec(6), "Flags", "000000000");
    // A zero Lift bit reads "Main"; the texts are values, not digits.
    row6("zero Lift", rec(6), "Lift", "Main");
    row6("Lift aux", rec(6).u8(29, 0x01), "Lift", "Aux");
    // Bit 0 of byte 29 belongs to Lift, so all ones there leaves the last Power digit 0.
    row6("Power of byte 29", rec(6).u8(29, 0xFF), "Power", "11111110");
    row6("Power diesel", rec(6).u8(39, 0x10), "Power", "00000001");
    // 7-6 Restrictions has fifteen bits spread over bytes 32, 33, 38 and 39.
    row6("Restrictions 13 14", rec(6).u8(38, 0xC0), "Restrictions", "000000000000110");
    row6("Restrictions 15", rec(6).u8(39, 0x02), "Restrictions", "000000000000001");
    row6("Restrictions overload", rec(6).u8(33, 0x80), "Restrictions", "100000000000000");
    row6("Restrictions coord", rec(6).u8(32, 0xF0), "Restrictions", "000011110000000");
    // Actions bits come from bytes 30, 31 and 32 in 7-6.
    row6("Actions", rec(6).u8(31, 0x01).u8(30, 0x40).u8(32, 0x02), "Actions", "010000001001");
    row6("Freq 1", rec(6).u8(37, 1), "Freq", "0");
    row6("Freq 2", rec(6).u8(37, 2), "Freq", floatText(40.2f));
    row6("Ubat 10", rec(6).u8(36, 10), "Ubat", "2.5");
    row6("I1", rec(6).u8(27, 200), "I1", "200");
    row6("Voltage", rec(6).u16(24, 400), "Voltage", "400");
}

// Decodes one edges_data row and compares the exact text.
void TestFormat07Lists::edges()
{
    QFETCH(int, minor);
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Guards the row itself: a record of another length would mean offsets chosen for a different
    // minor.
    QCOMPARE(record.size(), reachOf(minor));
    QCOMPARE(field(minor, record, key), expected);
}

// Hard-event records are 9 bytes: stamp, a 16-bit word at offset 4 and bytes 6 to 8.
void TestFormat07Lists::hardEvents_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("expected");
    const QByteArray stamp = packedStampBytes(2015, 6, 26, 10, 39, 30);
    // The load sits in bits 7 to 14 of the word: 0x3200 >> 7 = 100 and 0x7F80 >> 7 = 255.
    QTest::newRow("load 100") << Bytes(9).put(0, stamp).u16(4, 0x3200).data()
                              << QStringList{"000000000000000", "100"};
    // Bit 15 of the word is the Ceiling flag, the eighth digit.
    QTest::newRow("load 100 and ceiling")
        << Bytes(9).put(0, stamp).u16(4, 0xB200).data() << QStringList{"000000010000000", "100"};
    QTest::newRow("event type") << Bytes(9).put(0, stamp).u8(8, 0x01).data()
                                << QStringList{"000000000000001", "0"};
    // Words and bytes outside the load bits fill the flag digits; the one 0 in the middle is left
    // by the load bits.
    QTest::newRow("low bits") << Bytes(9).put(0, stamp).u16(4, 0x007F).u8(6, 0xFF).u8(7, 0xFF).data()
                              << QStringList{"111111101111110", "0"};
    QTest::newRow("load 255") << Bytes(9).put(0, stamp).u16(4, 0x7F80).data()
                              << QStringList{"000000000000000", "255"};
}

// Checks the section's fixed properties and items, then decodes one row's record into date, time,
// flag text and load.
void TestFormat07Lists::hardEvents()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, expected);
    FileSection_HardEvents_7_07 et(true);
    QCOMPARE(et.fileName, QStringLiteral("et"));
    QCOMPARE(et.table, QStringLiteral("et"));
    QCOMPARE(int(et.type), 0xA1);
    QCOMPARE(et.reach, 9);
    QCOMPARE(FieldLists::rows(et.items),
             (QStringList{"RecordDate|Record Date||4|0|0,0,0", "RecordTime|Record Time||5|0|0,0,0",
                          "Flags|Flags||6|0|0,0,0", "Mz|Load|%|1|0|0,90,100"}));
    QCOMPARE(et.items.at(2).valueTexts, (QStringList{"0 = Off", "1 = On"}));
    QCOMPARE(et.items.at(2).bitNames,
             (QStringList{"Install mode", "Power line proximity", "Minimum radius", "Maximum radius",
                          "Operator intervent", "Overload", "Wall", "Ceiling", "Left", "Right",
                          "Sensor fault", "Max wind speed", "feat", "Hook up", "event_type"}));
    // The first two values are the stamp as date-time and as time, so only the stamp decoding is
    // shared by every row.
    QCOMPARE(et.GetRecordValues(record), QStringList({"2015-06-26T10:39:30", "10:39:30"}) + expected);
}

// Runs the tests with a QCoreApplication and no GUI, which the translator install needs.
QTEST_GUILESS_MAIN(TestFormat07Lists)
#include "tst_format07lists.moc"
