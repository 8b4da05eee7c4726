/*
 * Qt Test suite that checks the field lists of the 24-1, 24-2 and 24-3 record layouts, the dtim
 * and canlog sections, and the record length of every section in the four 24-series converters.
 * The anonymous-namespace tables hold the expected rows and bit names. listOf builds a fresh item
 * list per minor, reachOf gives its record length, and decode runs one field over a zero-filled
 * record of that length. Each *_data slot feeds rows to its namesake through QFETCH. The
 * translation tests install a ContextMarkingTranslator only while lists or sections are built,
 * then compare the "[context]"-marked strings captured at that time.
 */
#include "contextmarkingtranslator.h"
#include "eventcondgroup.h"
#include "fieldlists.h"
#include "filesection_canlog.h"
#include "filesection_dtim.h"
#include "logformat24.h"
#include "recorditem.h"
#include "tpchr24_1.h"
#include "tpchr24_2.h"
#include "tpchr24_3.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows24_1 = {"RecordDate|Record Date||4|0|0,0,0",
                               "RecordTime|Record Time||5|0|0,0,0",
                               "Rpm|Engine rpm|rpm|1|0|0,3500,3500",
                               "Speed|Speed|kmh|1|0|0,0,0",
                               "FuelLevel|Fuel level|%|1|0|0,0,0",
                               "WaterTemp|Water temp|C|0|1|-50,100,100",
                               "EnginePress|Engine pressure|bar|0|1|1,7,8",
                               "TransTemp|Transmission temp|C|0|1|0,0,0",
                               "TransPress|Transmission pressure|bar|0|1|10,13,14.5",
                               "PneumoPress|Pneumo pressure|bar|0|1|0,0,0",
                               "InfoFlags|Info flags||6|0|0,0,0",
                               "ServiceFlags|Service||6|0|0,0,0",
                               "FilterClogged|Filters clogged||6|0|0,0,0",
                               "CriticFlags|Critical flags||6|0|0,0,0"};

// Expected rows for 24-3. Against 24-1, WaterTemp and TransTemp have precision 0 instead of 1, and
// VBat, GearStage, Slippage and WheelFormula sit between PneumoPress and the four flag fields,
// giving 18 rows instead of 14.
const QStringList kRows24_3 = {"RecordDate|Record Date||4|0|0,0,0",
                               "RecordTime|Record Time||5|0|0,0,0",
                               "Rpm|Engine rpm|rpm|1|0|0,3500,3500",
                               "Speed|Speed|kmh|1|0|0,0,0",
                               "FuelLevel|Fuel level|%|1|0|0,0,0",
                               "WaterTemp|Water temp|C|0|0|-50,100,100",
                               "EnginePress|Engine pressure|bar|0|1|1,7,8",
                               "TransTemp|Transmission temp|C|0|0|0,0,0",
                               "TransPress|Transmission pressure|bar|0|1|10,13,14.5",
                               "PneumoPress|Pneumo pressure|bar|0|1|0,0,0",
                               "VBat|Battery voltage|V|1|0|0,0,0",
                               "GearStage|Gear stage||2|0|0,0,0",
                               "Slippage|Slippage|%|1|0|0,0,0",
                               "WheelFormula|Wheel formula||2|0|0,0,0",
                               "InfoFlags|Info flags||6|0|0,0,0",
                               "ServiceFlags|Service||6|0|0,0,0",
                               "FilterClogged|Filters clogged||6|0|0,0,0",
                               "CriticFlags|Critical flags||6|0|0,0,0"};

// Value texts shared by ServiceFlags and CriticFlags in both 24-1 and 24-3.
const QStringList kSetNotSet = {"0 = Not set", "1 = Set"};
// Expected FilterClogged bit names, compared string for string in order. The first one is also
// checked with its translation marker in translationContexts.
const QStringList kFilters = {"Ai filter cloggedr",        "Transmission oil filter clogged",
                              "Engine oil filter clogged", "Rudder filter clogged",
                              "Attachment filter clogged", "Pressurized filter clogged",
                              "Sink filter clogged"};
// CriticFlags bit names of 24-1 and 24-2. 24-3 appends two more, for ten in all.
const QStringList kCritic8 = {"Critical water temp",
                              "Emergency transmission oil pressure",
                              "Critical engine oil temp",
                              "Invalid oil level in hydraulic tank",
                              "Critical hydrosystem temp",
                              "Emergency pressure brake I stage",
                              "Emergency pressure brake II stage",
                              "Emergency transmission oil pressure"};

// Minor 1 and 2 pick their own classes; any other value, 3 included, yields the 24-3 list.
QList<RecordItem> listOf(int minor)
{
    // The test owns the list GetItems returns. It is copied out by value and the unique_ptr
    // deletes it on return, so each call builds and translates a new list.
    std::unique_ptr<QList<RecordItem>> list(minor == 1   ? Tpchr24_1::GetItems()
                                            : minor == 2 ? Tpchr24_2::GetItems()
                                                         : Tpchr24_3::GetItems());
    return *list;
}

// Record length in bytes: 28 for 24-1 and 24-2, 22 for 24-3 and anything above it. The reach test
// relies on this for minor 4 too.
int reachOf(int minor)
{
    return minor < 3 ? 28 : 22;
}

// The field's value decoded from a heap record of exactly the list's reach,
// zero but for the given bytes.
QVariant decode(int minor, const QString &key, const Patch &bytes)
{
    return FieldLists::decode(listOf(minor), key, bytes, reachOf(minor));
}

} // namespace

// Test object run by QTEST_GUILESS_MAIN. Qt Test calls every private slot in declaration order,
// and runs a slot once per row of its *_data slot.
class TestFormat24Lists : public QObject
{
    Q_OBJECT

private slots:
    void fieldTables_data();
    void fieldTables();
    void stateFields();
    void replacedInPlace();
    void decoding_data();
    void decoding();
    void translationContexts();
    void specialSections();
    void reach_data();
    void reach();
};

void TestFormat24Lists::fieldTables_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("24-1") << 1 << kRows24_1;
    // 24-2 replaces two fields of 24-1 but keeps their key, caption, unit, type, precision and
    // limits, so it expects exactly the 24-1 rows.
    QTest::newRow("24-2") << 2 << kRows24_1;
    QTest::newRow("24-3") << 3 << kRows24_3;
}

void TestFormat24Lists::fieldTables()
{
    QFETCH(int, minor);
    QFETCH(QStringList, rows);
    const QList<RecordItem> list = listOf(minor);
    // rows renders each item into the key|caption|unit|type|precision|limits form above. Order and
    // count are compared as well as content.
    QCOMPARE(FieldLists::rows(list), rows);
    FieldLists::checkTextsOnlyOnDigits(list);
}

void TestFormat24Lists::stateFields()
{
    const QList<RecordItem> l1 = listOf(1);
    const QList<RecordItem> l3 = listOf(3);
    // Looking items up by key keeps these checks independent of where a field sits, which differs
    // between 24-1 and 24-3.
    auto item = [](const QList<RecordItem> &l, const char *key) { return l.at(FindItemIndex(l, key)); };

    QCOMPARE(item(l1, "InfoFlags").valueTexts, (QStringList{"0 = Disabled", "1 = Enabled"}));
    QCOMPARE(item(l1, "InfoFlags").bitNames,
             (QStringList{"Rear axle", "Transmission stoppers", "Thermostat", "Heater"}));
    // 24-3 keeps the first two InfoFlags names and has "Parking brake" as its third and last.
    QCOMPARE(item(l3, "InfoFlags").bitNames,
             (QStringList{"Rear axle", "Transmission stoppers", "Parking brake"}));
    // These three fields have the same texts and names in both lists. Only CriticFlags bit names
    // differ, and they are checked after the loop.
    for (const QList<RecordItem> &l : {l1, l3}) {
        QCOMPARE(item(l, "ServiceFlags").valueTexts, kSetNotSet);
        QCOMPARE(item(l, "ServiceFlags").bitNames,
                 (QStringList{"Battery no charging", "Check engine", "Need service"}));
        QCOMPARE(item(l, "FilterClogged").valueTexts, (QStringList{"0 = Ok", "1 = Clogged"}));
        QCOMPARE(item(l, "FilterClogged").bitNames, kFilters);
        QCOMPARE(item(l, "CriticFlags").valueTexts, kSetNotSet);
    }
    QCOMPARE(item(l1, "CriticFlags").bitNames, kCritic8);
    QCOMPARE(item(l3, "CriticFlags").bitNames,
             (kCritic8 + QStringList{"Watercool low level", "Sleppage over 20%"}));
}

void TestFormat24Lists::replacedInPlace()
{
    const QList<RecordItem> l1 = listOf(1);
    const QList<RecordItem> l2 = listOf(2);
    // 24-2 has the same 14 names in the same order as 24-1. Only WaterTemp (index 5) and
    // EnginePress (index 6) get their own decoders; every other index shares the 24-1 decoder.
    QCOMPARE(l2.size(), 14);
    QCOMPARE(FindItemIndex(l2, "WaterTemp"), 5);
    QCOMPARE(FindItemIndex(l2, "EnginePress"), 6);
    for (int i = 0; i < l1.size(); ++i) {
        QCOMPARE(l2.at(i).name, l1.at(i).name);
        if (i != 5 && i != 6)
            QVERIFY(l2.at(i).decoder == l1.at(i).decoder);
    }
    QVERIFY(l2.at(5).decoder != l1.at(5).decoder);
    QVERIFY(l2.at(6).decoder != l1.at(6).decoder);
}

void TestFormat24Lists::decoding_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<int>("metaType");
    QTest::addColumn<QString>("expected");
    // Short aliases for the meta type ids that checkValue expects each decoded QVariant to carry.
    const int U = QMetaType::UInt, I = QMetaType::Int, D = QMetaType::Double, F = QMetaType::Float,
              S = QMetaType::QString;

    for (int minor : {1, 2, 3}) {
        const QByteArray v = "24-" + QByteArray::number(minor) + " ";
        // The same four timestamp bytes feed RecordDate and RecordTime, and later the reach test,
        // so date and time must agree on 10:39:30.
        QTest::newRow((v + "stamp date").constData())
            << minor << "RecordDate" << Patch{{0, 0x4F}, {1, 0x9E}, {2, 0xE7}, {3, 0x4A}}
            << int(QMetaType::QDateTime) << "2015-06-26T10:39:30";
        QTest::newRow((v + "stamp time").constData())
            << minor << "RecordTime" << Patch{{0, 0x4F}, {1, 0x9E}, {2, 0xE7}, {3, 0x4A}}
            << int(QMetaType::QTime) << "10:39:30";
        // Rpm is 16-bit little-endian at offset 8. 65530 is kept and 65531 reads as 0, so 65530 is
        // the highest value shown.
        QTest::newRow((v + "rpm 65530").constData()) << minor << "Rpm" << le16(8, 65530) << U << "65530";
        QTest::newRow((v + "rpm 65531").constData()) << minor << "Rpm" << le16(8, 65531) << U << "0";
        // Speed and FuelLevel are single bytes at offsets 15 and 14, shown unchanged (0xFE gives
        // 254).
        QTest::newRow((v + "speed").constData()) << minor << "Speed" << byte(15, 0xFE) << U << "254";
        QTest::newRow((v + "fuel").constData()) << minor << "FuelLevel" << byte(14, 77) << U << "77";
        // Flag fields decode to one character per bit name in name order. ServiceFlags has three
        // names, so it yields three characters from bits in bytes 5 and 6.
        QTest::newRow((v + "service").constData())
            << minor << "ServiceFlags" << Patch{{5, 0x24}, {6, 0xFB}} << S << "110";
        // FilterClogged yields seven characters. 0x02 in byte 4 alone sets only the first one. The
        // "none" row sets many other bits of bytes 4 to 6 and still reads all zeros, so only the
        // mapped bits are read.
        QTest::newRow((v + "filters all").constData())
            << minor << "FilterClogged" << Patch{{4, 0xE6}, {5, 0xC0}} << S << "1111111";
        QTest::newRow((v + "air filter").constData())
            << minor << "FilterClogged" << byte(4, 0x02) << S << "1000000";
        QTest::newRow((v + "filters none").constData())
            << minor << "FilterClogged" << Patch{{4, 0x19}, {5, 0x3F}, {6, 0xFF}} << S << "0000000";
    }
    // 24-1 and 24-2: the shared 28-byte fields
    for (int minor : {1, 2}) {
        const QByteArray v = "24-" + QByteArray::number(minor) + " ";
        // The same byte-4 bit that FilterClogged shows first shows up third in the eight-character
        // CriticFlags string.
        QTest::newRow((v + "critic air bit").constData())
            << minor << "CriticFlags" << byte(4, 0x02) << S << "00100000";
        QTest::newRow((v + "critic all").constData())
            << minor << "CriticFlags" << Patch{{4, 0x0B}, {5, 0x03}, {6, 0x0B}} << S << "11111111";
        // Bit 0x10 of byte 4 is not one of the CriticFlags bits, so the string stays all zeros.
        QTest::newRow((v + "critic bit 4 unread").constData())
            << minor << "CriticFlags" << byte(4, 0x10) << S << "00000000";
        QTest::newRow((v + "info").constData())
            << minor << "InfoFlags" << Patch{{5, 0x08}, {6, 0x20}} << S << "1001";
        // In 24-1 and 24-2 TransTemp is 16-bit at offset 12: 254 is kept and 255 reads as 0.
        QTest::newRow((v + "trans temp 254").constData())
            << minor << "TransTemp" << le16(12, 254) << D << "254";
        QTest::newRow((v + "trans temp 255").constData())
            << minor << "TransTemp" << le16(12, 255) << D << "0";
        // TransPress and PneumoPress are 32-bit floats at offsets 20 and 24. 13.5 and 65534.5
        // pass, while 65535 and 70000 read as 0.
        QTest::newRow((v + "trans press").constData())
            << minor << "TransPress" << le32f(20, 13.5f) << D << "13.5";
        QTest::newRow((v + "trans press 65535").constData())
            << minor << "TransPress" << le32f(20, 65535.0f) << D << "0";
        QTest::newRow((v + "pneumo 65534.5").constData())
            << minor << "PneumoPress" << le32f(24, 65534.5f) << D << "65534.5";
        QTest::newRow((v + "pneumo 70000").constData())
            << minor << "PneumoPress" << le32f(24, 70000.0f) << D << "0";
    }
    // 24-1 reads WaterTemp as unsigned 16-bit into a double, so 65534 is kept and only 65535
    // becomes 0. Its float EnginePress keeps the negative -0.5.
    QTest::newRow("24-1 water 65534") << 1 << "WaterTemp" << le16(10, 65534) << D << "65534";
    QTest::newRow("24-1 water 65535") << 1 << "WaterTemp" << le16(10, 65535) << D << "0";
    QTest::newRow("24-1 engine 65534.5") << 1 << "EnginePress" << le32f(16, 65534.5f) << D << "65534.5";
    QTest::newRow("24-1 engine 65535") << 1 << "EnginePress" << le32f(16, 65535.0f) << D << "0";
    QTest::newRow("24-1 engine -0.5") << 1 << "EnginePress" << le32f(16, -0.5f) << D << "-0.5";
    // 24-2 reads WaterTemp as a signed Int. 32766 is kept, while 32767 and 0xFFFF (-1 as signed)
    // both read as 0.
    QTest::newRow("24-2 water 32766") << 2 << "WaterTemp" << le16(10, 32766) << I << "32766";
    QTest::newRow("24-2 water 32767") << 2 << "WaterTemp" << le16(10, 32767) << I << "0";
    QTest::newRow("24-2 water -1") << 2 << "WaterTemp" << le16(10, 0xFFFF) << I << "0";
    QTest::newRow("24-2 water 80") << 2 << "WaterTemp" << le16(10, 80) << I << "80";
    // 24-2 EnginePress returns Float. -0.5 and 32766.9 pass, while -1, 32767, both huge values,
    // NaN and infinity all read as 0.
    QTest::newRow("24-2 engine -0.5") << 2 << "EnginePress" << le32f(16, -0.5f) << F << "-0.5";
    QTest::newRow("24-2 engine -1") << 2 << "EnginePress" << le32f(16, -1.0f) << F << "0";
    QTest::newRow("24-2 engine 32766.9") << 2 << "EnginePress" << le32f(16, 32766.9f) << F << "32766.9";
    QTest::newRow("24-2 engine 32767") << 2 << "EnginePress" << le32f(16, 32767.0f) << F << "0";
    QTest::newRow("24-2 engine 3e9") << 2 << "EnginePress" << le32f(16, 3e9f) << F << "0";
    QTest::newRow("24-2 engine -3e9") << 2 << "EnginePress" << le32f(16, -3e9f) << F << "0";
    QTest::newRow("24-2 engine nan") << 2 << "EnginePress" << le32f(16, std::nanf("")) << F << "0";
    QTest::newRow("24-2 engine inf") << 2 << "EnginePress" << le32f(16, INFINITY) << F << "0";

    // 24-3 CriticFlags has ten characters; its ninth and tenth bits come from bytes 6 and 7.
    QTest::newRow("24-3 critic 8 and 9")
        << 3 << "CriticFlags" << Patch{{6, 0x10}, {7, 0x01}} << S << "0000000011";
    QTest::newRow("24-3 critic air bit") << 3 << "CriticFlags" << byte(4, 0x02) << S << "0010000000";
    // 24-3 InfoFlags has three characters. Bit 0x10 of byte 6 no longer maps to any of them, so
    // the string stays all zeros.
    QTest::newRow("24-3 info") << 3 << "InfoFlags" << Patch{{5, 0x10}, {6, 0x20}} << S << "011";
    QTest::newRow("24-3 info thermostat bit unread") << 3 << "InfoFlags" << byte(6, 0x10) << S << "000";
    // VBat is byte 7, and its raw value 0x65 (101) is shown as 25, not as the byte itself.
    QTest::newRow("24-3 vbat") << 3 << "VBat" << byte(7, 0x65) << U << "25";
    // GearStage is byte 12: 0x13 gives F3, 0x2A gives B10, 0x1F gives F15 and 0x07 gives N. 0xC7
    // also gives N, so the top two bits are ignored, and 0x35 has no gear name.
    QTest::newRow("24-3 gear F3") << 3 << "GearStage" << byte(12, 0x13) << S << "F3";
    QTest::newRow("24-3 gear B10") << 3 << "GearStage" << byte(12, 0x2A) << S << "B10";
    QTest::newRow("24-3 gear F15") << 3 << "GearStage" << byte(12, 0x1F) << S << "F15";
    QTest::newRow("24-3 gear N") << 3 << "GearStage" << byte(12, 0x07) << S << "N";
    QTest::newRow("24-3 gear N high bits") << 3 << "GearStage" << byte(12, 0xC7) << S << "N";
    QTest::newRow("24-3 gear N/A") << 3 << "GearStage" << byte(12, 0x35) << S << "N/A";
    // WheelFormula is read from byte 6: 0x40 gives 2WD and 0x9F gives 4WD, while 0xC0 and 0x3F
    // give N/A.
    QTest::newRow("24-3 wheel 2WD") << 3 << "WheelFormula" << byte(6, 0x40) << S << "2WD";
    QTest::newRow("24-3 wheel 4WD") << 3 << "WheelFormula" << byte(6, 0x9F) << S << "4WD";
    QTest::newRow("24-3 wheel C0") << 3 << "WheelFormula" << byte(6, 0xC0) << S << "N/A";
    QTest::newRow("24-3 wheel 3F") << 3 << "WheelFormula" << byte(6, 0x3F) << S << "N/A";
    QTest::newRow("24-3 slippage") << 3 << "Slippage" << byte(13, 21) << U << "21";
    // 24-3 pressures are 16-bit, and every row fits a division by 256: 0x0780 (1920) gives 7.5,
    // 0x0D80 gives 13.5, 0x0740 gives 7.25 and 64000 gives 250. 64001 reads as 0.
    QTest::newRow("24-3 engine 7.5") << 3 << "EnginePress" << le16(16, 0x0780) << D << "7.5";
    QTest::newRow("24-3 engine 64000") << 3 << "EnginePress" << le16(16, 64000) << D << "250";
    QTest::newRow("24-3 engine 64001") << 3 << "EnginePress" << le16(16, 64001) << D << "0";
    QTest::newRow("24-3 trans press") << 3 << "TransPress" << le16(18, 0x0D80) << D << "13.5";
    QTest::newRow("24-3 pneumo 64001") << 3 << "PneumoPress" << le16(20, 64001) << D << "0";
    QTest::newRow("24-3 pneumo") << 3 << "PneumoPress" << le16(20, 0x0740) << D << "7.25";
    // 24-3 temperatures are single bytes offset by -50: 0 gives -50, 250 gives 200 and 130 gives
    // 80. 251 and 255 read as 0.
    QTest::newRow("24-3 water 0") << 3 << "WaterTemp" << byte(10, 0) << F << "-50";
    QTest::newRow("24-3 water 250") << 3 << "WaterTemp" << byte(10, 250) << F << "200";
    QTest::newRow("24-3 water 251") << 3 << "WaterTemp" << byte(10, 251) << F << "0";
    QTest::newRow("24-3 trans temp 130") << 3 << "TransTemp" << byte(11, 130) << F << "80";
    QTest::newRow("24-3 trans temp 255") << 3 << "TransTemp" << byte(11, 255) << F << "0";
}

void TestFormat24Lists::decoding()
{
    QFETCH(int, minor);
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(int, metaType);
    QFETCH(QString, expected);
    // checkValue compares both the QVariant's meta type and its string form with the row.
    FieldLists::checkValue(decode(minor, key, bytes), metaType, expected);
}

// Captions, units, value texts and bit names pass through their class's context;
// the unit of FuelLevel and the empty units stay plain.
void TestFormat24Lists::translationContexts()
{
    // Texts are translated while GetItems builds a list, so the lists built inside this scope keep
    // their markers after reset() removes the translator.
    ContextMarkingTranslator marker({"Tpchr24_1", "Tpchr24_2", "Tpchr24_3"});
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(marker));
    const QList<RecordItem> l1 = listOf(1);
    const QList<RecordItem> l2 = listOf(2);
    const QList<RecordItem> l3 = listOf(3);
    installed.reset();

    QCOMPARE(l1.at(2).caption, QStringLiteral("[Tpchr24_1]Engine rpm"));
    QCOMPARE(l1.at(2).unit, QStringLiteral("[Tpchr24_1]rpm"));
    QCOMPARE(l1.at(4).unit, QStringLiteral("%"));
    QCOMPARE(l1.at(12).bitNames.at(0), QStringLiteral("[Tpchr24_1]Ai filter cloggedr"));
    QCOMPARE(l1.at(12).valueTexts.at(1), QStringLiteral("[Tpchr24_1]1 = Clogged"));
    // Items that 24-2 takes over unchanged keep the Tpchr24_1 context. Only the replaced indices 5
    // and 6 use Tpchr24_2.
    QCOMPARE(l2.at(4).caption, QStringLiteral("[Tpchr24_1]Fuel level"));
    QCOMPARE(l2.at(5).caption, QStringLiteral("[Tpchr24_2]Water temp"));
    QCOMPARE(l2.at(6).caption, QStringLiteral("[Tpchr24_2]Engine pressure"));
    QCOMPARE(l2.at(6).unit, QStringLiteral("[Tpchr24_2]bar"));
    QCOMPARE(l2.at(7).caption, QStringLiteral("[Tpchr24_1]Transmission temp"));
    QCOMPARE(l3.at(4).unit, QStringLiteral("%"));
    // GearStage has no unit and stays a null QString. Slippage's "%" is marked, unlike FuelLevel's
    // unit.
    QCOMPARE(l3.at(11).unit, QString());
    QCOMPARE(l3.at(12).unit, QStringLiteral("[Tpchr24_3]%"));
    QCOMPARE(l3.at(13).caption, QStringLiteral("[Tpchr24_3]Wheel formula"));
    QCOMPARE(l3.at(17).bitNames.at(9), QStringLiteral("[Tpchr24_3]Sleppage over 20%"));

    // The GearStage and WheelFormula texts are plain.
    installed.reset(new TranslatorScope(marker));
    // Decoding happens with the translator installed again, so these rows show that GearStage and
    // WheelFormula output is never marked.
    const QVariant gear = decode(3, "GearStage", byte(12, 0x13));
    const QVariant wheel = decode(3, "WheelFormula", byte(6, 0x40));
    installed.reset();
    QCOMPARE(gear.toString(), QStringLiteral("F3"));
    QCOMPARE(wheel.toString(), QStringLiteral("2WD"));
}

void TestFormat24Lists::specialSections()
{
    // Section constructors translate their description and item texts, so both are built inside
    // the scope. The bool argument ends up in show, as the checks on dtim and canlog show.
    ContextMarkingTranslator marker({"FileSection_Dtim", "FileSection_CanLog"});
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(marker));
    FileSection_Dtim dtim(true);
    FileSection_CanLog canlog(false);
    installed.reset();

    QCOMPARE(dtim.fileName, QStringLiteral("dtim"));
    QCOMPARE(dtim.table, QStringLiteral("dtim"));
    QCOMPARE(int(dtim.type), 0xA1);
    QVERIFY(dtim.show);
    QCOMPARE(dtim.description, QStringLiteral("[FileSection_Dtim]Setup device"));
    QVERIFY(dtim.eventGroup->rules.isEmpty());
    QCOMPARE(FieldLists::rows(dtim.items),
             (QStringList{"RecordDate|[FileSection_Dtim]Record Date||4|0|0,0,0",
                          "RecordTime|[FileSection_Dtim]Record Time||5|0|0,0,0",
                          "TractorSN|[FileSection_Dtim]Tractor serial number||2|0|0,0,0",
                          "Mch|[FileSection_Dtim]Operating hours|[FileSection_Dtim]h|0|1|0,0,0",
                          "SumDistance|[FileSection_Dtim]Summary distance|[FileSection_Dtim]Km|0|1|0,0,0"}));

    QCOMPARE(canlog.fileName, QStringLiteral("canlog"));
    QCOMPARE(canlog.table, QStringLiteral("canlog"));
    QCOMPARE(int(canlog.type), 0xA1);
    QVERIFY(!canlog.show);
    QCOMPARE(canlog.description, QStringLiteral("[FileSection_CanLog]CAN Log"));
    QCOMPARE(canlog.GetItemsNames(), (QStringList{"RecordDate", "RecordTime", "Flags"}));
    const RecordItem &flags = canlog.items.at(2);
    QCOMPARE(int(flags.type), 6);
    QCOMPARE(flags.caption, QStringLiteral("[FileSection_CanLog]Flags"));
    QCOMPARE(flags.valueTexts, (QStringList{"[FileSection_CanLog]0 = Off", "[FileSection_CanLog]1 = On"}));
    // CanLog bit names stay plain, while its caption and value texts carry the marker.
    QCOMPARE(flags.bitNames,
             (QStringList{"task_can_stopped", "task_can_reseted", "bsp_can_reinit", "bsp_can_rx_buf_ovf",
                          "bsp_can_tx_buf_ovf", "bsp_can_fov0", "bsp_can_epvf", "bsp_can_boff",
                          "canlib_rx_buf_ofv", "bsp_can_esr_lec_code"}));

    // Six-byte record with the flags in bytes 4 and 5. The tenth position is not a single bit: it
    // reads 5 for 0x0B in byte 5 and 7 for 0xFE.
    QByteArray can(6, '\0');
    can[4] = char(0x81);
    can[5] = char(0x0B);
    QCOMPARE(canlog.GetRecordValues(can).at(2), QStringLiteral("1000000115"));
    can[4] = char(0x7E);
    can[5] = char(0xFE);
    QCOMPARE(canlog.GetRecordValues(can).at(2), QStringLiteral("0111111007"));

    // dtim setup record: TractorSN is text from byte 4 ("AB" followed by a zero byte). Raw 90 at
    // byte 20 shows as 1.5, and little-endian 0x2710 at byte 24 gives 10000.
    QByteArray setup(28, '\0');
    setup.replace(4, 3, QByteArray("AB\0", 3));
    setup[20] = char(90);
    setup[24] = char(0x10);
    setup[25] = char(0x27);
    QStringList values = dtim.GetRecordValues(setup);
    QCOMPARE(values.mid(2), (QStringList{"AB", "1.5", "10000"}));
    // Sixteen characters with no terminator fill bytes 4 to 19, but only fifteen come back, so the
    // serial is cut at fifteen characters.
    setup.replace(4, 16, QByteArray("0123456789ABCDEF"));
    QCOMPARE(dtim.GetRecordValues(setup).at(2), QStringLiteral("0123456789ABCDE"));
    // Bytes 0xC0 and 0xC1 come back as the two Cyrillic letters expected, one letter per byte.
    setup.replace(4, 3, QByteArray("\xC0\xC1\0", 3));
    QCOMPARE(dtim.GetRecordValues(setup).at(2), QString::fromUtf8("АБ"));
}

void TestFormat24Lists::reach_data()
{
    QTest::addColumn<int>("minor");
    // Minor 4 adds the 24-04 converter; its ordinary sections use reachOf(4), which is 22.
    for (int minor = 1; minor <= 4; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("24-%1").arg(minor))) << minor;
}

// Every field list decodes a record of exactly its reach without reading past it, and
// the sections decode records of one byte and one byte short as if padded with zeros.
void TestFormat24Lists::reach()
{
    QFETCH(int, minor);
    std::unique_ptr<LogFormat> format;
    switch (minor) {
    case 1:
        format.reset(new LogFormat24_01Converter);
        break;
    case 2:
        format.reset(new LogFormat24_02Converter);
        break;
    case 3:
        format.reset(new LogFormat24_03Converter);
        break;
    default:
        format.reset(new LogFormat24_04Converter);
        break;
    }
    // Only sections with the RecordSection bit set decode records, so the others are skipped.
    for (FileSection *s : qAsConst(format->sections)) {
        if (!(s->type & FileSection::RecordSection))
            continue;
        const int reach = s->table == "dtim" ? 28 : s->table == "canlog" ? 6 : reachOf(minor);
        QCOMPARE(s->reach, reach);
        // The heap array has no slack past reach, so a decoder that reads too far leaves the
        // allocation, where memory checking tools can catch it.
        std::unique_ptr<char[]> exact(new char[reach]);
        std::fill(exact.get(), exact.get() + reach, char(0xEE));
        for (const RecordItem &it : qAsConst(s->items))
            if (it.decoder)
                it.decoder(exact.get());

        // Even a one-byte record yields one value per item, so a short record never drops columns.
        const QStringList one = s->GetRecordValues(QByteArray(1, char(0x4F)));
        QCOMPARE(one.size(), s->items.size());
        QCOMPARE(one.at(0), QString()); // month 0: no date

        QByteArray full(reach, char(0xEE));
        // The same timestamp bytes as in decoding, so RecordTime must come out as 10:39:30 in
        // every section.
        full.replace(0, 4, QByteArray("\x4F\x9E\xE7\x4A", 4));
        const QStringList whole = s->GetRecordValues(full);
        QByteArray padded = full;
        // Comparing a record one byte short with the full record whose last byte is zeroed proves
        // that missing bytes decode as zeros.
        padded[reach - 1] = 0;
        QCOMPARE(s->GetRecordValues(full.left(reach - 1)), s->GetRecordValues(padded));
        QCOMPARE(whole.at(1), QStringLiteral("10:39:30"));
    }
}

// QTEST_GUILESS_MAIN creates the QCoreApplication. The moc include is needed because the Q_OBJECT
// class lives in this .cpp.
QTEST_GUILESS_MAIN(TestFormat24Lists)
#include "tst_format24lists.moc"
