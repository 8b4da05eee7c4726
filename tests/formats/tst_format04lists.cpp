/*
 * Checks the field lists of the three 4-x record versions (minors 1, 3 and 4) and how their
 * converters decode single fields of a record. Rows, bit names and translation contexts are
 * compared against the lists that the Tpchr04 classes build. values_data builds records with rec,
 * patches them byte by byte and runs each one through FormatRecords::field, so every row pins one
 * decoded text. 4-3 adds Pmoor and has a record two bytes longer, so several 4-3 offsets sit two
 * bytes later than in 4-1. The translator tests install a scoped translator before building a
 * list, so its texts come back marked or in Russian.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat04.h"
#include "packedstampwriter.h"
#include "tpchr04_01.h"
#include "tpchr04_03.h"
#include "tpchr04_04.h"

#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

// The field lists of the 4-x records: rows, digit texts, contexts, and single
// values worked out from the bytes.

namespace {

// Shorthand for FieldLists::item, which is called with a list and a key and yields that field's
// RecordItem.
const auto item = FieldLists::item;

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows04_01 = {"RecordDate|Record Date||4|0|0,0,0",
                                "RecordTime|Record Time||5|0|0,0,0",
                                "UgStr|Boom angle|deg|0|2|-10,125,125",
                                "LStr|Boom length|m|0|1|0,0,0",
                                "UgAz|Slewing angle|deg|1|0|0,0,0",
                                "Pp|Piston hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Psh|Rod hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Npol|Reeving||1|0|0,0,0",
                                "Nstr|Equipment key||1|0|0,0,0",
                                "Nkontur|Kontur key||1|0|0,0,0",
                                "Q|Load weight|t|0|2|0,255,256",
                                "R|Radius|m|0|2|0,255,256",
                                "H|Tip Height|m|0|2|0,255,256",
                                "QMax|Max. load|t|0|2|0,255,256",
                                "Mz|Load|%|1|0|0,0,0",
                                "Actions|Actions||6|0|0,0,0",
                                "Restrictions|Restrictions||6|0|0,0,0",
                                "Flags|Flags||6|0|0,0,0",
                                "Outputs|Outputs||6|0|0,0,0"};

// Value texts of a digit field: a digit is 0 or 1, and each digit gets one of these two texts.
const QStringList kOnOff = {"0 = Off", "1 = On"};
const QStringList kSet = {"0 = Not set", "1 = Set"};
// Bit names of the 4-1 and 4-3 Actions field, in digit order; 4-4 keeps only "Boom extension" and
// "Boom retraction".
const QStringList kActions = {"Turn right",     "Turn left",       "Hoist up",     "Hoist down",
                              "Boom extension", "Boom retraction", "Boom lifting", "Boom lowering"};
// Eleven restriction names in digit order; 4-4 uses the first ten and drops "Hook down".
const QStringList kRestrictions = {
    "Sensor fault", "Maximum radius",       "Minimum radius",  "Left",    "Right",    "Wall",
    "Ceiling",      "Power line proximity", "Restricted zone", "Hook up", "Hook down"};

// Maps a minor to its field list; any minor other than 3 or 4 falls to 4-1, so the tests pass only
// 1, 3 or 4.
QList<RecordItem> listOf(int minor)
{
    switch (minor) {
    case 3:
        return Tpchr04_03().items;
    case 4:
        return Tpchr04_04().items;
    default:
        return Tpchr04_01().items;
    }
}

// Builds the converter for a minor from the three 4-x converter types and the supported minors {1,
// 3, 4}.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat04_01Converter, LogFormat04_03Converter, LogFormat04_04Converter>(
        minor, {1, 3, 4});
}

// A zeroed record the length of its list's reach (see reachOfEveryList), with a packed stamp for
// 2015-06-26 10:39:30 at offset 0.
Bytes rec(int minor)
{
    // 4-3 needs two more bytes for Pmoor: 28 against 26.
    Bytes b(minor == 3 ? 28 : 26);
    b.put(0, packedStampBytes(2015, 6, 26, 10, 39, 30));
    return b;
}

// One field's stored text, as the format's "tpchr" section decodes the record.
QString field(int minor, const QByteArray &record, const QString &key)
{
    // The format returned by formatOf lives until the end of this full expression, so it outlives
    // the field call.
    return FormatRecords::field(*formatOf(minor), record, key);
}

} // namespace

// One slot per property of the 4-x lists; values is data-driven through values_data.
class TestFormat04Lists : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void digitTexts();
    void derivedListsKeepTheirParentsRows();
    void textsUnderOwnContexts();
    void russianTexts();
    void values_data();
    void values();
    void reachOfEveryList();
};

// 4-3's rows are 4-1's with Pmoor inserted at index 7, after Psh and before Npol; 4-4's rows equal
// 4-1's even though its bit fields have new decoders.
void TestFormat04Lists::rows()
{
    QCOMPARE(FieldLists::rows(Tpchr04_01().items), kRows04_01);
    QStringList rows3 = kRows04_01;
    rows3.insert(7, "Pmoor|Hook moor pressure|Mpa|0|2|0,1000,1000");
    QCOMPARE(FieldLists::rows(Tpchr04_03().items), rows3);
    QCOMPARE(FieldLists::rows(Tpchr04_04().items), kRows04_01);
    // Each list also has to pass FieldLists' checks on its plain fields.
    for (int minor : {1, 3, 4})
        FieldLists::checkPlainFields(listOf(minor));
}

// 4-1 and 4-3 share every bit name; 4-4 keeps fewer Actions, Restrictions and Flags names and has
// eight Outputs instead of two.
void TestFormat04Lists::digitTexts()
{
    for (int minor : {1, 3}) {
        const QList<RecordItem> items = listOf(minor);
        QCOMPARE(item(items, "Actions").valueTexts, kOnOff);
        QCOMPARE(item(items, "Actions").bitNames, kActions);
        QCOMPARE(item(items, "Restrictions").valueTexts, kOnOff);
        QCOMPARE(item(items, "Restrictions").bitNames, kRestrictions);
        QCOMPARE(item(items, "Flags").valueTexts, kSet);
        QCOMPARE(item(items, "Flags").bitNames,
                 (QStringList{"Not used", "Operator intervent", "Install mode", "Fast leb"}));
        QCOMPARE(item(items, "Outputs").valueTexts, kOnOff);
        QCOMPARE(item(items, "Outputs").bitNames, (QStringList{"out2", "out1"}));
    }
    const QList<RecordItem> items = listOf(4);
    QCOMPARE(item(items, "Actions").valueTexts, kOnOff);
    QCOMPARE(item(items, "Actions").bitNames, (QStringList{"Boom extension", "Boom retraction"}));
    QCOMPARE(item(items, "Restrictions").valueTexts, kOnOff);
    // mid(0, 10) keeps "Sensor fault" through "Hook up".
    QCOMPARE(item(items, "Restrictions").bitNames, kRestrictions.mid(0, 10));
    QCOMPARE(item(items, "Flags").valueTexts, kSet);
    QCOMPARE(item(items, "Flags").bitNames, (QStringList{"Operator intervent", "Install mode"}));
    QCOMPARE(item(items, "Outputs").valueTexts, kOnOff);
    QCOMPARE(item(items, "Outputs").bitNames,
             (QStringList{"out8", "out7", "out6", "out5", "out4", "out3", "out2", "out1"}));
}

// 4-4 keeps the first fifteen 4-1 fields as they are; 4-3 keeps the fields of bytes 0..13.
void TestFormat04Lists::derivedListsKeepTheirParentsRows()
{
    // Decoders are compared with ==, so sharing a row text is not enough; the field has to use the
    // same decoder.
    const QList<RecordItem> l1 = Tpchr04_01().items;
    const QList<RecordItem> l3 = Tpchr04_03().items;
    const QList<RecordItem> l4 = Tpchr04_04().items;
    // Indexes 0..14 run from RecordDate to Mz, so 4-4 reuses every 4-1 decoder except those of the
    // four bit fields.
    for (int i = 0; i < 15; ++i)
        QVERIFY(l4.at(i).decoder == l1.at(i).decoder);
    // Actions, Restrictions, Flags and Outputs have their own decoders in 4-4, to match its
    // shorter or longer bit lists.
    for (int i = 15; i < 19; ++i)
        QVERIFY(l4.at(i).decoder != l1.at(i).decoder);
    // These 4-3 fields decode exactly as in 4-1.
    for (const char *key :
         {"RecordDate", "UgStr", "LStr", "UgAz", "Pp", "Psh", "Nkontur", "Flags", "Outputs"})
        QVERIFY(item(l3, key).decoder == item(l1, key).decoder);
    // These 4-3 fields use decoders of their own, even though their row texts match 4-1.
    for (const char *key : {"Npol", "Nstr", "Q", "R", "H", "QMax", "Mz", "Actions", "Restrictions"})
        QVERIFY(item(l3, key).decoder != item(l1, key).decoder);
}

// The family translates under its lists' own names, so its wording never meets another family's
// in the one catalogue: the 4-1 rows under Tpchr04_01, what 4-3 and 4-4 add under theirs.
void TestFormat04Lists::textsUnderOwnContexts()
{
    // The marker prefixes a text with its context in brackets, as in "[Tpchr04_01]Record Date",
    // for the listed contexts.
    ContextMarkingTranslator marker({"QObject", "Tpchr04_01", "Tpchr04_03", "Tpchr04_04"});
    // The lists are built only after the translator is installed, so their captions, units and
    // texts are already translated when they are read.
    const TranslatorScope installed(marker);
    QVERIFY(installed.installed());
    // Both lists are built after the marker is in place; lists built earlier would carry unmarked
    // texts.
    const QList<RecordItem> l3 = Tpchr04_03().items;
    const QList<RecordItem> l4 = Tpchr04_04().items;

    QCOMPARE(item(l3, "RecordDate").caption, QStringLiteral("[Tpchr04_01]Record Date"));
    QCOMPARE(item(l3, "UgStr").unit, QStringLiteral("[Tpchr04_01]deg"));
    QCOMPARE(item(l3, "Pmoor").caption, QStringLiteral("[Tpchr04_03]Hook moor pressure"));
    QCOMPARE(item(l3, "Pmoor").unit, QStringLiteral("[Tpchr04_03]Mpa"));
    QCOMPARE(item(l3, "Q").caption, QStringLiteral("[Tpchr04_01]Load weight"));
    QCOMPARE(item(l3, "Q").unit, QStringLiteral("[Tpchr04_01]t"));
    // "%" comes back without a marker, and an empty unit stays a null QString.
    QCOMPARE(item(l3, "Mz").unit, QStringLiteral("%"));
    QCOMPARE(item(l3, "Npol").unit, QString());
    QCOMPARE(item(l3, "Actions").valueTexts.at(1), QStringLiteral("[Tpchr04_01]1 = On"));
    QCOMPARE(item(l3, "Actions").bitNames.at(0), QStringLiteral("[Tpchr04_01]Turn right"));
    QCOMPARE(item(l3, "Restrictions").bitNames.at(10), QStringLiteral("[Tpchr04_01]Hook down"));
    QCOMPARE(item(l4, "UgStr").caption, QStringLiteral("[Tpchr04_01]Boom angle"));
    // Texts that 4-4 adds or rebuilds are marked under Tpchr04_04.
    QCOMPARE(item(l4, "Outputs").bitNames.at(0), QStringLiteral("[Tpchr04_04]out8"));
    // The Flags caption matches 4-1's row but is marked under Tpchr04_04, because 4-4 rebuilds its
    // bit fields.
    QCOMPARE(item(l4, "Flags").caption, QStringLiteral("[Tpchr04_04]Flags"));
    QCOMPARE(item(l4, "Flags").valueTexts.at(0), QStringLiteral("[Tpchr04_04]0 = Not set"));
}

// Each row gives a minor, a whole record, a field key and the text expected from that field.
void TestFormat04Lists::values_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // An all-zero record (stamp apart).
    const QList<QPair<QString, QString>> zeros = {{"UgStr", "0"},
                                                  {"LStr", "0"},
                                                  {"UgAz", "0"},
                                                  {"Pp", "0"},
                                                  {"Psh", "0"},
                                                  {"Npol", "0"},
                                                  {"Nstr", "0"},
                                                  {"Nkontur", "0"},
                                                  {"Q", "0"},
                                                  {"R", "0"},
                                                  {"H", "0"},
                                                  {"QMax", "0"},
                                                  {"Mz", "0"},
                                                  {"Actions", "00000000"},
                                                  {"Restrictions", "00000000000"},
                                                  {"Flags", "0000"},
                                                  {"Outputs", "00"}};
    // All zero rows use 4-1; a bit field reads as one 0 per bit name: 8 for Actions, 11 for
    // Restrictions, 4 for Flags, 2 for Outputs.
    for (const auto &z : zeros)
        QTest::newRow(qPrintable("zero " + z.first)) << 1 << rec(1).data() << z.first << z.second;
    // 4-4 has eight output names, so its zero Outputs text has eight digits.
    QTest::newRow("zero 4-4 Outputs") << 4 << rec(4).data() << "Outputs"
                                      << "00000000";

    // The date field renders the packed stamp from rec as an ISO date and time; the time field
    // renders only the time part.
    QTest::newRow("stamp date") << 1 << rec(1).data() << "RecordDate"
                                << "2015-06-26T10:39:30";
    QTest::newRow("stamp time") << 1 << rec(1).data() << "RecordTime"
                                << "10:39:30";
    // 64000 / 256 = 250, so Q reads the word in steps of 1/256.
    QTest::newRow("Q 64000") << 1 << rec(1).u16(14, 64000).data() << "Q"
                             << "250";
    // One step above 64000, Q reads "0" instead of a larger load.
    QTest::newRow("Q 64001") << 1 << rec(1).u16(14, 64001).data() << "Q"
                             << "0";
    // Mz reads 80 next to a Q word of 65000, but a Q word of 0xFF00 makes Mz read 0, so Mz depends
    // on Q's word.
    QTest::newRow("Mz with Q 65000") << 1 << rec(1).u16(14, 65000).u8(22, 80).data() << "Mz"
                                     << "80";
    QTest::newRow("Mz with Q 0xFF00") << 1 << rec(1).u16(14, 0xFF00).u8(22, 80).data() << "Mz"
                                      << "0";
    // In 4-4 the QMax word at offset 20 is the one that zeroes Mz.
    QTest::newRow("Mz with QMax 0xFF00") << 4 << rec(4).u16(20, 0xFF00).u8(22, 80).data() << "Mz"
                                         << "0";
    // 4-3 moves Q to 16 and Mz to 24, two bytes later than 4-1.
    QTest::newRow("Mz 4-3 with Q 0xFF00") << 3 << rec(3).u16(16, 0xFF00).u8(24, 80).data() << "Mz"
                                          << "0";
    // Offset 14 holds Pmoor in 4-3, so 0xFFFF there leaves Mz at 80.
    QTest::newRow("Mz 4-3 old load word") << 3 << rec(3).u16(14, 0xFFFF).u8(24, 80).data() << "Mz"
                                          << "80";
    // 25600 / 256 = 100, the same 1/256 step as Q.
    QTest::newRow("UgStr 25600") << 1 << rec(1).u16(4, 25600).data() << "UgStr"
                                 << "100";
    // One step above 25600, the angle turns to the negative value given in this row.
    QTest::newRow("UgStr 25601") << 1 << rec(1).u16(4, 25601).data() << "UgStr"
                                 << "-27.99609375";
    // 0xFF00 reads as -1.
    QTest::newRow("UgStr 0xFF00") << 1 << rec(1).u16(4, 0xFF00).data() << "UgStr"
                                  << "-1";
    // The same 0xFF00 word also sets Flags digit 3, "Install mode", so the UgStr word shares bits
    // with Flags.
    QTest::newRow("Install mode 4-1") << 1 << rec(1).u16(4, 0xFF00).data() << "Flags"
                                      << "0010";
    // Only the low part of 0xC500 counts for the length: 0x05 gives 5.
    QTest::newRow("LStr 0xC500") << 1 << rec(1).u16(6, 0xC500).data() << "LStr"
                                 << "5";
    // The top bits of 0xC500 set Flags digits 1 and 4 in 4-1.
    QTest::newRow("LStr top bits 4-1") << 1 << rec(1).u16(6, 0xC500).data() << "Flags"
                                       << "1001";
    // In 4-4 the same top bits set both Actions digits instead.
    QTest::newRow("LStr top bits 4-4") << 4 << rec(4).u16(6, 0xC500).data() << "Actions"
                                       << "11";
    // Byte 24 bit 6 is the first action, "Turn right".
    QTest::newRow("Turn right") << 1 << rec(1).u8(24, 0x40).data() << "Actions"
                                << "10000000";
    // Byte 24 bit 0 is the seventh action, "Boom lifting".
    QTest::newRow("Boom lifting") << 1 << rec(1).u8(24, 0x01).data() << "Actions"
                                  << "00000010";
    // In 4-3 byte 15 bit 7 is not part of Pmoor: Pmoor stays 0, and the next row shows the bit
    // reads as "Boom lifting".
    QTest::newRow("4-3 Pmoor top bit") << 3 << rec(3).u8(15, 0x80).data() << "Pmoor"
                                       << "0";
    QTest::newRow("4-3 Boom lifting") << 3 << rec(3).u8(15, 0x80).data() << "Actions"
                                      << "00000010";
    // Byte 26 bit 7 in 4-3 is a restriction (digit 7, "Ceiling"), not an action.
    QTest::newRow("4-3 Ceiling, actions") << 3 << rec(3).u8(26, 0x80).data() << "Actions"
                                          << "00000000";
    QTest::newRow("4-3 Ceiling") << 3 << rec(3).u8(26, 0x80).data() << "Restrictions"
                                 << "00000010000";
    // 4-3 byte 27 bit 7 is unused; no restriction digit moves.
    QTest::newRow("4-3 byte 27 bit 7 free") << 3 << rec(3).u8(27, 0x80).data() << "Restrictions"
                                            << "00000000000";
    // 32767 × 100 / 4096 = 799.9755859375, the same step as "Pp 1 step" (100 / 4096 =
    // 0.0244140625).
    QTest::newRow("4-3 Pmoor 0x7FFF") << 3 << rec(3).u16(14, 0x7FFF).data() << "Pmoor"
                                      << "799.9755859375";
    // 0x2C is 0b00101100: the low four bits give Npol 12 and the next two give Nstr 2; the 0xFF in
    // byte 23 must not change Npol.
    QTest::newRow("4-3 Npol") << 3 << rec(3).u8(25, 0x2C).u8(23, 0xFF).data() << "Npol"
                              << "12";
    QTest::newRow("4-3 Nstr") << 3 << rec(3).u8(25, 0x2C).data() << "Nstr"
                              << "2";
    // 0x0180 = 384, and 384 / 256 = 1.5.
    QTest::newRow("4-3 H") << 3 << rec(3).u16(20, 0x0180).data() << "H"
                           << "1.5";
    // In 4-4 byte 25 bit 0 is "out1", the last of the eight output digits.
    QTest::newRow("4-4 out1") << 4 << rec(4).u8(25, 0x01).data() << "Outputs"
                              << "00000001";
    // 4-4 byte 24 bit 6 is the tenth restriction, "Hook up".
    QTest::newRow("4-4 Hook up") << 4 << rec(4).u8(24, 0x40).data() << "Restrictions"
                                 << "0000000001";
    // 4-4 byte 24 bit 7 belongs to no restriction.
    QTest::newRow("4-4 byte 24 bit 7 free") << 4 << rec(4).u8(24, 0x80).data() << "Restrictions"
                                            << "0000000000";
    // Bit 7 of bytes 11 and 13 is not an output bit in 4-4.
    QTest::newRow("4-4 free out bits") << 4 << rec(4).u8(11, 0x80).u8(13, 0x80).data() << "Outputs"
                                       << "00000000";
    // 4-4 byte 9 bit 7 is the first flag, "Operator intervent".
    QTest::newRow("4-4 Flags") << 4 << rec(4).u8(9, 0x80).data() << "Flags"
                               << "10";
    // A full word reads 511 = 2^9 − 1, so only nine bits count toward the slewing angle.
    QTest::newRow("UgAz 0xFFFF") << 1 << rec(1).u16(8, 0xFFFF).data() << "UgAz"
                                 << "511";
    // 0x0C shifted right by one gives 6.
    QTest::newRow("Nkontur") << 1 << rec(1).u8(9, 0x0C).data() << "Nkontur"
                             << "6";
    // Byte 9 also holds restriction bits: 0x10 is digit 9, "Restricted zone", and 0x40 in the next
    // row is digit 1.
    QTest::newRow("Restricted zone") << 1 << rec(1).u8(9, 0x10).data() << "Restrictions"
                                     << "00000000100";
    QTest::newRow("Sensor fault") << 1 << rec(1).u8(9, 0x40).data() << "Restrictions"
                                  << "10000000000";
    // 4-1 byte 25 bit 7 is the eleventh restriction, "Hook down".
    QTest::newRow("Hook down") << 1 << rec(1).u8(25, 0x80).data() << "Restrictions"
                               << "00000000001";
    QTest::newRow("Pp 1 step") << 1 << rec(1).u16(10, 1).data() << "Pp"
                               << "0.0244140625";
    // Bit 15 of the Psh word adds nothing to the pressure.
    QTest::newRow("Psh top bit") << 1 << rec(1).u16(12, 0x8000).data() << "Psh"
                                 << "0";
}

// The record is decoded through a converter built fresh for the row's minor.
void TestFormat04Lists::values()
{
    QFETCH(int, minor);
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(field(minor, record, key), expected);
}

// The reach of each list matches the record length rec builds for it: 26, 28 and 26.
void TestFormat04Lists::reachOfEveryList()
{
    QCOMPARE(ListReach(Tpchr04_01().items), 26);
    QCOMPARE(ListReach(Tpchr04_03().items), 28);
    QCOMPARE(ListReach(Tpchr04_04().items), 26);
}

// Every text of the three lists has its Russian text in the family's file or among the texts all
// families share; "%" stays. Its terms are the ones every family uses.
void TestFormat04Lists::russianTexts()
{
    // Both catalogue paths are relative, so the test has to run from a directory where they
    // resolve; the checks below fail if either file is not loaded.
    TsFileTranslator common(QStringLiteral("viewer/resources/tr/quelvar_ru/common.ts"));
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format04.ts"));
    QVERIFY(common.isLoaded());
    QVERIFY(ru.isLoaded());
    for (int minor : {1, 3, 4}) {
        const QList<RecordItem> english = listOf(minor);
        // The list is rebuilt while both translators are installed, so each of its texts is looked
        // up in the shared file and in the 4-x file.
        const QList<RecordItem> russian =
            TranslatorScope::under(common, ru, [minor] { return listOf(minor); });
        // Every English text has a Russian counterpart except "%".
        QCOMPARE(untranslatedTexts(english, russian), QStringList{"%"});
        QCOMPARE(item(russian, "UgStr").caption, QString::fromUtf8("Угол стрелы"));
        QCOMPARE(item(russian, "Q").caption, QString::fromUtf8("Масса груза"));
        QCOMPARE(item(russian, "Flags").caption, QString::fromUtf8("Флаги"));
    }
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestFormat04Lists)
#include "tst_format04lists.moc"
