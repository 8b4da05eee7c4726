/*
 * Checks the field lists of log format 2 in minors 7, 8 and 9, and the record sections built from
 * them. It checks their key, caption, unit, type, precision and limit tables, their value texts
 * and bit names, and how the three lists line up by index. It also checks the values decoded from
 * patched zero records, the translation context of each text, and how many bytes each list and
 * record section reads. The helpers in the anonymous namespace map a minor to its item list, its
 * reach and its LogFormat. Every test that decodes goes through the same helpers, so the three
 * minors are checked the same way.
 */
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatversions.h"
#include "logformat02.h"
#include "recorditem.h"
#include "tpchr2_07.h"
#include "tpchr2_08.h"
#include "tpchr2_09.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Shorthand for FieldLists::item, which looks a field up by key; the state and translation tests
// use it.
const auto item = FieldLists::item;

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows2_07 = {"RecordDate|Record Date||4|0|0,0,0",
                               "RecordTime|Record Time||5|0|0,0,0",
                               "ForceDat|Force dat|kg|1|0|-1,65534,65534",
                               "RDat|Radius dat||1|0|-1,65534,65534",
                               "HDat|Height dat||1|0|-1,65534,65534",
                               "SDat|Way dat||1|0|-1,65534,65534",
                               "AzDat|Azimuth dat|°|1|0|-1,65534,65534",
                               "Wind|Wind|m/s|1|1|0,40,40",
                               "S|Way|m|1|1|-5,500,500",
                               "Az|Azimuth angle|deg|1|1|-1081,1081,1081",
                               "Q|Load weight|t|0|2|0,255,256",
                               "R|Radius|m|0|2|0,255,256",
                               "H|Tip Height|m|0|2|0,255,256",
                               "QMax|Max. load|t|0|2|0,255,256",
                               "Mz|Load|%|1|0|0,0,0",
                               "Inputs|Inputs||6|0|0,0,0",
                               "Outputs|Outputs||6|0|0,0,0",
                               "Flags|Flags||6|0|0,0,0"};
// 2-9 is the 2-7 table with three fields appended; 2-8 reuses kRows2_07 in fieldTables_data
// because its changes do not show in these columns.
const QStringList kRows2_09 =
    kRows2_07 + QStringList{"Power|Power supply||6|0|0,0,0", "Voltage|Voltage|V|1|0|0,450,450",
                            "Freq|Frequency|Hz|0|1|0,100,100"};

// Thirteen output bit names, shared by 2-7 and 2-9; stateFields expects 2-8 to have these plus
// "out14".
const QStringList kOutputs13 = {
    "out1",      "height, setter Q2", "out3",  "setpoint Q1", "radius speed", "dec. radius", "inc. radius",
    "rot. left", "rot. right",        "out10", "out11",       "out12",        "out13"};

// Any minor other than 7 or 8 falls through to the 2-09 list. The unique_ptr owns the heap list
// that GetItems returns, so the list is copied out and then freed when the function returns.
QList<RecordItem> listOf(int minor)
{
    std::unique_ptr<QList<RecordItem>> list(minor == 7   ? Tpchr2_07::GetItems()
                                            : minor == 8 ? Tpchr2_08::GetItems()
                                                         : Tpchr2_09::GetItems());
    return *list;
}

// The 2-9 fields end at byte 33, since Voltage is a 16-bit value at offset 32, so 2-9 needs 34
// bytes; 2-7 and 2-8 need 30.
int reachOf(int minor)
{
    return minor == 9 ? 34 : 30;
}

// The field's value decoded from a heap record of exactly the list's reach,
// zero but for the given bytes.
QVariant decode(int minor, const QString &key, const Patch &bytes)
{
    return FieldLists::decode(listOf(minor), key, bytes, reachOf(minor));
}

// The converter types and the minors {7, 8, 9} are given in matching order, so the index of a
// minor in the list selects its converter.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat02_07Converter, LogFormat02_08Converter, LogFormat02_09Converter>(
        minor, {7, 8, 9});
}

} // namespace

// Each private slot is one test case, and a slot ending in _data gives the rows for the slot of
// the same name, as QtTest expects.
class TestFormat02Lists : public QObject
{
    Q_OBJECT

private slots:
    void fieldTables_data();
    void fieldTables();
    void stateFields();
    void outputsReplacedInPlace();
    void decoding_data();
    void decoding();
    void translationContexts();
    void reach_data();
    void reach();
};

// One row per minor; 2-8 is expected to give exactly the same table as 2-7.
void TestFormat02Lists::fieldTables_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("2-7") << 7 << kRows2_07;
    QTest::newRow("2-8") << 8 << kRows2_07;
    QTest::newRow("2-9") << 9 << kRows2_09;
}

// Compares each list's rows with the expected table, in list order, so any reordered, missing or
// extra field fails here.
void TestFormat02Lists::fieldTables()
{
    QFETCH(int, minor);
    QFETCH(QStringList, rows);
    const QList<RecordItem> list = listOf(minor);
    QCOMPARE(FieldLists::rows(list), rows);
    FieldLists::checkTextsOnlyOnDigits(list);
}

// Inputs, Outputs and Flags are checked in all three minors; Power exists only in 2-9, so it is
// checked once after the loop.
void TestFormat02Lists::stateFields()
{
    for (int minor : {7, 8, 9}) {
        const QList<RecordItem> l = listOf(minor);
        QCOMPARE(item(l, "Inputs").valueTexts, (QStringList{"0 = Disabled", "1 = Enabled"}));
        QCOMPARE(item(l, "Inputs").bitNames, (QStringList{"Input 3", "Input 2", "Linear contactor"}));
        QCOMPARE(item(l, "Outputs").valueTexts, (QStringList{"0 = Off", "1 = On"}));
        // Only 2-8 gives Outputs a fourteenth bit, "out14".
        QCOMPARE(item(l, "Outputs").bitNames, minor == 8 ? kOutputs13 + QStringList{"out14"} : kOutputs13);
        QCOMPARE(item(l, "Flags").valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
        QCOMPARE(item(l, "Flags").bitNames, (QStringList{"Install", "Operator intervent"}));
    }
    const QList<RecordItem> l9 = listOf(9);
    QCOMPARE(item(l9, "Power").valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(item(l9, "Power").bitNames,
             (QStringList{"Ready", "Phase fail", "Phases alternation", "Phase skew", "VRM error"}));
}

// 2-8 keeps the 18 fields of 2-7 in the same order but swaps the decoder of Outputs in place. 2-9
// keeps every decoder of 2-7 and appends its three fields after index 17.
void TestFormat02Lists::outputsReplacedInPlace()
{
    const QList<RecordItem> l7 = listOf(7);
    const QList<RecordItem> l8 = listOf(8);
    const QList<RecordItem> l9 = listOf(9);
    QCOMPARE(l8.size(), 18);
    QCOMPARE(FindItemIndex(l8, "Outputs"), 16);
    QCOMPARE(FindItemIndex(l8, "Flags"), 17);
    for (int i = 0; i < l7.size(); ++i) {
        QCOMPARE(l8.at(i).name, l7.at(i).name);
        QCOMPARE(l9.at(i).name, l7.at(i).name);
        // The decoders are compared for identity, so 2-9 must reuse the 2-7 decoders, not just
        // decode in the same way.
        QVERIFY(l9.at(i).decoder == l7.at(i).decoder);
        // Index 16 is Outputs (checked above), the one field whose decoder 2-8 replaces.
        if (i != 16)
            QVERIFY(l8.at(i).decoder == l7.at(i).decoder);
    }
    QVERIFY(l8.at(16).decoder != l7.at(16).decoder);
    QCOMPARE(FindItemIndex(l9, "Power"), 18);
    QCOMPARE(FindItemIndex(l9, "Voltage"), 19);
    QCOMPARE(FindItemIndex(l9, "Freq"), 20);
}

// Each row patches a zero record with a few bytes, decodes a single field and gives the meta type
// and text the value must have.
void TestFormat02Lists::decoding_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<int>("metaType");
    QTest::addColumn<QString>("expected");
    // Short aliases for the QMetaType ids that the decoded QVariant is expected to carry.
    const int U = QMetaType::UInt, I = QMetaType::Int, D = QMetaType::Double, F = QMetaType::Float,
              S = QMetaType::QString;
    // Four stamp bytes at offsets 0 to 3; the rows below expect them to decode to the date
    // 2024-06-17 and the time 13:15:30.
    const Patch stamp = {{0, 0x58}, {1, 0x9E}, {2, 0x8F}, {3, 0x2D}};

    for (int minor : {7, 8, 9}) {
        // Row names get a "2-7 ", "2-8 " or "2-9 " prefix so they stay unique across the loop. The
        // lambda returns the QTestData so the columns can be chained after it.
        const QByteArray v = "2-" + QByteArray::number(minor) + " ";
        auto row = [&v](const char *name) -> QTestData & { return QTest::newRow((v + name).constData()); };
        row("stamp date") << minor << "RecordDate" << stamp << int(QMetaType::QDateTime)
                          << "2024-06-17T13:15:30";
        row("stamp time") << minor << "RecordTime" << stamp << int(QMetaType::QTime) << "13:15:30";
        // A changed stamp that the row name marks as month 0 is expected to come out as a
        // QDateTime with empty text, not as a date.
        row("stamp month 0") << minor << "RecordDate" << Patch{{0, 0x18}, {2, 0x80}, {3, 0x2D}}
                             << int(QMetaType::QDateTime) << "";
        // The raw dat fields are unsigned little-endian 16-bit words at offsets 28, 24, 26, 20 and
        // 22; 0xFFFF gives 65535 and 0x8001 gives 32769, with no sign.
        row("force dat") << minor << "ForceDat" << le16(28, 0xFFFF) << U << "65535";
        row("radius dat") << minor << "RDat" << le16(24, 0x1234) << U << "4660";
        row("height dat") << minor << "HDat" << le16(26, 0x0102) << U << "258";
        row("way dat") << minor << "SDat" << le16(20, 0x8001) << U << "32769";
        row("azimuth dat") << minor << "AzDat" << le16(22, 0x00FF) << U << "255";
        // Wind keeps the low six bits of byte 4: 0xFF & 0x3F = 63 and 0x4A & 0x3F = 10.
        row("wind 0xFF") << minor << "Wind" << byte(4, 0xFF) << U << "63";
        row("wind 0x0A") << minor << "Wind" << byte(4, 0x4A) << U << "10";
        // S is a signed 16-bit word at offset 8: 0xFFFB gives -5.
        row("way -5") << minor << "S" << le16(8, 0xFFFB) << I << "-5";
        row("way 500") << minor << "S" << le16(8, 500) << I << "500";
        // Az behaves as a 12-bit sign-magnitude value: bit 11 is the sign and bits 0 to 10 the
        // size. So 0x0805 gives -5 and 0x0FFF gives -2047, and the top nibble in 0xF005 is
        // dropped, giving 5.
        row("azimuth -5") << minor << "Az" << le16(6, 0x0805) << I << "-5";
        row("azimuth 2047") << minor << "Az" << le16(6, 0x07FF) << I << "2047";
        row("azimuth -2047") << minor << "Az" << le16(6, 0x0FFF) << I << "-2047";
        row("azimuth high bits") << minor << "Az" << le16(6, 0xF005) << I << "5";
        // Q is the word at offset 10 divided by 256: 0x0A80 = 2688 gives 10.5 and 64000 gives 250.
        // 64001, just over that, gives 0.
        row("load 10.5") << minor << "Q" << le16(10, 0x0A80) << D << "10.5";
        row("load 64000") << minor << "Q" << le16(10, 64000) << D << "250";
        row("load 64001") << minor << "Q" << le16(10, 64001) << D << "0";
        // R uses the same scale at offset 12: 0x0140 = 320, and 320 / 256 = 1.25; 64001 again
        // gives 0.
        row("radius 1.25") << minor << "R" << le16(12, 0x0140) << D << "1.25";
        row("radius 64001") << minor << "R" << le16(12, 64001) << D << "0";
        // H is a signed word at offset 14 divided by 32, as a float: -1 gives -0.03125, -32768
        // gives -1024 and 32767 gives 1023.96875.
        row("height -1/32") << minor << "H" << le16(14, 0xFFFF) << F << "-0.03125";
        row("height -1024") << minor << "H" << le16(14, 0x8000) << F << "-1024";
        row("height max") << minor << "H" << le16(14, 0x7FFF) << F << "1023.96875";
        // QMax at offset 16 passes 64000 as 250 but gives 0 for 65280.
        row("max load 64000") << minor << "QMax" << le16(16, 64000) << D << "250";
        row("max load 65280") << minor << "QMax" << le16(16, 65280) << D << "0";
        // Mz is byte 18, but it is only kept while Q and QMax stay below 65280. With both at 65279
        // it gives 77, and 65280 in either one gives 0.
        row("moment") << minor << "Mz" << (le16(10, 65279) + le16(16, 65279) + byte(18, 77)) << U << "77";
        row("moment, max load 65280") << minor << "Mz" << (le16(16, 65280) + byte(18, 77)) << U << "0";
        row("moment, load 65280") << minor << "Mz" << (le16(10, 65280) + byte(18, 77)) << U << "0";
        // Inputs uses bits 7, 6 and 5 of byte 7, one digit each in bit-name order; 0x1F gives no
        // input digit.
        row("inputs 3") << minor << "Inputs" << byte(7, 0x80) << S << "100";
        row("inputs contactor") << minor << "Inputs" << byte(7, 0x20) << S << "001";
        row("inputs none") << minor << "Inputs" << byte(7, 0x1F) << S << "000";
        // Flags uses bit 7 (Install) and bit 6 (Operator intervent) of byte 5.
        row("flags install") << minor << "Flags" << byte(5, 0x80) << S << "10";
        row("flags intervent") << minor << "Flags" << byte(5, 0x40) << S << "01";
        // 2-8 Outputs text has a fourteenth digit, so the expected strings get one more '0' in
        // that minor only.
        const QString none = minor == 8 ? "00000000000000" : "0000000000000";
        const QString zero = minor == 8 ? "0" : "";
        // Byte 4 gives only digits 6 and 7, "dec. radius" and "inc. radius", even when all of its
        // bits are set.
        row("outputs byte 4") << minor << "Outputs" << byte(4, 0xFF) << S << "0000011000000" + zero;
        // Bits 7 to 3 of byte 19 give the first five outputs, out1 to "radius speed"; its low
        // three bits are ignored.
        row("outputs out1") << minor << "Outputs" << byte(19, 0x08) << S << "1000000000000" + zero;
        row("outputs byte 19") << minor << "Outputs" << byte(19, 0xF8) << S << "1111100000000" + zero;
        row("outputs byte 19 low bits") << minor << "Outputs" << byte(19, 0x07) << S << none;
        // Byte 5 bit 0 gives "rot. left" and bit 5 gives out13; bits 7 and 6 belong to Flags, and
        // Outputs ignores them.
        row("outputs rot. left") << minor << "Outputs" << byte(5, 0x01) << S << "0000000100000" + zero;
        row("outputs out13") << minor << "Outputs" << byte(5, 0x20) << S << "0000000000001" + zero;
        row("outputs byte 5 flags") << minor << "Outputs" << byte(5, 0xC0) << S << none;
        // Bit 4 of byte 7 is out14 in 2-8 only; it sits just below the three Inputs bits.
        row("outputs out14") << minor << "Outputs" << byte(7, 0x10) << S
                             << (minor == 8 ? "00000000000001" : "0000000000000");
    }
    // Power uses bits 4 to 0 of byte 30. Bit 2 maps to "Phase skew", the fourth name, and bit 1 to
    // "Phases alternation", the third, so the bits are not in name order. Bits 7 to 5 are ignored.
    QTest::newRow("2-9 power ready") << 9 << "Power" << byte(30, 0x10) << S << "10000";
    QTest::newRow("2-9 power fail") << 9 << "Power" << byte(30, 0x08) << S << "01000";
    QTest::newRow("2-9 power alternation") << 9 << "Power" << byte(30, 0x02) << S << "00100";
    QTest::newRow("2-9 power skew") << 9 << "Power" << byte(30, 0x04) << S << "00010";
    QTest::newRow("2-9 power vrm") << 9 << "Power" << byte(30, 0x01) << S << "00001";
    QTest::newRow("2-9 power high bits") << 9 << "Power" << byte(30, 0xE0) << S << "00000";
    // Voltage is an unsigned little-endian word at offset 32.
    QTest::newRow("2-9 voltage") << 9 << "Voltage" << le16(32, 400) << U << "400";
    QTest::newRow("2-9 voltage max") << 9 << "Voltage" << le16(32, 0xFFFF) << U << "65535";
    // Freq is byte 31, shown as a float; raw 0 and 1 both give 0.
    QTest::newRow("2-9 frequency 0") << 9 << "Freq" << byte(31, 0) << F << "0";
    QTest::newRow("2-9 frequency 1") << 9 << "Freq" << byte(31, 1) << F << "0";
    QTest::newRow("2-9 frequency 2") << 9 << "Freq" << byte(31, 2) << F << "40.2";
    QTest::newRow("2-9 frequency 100") << 9 << "Freq" << byte(31, 100) << F << "50";
    QTest::newRow("2-9 frequency 255") << 9 << "Freq" << byte(31, 255) << F << "65.5";
}

// Passes the decoded value, the row's meta type and its expected text to FieldLists::checkValue.
void TestFormat02Lists::decoding()
{
    QFETCH(int, minor);
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(int, metaType);
    QFETCH(QString, expected);
    FieldLists::checkValue(decode(minor, key, bytes), metaType, expected);
}

// Captions, value texts, bit names and the units kg, m/s, m and t pass through the
// list's context; the 2-8 outputs through their own; the degree sign, "deg" and "%" stay plain.
void TestFormat02Lists::translationContexts()
{
    // The marker prefixes every text translated in one of the listed contexts with "[context]".
    // The lists are built after the translator is installed, so each text shows which context it
    // was translated in, and a text with no prefix was never translated.
    ContextMarkingTranslator marker({"Tpchr2_07", "Tpchr2_08", "Tpchr2_09", "QObject"});
    const TranslatorScope installed(marker);
    const QList<RecordItem> l7 = listOf(7);
    const QList<RecordItem> l8 = listOf(8);
    const QList<RecordItem> l9 = listOf(9);

    QCOMPARE(item(l7, "ForceDat").caption, QStringLiteral("[Tpchr2_07]Force dat"));
    QCOMPARE(item(l7, "ForceDat").unit, QStringLiteral("[Tpchr2_07]kg"));
    QCOMPARE(item(l7, "AzDat").unit, QStringLiteral("°"));
    QCOMPARE(item(l7, "Wind").unit, QStringLiteral("[Tpchr2_07]m/s"));
    QCOMPARE(item(l7, "S").unit, QStringLiteral("[Tpchr2_07]m"));
    QCOMPARE(item(l7, "Az").unit, QStringLiteral("deg"));
    QCOMPARE(item(l7, "Q").unit, QStringLiteral("[Tpchr2_07]t"));
    QCOMPARE(item(l7, "Mz").unit, QStringLiteral("%"));
    // RDat has no unit, so it stays a null QString with no marker.
    QCOMPARE(item(l7, "RDat").unit, QString());
    QCOMPARE(item(l7, "RecordDate").caption, QStringLiteral("[Tpchr2_07]Record Date"));
    QCOMPARE(item(l7, "Inputs").bitNames.at(2), QStringLiteral("[Tpchr2_07]Linear contactor"));
    QCOMPARE(item(l7, "Outputs").caption, QStringLiteral("[Tpchr2_07]Outputs"));
    QCOMPARE(item(l7, "Outputs").bitNames.at(1), QStringLiteral("[Tpchr2_07]height, setter Q2"));
    QCOMPARE(item(l7, "Flags").valueTexts.at(0), QStringLiteral("[Tpchr2_07]0 = Unset"));

    QCOMPARE(item(l8, "Outputs").caption, QStringLiteral("[Tpchr2_08]Outputs"));
    QCOMPARE(item(l8, "Outputs").valueTexts.at(1), QStringLiteral("[Tpchr2_08]1 = On"));
    QCOMPARE(item(l8, "Outputs").bitNames.at(0), QStringLiteral("[Tpchr2_08]out1"));
    QCOMPARE(item(l8, "Outputs").bitNames.at(13), QStringLiteral("[Tpchr2_08]out14"));
    // In 2-8 only Outputs uses the Tpchr2_08 context; Flags, which is shared with 2-7, keeps
    // Tpchr2_07.
    QCOMPARE(item(l8, "Flags").caption, QStringLiteral("[Tpchr2_07]Flags"));

    QCOMPARE(item(l9, "Outputs").caption, QStringLiteral("[Tpchr2_07]Outputs"));
    QCOMPARE(item(l9, "Power").caption, QStringLiteral("[Tpchr2_09]Power supply"));
    QCOMPARE(item(l9, "Power").valueTexts.at(0), QStringLiteral("[Tpchr2_09]0 = Not set"));
    QCOMPARE(item(l9, "Power").bitNames.at(4), QStringLiteral("[Tpchr2_09]VRM error"));
    // The 2-9 Voltage and Freq texts are translated in the QObject context, not in Tpchr2_09.
    QCOMPARE(item(l9, "Voltage").caption, QStringLiteral("[QObject]Voltage"));
    QCOMPARE(item(l9, "Voltage").unit, QStringLiteral("[QObject]V"));
    QCOMPARE(item(l9, "Freq").caption, QStringLiteral("[QObject]Frequency"));
    QCOMPARE(item(l9, "Freq").unit, QStringLiteral("[QObject]Hz"));
}

void TestFormat02Lists::reach_data()
{
    QTest::addColumn<int>("minor");
    QTest::newRow("2-7") << 7;
    QTest::newRow("2-8") << 8;
    QTest::newRow("2-9") << 9;
}

// Every field list decodes a heap record of exactly its reach without reading past it; the
// record sections decode records one byte short as if padded with a zero, and longer ones
// as their first bytes.
void TestFormat02Lists::reach()
{
    QFETCH(int, minor);
    // ListReach of each list must equal the 30 or 34 bytes that the decode tests use.
    QCOMPARE(ListReach(listOf(minor)), reachOf(minor));

    std::unique_ptr<LogFormat> format = formatOf(minor);
    int recordSections = 0;
    for (FileSection *s : qAsConst(format->sections)) {
        // Only sections flagged as record sections are checked; the other sections are skipped.
        if (!(s->type & FileSection::RecordSection))
            continue;
        ++recordSections;
        // The event section reads 8-byte records; the other record sections read the full
        // field-list reach.
        const int reach = s->table == "event" ? 8 : reachOf(minor);
        QCOMPARE(s->reach, reach);
        // An exact-size heap buffer filled with 0xEE is passed to every decoder, so a read past
        // its end shows under a memory sanitizer.
        std::unique_ptr<char[]> exact(new char[reach]);
        std::fill(exact.get(), exact.get() + reach, char(0xEE));
        for (const RecordItem &it : qAsConst(s->items))
            if (it.decoder)
                it.decoder(exact.get());

        QByteArray full(reach, char(0xEE));
        // The record starts with the stamp from decoding_data, so cell 1 must read 13:15:30.
        full.replace(0, 4, QByteArray("\x58\x9E\x8F\x2D", 4));
        QByteArray padded = full;
        // A record one byte short must decode the same as the full record with its last byte set
        // to zero.
        padded[reach - 1] = 0;
        QCOMPARE(s->GetRecordValues(full.left(reach - 1)), s->GetRecordValues(padded));
        // Six extra 0x11 bytes at the end must not change the values.
        QCOMPARE(s->GetRecordValues(full + QByteArray(6, char(0x11))), s->GetRecordValues(full));
        QCOMPARE(s->GetRecordValues(full).at(1), QStringLiteral("13:15:30"));
    }
    // Each of the three formats is expected to have exactly three record sections.
    QCOMPARE(recordSections, 3);
}

QTEST_GUILESS_MAIN(TestFormat02Lists)
#include "tst_format02lists.moc"
