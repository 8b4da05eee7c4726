/*
 * Checks the field lists behind the 16-x records. It covers their rows, bit and value texts,
 * translation contexts and Russian texts, and single values decoded from hand-built records.
 * listOf picks the Tpchr16_01 to Tpchr16_04 list for a minor. rec() starts a record of that list's
 * reach with a fixed stamp, and field() builds the matching format and decodes one key from it.
 * values_data writes one byte or word into such a record at a known offset and pairs it with the
 * expected text, so each row pins one offset, guard or bit position.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat16.h"
#include "packedstampwriter.h"
#include "tpchr16_01.h"
#include "tpchr16_02.h"
#include "tpchr16_03.h"
#include "tpchr16_04.h"

#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

// The field lists of the 16-x records: rows, digit texts, contexts, and single
// values worked out from the bytes.

namespace {

const auto item = FieldLists::item;

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows16_01 = {"RecordDate|Record Date||4|0|0,0,0",
                                "RecordTime|Record Time||5|0|0,0,0",
                                "UgStr|Boom angle|deg|0|2|-90,95,95",
                                "LStr|Boom length|m|0|1|0,0,0",
                                "UgAz|Slewing angle|deg|1|0|-1,361,361",
                                "Pp|Piston hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Psh|Rod hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Npol|Reeving||1|0|0,0,0",
                                "JibIdx|Jib index||1|0|0,0,0",
                                "Nkontur|Kontur key||1|0|0,0,0",
                                "WorkMode|Work mode||2|0|0,0,0",
                                "Q|Load weight|t|0|2|0,255,256",
                                "R|Radius|m|0|2|0,255,256",
                                "H|Tip Height|m|0|2|0,255,256",
                                "QMax|Max. load|t|0|2|0,255,256",
                                "Mz|Load|%|1|0|0,90,100",
                                "Qcr|Load weight craddle|t|0|2|0,255,256",
                                "Rcr|Radius craddle|m|0|2|0,255,256",
                                "QMaxCr|Max. load craddle|t|0|2|0,255,256",
                                "MzCr|Load craddle|%|1|0|0,0,0",
                                "ForceCr|Force craddle|kg|1|0|0,0,0",
                                "Wind|Wind speed|m/s|0|1|0,32,32",
                                "Rpm|Engine rpm|rpm|1|0|0,2500,2500",
                                "TempHydro|Temp hydro|deg|1|0|0,80,100",
                                "KrenX|Kren X|deg|0|2|0,0,0",
                                "KrenY|Kren Y|deg|0|2|0,0,0",
                                "Actions|Actions||6|0|0,0,0",
                                "Restrictions|Restrictions||6|0|0,0,0",
                                "Flags|Flags||6|0|0,0,0",
                                "Outputs|Outputs||6|0|0,0,0",
                                "Permissions|Permissions||6|0|0,0,0"};

// 16-3 splits the piston pressure into Pp1 and Pp2 and adds LSect2, Pnap, Volt, EncoderState and
// Inputs. It drops the work mode, cradle, wind, engine, temperature and tilt fields.
const QStringList kRows16_03 = {"RecordDate|Record Date||4|0|0,0,0",
                                "RecordTime|Record Time||5|0|0,0,0",
                                "UgStr|Boom angle|deg|0|2|-90,95,95",
                                "LStr|Boom length|m|0|1|0,0,0",
                                "LSect2|Section 2 length|m|0|1|0,0,0",
                                "UgAz|Slewing angle|deg|1|0|-1,361,361",
                                "Pp1|Piston 1 hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Pp2|Piston 2 hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Psh|Rod hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Pnap|Input hydraulic pressure|Mpa|0|2|0,1000,1000",
                                "Npol|Reeving||1|0|0,0,0",
                                "JibIdx|Jib index||1|0|0,0,0",
                                "Q|Load weight|t|0|2|0,255,256",
                                "R|Radius|m|0|2|0,255,256",
                                "H|Tip Height|m|0|2|0,255,256",
                                "QMax|Max. load|t|0|2|0,255,256",
                                "Mz|Load|%|1|0|0,90,100",
                                "Volt|Voltage|V|0|1|0,40,50",
                                "Actions|Actions||6|0|0,0,0",
                                "Restrictions|Restrictions||6|0|0,0,0",
                                "Flags|Flags||6|0|0,0,0",
                                "EncoderState|Encoder states||6|0|0,0,0",
                                "Permissions|Permissions||6|0|0,0,0",
                                "Inputs|Inputs||6|0|0,0,0"};

const QStringList kOnOff = {"0 = Off", "1 = On"};
const QStringList kActions = {"Turn right",     "Turn left",       "Hoist up",     "Hoist down",
                              "Boom extension", "Boom retraction", "Boom lifting", "Boom lowering"};
const QStringList kPermissionNames = {"Hook up",        "Hook down",       "Boom up",      "Boom down",
                                      "Boom extension", "Boom retraction", "Rotate right", "Rotate left"};

// GetItems hands back a heap-allocated list; the unique_ptr deletes it once the copy has been
// returned.
QList<RecordItem> list16_04()
{
    const std::unique_ptr<QList<RecordItem>> items(Tpchr16_04::GetItems());
    return *items;
}

// Any minor other than 1 to 3 gets the 16-4 list.
QList<RecordItem> listOf(int minor)
{
    switch (minor) {
    case 1:
        return Tpchr16_01().items;
    case 2:
        return Tpchr16_02().items;
    case 3:
        return Tpchr16_03().items;
    default:
        return list16_04();
    }
}

std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat16_01Converter, LogFormat16_02Converter, LogFormat16_03Converter,
                                LogFormat16_04Converter>(minor, {1, 2, 3, 4});
}

// Each call builds a new record of the minor's reach with the 2015-06-26 10:39:30 stamp in bytes
// 0-3. The writes a data row chains onto it therefore touch only that row's record.
Bytes rec(int minor)
{
    const int reach[] = {0, 44, 45, 38, 46};
    Bytes b(reach[minor]);
    b.put(0, packedStampBytes(2015, 6, 26, 10, 39, 30));
    return b;
}

// One field's stored text, as the format's "tpchr" section decodes the record.
QString field(int minor, const QByteArray &record, const QString &key)
{
    // A new format is built for every call.
    return FormatRecords::field(*formatOf(minor), record, key);
}

} // namespace

class TestFormat16Lists : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void digitTexts();
    void derivedListsReuseTheirParent();
    void translationContexts();
    void russianTexts();
    void values_data();
    void values();
    void rollIsSingle();
    void reachOfEveryList();
};

void TestFormat16Lists::rows()
{
    QCOMPARE(FieldLists::rows(Tpchr16_01().items), kRows16_01);
    // 16-2 shares 16-1's rows; it differs only in the Flags decoder, as
    // derivedListsReuseTheirParent shows.
    QCOMPARE(FieldLists::rows(Tpchr16_02().items), kRows16_01);
    QCOMPARE(FieldLists::rows(list16_04()),
             kRows16_01 + QStringList{"AmbTemp|Ambient temp|deg|1|0|-51,51,51"});
    QCOMPARE(FieldLists::rows(Tpchr16_03().items), kRows16_03);
    for (int minor = 1; minor <= 4; ++minor)
        FieldLists::checkPlainFields(listOf(minor));
}

void TestFormat16Lists::digitTexts()
{
    const QStringList flags3 = {"Install mode", "Operator intervent", "Fast hoist in"};
    // 16-1, 16-2 and 16-4 carry the same bit and value texts, except that 16-1 lacks the fourth
    // Flags name, Craddle OLMEK.
    for (int minor : {1, 2, 4}) {
        const QList<RecordItem> items = listOf(minor);
        QCOMPARE(item(items, "Actions").valueTexts, kOnOff);
        QCOMPARE(item(items, "Actions").bitNames, kActions);
        QCOMPARE(item(items, "Restrictions").valueTexts, kOnOff);
        QCOMPARE(
            item(items, "Restrictions").bitNames,
            (QStringList{"Telescope moment", "Craddle moment", "Minimum radius", "Maximum radius", "Hook up",
                         "Hook down", "Restricted mode", "Power line proximity", "Sensor fault", "Fast hoist",
                         "Ceiling", "Wall", "Left", "Right", "Telescope", "Wind", "Jib", "Boom length"}));
        QCOMPARE(item(items, "Flags").valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
        QCOMPARE(item(items, "Flags").bitNames, minor == 1 ? flags3 : flags3 + QStringList{"Craddle OLMEK"});
        QCOMPARE(item(items, "Outputs").valueTexts, kOnOff);
        QCOMPARE(item(items, "Outputs").bitNames, (QStringList{"Cooler", "Outriggers"}));
        QCOMPARE(item(items, "Permissions").valueTexts, (QStringList{"0 = Forbidden", "1 = Permitted"}));
        QCOMPARE(item(items, "Permissions").bitNames, kPermissionNames);
    }
    // 16-3 has its own Restrictions and Flags names, adds EncoderState and Inputs, and has no
    // Outputs item.
    const QList<RecordItem> items = listOf(3);
    QCOMPARE(item(items, "Actions").valueTexts, kOnOff);
    QCOMPARE(item(items, "Actions").bitNames, kActions);
    QCOMPARE(item(items, "Restrictions").valueTexts, kOnOff);
    QCOMPARE(item(items, "Restrictions").bitNames,
             (QStringList{"Telescope moment", "Minimum radius", "Maximum radius", "Hook up", "Main hook down",
                          "Aux hook down", "Restricted mode", "Sensor fault", "Ceiling", "Wall", "Left",
                          "Right", "Telescope", "Jib", "Boom length"}));
    QCOMPARE(item(items, "Flags").valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(item(items, "Flags").bitNames, (QStringList{"Install mode", "Operator intervent"}));
    QCOMPARE(item(items, "EncoderState").valueTexts, (QStringList{"0 = Uncalibrated", "1 = Calibrated"}));
    QCOMPARE(item(items, "EncoderState").bitNames,
             (QStringList{"Main hook", "Aux hook", "Boom length", "2nd section length", "Slewing angle"}));
    QCOMPARE(item(items, "Permissions").valueTexts, (QStringList{"0 = Forbidden", "1 = Permitted"}));
    QCOMPARE(item(items, "Permissions").bitNames, kPermissionNames);
    QCOMPARE(item(items, "Inputs").valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
    QCOMPARE(item(items, "Inputs").bitNames, (QStringList{"Input 1", "Input 2"}));
}

void TestFormat16Lists::derivedListsReuseTheirParent()
{
    const QList<RecordItem> l1 = Tpchr16_01().items;
    const QList<RecordItem> l2 = Tpchr16_02().items;
    const QList<RecordItem> l4 = list16_04();
    QCOMPARE(l2.size(), 31);
    QCOMPARE(l4.size(), 32);
    QCOMPARE(FindItemIndex(l2, "Flags"), 28);
    QCOMPARE(l4.last().name, QStringLiteral("AmbTemp"));
    for (int i = 0; i < l1.size(); ++i) {
        QCOMPARE(l2.at(i).name, l1.at(i).name);
        // Index 28 is Flags, the only entry whose decoder 16-2 replaces. 16-4 keeps every one of
        // 16-2's 31 decoders and appends AmbTemp.
        QCOMPARE(l2.at(i).decoder == l1.at(i).decoder, i != 28);
        QVERIFY(l4.at(i).decoder == l2.at(i).decoder);
    }
}

void TestFormat16Lists::translationContexts()
{
    // The marker prefixes each text it translates under one of these contexts with that context in
    // brackets, so each text shows which class translated it. "%" and "kg" come back unmarked.
    ContextMarkingTranslator marker({"Tpchr16_01", "Tpchr16_02", "Tpchr16_03", "Tpchr16_04"});
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(marker));
    QVERIFY(installed->installed());
    // These lists are built while the marker is installed. They keep the marked texts after
    // installed.reset() removes it, so list texts are fixed when the list is made.
    const QList<RecordItem> l3 = Tpchr16_03().items;
    const QList<RecordItem> l4 = list16_04();
    // The work mode is translated when a record is decoded.
    const QString translatedMode = field(2, rec(2).u8(25, 0x10).data(), "WorkMode");
    installed.reset();

    // 16-4 texts carry the context of the class that defines them. Fields inherited from 16-1 show
    // Tpchr16_01, the Flags item replaced in 16-2 shows Tpchr16_02, and AmbTemp shows Tpchr16_04.
    QCOMPARE(item(l4, "RecordDate").caption, QStringLiteral("[Tpchr16_01]Record Date"));
    QCOMPARE(item(l4, "UgStr").unit, QStringLiteral("[Tpchr16_01]deg"));
    QCOMPARE(item(l4, "Wind").unit, QStringLiteral("[Tpchr16_01]m/s"));
    QCOMPARE(item(l4, "Mz").unit, QStringLiteral("%"));
    QCOMPARE(item(l4, "MzCr").unit, QStringLiteral("%"));
    QCOMPARE(item(l4, "ForceCr").unit, QStringLiteral("kg"));
    QCOMPARE(item(l4, "Restrictions").bitNames.at(1), QStringLiteral("[Tpchr16_01]Craddle moment"));
    QCOMPARE(item(l4, "Flags").caption, QStringLiteral("[Tpchr16_02]Flags"));
    QCOMPARE(item(l4, "Flags").valueTexts.at(1), QStringLiteral("[Tpchr16_02]1 = Set"));
    QCOMPARE(item(l4, "Flags").bitNames.at(3), QStringLiteral("[Tpchr16_02]Craddle OLMEK"));
    QCOMPARE(item(l4, "AmbTemp").caption, QStringLiteral("[Tpchr16_04]Ambient temp"));
    QCOMPARE(item(l4, "AmbTemp").unit, QStringLiteral("[Tpchr16_04]deg"));
    QCOMPARE(item(l3, "Volt").unit, QStringLiteral("[Tpchr16_03]V"));
    QCOMPARE(item(l3, "Mz").unit, QStringLiteral("%"));
    QCOMPARE(item(l3, "EncoderState").bitNames.at(3), QStringLiteral("[Tpchr16_03]2nd section length"));
    QCOMPARE(item(l3, "Inputs").valueTexts.at(0), QStringLiteral("[Tpchr16_03]0 = Unset"));
    QCOMPARE(translatedMode, QStringLiteral("[Tpchr16_01]Prepare"));
    // Decoded again with no translator installed, the same byte gives the plain text.
    QCOMPARE(field(2, rec(2).u8(25, 0x10).data(), "WorkMode"), QStringLiteral("Prepare"));
}

void TestFormat16Lists::values_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    for (const char *key : {"Q", "R", "H", "QMax", "Qcr", "Rcr", "QMaxCr", "Wind"}) {
        // This list gives the offset order, which differs from the loop order: Q, R, H and QMax at
        // 16 to 22, then Qcr 30, QMaxCr 32, Rcr 34 and Wind 36. For Rcr, indexOf gives 6, so at =
        // 30 + 2 * 2 = 34.
        const int offset = QStringList{"Q", "R", "H", "QMax", "Qcr", "QMaxCr", "Rcr", "Wind"}.indexOf(key);
        const int at = offset < 4 ? 16 + 2 * offset : 30 + 2 * (offset - 4);
        // Each of these words reads "250" at 64000 and "0" at 64001.
        QTest::newRow(qPrintable(QStringLiteral("%1 64000").arg(key)))
            << 1 << rec(1).u16(at, 64000).data() << key << "250";
        QTest::newRow(qPrintable(QStringLiteral("%1 64001").arg(key)))
            << 1 << rec(1).u16(at, 64001).data() << key << "0";
    }
    for (const char *key : {"Q", "R", "H", "QMax", "Volt"}) {
        // In 16-3, Q, R, H, QMax and Volt sit at 20 to 28; Volt has index 4, giving 20 + 8 = 28.
        const int at = 20 + 2 * QStringList{"Q", "R", "H", "QMax", "Volt"}.indexOf(key);
        QTest::newRow(qPrintable(QStringLiteral("16-3 %1 64000").arg(key)))
            << 3 << rec(3).u16(at, 64000).data() << key << "250";
        QTest::newRow(qPrintable(QStringLiteral("16-3 %1 64001").arg(key)))
            << 3 << rec(3).u16(at, 64001).data() << key << "0";
    }
    // Q at 65000 reads "0", yet the Mz byte beside it still reads through. A value of 65280 in Q
    // or QMax zeroes Mz instead. MzCr behaves the same way with Qcr and QMaxCr.
    QTest::newRow("Q 65000") << 1 << rec(1).u16(16, 65000).u8(24, 70).data() << "Q"
                             << "0";
    QTest::newRow("Mz with Q 65000") << 1 << rec(1).u16(16, 65000).u8(24, 70).data() << "Mz"
                                     << "70";
    QTest::newRow("Mz with Q 65280") << 1 << rec(1).u16(16, 65280).u8(24, 70).data() << "Mz"
                                     << "0";
    QTest::newRow("Mz with QMax 65280") << 2 << rec(2).u16(22, 65280).u8(24, 70).data() << "Mz"
                                        << "0";
    QTest::newRow("MzCr with Qcr 65000") << 1 << rec(1).u16(30, 65000).u8(38, 71).data() << "MzCr"
                                         << "71";
    QTest::newRow("MzCr with Qcr 65280") << 1 << rec(1).u16(30, 65280).u8(38, 71).data() << "MzCr"
                                         << "0";
    QTest::newRow("MzCr with QMaxCr 65280") << 4 << rec(4).u16(32, 65280).u8(38, 71).data() << "MzCr"
                                            << "0";
    QTest::newRow("16-3 Mz with Q 65000") << 3 << rec(3).u16(20, 65000).u8(30, 72).data() << "Mz"
                                          << "72";
    QTest::newRow("16-3 Mz with QMax 65280") << 3 << rec(3).u16(26, 65280).u8(30, 72).data() << "Mz"
                                             << "0";
    // ForceCr reads through up to 16380 and shows 0 from 16381. Rpm is the byte times ten up to
    // 254, and 0 at 255.
    QTest::newRow("ForceCr 16380") << 1 << rec(1).u16(14, 16380).data() << "ForceCr"
                                   << "16380";
    QTest::newRow("ForceCr 16381") << 1 << rec(1).u16(14, 16381).data() << "ForceCr"
                                   << "0";
    QTest::newRow("Rpm 254") << 1 << rec(1).u8(26, 254).data() << "Rpm"
                             << "2540";
    QTest::newRow("Rpm 255") << 1 << rec(1).u8(26, 255).data() << "Rpm"
                             << "0";
    // These rows put the roll's zero at 125, in tenths: 255 gives (255 - 125) / 10 = 13 and 135
    // gives 1. Raw 0 reads 0 rather than -12.5.
    QTest::newRow("KrenX 0") << 1 << rec(1).u8(28, 0).data() << "KrenX"
                             << "0";
    QTest::newRow("KrenX 125") << 1 << rec(1).u8(28, 125).data() << "KrenX"
                               << "0";
    QTest::newRow("KrenX 255") << 1 << rec(1).u8(28, 255).data() << "KrenX"
                               << "13";
    QTest::newRow("KrenY 135") << 1 << rec(1).u8(29, 135).data() << "KrenY"
                               << "1";
    // TempHydro is the byte less 40 at both ends. AmbTemp is the byte less 50 up to 254, but 255
    // reads "255".
    QTest::newRow("TempHydro 0") << 1 << rec(1).u8(27, 0).data() << "TempHydro"
                                 << "-40";
    QTest::newRow("TempHydro 255") << 1 << rec(1).u8(27, 255).data() << "TempHydro"
                                   << "215";
    QTest::newRow("AmbTemp 0") << 4 << rec(4).u8(45, 0).data() << "AmbTemp"
                               << "-50";
    QTest::newRow("AmbTemp 50") << 4 << rec(4).u8(45, 50).data() << "AmbTemp"
                                << "0";
    QTest::newRow("AmbTemp 254") << 4 << rec(4).u8(45, 254).data() << "AmbTemp"
                                 << "204";
    QTest::newRow("AmbTemp 255") << 4 << rec(4).u8(45, 255).data() << "AmbTemp"
                                 << "255";
    // UgStr reads -20 at 0 and 0 at 0x1400. The 16-2 0xFFFF row and the 16-3 0x7FFF row both read
    // 107.99609375.
    QTest::newRow("UgStr 0") << 1 << rec(1).data() << "UgStr"
                             << "-20";
    QTest::newRow("UgStr 0x1400") << 1 << rec(1).u16(4, 0x1400).data() << "UgStr"
                                  << "0";
    QTest::newRow("UgStr 0xFFFF") << 2 << rec(2).u16(4, 0xFFFF).data() << "UgStr"
                                  << "107.99609375";
    QTest::newRow("16-3 UgStr 0x7FFF") << 3 << rec(3).u16(4, 0x7FFF).data() << "UgStr"
                                       << "107.99609375";
    // Pp at 0x7FFF and Psh at 0xFFFF read the same top value, as do Pnap at 0x7FFF in 16-3 and the
    // edge record in tst_format16.
    QTest::newRow("Pp 0x7FFF") << 1 << rec(1).u16(10, 0x7FFF).data() << "Pp"
                               << "799.9755859375";
    QTest::newRow("Psh 0xFFFF") << 1 << rec(1).u16(12, 0xFFFF).data() << "Psh"
                                << "799.9755859375";
    QTest::newRow("16-3 Pnap 0x7FFF") << 3 << rec(3).u16(18, 0x7FFF).data() << "Pnap"
                                      << "799.9755859375";
    // Byte 25 is shared. With 0x25 the reeving reads 5 and the mode Craddle mode. With 0xC0 the
    // mode reads Crane mode and two Restrictions digits are set. 0x10 gives Prepare and 0x30
    // Undefined mode.
    QTest::newRow("byte 25 0x25 reeving") << 1 << rec(1).u8(25, 0x25).data() << "Npol"
                                          << "5";
    QTest::newRow("byte 25 0x25 mode") << 1 << rec(1).u8(25, 0x25).data() << "WorkMode"
                                       << "Craddle mode";
    QTest::newRow("byte 25 0xC0 mode") << 1 << rec(1).u8(25, 0xC0).data() << "WorkMode"
                                       << "Crane mode";
    QTest::newRow("byte 25 0xC0 restrictions") << 1 << rec(1).u8(25, 0xC0).data() << "Restrictions"
                                               << "000001000000000100";
    QTest::newRow("mode 3") << 4 << rec(4).u8(25, 0x30).data() << "WorkMode"
                            << "Undefined mode";
    // Actions digits follow kActions order: 0x40 in byte 39 sets the first digit (Turn right) and
    // 0x01 the seventh (Boom lifting).
    QTest::newRow("Turn right") << 1 << rec(1).u8(39, 0x40).data() << "Actions"
                                << "10000000";
    QTest::newRow("Boom lifting") << 1 << rec(1).u8(39, 0x01).data() << "Actions"
                                  << "00000010";
    // Permissions digits go above 1, so each permission takes more than one bit; bytes 42 and 43
    // together give 20000003 here.
    QTest::newRow("Permissions 2..3") << 1 << rec(1).u8(42, 0x02).u8(43, 0xC0).data() << "Permissions"
                                      << "20000003";
    // 0x80 in byte 7 is the second Flags digit. 16-2 adds bit 0 of byte 44 as the fourth digit and
    // ignores the rest of that byte.
    QTest::newRow("16-1 Flags") << 1 << rec(1).u8(7, 0x80).data() << "Flags"
                                << "010";
    QTest::newRow("16-2 Flags") << 2 << rec(2).u8(7, 0x80).u8(44, 0x01).data() << "Flags"
                                << "0101";
    QTest::newRow("16-2 byte 44 upper bits") << 2 << rec(2).u8(44, 0xFE).data() << "Flags"
                                             << "0000";
    // Byte 9 carries both JibIdx and Nkontur.
    QTest::newRow("Jib index and contour") << 1 << rec(1).u8(9, 0xA7).data() << "JibIdx"
                                           << "10";
    QTest::newRow("contour") << 1 << rec(1).u8(9, 0xA7).data() << "Nkontur"
                             << "3";
    QTest::newRow("UgAz 0xFFFF") << 1 << rec(1).u16(8, 0xFFFF).data() << "UgAz"
                                 << "511";
    // 16-3 moves the bit fields. Restrictions draws on bytes 5 and 34, EncoderState on 31 and 34,
    // Inputs on byte 7 and Flags on byte 9. The UgStr and LStr rows show that those words still
    // read only their own value.
    QTest::newRow("16-3 zero Restrictions") << 3 << rec(3).data() << "Restrictions"
                                            << "000000000000000";
    QTest::newRow("16-3 Aux hook down") << 3 << rec(3).u8(5, 0x80).data() << "Restrictions"
                                        << "000001000000000";
    QTest::newRow("16-3 UgStr ignores bit 15") << 3 << rec(3).u8(5, 0x80).data() << "UgStr"
                                               << "-20";
    QTest::newRow("16-3 Main hook down") << 3 << rec(3).u8(34, 0x20).data() << "Restrictions"
                                         << "000010000000000";
    QTest::newRow("16-3 byte 31 reeving") << 3 << rec(3).u8(31, 0xE7).data() << "Npol"
                                          << "7";
    QTest::newRow("16-3 byte 31 encoders") << 3 << rec(3).u8(31, 0xE7).data() << "EncoderState"
                                           << "11100";
    QTest::newRow("16-3 byte 34 encoders") << 3 << rec(3).u8(34, 0xC0).data() << "EncoderState"
                                           << "00011";
    // The top two bits of byte 34 belong to EncoderState, so Restrictions stays all zero.
    QTest::newRow("16-3 byte 34 top bits") << 3 << rec(3).u8(34, 0xC0).data() << "Restrictions"
                                           << "000000000000000";
    QTest::newRow("16-3 Permissions") << 3 << rec(3).u8(36, 0x02).u8(37, 0xC0).data() << "Permissions"
                                      << "20000003";
    QTest::newRow("16-3 Inputs") << 3 << rec(3).u8(7, 0x40).data() << "Inputs"
                                 << "10";
    QTest::newRow("16-3 LStr ignores inputs") << 3 << rec(3).u16(6, 0xC100).data() << "LStr"
                                              << "1";
    QTest::newRow("16-3 Flags") << 3 << rec(3).u8(9, 0x80).data() << "Flags"
                                << "01";
    QTest::newRow("16-3 JibIdx") << 3 << rec(3).u8(11, 0x5E).data() << "JibIdx"
                                 << "5";
    // layoutRecord writes 0x3B2C here and it reads 300 as well, so the bits where the two words
    // differ do not reach UgAz.
    QTest::newRow("16-3 UgAz") << 3 << rec(3).u16(10, 0x5F2C).data() << "UgAz"
                               << "300";
}

void TestFormat16Lists::values()
{
    QFETCH(int, minor);
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(field(minor, record, key), expected);
}

// The roll is a single float: -12.4 is stored as the double text of -12.4f.
void TestFormat16Lists::rollIsSingle()
{
    // By the roll rows, raw 1 is (1 - 125) / 10 = -12.4.
    const QString stored = field(1, rec(1).u8(28, 1).data(), "KrenX");
    QCOMPARE(stored.toFloat(), -12.4f);
    QVERIFY(stored != QStringLiteral("-12.4"));
}

void TestFormat16Lists::reachOfEveryList()
{
    // The same reaches size the records in rec() and in tst_format16's reachOf.
    QCOMPARE(ListReach(Tpchr16_01().items), 44);
    QCOMPARE(ListReach(Tpchr16_02().items), 45);
    QCOMPARE(ListReach(Tpchr16_03().items), 38);
    QCOMPARE(ListReach(list16_04()), 46);
}

// Every text of the four lists has its Russian text under its context; "%" and "kg" stay.
void TestFormat16Lists::russianTexts()
{
    // isLoaded is checked first so that a .ts file that fails to load is reported before any text
    // is compared.
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format16.ts"));
    QVERIFY(ru.isLoaded());
    for (int minor = 1; minor <= 4; ++minor) {
        const QList<RecordItem> english = listOf(minor);
        // under() builds the list with the Russian translator installed and returns it.
        const QList<RecordItem> russian = TranslatorScope::under(ru, [minor] { return listOf(minor); });
        // "%" is Mz's unit and "kg" ForceCr's. 16-1, 16-2 and 16-4 also have MzCr's "%", while
        // 16-3 has neither cradle field.
        QCOMPARE(untranslatedTexts(english, russian),
                 (minor == 3 ? QStringList{"%"} : QStringList{"%", "%", "kg"}));
        QCOMPARE(item(russian, "Flags").bitNames.at(0), QString::fromUtf8("Режим установки"));
    }
    const QString mode =
        TranslatorScope::under(ru, [] { return field(4, rec(4).u8(25, 0x20).data(), "WorkMode"); });
    QCOMPARE(mode, QString::fromUtf8("Режим люльки"));
}

QTEST_GUILESS_MAIN(TestFormat16Lists)
#include "tst_format16lists.moc"
