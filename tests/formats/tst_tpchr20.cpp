/*
 * Checks the four 20-x versions of the tpchr field lists, minors 2 to 5, and how their records
 * decode: field rows, bit-name texts, shared decoders, translation contexts, byte layout, edge
 * values, float type and reach. Helpers in the anonymous namespace map a minor to its item list,
 * reach and log format, build records that start with a fixed packed stamp, and decode a record
 * through the format's section. field() looks up one text by taking the key's index in listOf and
 * reading that entry of the decoded texts, so a test must give both the same minor. Each _data
 * slot feeds rows to the test slot of the same name.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat20.h"
#include "packedstampwriter.h"
#include "tpchr20_02.h"
#include "tpchr20_03.h"
#include "tpchr20_04.h"
#include "tpchr20_05.h"
#include "translatorscope.h"

#include <QtTest>

#include <memory>

namespace {

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows20_2 = {"RecordDate|Record Date||4|0|0,0,0",
                               "RecordTime|Record Time||5|0|0,0,0",
                               "UgStr|Boom angle|deg|0|2|-20,105,105",
                               "LStr|Boom length|m|0|2|0,100,100",
                               "UgAz|Slewing angle|deg|0|0|0,0,0",
                               "Pp|Piston hydraulic pressure|atm|0|2|0,1000,1000",
                               "Psh|Rod hydraulic pressure|atm|0|2|0,1000,1000",
                               "Npol|Reeving||1|0|0,0,0",
                               "Nkontur|Kontur key||1|0|0,0,0",
                               "IndexJib|Jib number||1|0|0,0,0",
                               "KwQ|Counterweight q|t|0|1|0,255,256",
                               "Q|Load weight|t|0|2|0,255,256",
                               "R|Radius|m|0|2|0,255,256",
                               "H|Tip Height|m|0|2|0,255,256",
                               "QMax|Max. load|t|0|2|0,255,256",
                               "Mz|Load|%|1|0|0,0,0",
                               "KrenX|Kren X|deg|0|2|0,0,0",
                               "KrenY|Kren Y|deg|0|2|0,0,0",
                               "Rpm|Engine rpm|rpm|1|0|0,2500,2500",
                               "TempHydro|Temp hydro|deg|1|0|-41,80,100",
                               "Actions|Actions||6|0|0,0,0",
                               "Blocks|Blocks||6|0|0,0,0",
                               "Flags|Flags||6|0|0,0,0",
                               "Outputs|Outputs||6|0|0,0,0"};

// Builds the 20-3 rows from the 20-2 ones: WorkMode goes in at index 10, then six rows all go in
// at index 21, each pushing the previous one down, so they end in reverse order, Qcr at 21 through
// KwState at 26. Actions, Blocks, Flags and Outputs end at 27 to 30, and the list has 31 rows, the
// count derivedListsReuseTheirParent loops over.
QStringList rows20_3()
{
    QStringList rows = kRows20_2;
    rows.insert(10, "WorkMode|Work mode||2|0|0,0,0");
    rows.insert(21, "KwState|Counterweight state||6|0|0,0,0");
    rows.insert(21, "ForceCr|Force craddle|kg|1|0|0,0,0");
    rows.insert(21, "MzCr|Load craddle|%|1|0|0,0,0");
    rows.insert(21, "QMaxCr|Max. load craddle|t|0|2|0,255,256");
    rows.insert(21, "Rcr|Radius craddle|m|0|2|0,255,256");
    rows.insert(21, "Qcr|Load weight craddle|t|0|2|0,255,256");
    return rows;
}

// Any minor other than 2, 3 or 4 falls to the 20-5 list, so loops over 2..5 reach each list once;
// each call builds a temporary list object and returns its items.
QList<RecordItem> listOf(int minor)
{
    switch (minor) {
    case 2:
        return Tpchr20_02().items;
    case 3:
        return Tpchr20_03().items;
    case 4:
        return Tpchr20_04().items;
    default:
        return Tpchr20_05().items;
    }
}

// The byte count each version's record spans: lists() checks it against ListReach, reach() against
// both sections, and layout() against the size of each test record.
int reachOf(int minor)
{
    switch (minor) {
    case 2:
        return 32;
    case 3:
        return 41;
    case 4:
        return 42;
    default:
        return 44;
    }
}

// Asks FormatVersions for the format of one minor, given the four converters and the minors 2 to
// 5; the caller owns the result through the unique_ptr.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat20_02Converter, LogFormat20_03Converter, LogFormat20_04Converter,
                                LogFormat20_05Converter>(minor, {2, 3, 4, 5});
}

// Every record starts with the stamp for 2015-06-26 10:39:30, which is why each layout row begins
// with that date and time; the first field word written after it is at offset 4, and tests chain
// u16/u8 writes onto it before taking data().
Bytes rec(int size)
{
    Bytes b(size);
    b.put(0, packedStampBytes(2015, 6, 26, 10, 39, 30));
    return b;
}

// The stored texts of one record, as the format's "tpchr" section decodes it (fields, then Remark).
QStringList decode(int minor, const QByteArray &record)
{
    // The format from formatOf lives only until the end of this statement, so only the returned
    // texts outlive it; the texts come in item order with the Remark text last.
    return FormatRecords::decode(*formatOf(minor), record);
}

QString field(int minor, const QByteArray &record, const QString &key)
{
    // An index outside the decoded list yields "<no field>", so a wrong key fails the comparison
    // instead of reading out of range.
    return decode(minor, record).value(FindItemIndex(listOf(minor), key), QStringLiteral("<no field>"));
}

} // namespace

// Qt Test runs each private slot as a test in declaration order; each _data slot supplies the rows
// for the slot named without the suffix.
class TestTpchr20 : public QObject
{
    Q_OBJECT

private slots:
    void lists();
    void digitTexts();
    void derivedListsReuseTheirParent();
    void translationContexts();
    void layout_data();
    void layout();
    void edges_data();
    void edges();
    void floatsAreSingle();
    void reach_data();
    void reach();
};

// 20-4 is the 20-3 rows plus AmbTemp, and 20-5 adds OPUTemp and Wind after it; the loop then
// checks every item of every version.
void TestTpchr20::lists()
{
    QCOMPARE(FieldLists::rows(Tpchr20_02().items), kRows20_2);
    QCOMPARE(FieldLists::rows(Tpchr20_03().items), rows20_3());
    QCOMPARE(FieldLists::rows(Tpchr20_04().items),
             rows20_3() + QStringList{"AmbTemp|Ambient temp|deg|1|0|-51,51,51"});
    QCOMPARE(FieldLists::rows(Tpchr20_05().items),
             (rows20_3() + QStringList{"AmbTemp|Ambient temp|deg|1|0|-51,51,51",
                                       "OPUTemp|OPU temp|deg|1|0|-41,126,126",
                                       "Wind|Wind speed|m/s|1|1|0,32,32"}));
    for (int minor = 2; minor <= 5; ++minor) {
        QCOMPARE(ListReach(listOf(minor)), reachOf(minor));
        for (const RecordItem &it : listOf(minor)) {
            QCOMPARE(int(it.visibility), 0);
            QVERIFY(it.decoder);
            // Bit names and StateDigits go together both ways: an item has bit names when, and
            // only when, it is of that type.
            QCOMPARE(it.bitNames.isEmpty(), it.type != RecordItem::StateDigits);
        }
    }
}

// The bit-field items keep the same texts in all versions except where a version adds a bit: from
// 20-3 on, Blocks gains "Craddle moment" as a thirteenth name, Outputs gains "Out contour" as a
// third, and KwState exists.
void TestTpchr20::digitTexts()
{
    const QStringList onOff = {"0 = Off", "1 = On"};
    const QStringList actions = {"Turn right",   "Turn left",      "Hoist up",
                                 "Hoist down",   "Boom extension", "Boom retraction",
                                 "Boom lifting", "Boom lowering",  "Fast leb"};
    const QStringList blocks = {"Sensor fault",    "Maximum radius", "Minimum radius", "Left",
                                "Right",           "Wall",           "Ceiling",        "Power line proximity",
                                "Restricted zone", "Hook up",        "Hook down",      "Telescope moment"};
    for (int minor = 2; minor <= 5; ++minor) {
        const QList<RecordItem> items = listOf(minor);
        // The pointers address elements of the local items list, which stays alive for the whole
        // loop body.
        const RecordItem *a = &items.at(FindItemIndex(items, "Actions"));
        const RecordItem *b = &items.at(FindItemIndex(items, "Blocks"));
        const RecordItem *f = &items.at(FindItemIndex(items, "Flags"));
        const RecordItem *o = &items.at(FindItemIndex(items, "Outputs"));
        QCOMPARE(a->valueTexts, onOff);
        QCOMPARE(a->bitNames, actions);
        QCOMPARE(b->valueTexts, onOff);
        QCOMPARE(b->bitNames, minor == 2 ? blocks : blocks + QStringList{"Craddle moment"});
        QCOMPARE(f->valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
        QCOMPARE(f->bitNames, (QStringList{"Operator intervent", "Install mode"}));
        QCOMPARE(o->valueTexts, onOff);
        const QStringList outputs = {"out1", "out2", "Out contour"};
        QCOMPARE(o->bitNames, outputs.mid(0, minor == 2 ? 2 : 3));
        if (minor > 2) {
            const RecordItem *k = &items.at(FindItemIndex(items, "KwState"));
            QCOMPARE(k->valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
            QCOMPARE(k->bitNames, (QStringList{"Automatic weighing", "Switch checked"}));
        }
    }
}

// 20-4 and 20-5 are 20-3 plus one and three items (32 and 34); the first 31 items of each carry
// the same decoder as 20-3, compared with ==, and 20-5's AmbTemp at index 31 shares 20-4's.
void TestTpchr20::derivedListsReuseTheirParent()
{
    const QList<RecordItem> l3 = Tpchr20_03().items;
    const QList<RecordItem> l4 = Tpchr20_04().items;
    const QList<RecordItem> l5 = Tpchr20_05().items;
    QCOMPARE(l4.size(), 32);
    QCOMPARE(l5.size(), 34);
    for (int i = 0; i < l3.size(); ++i) {
        QCOMPARE(l4.at(i).name, l3.at(i).name);
        QVERIFY(l4.at(i).decoder == l3.at(i).decoder);
        QVERIFY(l5.at(i).decoder == l3.at(i).decoder);
    }
    QVERIFY(l5.at(31).decoder == l4.at(31).decoder);
}

// Lists built while the marking translator is installed come back with each translated text
// prefixed by its context in brackets; texts such as "%" and "kg" come back without a prefix.
void TestTpchr20::translationContexts()
{
    ContextMarkingTranslator marker({"Tpchr20_02", "Tpchr20_03", "Tpchr20_04", "Tpchr20_05"});
    // Word 0x0005 at offset 24 is WorkMode 5, which the WorkMode rows decode as "Prepare"; rec(44)
    // gives the record the 20-5 size.
    const QByteArray prepare = rec(44).u16(24, 0x0005).data();
    QList<RecordItem> l2, l5;
    QString translatedMode;
    {
        // The lists copied out of the scope keep their prefixed texts after the translator is
        // gone, unlike the decode done after the block ends.
        const TranslatorScope scope(marker);
        QVERIFY(scope.installed());
        l2 = Tpchr20_02().items;
        l5 = Tpchr20_05().items;
        // Decode-time translation of the work mode, with the translator still installed.
        translatedMode = field(5, prepare, "WorkMode");
    }

    // 20-2 items carry their own context: index 2 is UgStr, 15 is Mz with its "%" unit left
    // unprefixed, and 20 is Actions.
    QCOMPARE(l2.at(2).caption, QStringLiteral("[Tpchr20_02]Boom angle"));
    QCOMPARE(l2.at(2).unit, QStringLiteral("[Tpchr20_02]deg"));
    QCOMPARE(l2.at(15).unit, QStringLiteral("%"));
    QCOMPARE(l2.at(20).valueTexts.at(1), QStringLiteral("[Tpchr20_02]1 = On"));
    QCOMPARE(l2.at(20).bitNames.at(8), QStringLiteral("[Tpchr20_02]Fast leb"));
    // 20-5 keeps the texts of the lists it comes from, each in its own context.
    QCOMPARE(l5.at(0).caption, QStringLiteral("[Tpchr20_03]Record Date"));
    QCOMPARE(l5.at(10).caption, QStringLiteral("[Tpchr20_03]Work mode"));
    QCOMPARE(l5.at(25).unit, QStringLiteral("kg"));
    QCOMPARE(l5.at(24).unit, QStringLiteral("%"));
    QCOMPARE(l5.at(26).valueTexts.at(0), QStringLiteral("[Tpchr20_03]0 = Unset"));
    QCOMPARE(l5.at(30).bitNames.at(2), QStringLiteral("[Tpchr20_03]Out contour"));
    QCOMPARE(l5.at(31).caption, QStringLiteral("[Tpchr20_04]Ambient temp"));
    QCOMPARE(l5.at(32).caption, QStringLiteral("[Tpchr20_05]OPU temp"));
    QCOMPARE(l5.at(33).unit, QStringLiteral("[Tpchr20_05]m/s"));
    QCOMPARE(translatedMode, QStringLiteral("[Tpchr20_03]Prepare"));
    // The same record decoded after the scope gives the plain text, so WorkMode is translated when
    // decoded, not when its list is built, and in 20-5 it takes the Tpchr20_03 context.
    QCOMPARE(field(5, prepare, "WorkMode"), QStringLiteral("Prepare"));
}

// A distinct value at every offset of each version's layout, every column checked.
void TestTpchr20::layout_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("expected");

    // The later words are plain values over 256: 0x0A80 at 14 is Q 2688/256 = 10.5, 64000 at 16 is
    // R 250, 0x1400 at 20 is QMax 20 and 0x0340 at 22 is KwQ 3.25, while 64001 at 18 makes H read
    // 0.
    const QByteArray common = rec(24)
                                  .u16(4, 0x9A80)  // boom angle 26.5 - 20, Fast leb
                                  .u16(6, 0x4C40)  // boom length 12.25, Install mode
                                  .u16(8, 0x3B2C)  // slewing 300, contour 5, jib 3
                                  .u16(10, 0x8100) // piston 6.25, out1
                                  .u16(12, 0x0A00) // rod 62.5
                                  .u16(14, 0x0A80)
                                  .u16(16, 64000)
                                  .u16(18, 64001)
                                  .u16(20, 0x1400)
                                  .u16(22, 0x0340)
                                  .data();
    // The stamp's texts and the five words at offsets 4 to 12, the same in every version; 6.5 is
    // 0x1A80/256 − 20 once the top bit, read as Fast leb, is set aside.
    const QStringList head = {"2015-06-26T10:39:30", "10:39:30", "6.5", "12.25", "300", "6.25", "62.5"};

    // Bytes 24 to 31 complete the 32-byte 20-2 record: byte 24 (0x34 = 52) is Mz, byte 28 (0x78 =
    // 120) is Rpm 1200 at ten per step, and byte 29 (0x64 = 100) is TempHydro 100 − 40 = 60.
    QByteArray r2 = common;
    r2 += QByteArray("\x34\x54\x41\x81\x78\x64\x87\x00", 8); // 24..31
    QTest::newRow("20-2") << 2 << r2 << head + QStringList{"4",   "5",    "3",  "3.25",      "10.5",
                                                           "250", "0",    "20", "52",        "1",
                                                           "0",   "1200", "60", "100000101", "100000101010",
                                                           "01",  "10"};

    // 20-3 puts the cradle words at 24 to 31 and MzCr (0x4D = 77) at byte 32, and moves the eight
    // 20-2 bytes from 24..31 to 33..40, so Mz 52, Rpm 1200 and temperature 60 reappear in its
    // texts.
    QByteArray r3 =
        Bytes(41)
            .put(0, common)
            .u16(24, 0x0FA2) // cradle force 1000, mode 2
            .u16(26, 0xDA80) // cradle load 2.5; byte 27: moment, contour, automatic weighing, bit 7
            .u16(28, 0xFD00) // cradle max load 5, bits 11-15 not read
            .u16(30, 0x0C80) // cradle radius 12.5
            .put(32, QByteArray("\x4D\x34\x54\x41\x81\x78\x64\x87\x00", 9))
            .data();
    const QStringList tail3 =
        head + QStringList{"4",    "5",  "3",         "Craddle mode",  "3.25", "10.5", "250",  "0", "20",
                           "52",   "1",  "0",         "1200",          "60",   "2.5",  "12.5", "5", "77",
                           "1000", "10", "100000101", "1000001010101", "01",   "101"};
    QTest::newRow("20-3") << 3 << r3 << tail3;
    // 20-4 appends byte 41 as AmbTemp (75 − 50 = 25); 20-5 adds OPUTemp at 42, where 0xFF stays
    // 255, and Wind at 43 (0x0C = 12).
    QTest::newRow("20-4") << 4 << (r3 + QByteArray(1, char(75))) << tail3 + QStringList{"25"};
    QTest::newRow("20-5") << 5 << (r3 + QByteArray("\x4B\xFF\x0C", 3))
                          << tail3 + QStringList{"25", "255", "12"};
}

void TestTpchr20::layout()
{
    QFETCH(int, minor);
    QFETCH(QByteArray, record);
    QFETCH(QStringList, expected);
    QCOMPARE(record.size(), reachOf(minor));
    // The trailing "<NULL>" is the Remark text the section gives after the fields; the size check
    // makes every row span exactly the version's reach.
    QCOMPARE(decode(minor, record), expected + QStringList{"<NULL>"});
}

// Each row writes one or two values into a record that otherwise holds only the stamp and checks
// one field's text; some rows also write bytes the field must now ignore, such as byte 26 in
// "Actions 20-3" or byte 25 in "Npol 20-3", to show where the field moved.
void TestTpchr20::edges_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Q is its word over 256, so 64000 gives 250, but 64001 gives 0.
    QTest::newRow("Q 64000") << 2 << rec(32).u16(14, 64000).data() << "Q"
                             << "250";
    QTest::newRow("Q 64001") << 2 << rec(32).u16(14, 64001).data() << "Q"
                             << "0";
    // In 20-2, Mz is byte 24 and reads 0 when the Q word is 0xFF00; in 20-3 it is byte 33, a QMax
    // word of 0xFF00 zeroes it, and a Q word of 64001 leaves it at 88.
    QTest::newRow("Mz at 0xFEFF") << 2 << rec(32).u16(14, 0xFEFF).u16(20, 0xFEFF).u8(24, 88).data() << "Mz"
                                  << "88";
    QTest::newRow("Mz at 0xFF00") << 2 << rec(32).u16(14, 0xFF00).u16(20, 0xFEFF).u8(24, 88).data() << "Mz"
                                  << "0";
    QTest::newRow("Mz at QMax 0xFF00") << 3 << rec(41).u16(20, 0xFF00).u8(33, 88).data() << "Mz"
                                       << "0";
    QTest::newRow("Mz 20-3") << 3 << rec(41).u16(14, 64001).u8(33, 88).u8(24, 7).data() << "Mz"
                             << "88";
    // UgStr drops bit 15, then divides by 256 and subtracts 20: 0x8000 gives 0 − 20 and 0x7FFF
    // gives 32767/256 − 20 = 107.99609375.
    QTest::newRow("UgStr 0x8000") << 2 << rec(32).u16(4, 0x8000).data() << "UgStr"
                                  << "-20";
    QTest::newRow("UgStr 0x7FFF") << 2 << rec(32).u16(4, 0x7FFF).data() << "UgStr"
                                  << "107.99609375";
    // The roll rows fit (byte − 125)/10 with 0 read as 0: 125 gives 0 and 255 gives 13; in 20-3
    // KrenY reads byte 40, not byte 31.
    QTest::newRow("KrenX 0") << 2 << rec(32).u8(30, 0).data() << "KrenX"
                             << "0";
    QTest::newRow("KrenX 125") << 2 << rec(32).u8(30, 125).data() << "KrenX"
                               << "0";
    QTest::newRow("KrenX 255") << 2 << rec(32).u8(30, 255).data() << "KrenX"
                               << "13";
    QTest::newRow("KrenY 20-3") << 3 << rec(41).u8(40, 135).u8(31, 255).data() << "KrenY"
                                << "1";
    // Rpm is ten times its byte, except that 255 gives 0; in 20-3 it reads byte 37.
    QTest::newRow("Rpm 254") << 2 << rec(32).u8(28, 254).data() << "Rpm"
                             << "2540";
    QTest::newRow("Rpm 255") << 2 << rec(32).u8(28, 255).data() << "Rpm"
                             << "0";
    QTest::newRow("Rpm 20-3") << 3 << rec(41).u8(37, 7).u8(28, 9).data() << "Rpm"
                              << "70";
    // TempHydro subtracts 40 even from 255, while AmbTemp subtracts 50 and OPUTemp 40 but both
    // keep 255 as 255.
    QTest::newRow("TempHydro 0") << 2 << rec(32).u8(29, 0).data() << "TempHydro"
                                 << "-40";
    QTest::newRow("TempHydro 255") << 2 << rec(32).u8(29, 255).data() << "TempHydro"
                                   << "215";
    QTest::newRow("AmbTemp 254") << 4 << rec(42).u8(41, 254).data() << "AmbTemp"
                                 << "204";
    QTest::newRow("AmbTemp 255") << 4 << rec(42).u8(41, 255).data() << "AmbTemp"
                                 << "255";
    QTest::newRow("AmbTemp 0") << 5 << rec(44).u8(41, 0).data() << "AmbTemp"
                               << "-50";
    QTest::newRow("OPUTemp 0") << 5 << rec(44).u8(42, 0).data() << "OPUTemp"
                               << "-40";
    QTest::newRow("OPUTemp 255") << 5 << rec(44).u8(42, 255).data() << "OPUTemp"
                                 << "255";
    QTest::newRow("Wind 200") << 5 << rec(44).u8(43, 200).data() << "Wind"
                              << "200";
    // ForceCr drops the low two bits of its word, so 0xFFF0 >> 2 = 16380, while 0xFFF4 gives 0.
    QTest::newRow("ForceCr 0xFFF0") << 3 << rec(41).u16(24, 0xFFF0).data() << "ForceCr"
                                    << "16380";
    QTest::newRow("ForceCr 0xFFF4") << 3 << rec(41).u16(24, 0xFFF4).data() << "ForceCr"
                                    << "0";
    // Qcr keeps only the low 11 bits of its word, so 0xFFFF reads as 0x7FF/256 = 7.99609375.
    QTest::newRow("Qcr 11 bits") << 3 << rec(41).u16(26, 0xFFFF).data() << "Qcr"
                                 << "7.99609375";
    QTest::newRow("Rcr guard") << 3 << rec(41).u16(30, 64001).data() << "Rcr"
                               << "0";
    // MzCr is not zeroed by Q: with the Q word at 0xFFFF its byte of 255 is still shown.
    QTest::newRow("MzCr unguarded") << 3 << rec(41).u8(32, 255).u16(14, 0xFFFF).data() << "MzCr"
                                    << "255";
    // WorkMode values 0 to 4 all give "Crane mode", 5 "Prepare", 6 "Craddle mode", and both 7 and
    // an all-ones word give "Undefined mode".
    const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7};
    const char *texts[] = {"Crane mode", "Crane mode", "Crane mode",   "Crane mode",
                           "Crane mode", "Prepare",    "Craddle mode", "Undefined mode"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("WorkMode %1").arg(modes[i])))
            << 3 << rec(41).u16(24, quint16(modes[i])).data() << "WorkMode" << texts[i];
    QTest::newRow("WorkMode high force") << 4 << rec(42).u16(24, 0xFFFF).data() << "WorkMode"
                                         << "Undefined mode";
    // Bit texts have one digit per bit name, in bitNames order: in 20-2 the top bit of byte 5 sets
    // the ninth digit, Fast leb, while in 20-3 byte 26 is no longer read for Actions.
    QTest::newRow("Actions 20-2") << 2 << rec(32).u8(26, 0x40).u8(5, 0x80).data() << "Actions"
                                  << "100000001";
    QTest::newRow("Actions 20-3") << 3 << rec(41).u8(35, 0x40).u8(26, 0xFF).data() << "Actions"
                                  << "100000000";
    QTest::newRow("Actions none") << 5 << rec(44).data() << "Actions"
                                  << "000000000";
    QTest::newRow("Blocks craddle moment") << 3 << rec(41).u8(27, 0x08).data() << "Blocks"
                                           << "0000000000001";
    QTest::newRow("Blocks none 20-2") << 2 << rec(32).data() << "Blocks"
                                      << "000000000000";
    QTest::newRow("Blocks telescope") << 2 << rec(32).u8(25, 0x80).data() << "Blocks"
                                      << "000000000001";
    QTest::newRow("Flags") << 2 << rec(32).u8(7, 0x80).data() << "Flags"
                           << "10";
    QTest::newRow("Outputs contour") << 3 << rec(41).u8(27, 0x10).data() << "Outputs"
                                     << "001";
    QTest::newRow("KwState") << 3 << rec(41).u8(27, 0x20).data() << "KwState"
                             << "01";
    // UgAz keeps the low nine bits of its word (300 in the layout word 0x3B2C), so 0xFFFF gives
    // 511 rather than a negative text.
    QTest::newRow("UgAz signed text") << 2 << rec(32).u16(8, 0xFFFF).data() << "UgAz"
                                      << "511";
    QTest::newRow("Npol 20-3") << 3 << rec(41).u8(34, 0x0F).u8(25, 0x03).data() << "Npol"
                               << "15";
    // A stamp with hour 24 gives no date-time, and both the date and the time column decode to
    // "<NULL>".
    QTest::newRow("hour 24") << 3 << Bytes(41).put(0, packedStampBytes(2015, 6, 26, 24, 0, 0)).data()
                             << "RecordDate"
                             << "<NULL>";
    QTest::newRow("hour 24 time") << 3 << Bytes(41).put(0, packedStampBytes(2015, 6, 26, 24, 0, 0)).data()
                                  << "RecordTime"
                                  << "<NULL>";
}

void TestTpchr20::edges()
{
    QFETCH(int, minor);
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(field(minor, record, key), expected);
}

// Roll is a single float: the text is Qt's for that float, compared as a number.
void TestTpchr20::floatsAreSingle()
{
    Tpchr20_02 list;
    const QByteArray r = rec(32).u8(30, 1).u8(31, 124).data();
    // Items 16 and 17 of 20-2 are KrenX and KrenY, called straight on the bytes so the QVariant's
    // own type can be checked; byte 1 gives (1 − 125)/10 = −12.4 and byte 124 gives −0.1.
    const QVariant x = list.items.at(16).decoder(r.constData());
    const QVariant y = list.items.at(17).decoder(r.constData());
    QCOMPARE(x.userType(), int(QMetaType::Float));
    QCOMPARE(x.value<float>(), -12.4f);
    QCOMPARE(y.value<float>(), -0.1f);
    // The section's text is compared after toFloat, so the check does not depend on how many
    // digits the text prints.
    QCOMPARE(field(2, r, "KrenX").toFloat(), -12.4f);
}

void TestTpchr20::reach_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 2; minor <= 5; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("20-%1").arg(minor))) << minor;
}

// Every decoder stays inside the reach; a record one byte short reads its missing byte as 0.
void TestTpchr20::reach()
{
    QFETCH(int, minor);
    const int size = reachOf(minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    // Both the "tpchr" and the "tp" section of each format carry the list's reach.
    QCOMPARE(format->FindSection(QStringLiteral("tpchr"))->reach, size);
    QCOMPARE(format->FindSection(QStringLiteral("tp"))->reach, size);

    // Exactly the reach, on a heap block of that size (the sanitizers see any byte beyond).
    std::unique_ptr<char[]> exact(new char[size_t(size)]);
    std::fill(exact.get(), exact.get() + size, char(0xA5));
    // The results are thrown away; only reads past the block matter here.
    for (const RecordItem &it : listOf(minor))
        it.decoder(exact.get());

    // One byte short, through the section: the last field reads 0 for the missing byte.
    const QByteArray full(size, char(0x55));
    const QStringList whole = decode(minor, full);
    // The field holding the last byte is KrenY in 20-2 and 20-3 (bytes 31 and 40), AmbTemp in 20-4
    // (byte 41) and Wind in 20-5 (byte 43).
    const QStringList shorter = decode(minor, full.left(size - 1));
    QCOMPARE(shorter.size(), whole.size());
    const QString lastByteKey = minor == 2 ? "KrenY" : minor == 3 ? "KrenY" : minor == 4 ? "AmbTemp" : "Wind";
    const QList<RecordItem> items = listOf(minor);
    const int changed = FindItemIndex(items, lastByteKey);
    for (int i = 0; i < whole.size(); ++i)
        if (i != changed)
            QCOMPARE(shorter.at(i), whole.at(i));
    // With its byte read as 0, AmbTemp shows 0 − 50 = "-50", and the roll and wind fields show
    // "0".
    QCOMPARE(shorter.at(changed), QString(minor == 4 ? "-50" : "0"));
}

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTpchr20)
#include "tst_tpchr20.moc"
