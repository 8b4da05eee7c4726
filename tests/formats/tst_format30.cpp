/*
 * Checks format 30-1 by building 36-byte records with Bytes at fixed offsets and reading them back
 * as text. converts() and shortRecords() run whole logs through CraneLog and ConvertedLog, while
 * edges() decodes one record with FormatRecords::decode and reads a single column. list(),
 * translationContext() and russianTexts() check the field list Tpchr30_01 directly. Every expected
 * text list is positional: entry i belongs to kKeys[i], and one more entry, "<NULL>", follows the
 * 26 keyed fields.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "logformat30.h"
#include "logformatconverter.h"
#include "tpchr30_01.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QtTest>

namespace {

// Number of record bytes the field list reads. list() checks it against ListReach, and every built
// record has this size.
constexpr int kReach = 36;

// Field keys in list order. The same index is used for the item in list() and
// translationContext(), for the position in every expected text list, and for the column that
// edges() picks through indexOf.
const QStringList kKeys = {
    "RecordDate", "RecordTime",   "UgStr",   "LStr",        "UgAz",      "Pp",         "Psh",
    "Npol",       "JibIdx",       "Nkontur", "Q",           "R",         "H",          "QMax",
    "Mz",         "KrenX",        "KrenY",   "Rpm",         "TempHydro", "PwmLimitHm", "PwmLimitRot",
    "Actions",    "Restrictions", "Flags",   "Permissions", "Inputs"};

// Expected FieldLists::rows output, one pipe-separated row per item. The first three parts are
// key, caption and unit, as translationContext() confirms for "Record Time" and "Mpa".
const QStringList kRows = {"RecordDate|Record Date||4|0|0,0,0",
                           "RecordTime|Record Time||5|0|0,0,0",
                           "UgStr|Boom angle|deg|0|2|-90,95,95",
                           "LStr|Boom length|m|0|1|0,0,0",
                           "UgAz|Slewing angle|deg|1|0|-1,361,361",
                           "Pp|Piston hydraulic pressure|Mpa|0|2|0,1000,1000",
                           "Psh|Rod hydraulic pressure|Mpa|0|2|0,1000,1000",
                           "Npol|Reeving||1|0|0,0,0",
                           "JibIdx|Jib index||1|0|0,0,0",
                           "Nkontur|Kontur key||1|0|0,0,0",
                           "Q|Load weight|t|0|2|0,255,256",
                           "R|Radius|m|0|2|0,255,256",
                           "H|Tip Height|m|0|2|0,255,256",
                           "QMax|Max. load|t|0|2|0,255,256",
                           "Mz|Load|%|1|0|0,90,100",
                           "KrenX|Kren X|deg|0|2|0,0,0",
                           "KrenY|Kren Y|deg|0|2|0,0,0",
                           "Rpm|Engine rpm|rpm|1|0|0,2500,2500",
                           "TempHydro|Temp hydro|deg|1|0|0,80,100",
                           "PwmLimitHm|Hydro-motor limit|%|1|0|0,0,0",
                           "PwmLimitRot|Rotate speed limit|%|1|0|0,0,0",
                           "Actions|Actions||6|0|0,0,0",
                           "Restrictions|Restrictions||6|0|0,0,0",
                           "Flags|Flags||6|0|0,0,0",
                           "Permissions|Permissions||6|0|0,0,0",
                           "Inputs|Inputs||6|0|0,0,0"};

// Gives a zeroed record that carries only the standard stamp in bytes 0 to 3. edges_data() sets a
// single field on top of it.
Bytes rec()
{
    return Bytes(kReach).put(0, CraneLog::stamp());
}

// A distinct value in every field.
QByteArray layoutRecord(const QByteArray &stamp)
{
    // Its decoded texts are listed in layoutTexts. Several words carry a value together with flag
    // bits, which is why the comments pair a value with a flag.
    return Bytes(kReach)
        .put(0, stamp)
        .u16(4, 0x1E00)  // boom angle 30 - 20
        .u16(6, 0x4C80)  // boom length 12.5, hook up
        .u16(8, 0x3B2C)  // slewing 300, contour 5, jib 3
        .u16(10, 0x8100) // piston 6.25, sensor fault
        .u16(12, 0x0A00) // rod 62.5
        .u8(14, 0xB2)    // motor limit 50, minimum radius
        .u8(15, 0x4B)    // rotation limit 75
        .u8(16, 0x96)    // reeving 6, power line, two hoist
        .u8(17, 52)
        .u16(18, 0x0A80)
        .u16(20, 0x0C40)
        .u16(22, 0x1480)
        .u16(24, 0x1400)
        .u8(26, 120)
        .u8(27, 100)
        .u8(28, 135)
        .u8(29, 100)
        .u8(30, 0xA5)
        .u8(31, 0x55)
        .u8(32, 0x1D)
        .u8(33, 0xF9)
        .u8(34, 0x6C)
        .u8(35, 0xE6)
        .data();
}

// The date and time are parameters because the same layout is stored under CraneLog::stamp() and
// CraneLog::lateStamp(). Bit fields print one character per bit name from list(): 12 for Actions,
// 16 for Restrictions, 3 for Flags, 13 for Permissions and 7 for Inputs.
QStringList layoutTexts(const QString &date, const QString &time)
{
    return {date,
            time,
            "10",
            "12.5",
            "300",
            "6.25",
            "62.5",
            "6",
            "3",
            "5",
            "10.5",
            "12.25",
            "20.5",
            "20",
            "52",
            "1",
            "-2.5",
            "1200",
            "60",
            "50",
            "75",
            "101000111001",
            "0101011010010001",
            "101",
            "0011011010100",
            "1010101",
            "<NULL>"};
}

// Guards at and above their limits, flag bits set, month 0.
QByteArray edgeRecord()
{
    // Bytes 30, 32 and 34 stay zero. Month zero makes the date "<NULL>" while the time still reads
    // 08:09:10, so the two are decoded separately.
    return Bytes(kReach)
        .put(0, CraneLog::monthZeroStamp())
        .u16(4, 0x8000)
        .u16(6, 0xC000)
        .u16(8, 0xFFFF)
        .u16(10, 0xFFFF)
        .u16(12, 0x7FFF)
        .u8(14, 0x7F)
        .u8(15, 0xFF)
        .u8(16, 0x0F)
        .u8(17, 99)
        .u16(18, 64001)
        .u16(20, 64000)
        .u16(22, 0xFFFF)
        .u16(24, 65280)
        .u8(26, 255)
        .u8(27, 255)
        .u8(28, 1)
        .u8(29, 255)
        .u8(31, 0x80)
        .u8(33, 0xF0)
        .u8(35, 0xE0)
        .data();
}

// KrenX: the float nearest to -12.4 is -13002342 x 2^-20, stored with its exact digits.
const QStringList kEdgeTexts = {"<NULL>",
                                "08:09:10",
                                "-20",
                                "0",
                                "511",
                                "799.9755859375",
                                "799.9755859375",
                                "15",
                                "15",
                                "7",
                                "0",
                                "250",
                                "0",
                                "0",
                                "0",
                                "-12.399999618530273",
                                "13",
                                "0",
                                "215",
                                "127",
                                "127",
                                "000000000000",
                                "0011100110000000",
                                "000",
                                "0000000000000",
                                "0000000",
                                "<NULL>"};

// The load byte kept while the load word already reads 0.
QByteArray loadRecord()
{
    // Offset 18 takes 0xFEFF, which is 65279: Q already reads 0, but Mz keeps 80 (see kLoadTexts
    // and the "Mz, load 65279" row).
    return Bytes(kReach).put(0, CraneLog::lateStamp()).u16(18, 0xFEFF).u8(17, 80).data();
}

// Every other field is the reading of a zero byte, for example UgStr -20 and TempHydro -40.
const QStringList kLoadTexts = {"2063-12-31T23:59:59",
                                "23:59:59",
                                "-20",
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
                                "80",
                                "0",
                                "0",
                                "0",
                                "-40",
                                "0",
                                "0",
                                "000000000000",
                                "0000000000000000",
                                "000",
                                "0000000000000",
                                "0000000",
                                "<NULL>"};

} // namespace

// Each slot builds its own objects, so the slots share no state and can run in any order.
class TestFormat30 : public QObject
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

// Checks the converter's version and section layout against kKeys, then the item counts of
// sections 1 and 3.
void TestFormat30::sections()
{
    LogFormat30_01Converter format;
    QCOMPARE(format.major, 30u);
    QCOMPARE(format.minor, 1u);
    CraneFormatChecks::sections(format, kKeys);
    QCOMPARE(format.sections.at(1)->items.size(), 6); // the 82-byte layout
    QCOMPARE(format.sections.at(3)->items.size(), 3);
}

// Checks the five bit fields at indexes 21 to 25 for their value texts and bit names. The number
// of bit names sets the width of each bit string in the expected texts.
void TestFormat30::list()
{
    const QList<RecordItem> items = Tpchr30_01().items;
    QCOMPARE(FieldLists::rows(items), kRows);
    QCOMPARE(ListReach(items), kReach);
    FieldLists::checkPlainFields(items);
    const QStringList onOff = {"0 = Off", "1 = On"};
    QCOMPARE(items.at(21).valueTexts, onOff);
    QCOMPARE(items.at(21).bitNames,
             (QStringList{"Turn right", "Turn left", "Main hook up", "Main hook down", "Aux hook up",
                          "Aux hook down", "Boom extension", "Boom retraction", "Boom lifting",
                          "Boom lowering", "Counterweight up", "Counterweight down"}));
    QCOMPARE(items.at(22).valueTexts, onOff);
    QCOMPARE(items.at(22).bitNames,
             (QStringList{"Telescope moment", "Minimum radius", "Maximum radius", "Hook up", "Hook down",
                          "Fast hoist", "Two hoist", "Restricted mode", "Sensor fault", "Ceiling", "Wall",
                          "Left", "Right", "Telescope", "Jib", "Power line proximity"}));
    QCOMPARE(items.at(23).valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(items.at(23).bitNames, (QStringList{"Install mode", "Operator intervent", "Aux lift"}));
    QCOMPARE(items.at(24).valueTexts, (QStringList{"0 = Forbidden", "1 = Permitted"}));
    QCOMPARE(items.at(24).bitNames,
             (QStringList{"Main hook up", "Main hook down", "Aux hook up", "Aux hook down", "Boom up",
                          "Boom down", "Boom extension", "Boom retraction", "Rotate right", "Rotate left",
                          "Hydraulic motor", "Counterweight up", "Counterweight down"}));
    QCOMPARE(items.at(25).valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
    QCOMPARE(items.at(25).bitNames,
             (QStringList{"Platform fix", "HS filter clogged", "Counterweight top L", "Counterweight top R",
                          "Counterweight up emergency", "Fast hoist", "Fast rotate"}));
}

// The first record list fills the main table and the second fills "tp". The tp record is 40 bytes:
// the 36-byte layout plus four 0xFF bytes.
void TestFormat30::converts()
{
    // "tp" holds a longer record than the list reads: the bytes after the reach change nothing.
    ConvertedLog log(CraneLog("OGM-30", 30, 1, CraneLog::basicInfo82())
                         .recordTables('\x12', {layoutRecord(CraneLog::stamp()), edgeRecord(), loadRecord()},
                                       {layoutRecord(CraneLog::lateStamp()) + QByteArray(4, '\xFF')})
                         .bytes());
    // QVERIFY2 prints the converter's own error text when the conversion fails.
    QVERIFY2(log.ok(), qPrintable(log.error()));
    CraneFormatChecks::fixedTables(log);
    // The format row prints major and minor zero-padded, so 30 and 1 give "030-01".
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("030-01"));
    const auto basic = log.paramRows("basic_info");
    // The basic_info values come from CraneLog::basicInfo82(), not from the "OGM-30" argument,
    // which is why row 3 reads "OGM-240".
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-3577"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("OGM-240"));

    // The erased record is skipped.
    CraneFormatChecks::records(log, kKeys,
                               {layoutTexts("2013-03-02T10:01:30", "10:01:30"), kEdgeTexts, kLoadTexts},
                               {layoutTexts("2063-12-31T23:59:59", "23:59:59")});
}

// Every text under the list's context, the unit of the load alone plain.
void TestFormat30::translationContext()
{
    // The items are built inside TranslatorScope::under, so each caption, unit and value text
    // passes through the marker as it is constructed. A text that skips the translator stays
    // without the "[Tpchr30_01]" prefix.
    ContextMarkingTranslator marker({"Tpchr30_01"});
    const QList<RecordItem> items = TranslatorScope::under(marker, [] { return Tpchr30_01().items; });
    QCOMPARE(items.at(1).caption, QStringLiteral("[Tpchr30_01]Record Time"));
    QCOMPARE(items.at(5).unit, QStringLiteral("[Tpchr30_01]Mpa"));
    QCOMPARE(items.at(14).unit, QStringLiteral("%"));
    QCOMPARE(items.at(17).unit, QStringLiteral("[Tpchr30_01]rpm"));
    QCOMPARE(items.at(19).unit, QStringLiteral("[Tpchr30_01]%"));
    QCOMPARE(items.at(20).caption, QStringLiteral("[Tpchr30_01]Rotate speed limit"));
    QCOMPARE(items.at(24).valueTexts.at(0), QStringLiteral("[Tpchr30_01]0 = Forbidden"));
    QCOMPARE(items.at(25).bitNames.at(4), QStringLiteral("[Tpchr30_01]Counterweight up emergency"));
}

// Only 30.1 is accepted among the versions tried; 30.2 and 29.1 are both rejected.
void TestFormat30::registry()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(30, 1));
    QCOMPARE(registry.CurrentFormat()->GetSectionsNames().size(), 9);
    QVERIFY(!registry.SelectFormat(30, 2));
    QVERIFY(!registry.SelectFormat(29, 1));
}

// Single fields at their edges; every other byte of the record is zero.
void TestFormat30::edges_data()
{
    // Each row holds one record, the key of the column to read, and the expected text.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const int words[] = {18, 20, 22, 24};
    const char *keys[] = {"Q", "R", "H", "QMax"};
    // For each of the words Q, R, H and QMax at offsets 18 to 24, raw 64000 reads 250 and raw
    // 64001 already reads 0.
    for (int i = 0; i < 4; ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1 64000").arg(keys[i])))
            << rec().u16(words[i], 64000).data() << keys[i] << "250";
        QTest::newRow(qPrintable(QStringLiteral("%1 64001").arg(keys[i])))
            << rec().u16(words[i], 64001).data() << keys[i] << "0";
    }
    // Mz depends on more than its own byte 17. A Q word of 65279 leaves it at 80 even though Q
    // reads 0, but 65280 in either the Q word or the QMax word turns Mz to 0.
    QTest::newRow("Mz, load 65279") << rec().u8(17, 80).u16(18, 65279).data() << "Mz"
                                    << "80";
    QTest::newRow("Q at 65279") << rec().u8(17, 80).u16(18, 65279).data() << "Q"
                                << "0";
    QTest::newRow("Mz, load 65280") << rec().u8(17, 80).u16(18, 65280).data() << "Mz"
                                    << "0";
    QTest::newRow("Mz, max load 65280") << rec().u8(17, 80).u16(24, 65280).data() << "Mz"
                                        << "0";
    // Rpm is ten per raw step: 254 reads 2540 (and 120 reads 1200 in the layout), while 255 reads
    // 0.
    QTest::newRow("Rpm 254") << rec().u8(26, 254).data() << "Rpm"
                             << "2540";
    QTest::newRow("Rpm 255") << rec().u8(26, 255).data() << "Rpm"
                             << "0";
    // TempHydro is raw minus 40: 0 reads -40, 255 reads 215, and 100 reads 60 in the layout.
    QTest::newRow("TempHydro 0") << rec().data() << "TempHydro"
                                 << "-40";
    QTest::newRow("TempHydro 255") << rec().u8(27, 255).data() << "TempHydro"
                                   << "215";
    // Raw 125 is level. KrenX 135 reads 1 in the layout and 255 reads 13, but raw 0 reads 0 rather
    // than -12.5. The -12.399999618530273 for raw 1 is the float value written out in full.
    QTest::newRow("KrenX 0") << rec().data() << "KrenX"
                             << "0";
    QTest::newRow("KrenX 125") << rec().u8(28, 125).data() << "KrenX"
                               << "0";
    QTest::newRow("KrenX 1") << rec().u8(28, 1).data() << "KrenX"
                             << "-12.399999618530273";
    QTest::newRow("KrenX 255") << rec().u8(28, 255).data() << "KrenX"
                               << "13";
    QTest::newRow("KrenY 135") << rec().u8(29, 135).data() << "KrenY"
                               << "1";
    // Setting 0x8000 at offset 4 reads -20 for UgStr and also sets Restrictions bit 7, "Restricted
    // mode".
    QTest::newRow("UgStr 0x8000") << rec().u16(4, 0x8000).data() << "UgStr"
                                  << "-20";
    QTest::newRow("restricted mode") << rec().u16(4, 0x8000).data() << "Restrictions"
                                     << "0000000100000000";
    QTest::newRow("UgStr 0x1E00") << rec().u16(4, 0x1E00).data() << "UgStr"
                                  << "10";
    // The two top bits at offset 6 leave LStr at 0 and set Restrictions bits 3 and 4, "Hook up"
    // and "Hook down".
    QTest::newRow("LStr 0xC000") << rec().u16(6, 0xC000).data() << "LStr"
                                 << "0";
    QTest::newRow("hook bits") << rec().u16(6, 0xC000).data() << "Restrictions"
                               << "0001100000000000";
    // Bit 9 of the word at 8 belongs to Nkontur rather than UgAz, and the high nibble of byte 9
    // reads 15 for JibIdx.
    QTest::newRow("UgAz of 0x0200") << rec().u16(8, 0x0200).data() << "UgAz"
                                    << "0";
    QTest::newRow("Nkontur of 0x0200") << rec().u16(8, 0x0200).data() << "Nkontur"
                                       << "1";
    QTest::newRow("JibIdx of 0xF0") << rec().u8(9, 0xF0).data() << "JibIdx"
                                    << "15";
    // Pp reads only the low 15 bits at 6.25 per 256. 0xFFFF keeps 32767, and 32767 × 6.25 / 256
    // gives 799.9755859375.
    QTest::newRow("Pp 256") << rec().u16(10, 256).data() << "Pp"
                            << "6.25";
    QTest::newRow("Pp top bit") << rec().u16(10, 0xFFFF).data() << "Pp"
                                << "799.9755859375";
    // The top bit of byte 14 is not part of PwmLimitHm, so 0xFF reads 127.
    QTest::newRow("limits without their bits") << rec().u8(14, 0xFF).data() << "PwmLimitHm"
                                               << "127";
    // Bits 1 and 0 of byte 35 map to Permissions 8 ("Rotate right") and 9 ("Rotate left"). Its top
    // three bits map to no permission.
    QTest::newRow("rotate right") << rec().u8(35, 0x02).data() << "Permissions"
                                  << "0000000010000";
    QTest::newRow("rotate left") << rec().u8(35, 0x01).data() << "Permissions"
                                 << "0000000001000";
    QTest::newRow("byte 35 high bits") << rec().u8(35, 0xE0).data() << "Permissions"
                                       << "0000000000000";
    // Bit 0 of byte 32 gives Actions 8, "Boom lifting". Byte 33 feeds Actions 0, 1, 10 and 11.
    QTest::newRow("boom lifting") << rec().u8(32, 0x01).data() << "Actions"
                                  << "000000001000";
    QTest::newRow("byte 33") << rec().u8(33, 0xFF).data() << "Actions"
                             << "110000000011";
    // Bit 4 of byte 16 is Restrictions 15, "Power line proximity", and adds nothing to Npol.
    QTest::newRow("power line") << rec().u8(16, 0x10).data() << "Restrictions"
                                << "0000000000000001";
    QTest::newRow("reeving without it") << rec().u8(16, 0x10).data() << "Npol"
                                        << "0";
    // Byte 30 feeds Restrictions 5 and 9 to 12 as well as all three Flags bits.
    QTest::newRow("byte 30") << rec().u8(30, 0xFF).data() << "Restrictions"
                             << "0000010001111000";
    QTest::newRow("byte 30 flags") << rec().u8(30, 0xFF).data() << "Flags"
                                   << "111";
    QTest::newRow("byte 31") << rec().u8(31, 0xFF).data() << "Inputs"
                             << "1111111";
    // An all-zero record gives a "<NULL>" date but a time of 00:00:00.
    QTest::newRow("zero record, flags") << Bytes(kReach).data() << "Flags"
                                        << "000";
    QTest::newRow("zero record, date") << Bytes(kReach).data() << "RecordDate"
                                       << "<NULL>";
    QTest::newRow("zero record, time") << Bytes(kReach).data() << "RecordTime"
                                       << "00:00:00";
}

// Decodes with a fresh converter each time and compares the single column whose index the key has
// in kKeys.
void TestFormat30::edges()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(FormatRecords::decode(LogFormat30_01Converter(), record).value(kKeys.indexOf(key)), expected);
}

// A record one byte short of the reach is read as if its last byte were zero.
void TestFormat30::shortRecords()
{
    // Entry 24 is Permissions. Without byte 35, bits 8 and 10 drop out of the layout's string.
    QStringList expected = layoutTexts("2013-03-02T10:01:30", "10:01:30");
    expected[24] = "0011011000000"; // byte 35
    CraneFormatChecks::shortRecord(CraneLog("OGM-30", 30, 1, CraneLog::basicInfo82()),
                                   layoutRecord(CraneLog::stamp()).left(kReach - 1), expected);
}

// Every text of the list has its Russian text; the three "%" units stay.
void TestFormat30::russianTexts()
{
    // The .ts path is relative, so it must resolve from the directory the test runs in; isLoaded()
    // stops the test if the file was not found.
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format30.ts"));
    QVERIFY(ru.isLoaded());
    const QList<RecordItem> english = Tpchr30_01().items;
    const QList<RecordItem> russian = TranslatorScope::under(ru, [] { return Tpchr30_01().items; });
    // Only the three "%" units match the English texts. Index 24 is the Permissions caption.
    QCOMPARE(untranslatedTexts(english, russian), (QStringList{"%", "%", "%"}));
    QCOMPARE(russian.at(24).caption, QString::fromUtf8("Разрешения"));
}

// Runs the slots without a GUI application. The .moc include is needed because Q_OBJECT is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFormat30)
#include "tst_format30.moc"
