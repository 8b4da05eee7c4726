/*
 * Tests the 27.2 crane log format: its seven sections, the tpchr field list and its decoders, the
 * ident_c and base_info_c sections that parse fixed-size payloads into parameter rows, and the
 * load and work cycle charts, which copy their bins from base_info_c rather than from the file.
 * Byte images built with Bytes are processed either one section at a time against a
 * CommonSectionDb or as a whole container through ConvertedLog. Expected rows are compared as
 * text, with invalid values shown as <NULL>. The translation tests build a converter while a
 * translator is installed and then read the texts it holds.
 */
#include "buildsection_loadcycles_27_02.h"
#include "buildsection_workcycles_27_02.h"
#include "commonsectiondb.h"
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "fieldlists.h"
#include "filesection_baseinfoc_27_02.h"
#include "filesection_identc_27_02.h"
#include "formatrecords.h"
#include "logformat27.h"
#include "logformatconverter.h"
#include "tpchr27_02.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QtTest>

#include <memory>

namespace {

// Ordered key and text pairs, the form in which parameter rows are compared.
typedef QList<QPair<QString, QString>> Params;

// The 21 tpchr field keys in record order; tpchr adds Remark after them and field_desc lists them
// alone.
const QStringList kKeys = {"RecordDate", "RecordTime", "UgStr",   "LStr",    "R",      "Prs",    "Q",
                           "Mz",         "UgAz",       "Wind",    "AmbTemp", "Npol",   "LMCode", "LepDiap",
                           "Flags",      "Inputs1",    "Inputs2", "Inputs3", "Relays", "Blocks", "ErrCode"};
// Stored keys of the 15 cycle bins; the last one is m140, while its caption below is >140.
const QStringList kBinKeys = {"10", "20",  "30",  "40",  "50",  "60",  "70",  "80",
                              "90", "100", "110", "120", "125", "140", "m140"};
const QStringList kBinCaptions = {"10", "20",  "30",  "40",  "50",  "60",  "70",  "80",
                                  "90", "100", "110", "120", "125", "140", ">140"};

// Puts the prefix before each bin key, so ld_ gives ld_10 through ld_m140 in bin order.
QStringList prefixed(const QString &prefix)
{
    QStringList keys;
    for (const QString &k : kBinKeys)
        keys << prefix + k;
    return keys;
}

// Turns parameter values into text, with an invalid QVariant shown as <NULL>, so that absent
// values such as a missing mount date can be compared.
Params textParams(const QList<QPair<QString, QVariant>> &rows)
{
    Params out;
    for (const auto &r : rows)
        out << qMakePair(r.first, r.second.isValid() ? r.second.toString() : QStringLiteral("<NULL>"));
    return out;
}

QByteArray identPayload()
{
    // A 34-byte ident_c payload in which every byte not written stays 0xEE. The texts at 0 and 15
    // come back one character short (ABCDEFG and KS-45717-ABCDE). 513 and 2015 are the crane
    // number and year, 3 is the load mode group, and bytes 30 to 32 give the mount date 2015-06-01
    // from day, month and two-digit year.
    Bytes b(34, '\xEE');
    b.put(0, "ABCDEFGH").u16(10, 513).u16(12, 2015).u8(14, 3).put(15, "KS-45717-ABCDEF");
    b.u8(30, 1).u8(31, 6).u8(32, 15);
    return b.data();
}

// Load-cycle bins 1..15, loaded cycles 77, work-cycle bins 100..114 and the counters.
QByteArray baseInfoPayload()
{
    // 168 bytes, the only size that base_info_c accepts (see wrongSizes).
    Bytes b(168);
    b.f32(0, 12.75f).u32(64, 77);
    // Load-cycle bins fill offsets 4 to 63 and work-cycle bins fill 68 to 127, four bytes each.
    for (int i = 0; i < 15; ++i)
        b.u32(4 + 4 * i, quint32(i + 1)).u32(68 + 4 * i, quint32(100 + i));
    b.u32(128, 5400).u32(132, 7200).u32(136, 900).u32(140, 36).u32(144, 90);
    // Bytes 156 to 158 give TodayDate 2024-02-14 from day, month and two-digit year; 12345 and 250
    // come out as lift Q 123.45 and 2.5.
    b.u32(148, 12345).u32(152, 250).u8(156, 14).u8(157, 2).u8(158, 24).u8(159, 0xEE);
    b.u32(160, 1).u32(164, 45);
    return b.data();
}

Params baseInfoRows()
{
    // Expected base_info_c rows for baseInfoPayload: the 13 counters, then the work-cycle bins as
    // ref_ rows, then the load-cycle bins as ld_ rows. Tc is not written in the payload: 1605 is
    // the sum of the work-cycle bins 100 to 114. Tl is the 77 written at 64, and Np is the float
    // 12.75 at 0.
    Params rows = {{"Tc", "1605"},          {"Tl", "77"},          {"Np", "12.75"},
                   {"Mch", "1.5"},          {"MchLoad", "0.75"},   {"MchH", "1.5"},
                   {"MchAng", "2"},         {"MchLen", "0.25"},    {"MchAz", "0.01"},
                   {"liftQSum", "123.45"},  {"liftQToday", "2.5"}, {"TodayDate", "2024-02-14"},
                   {"liftQPrevDay", "0.01"}};
    for (int i = 0; i < 15; ++i)
        rows << qMakePair(prefixed("ref_").at(i), QString::number(100 + i));
    for (int i = 0; i < 15; ++i)
        rows << qMakePair(prefixed("ld_").at(i), QString::number(i + 1));
    return rows;
}

Bytes valuesRecord()
{
    // A 31-byte tpchr record whose decoded values converts expects. The stamp is day 31, month 12,
    // year 24, then two 59s and hour 23, read as 2024-12-31 23:59:59. Most 16-bit values are
    // divided by 100 (1234 gives 12.34, 2550 gives 25.5), while pressure and slewing angle are
    // divided by 10 (9999 gives 999.9, 1234 gives 123.4).
    Bytes r(31);
    r.u8(0, 31).u8(1, 12).u8(2, 24).u8(3, 59).u8(4, 59).u8(5, 23);
    r.u16(6, 65535).u16(8, 1234).u16(10, 2550).u16(12, 9999).u16(14, 505).u16(16, 1234).u16(18, 155);
    // Byte 20 is shared: bits 0-2 are LepDiap and bits 3-4 are Flags, so 0x1F gives 7 and 11. Byte
    // 21 is AmbTemp as a signed byte, so 0x80 gives -128.
    r.u8(20, 0x1F).u8(21, 0x80).u8(22, 4).u8(23, 17).u8(24, 250);
    // Bit bytes print bit 0 first: Relays 0x81 gives 10000001 and Inputs3 0xF0 gives 00001111.
    // Byte 30 is ErrCode 200.
    r.u8(25, 0x81).u8(26, 0x02).u8(27, 0x01).u8(28, 0x80).u8(29, 0xF0).u8(30, 200);
    return r;
}

QByteArray log27(const QByteArray &baseInfo = baseInfoPayload())
{
    // Builds a 27.2 container with ident_c, base_info_c and three 31-byte records, the middle one
    // erased. Passing another base_info_c payload tests how its rejection affects the charts.
    Bytes erased(31, '\x33');
    erased.erased();
    ContainerWriter writer;
    writer.formatSection("CC-27", 27, 2);
    writer.section("ident_c", identPayload());
    writer.section("base_info_c", baseInfo);
    writer.recordSection("tpchr", 31, {valuesRecord(), erased, Bytes(31)});
    return writer.bytes();
}

} // namespace

// Slots run in declaration order, so russianTexts runs first; it removes its translators again so
// that the later tests see the English texts.
class TestFormat27 : public QObject
{
    Q_OBJECT

private slots:
    void russianTexts();
    void sections();
    void registered();
    void fieldList();
    void decoders_data();
    void decoders();
    void translationContexts();
    void identC_data();
    void identC();
    void baseInfoC_data();
    void baseInfoC();
    void wrongSizes_data();
    void wrongSizes();
    void cycleChart();
    void converts();
    void convertsWithoutBaseInfo();
    void namedAfterDateAndTime();
};

void TestFormat27::sections()
{
    // The converter is built directly, without going through the registry.
    LogFormat27_02Converter format;
    QCOMPARE(format.major, 27u);
    QCOMPARE(format.minor, 2u);
    // Seven sections. load_cycles and work_cycles are built from other data rather than read, so
    // they have no file name.
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "ident_c", "base_info_c", "load_cycles",
                                                     "work_cycles", "tpchr", "field_desc"}));
    QCOMPARE(format.GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", "Crane oper. times", "Load cycles", "Work cycles",
                          QString::fromUtf8("Последние часы работы"), "Field descriptions"}));
    // Section type codes in the same order as the names above.
    const QList<int> types = {0x412, 0x412, 0x212, 0x11C, 0x11C, 0xA1, 0x04};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QVERIFY(format.sections.at(i)->show);
    }
    QCOMPARE(format.FindSection("ident_c")->fileName, QStringLiteral("ident_c"));
    QCOMPARE(format.FindSection("base_info_c")->fileName, QStringLiteral("base_info_c"));
    QVERIFY(format.FindSection("load_cycles")->fileName.isEmpty());
    QVERIFY(format.FindSection("work_cycles")->fileName.isEmpty());
    // Remark follows the 21 fields in tpchr, and field_desc lists the fields alone.
    QCOMPARE(format.FindSection("tpchr")->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.FindSection("field_desc")->GetItemsNames(), kKeys);
    QCOMPARE(format.FindSection("tpchr")->reach, 31);

    QCOMPARE(format.FindSection("ident_c")->GetItemsNames(),
             (QStringList{"DevNumber", "CraneModel", "CraneNumber", "CraneManufYear", "LoadModeGroup",
                          "MountDate"}));
    QCOMPARE(format.FindSection("ident_c")->GetItemsCaptions(),
             (QStringList{"BOI number", "Crane model", "Crane number", "Crane manuf. year", "Load mode group",
                          "Date of mounting"}));
    // base_info_c holds 43 items: 13 visible counters, then 30 bins with visibility 1 whose
    // captions repeat the 15 bin captions.
    const QList<RecordItem> &base = format.FindSection("base_info_c")->items;
    QCOMPARE(base.size(), 43);
    QStringList shownRows;
    for (int i = 0; i < base.size(); ++i) {
        QCOMPARE(int(base.at(i).visibility), i < 13 ? 0 : 1);
        // Each visible item as name|caption|unit|type|precision.
        if (i < 13)
            shownRows << QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(base.at(i).name, base.at(i).caption, base.at(i).unit)
                             .arg(int(base.at(i).type))
                             .arg(base.at(i).precision);
        else
            QCOMPARE(base.at(i).caption, kBinCaptions.at((i - 13) % 15));
    }
    QCOMPARE(shownRows,
             (QStringList{"Tc|Total count operating cycles||1|0", "Tl|Total count loaded cycles||1|0",
                          "Np|Characteristic number||0|0", "Mch|Total operating hours|hrs|0|2",
                          "MchLoad|Operating hours of loaded boom|hrs|0|2",
                          "MchH|Operating hours of hoist mechanism|hrs|0|2",
                          "MchAng|Operating hours of boom angle mechanism|hrs|0|2",
                          "MchLen|Operating hours of boom length mechanism|hrs|0|2",
                          "MchAz|Operating hours of rotate mechanism|hrs|0|2",
                          "liftQSum|Lift Q summary|t|0|2", "liftQToday|Lift Q today|t|0|2",
                          "TodayDate|Today date||4|0", "liftQPrevDay|Lift Q prev. day|t|0|2"}));
    // Hidden item names are the 15 ref_ keys followed by the 15 ld_ keys.
    QCOMPARE(FileSection::GetItemsNames(base).mid(13), prefixed("ref_") + prefixed("ld_"));

    // The first letter of the table name picks the prefix: load_cycles lists the ld_ bins and
    // work_cycles the ref_ bins, each with the bin captions, type 1 and no decoder.
    for (const char *table : {"load_cycles", "work_cycles"}) {
        const QList<RecordItem> &bins = format.FindSection(table)->items;
        QCOMPARE(FileSection::GetItemsNames(bins), prefixed(table[0] == 'l' ? "ld_" : "ref_"));
        QCOMPARE(FileSection::GetItemsCaptions(bins), kBinCaptions);
        for (const RecordItem &bin : bins) {
            QCOMPARE(int(bin.type), 1);
            QCOMPARE(int(bin.visibility), 0);
            QVERIFY(!bin.decoder);
        }
    }
}

void TestFormat27::registered()
{
    LogFormatConverter registry;
    // A fresh registry must also find 27.2, with the seven sections above.
    QVERIFY(registry.SelectFormat(27, 2));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 7);
}

void TestFormat27::fieldList()
{
    // One row per item as FieldLists::rows gives them, starting with name, caption, unit, type and
    // precision.
    const QStringList expected = {"RecordDate|Record Date||4|0|0,0,0",
                                  "RecordTime|Record Time||5|0|0,0,0",
                                  "UgStr|Boom angle|deg|0|2|-10,125,125",
                                  "LStr|Boom length|m|0|2|-10,125,125",
                                  "R|Radius|m|0|2|0,255,256",
                                  "Prs|Hydraulic pressure|kgs|0|2|0,1000,1000",
                                  "Q|Load weight|t|0|2|0,255,256",
                                  "Mz|Load|%|1|0|0,0,0",
                                  "UgAz|Slewing angle|deg|0|0|0,0,0",
                                  "Wind|Wind|m/s|0|1|0,40,40",
                                  "AmbTemp|Ambient temp|deg|1|0|-127,127,127",
                                  "Npol|Reeving||1|0|0,0,0",
                                  "LMCode|LM code||1|0|0,0,0",
                                  "LepDiap|PL sensor range||1|0|0,0,0",
                                  "Flags|Flags||6|0|0,0,0",
                                  "Inputs1|Inputs 1||6|0|0,0,0",
                                  "Inputs2|Inputs 2||6|0|0,0,0",
                                  "Inputs3|Inputs 3||6|0|0,0,0",
                                  "Relays|Relays||6|0|0,0,0",
                                  "Blocks|Blocks||6|0|0,0,0",
                                  "ErrCode|Error code||1|0|0,0,0"};
    const std::unique_ptr<QList<RecordItem>> items(Tpchr27_02::GetItems());
    QCOMPARE(FieldLists::rows(*items), expected);
    for (const RecordItem &it : *items)
        QCOMPARE(int(it.visibility), 0);
    // 31 bytes, the record size that log27 writes.
    QCOMPARE(ListReach(*items), 31);
    // Applied to the tpchr list and to the item lists of both parameter sections.
    FieldLists::checkDecodersWithinEnds(*items);
    FieldLists::checkDecodersWithinEnds(FileSection_IdentC_27_02(true).items);
    FieldLists::checkDecodersWithinEnds(FileSection_BaseInfoC_27_02(true).items);

    auto item = [&items](const char *key) { return items->at(FindItemIndex(*items, key)); };
    // Flags names two bits, matching the two-digit Flags texts in decoders_data.
    QCOMPARE(item("Flags").valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
    QCOMPARE(item("Flags").bitNames, (QStringList{"Work mode", "Select LM"}));
    QCOMPARE(item("Inputs1").valueTexts, (QStringList{"0 = Disabled", "1 = Enabled"}));
    QCOMPARE(item("Inputs3").bitNames, (QStringList{"Input 17", "Input 18", "Input 19", "Input 20",
                                                    "Input 21", "Input 22", "Input 23", "Input 24"}));
    QCOMPARE(item("Inputs2").bitNames.first(), QStringLiteral("Input 9"));
    QCOMPARE(item("Relays").valueTexts, (QStringList{"0 = Off", "1 = On"}));
    QCOMPARE(item("Relays").bitNames.last(), QStringLiteral("Output 8"));
    QCOMPARE(item("Blocks").bitNames.first(), QStringLiteral("Block 1"));

    // Each call builds a list of its own.
    const std::unique_ptr<QList<RecordItem>> other(Tpchr27_02::GetItems());
    QVERIFY(other.get() != items.get());
    (*other)[0].caption = QStringLiteral("changed");
    QCOMPARE(items->at(0).caption, QStringLiteral("Record Date"));
}

void TestFormat27::decoders_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<QVariant>("expected");
    // Day 31, month 12, two-digit year 24, two 59s, then hour 23.
    const Patch stamp = {{0, 31}, {1, 12}, {2, 24}, {3, 59}, {4, 59}, {5, 23}};
    QTest::newRow("stamp date") << "RecordDate" << stamp
                                << QVariant(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC));
    QTest::newRow("stamp time") << "RecordTime" << stamp << QVariant(QTime(23, 59, 59));
    // An all-zero stamp gives an invalid date, shown as <NULL> in the second converted row, but a
    // valid midnight time.
    QTest::newRow("zero stamp date") << "RecordDate" << Patch{} << QVariant(QDateTime());
    QTest::newRow("zero stamp time") << "RecordTime" << Patch{} << QVariant(QTime(0, 0, 0));
    // 65535 divided by 100 gives 655.35, although the field list row for UgStr carries
    // -10,125,125.
    QTest::newRow("boom angle unguarded") << "UgStr" << Patch{{6, 0xFF}, {7, 0xFF}} << QVariant(655.35);
    QTest::newRow("slewing tenths") << "UgAz" << Patch{{16, 0xD2}, {17, 0x04}} << QVariant(123.4);
    QTest::newRow("pressure") << "Prs" << Patch{{12, 0x0F}, {13, 0x27}} << QVariant(999.9);
    QTest::newRow("wind") << "Wind" << Patch{{18, 0x9B}} << QVariant(15.5);
    // AmbTemp reads byte 21 as signed: 0x80 is -128, 0x7F is 127 and 0xFF is -1.
    QTest::newRow("temp 0x80") << "AmbTemp" << Patch{{21, 0x80}} << QVariant(-128);
    QTest::newRow("temp 0x7F") << "AmbTemp" << Patch{{21, 0x7F}} << QVariant(127);
    QTest::newRow("temp 0xFF") << "AmbTemp" << Patch{{21, 0xFF}} << QVariant(-1);
    // Mz has the same list type 1 as AmbTemp, yet 0xFF decodes to 255, so the decoder and not the
    // type decides the sign.
    QTest::newRow("load signed type") << "Mz" << Patch{{24, 0xFF}} << QVariant(255);
    QTest::newRow("reeving") << "Npol" << Patch{{22, 0x07}} << QVariant(7u);
    // LepDiap keeps bits 0-2 of byte 20 and Flags keeps bits 3 and 4, bit 3 first: 0x1F gives 7
    // and 11, 0xE0 gives 0 and 00, and 0x10 gives 01.
    QTest::newRow("range 0x1F") << "LepDiap" << Patch{{20, 0x1F}} << QVariant(7u);
    QTest::newRow("flags 0x1F") << "Flags" << Patch{{20, 0x1F}} << QVariant("11");
    QTest::newRow("range 0xE0") << "LepDiap" << Patch{{20, 0xE0}} << QVariant(0u);
    QTest::newRow("flags 0xE0") << "Flags" << Patch{{20, 0xE0}} << QVariant("00");
    QTest::newRow("flags 0x10") << "Flags" << Patch{{20, 0x10}} << QVariant("01");
    // Input bytes print bit 0 as the first digit: 0x01 gives 10000000 and 0x0C gives 00110000.
    QTest::newRow("inputs1 0x01") << "Inputs1" << Patch{{27, 0x01}} << QVariant("10000000");
    QTest::newRow("inputs1 0x80") << "Inputs1" << Patch{{27, 0x80}} << QVariant("00000001");
    QTest::newRow("inputs2") << "Inputs2" << Patch{{28, 0x0C}} << QVariant("00110000");
    QTest::newRow("inputs3") << "Inputs3" << Patch{{29, 0xA0}} << QVariant("00000101");
    QTest::newRow("relays byte 25") << "Relays" << Patch{{25, 0x03}} << QVariant("11000000");
    QTest::newRow("blocks byte 26") << "Blocks" << Patch{{26, 0x40}} << QVariant("00000010");
    QTest::newRow("error code") << "ErrCode" << Patch{{30, 0xFE}} << QVariant(254u);
    QTest::newRow("zero inputs") << "Inputs2" << Patch{} << QVariant("00000000");
}

void TestFormat27::decoders()
{
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(QVariant, expected);
    // Each row decodes through a fresh list, which is freed after the call.
    const QVariant value =
        FieldLists::decode(*std::unique_ptr<QList<RecordItem>>(Tpchr27_02::GetItems()), key, bytes, 31);
    // QVariant equality can hold across numeric types, so the type ids are compared first to tell
    // 7u from 7.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestFormat27::translationContexts()
{
    ContextMarkingTranslator marker({"QObject", "Tpchr27_02", "FileSection_BaseInfoC_27_02",
                                     "BuildSection_LoadCycles_27_02", "BuildSection_WorkCycles_27_02"});
    // under builds the converter while the marker is installed and returns it, so the texts
    // checked below show the context they were translated in.
    const auto format = TranslatorScope::under(marker, [] { return LogFormat27_02Converter(); });

    const QList<RecordItem> &items = format.FindSection("tpchr")->items;
    auto item = [&items](const char *key) { return items.at(FindItemIndex(items, key)); };
    QCOMPARE(item("UgStr").caption, QStringLiteral("[Tpchr27_02]Boom angle"));
    QCOMPARE(item("UgStr").unit, QStringLiteral("[Tpchr27_02]deg"));
    QCOMPARE(item("Mz").caption, QStringLiteral("[Tpchr27_02]Load"));
    // Texts without a mark, such as the % unit, hrs and the bin captions, are not translated in
    // any of the listed contexts.
    QCOMPARE(item("Mz").unit, QStringLiteral("%"));
    QCOMPARE(item("Wind").unit, QStringLiteral("[Tpchr27_02]m/s"));
    QCOMPARE(item("AmbTemp").unit, QStringLiteral("[Tpchr27_02]deg"));
    QCOMPARE(item("RecordDate").caption, QStringLiteral("[Tpchr27_02]Record Date"));
    QCOMPARE(item("ErrCode").caption, QStringLiteral("[Tpchr27_02]Error code"));
    QCOMPARE(item("Npol").caption, QStringLiteral("[Tpchr27_02]Reeving"));
    QCOMPARE(item("Flags").bitNames.at(1), QStringLiteral("[Tpchr27_02]Select LM"));
    QCOMPARE(item("Blocks").valueTexts.at(1), QStringLiteral("[Tpchr27_02]1 = On"));

    // The ident_c texts and most of the base_info_c captions checked here use the QObject context;
    // of those checked, only the Tc caption uses the section's own context.
    FileSection *ident = format.FindSection("ident_c");
    QCOMPARE(ident->description, QStringLiteral("[QObject]Crane info"));
    QCOMPARE(ident->items.at(0).caption, QStringLiteral("[QObject]BOI number"));
    FileSection *base = format.FindSection("base_info_c");
    QCOMPARE(base->description, QStringLiteral("[QObject]Crane oper. times"));
    QCOMPARE(base->items.at(0).caption,
             QStringLiteral("[FileSection_BaseInfoC_27_02]Total count operating cycles"));
    QCOMPARE(base->items.at(2).caption, QStringLiteral("[QObject]Characteristic number"));
    QCOMPARE(base->items.at(3).unit, QStringLiteral("hrs"));
    QCOMPARE(base->items.at(11).caption, QStringLiteral("[QObject]Today date"));
    QCOMPARE(base->items.at(42).caption, QStringLiteral(">140"));
    QCOMPARE(format.FindSection("load_cycles")->description,
             QStringLiteral("[BuildSection_LoadCycles_27_02]Load cycles"));
    QCOMPARE(format.FindSection("work_cycles")->description,
             QStringLiteral("[BuildSection_WorkCycles_27_02]Work cycles"));
    QCOMPARE(format.FindSection("work_cycles")->items.at(0).caption, QStringLiteral("10"));
}

void TestFormat27::identC_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Params>("rows");
    // Texts lose their last character, and the bytes not written stay 0xEE.
    QTest::newRow("cut texts") << identPayload()
                               << Params{{"DevNumber", "ABCDEFG"}, {"CraneModel", "KS-45717-ABCDE"},
                                         {"CraneNumber", "513"},   {"CraneManufYear", "2015"},
                                         {"LoadModeGroup", "3"},   {"MountDate", "2015-06-01"}};
    // Short texts written on zeros, with the model in the cp1251 encoding, which must read back as
    // the same Unicode text. Zero date bytes give no mount date and a zero year gives 0.
    Bytes cyrillic(34);
    cyrillic.put(0, "12").cp1251(15, QString::fromUtf8("Ивановец")).u16(10, 65535).u8(14, 255);
    QTest::newRow("short texts, no date")
        << cyrillic.data() << Params{{"DevNumber", "12"},      {"CraneModel", QString::fromUtf8("Ивановец")},
                                     {"CraneNumber", "65535"}, {"CraneManufYear", "0"},
                                     {"LoadModeGroup", "255"}, {"MountDate", "<NULL>"}};
}

void TestFormat27::identC()
{
    QFETCH(QByteArray, payload);
    QFETCH(Params, rows);
    // The database stays open for the whole test, so paramRows can read back what Process stored.
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_IdentC_27_02 section(true);
    QVERIFY(section.Process(payload));
    QCOMPARE(textParams(CommonSectionDb::paramRows("ident_c")), rows);
}

void TestFormat27::baseInfoC_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Params>("rows");
    QTest::newRow("counters") << baseInfoPayload() << baseInfoRows();

    // Zero except for work-cycle bins of 0xFFFFFFFF. Their sum Tc wraps in 32 bits: 15 ×
    // 4294967295 mod 2^32 is 4294967281. The zero date bytes give no TodayDate.
    Bytes wrapping(168);
    for (int i = 0; i < 15; ++i)
        wrapping.u32(68 + 4 * i, 0xFFFFFFFFu);
    Params wrapped = {{"Tc", "4294967281"}, {"Tl", "0"},       {"Np", "0"},         {"Mch", "0"},
                      {"MchLoad", "0"},     {"MchH", "0"},     {"MchAng", "0"},     {"MchLen", "0"},
                      {"MchAz", "0"},       {"liftQSum", "0"}, {"liftQToday", "0"}, {"TodayDate", "<NULL>"},
                      {"liftQPrevDay", "0"}};
    for (const QString &key : prefixed("ref_"))
        wrapped << qMakePair(key, QStringLiteral("4294967295"));
    for (const QString &key : prefixed("ld_"))
        wrapped << qMakePair(key, QStringLiteral("0"));
    QTest::newRow("cycle sum wraps") << wrapping.data() << wrapped;
}

void TestFormat27::baseInfoC()
{
    QFETCH(QByteArray, payload);
    QFETCH(Params, rows);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_BaseInfoC_27_02 section(true);
    QVERIFY(section.Process(payload));
    QCOMPARE(textParams(CommonSectionDb::paramRows("base_info_c")), rows);

    // The list view shows the 13 counters, not the stored bins.
    std::unique_ptr<QSqlQueryModel> model(section.GetModel());
    QCOMPARE(model->rowCount(), 13);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Total count operating cycles"));
    QCOMPARE(model->data(model->index(12, 0)).toString(), QStringLiteral("Lift Q prev. day"));
}

void TestFormat27::wrongSizes_data()
{
    // Payloads one byte shorter or longer than 34 for ident_c and 168 for base_info_c.
    QTest::addColumn<bool>("identification");
    QTest::addColumn<int>("size");
    QTest::newRow("ident_c 33") << true << 33;
    QTest::newRow("ident_c 35") << true << 35;
    QTest::newRow("base_info_c 167") << false << 167;
    QTest::newRow("base_info_c 169") << false << 169;
}

void TestFormat27::wrongSizes()
{
    QFETCH(bool, identification);
    QFETCH(int, size);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    std::unique_ptr<FileSection> section;
    if (identification)
        section.reset(new FileSection_IdentC_27_02(true));
    else
        section.reset(new FileSection_BaseInfoC_27_02(true));
    // Process fails and leaves no table for the section.
    QVERIFY(!section->Process(QByteArray(size, '\x01')));
    QVERIFY(!CommonSectionDb::tableExists(section->table));
}

// The charts copy their bins out of "base_info_c" and show them as bars in bin order.
void TestFormat27::cycleChart()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // Before base_info_c is stored the chart has nothing to copy, so Process fails and creates no
    // table.
    BuildSection_LoadCycles_27_02 load(true);
    QVERIFY(!load.Process(QByteArray()));
    QVERIFY(!CommonSectionDb::tableExists("load_cycles"));

    FileSection_BaseInfoC_27_02 base(true);
    QVERIFY(base.Process(baseInfoPayload()));
    // Once base_info_c is stored, the chart builds from it even though its own payload is empty.
    QVERIFY(load.Process(QByteArray()));
    std::unique_ptr<QSqlQueryModel> model(load.GetModel());
    QCOMPARE(model->rowCount(), 15);
    // Each bar is labelled with its stored key.
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("ld_10"));
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("1"));
    QCOMPARE(model->data(model->index(14, 0)).toString(), QStringLiteral("ld_m140"));
    QCOMPARE(model->data(model->index(14, 1)).toString(), QStringLiteral("15"));
    // The report must carry the section title and the >140 label, whether or not it is
    // HTML-escaped.
    const QString report = load.GetReport(ReportParams()).join('\n');
    QVERIFY(report.contains(QStringLiteral("Load cycles")));
    QVERIFY(report.contains(QStringLiteral("&gt;140")) || report.contains(QStringLiteral(">140")));
}

void TestFormat27::converts()
{
    ConvertedLog log(log27());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(),
             (QStringList{"format", "ident_c", "base_info_c", "load_cycles", "work_cycles", "tpchr"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("027-02"));
    QCOMPARE(textParams(log.paramRows("ident_c")).at(0), qMakePair(QString("DevNumber"), QString("ABCDEFG")));
    QCOMPARE(textParams(log.paramRows("base_info_c")), baseInfoRows());

    // The bins with the ids and values of their rows in "base_info_c".
    QList<QStringList> load;
    for (int i = 0; i < 15; ++i)
        load << QStringList{QString::number(29 + i), prefixed("ld_").at(i), QString::number(i + 1)};
    QList<QStringList> work;
    for (int i = 0; i < 15; ++i)
        work << QStringList{QString::number(14 + i), prefixed("ref_").at(i), QString::number(100 + i)};
    QList<QStringList> storedLoad;
    for (const QVariantList &row : log.rows("SELECT id, param, value FROM load_cycles ORDER BY id"))
        storedLoad << cellTexts(row);
    QList<QStringList> storedWork;
    for (const QVariantList &row : log.rows("SELECT id, param, value FROM work_cycles ORDER BY id"))
        storedWork << cellTexts(row);
    QCOMPARE(storedLoad, load);
    QCOMPARE(storedWork, work);

    QCOMPARE(log.columns("tpchr"), QStringList{"id"} + kKeys + QStringList{"Remark"});
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 2); // the erased record is skipped
    QCOMPARE(cellTexts(tpchr.at(0)), (QStringList{"2024-12-31T23:59:59",
                                                  "23:59:59",
                                                  "655.35",
                                                  "12.34",
                                                  "25.5",
                                                  "999.9",
                                                  "5.05",
                                                  "250",
                                                  "123.4",
                                                  "15.5",
                                                  "-128",
                                                  "4",
                                                  "17",
                                                  "7",
                                                  "11",
                                                  "10000000",
                                                  "00000001",
                                                  "00001111",
                                                  "10000001",
                                                  "01000000",
                                                  "200",
                                                  "<NULL>"}));
    // The zero record: the invalid date shows as <NULL>, the time as 00:00:00, and each bit field
    // as zero digits.
    QCOMPARE(cellTexts(tpchr.at(1)),
             (QStringList{"<NULL>",   "00:00:00", "0",        "0",        "0", "0",     "0",  "0",
                          "0",        "0",        "0",        "0",        "0", "0",     "00", "00000000",
                          "00000000", "00000000", "00000000", "00000000", "0", "<NULL>"}));
}

// Without a valid "base_info_c" neither chart has a table; the rest converts.
void TestFormat27::convertsWithoutBaseInfo()
{
    // 167 bytes fail the base_info_c size check, so neither base_info_c nor either chart table is
    // made, yet the conversion as a whole still succeeds.
    ConvertedLog log(log27(baseInfoPayload().left(167)));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "ident_c", "tpchr"}));
}

void TestFormat27::namedAfterDateAndTime()
{
    LogFormat27_02Converter format;
    // The new file name is the current date and time as yyyy-MM-ddTHH-mm-ss, with hyphens in place
    // of colons.
    const QString name = format.GetNewFileName();
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$").match(name).hasMatch(),
             qPrintable(name));
}

// Every caption, unit, value text, bit name and title has its Russian text, but for the plain
// load unit, hours and tonnes and the bin labels.
void TestFormat27::russianTexts()
{
    QList<std::shared_ptr<TsFileTranslator>> catalog;
    // The catalogs are loaded from a path relative to the working directory, and each one must
    // load before the comparisons mean anything.
    for (const char *file : {"common.ts", "format22.ts", "format27.ts"}) {
        catalog << std::make_shared<TsFileTranslator>(QStringLiteral("viewer/resources/tr/quelvar_ru/") +
                                                      file);
        QVERIFY(catalog.last()->isLoaded());
    }
    // english is built before the translators are installed and russian after, so each holds its
    // texts in one language only.
    LogFormat27_02Converter english;
    for (const auto &t : catalog)
        QCoreApplication::installTranslator(t.get());
    LogFormat27_02Converter russian;
    // Removing the translators again keeps them out of the tests that run after this one.
    for (const auto &t : catalog)
        QCoreApplication::removeTranslator(t.get());

    // untranslatedTexts lists the texts that are the same in both; for tpchr only the % unit and
    // the Remark item remain.
    QCOMPARE(untranslatedTexts(english.FindSection("tpchr")->items, russian.FindSection("tpchr")->items),
             (QStringList{"%", "Remark"}));
    QCOMPARE(untranslatedTexts(english.FindSection("ident_c")->items, russian.FindSection("ident_c")->items),
             QStringList());
    // Six hrs and three t units of the visible counters, then the 15 bin captions once for each of
    // the two hidden bin groups.
    const QStringList plain =
        QStringList{"hrs", "hrs", "hrs", "hrs", "hrs", "hrs", "t", "t", "t"} + kBinCaptions + kBinCaptions;
    QCOMPARE(untranslatedTexts(english.FindSection("base_info_c")->items,
                               russian.FindSection("base_info_c")->items),
             plain);
    // Each of these four section titles must change once translated.
    for (const char *table : {"ident_c", "base_info_c", "load_cycles", "work_cycles"})
        QVERIFY(russian.FindSection(table)->description != english.FindSection(table)->description);
}

QTEST_GUILESS_MAIN(TestFormat27)
#include "tst_format27.moc"
