/*
 * Checks the 2-7, 2-8 and 2-9 log formats end to end. Each test slot runs once per minor version
 * taken from the global data rows. It builds the format and compares its sections, item names and
 * translations with fixed expectations. The helpers in the anonymous namespace assemble a
 * synthetic container with ContainerWriter, one byte layout per section, and ConvertedLog turns it
 * into tables that are matched cell by cell. Record sizes come from reachOf, so 2-9 records carry
 * four extra bytes and three extra columns.
 */
#include "containerwriter.h"
#include "convertedlog.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat02.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QtTest>

#include <memory>

namespace {

// Flattens each row into its cell texts joined by '|', so a whole table can be compared against
// one string list.
QStringList joined(const QList<QVariantList> &rows)
{
    QStringList out;
    for (const QVariantList &row : rows)
        out << cellTexts(row).join(QLatin1Char('|'));
    return out;
}

// Record size in bytes for tpchr and tp: 34 for 2-9, whose records add bytes 30 to 33, and 30 for
// 2-7 and 2-8.
int reachOf(int minor)
{
    return minor == 9 ? 34 : 30;
}

// Builds the format for the given minor through FormatVersions::make, which receives the three
// converter types alongside the minors 7, 8 and 9.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat02_07Converter, LogFormat02_08Converter, LogFormat02_09Converter>(
        minor, {7, 8, 9});
}

// Item names of a tpchr or tp record in column order; 2-9 appends three fields, giving 21 names
// instead of 18.
QStringList keysOf(int minor)
{
    QStringList keys = {"RecordDate", "RecordTime", "ForceDat", "RDat",   "HDat",    "SDat",
                        "AzDat",      "Wind",       "S",        "Az",     "Q",       "R",
                        "H",          "QMax",       "Mz",       "Inputs", "Outputs", "Flags"};
    if (minor == 9)
        keys << QStringList{"Power", "Voltage", "Freq"};
    return keys;
}

// Tables a converted log must contain, in this order; the format's section list is the same names
// followed by field_desc.
const QStringList kTables = {"format",    "basic_info", "kran_life",    "cycles",
                             "param_val", "feat_main",  "feat_aux_in2", "feat_aux_in3",
                             "koord_str", "koord_hook", "koord_areas",  "ogr",
                             "outs",      "tpchr",      "tp",           "event"};

// A record with a distinct value in every field.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    Bytes b(reachOf(minor));
    b.put(0, stamp).u8(4, 0x4A).u8(5, 0xA1).u16(6, 0x5C2D).i16(8, -200).u16(10, 0x0A80).u16(12, 0x1440);
    b.i16(14, 400).u16(16, 0x1400).u8(18, 52).u8(19, 0x58);
    // The expected texts read these five words out of order: ForceDat is 5000 from offset 28, RDat
    // 3000 from 24, HDat 4000 from 26, SDat 1000 from 20 and AzDat 2000 from 22.
    b.u16(20, 1000).u16(22, 2000).u16(24, 3000).u16(26, 4000).u16(28, 5000);
    // Only 2-9 fills bytes 30 to 33, which back its Power, Voltage and Freq columns; the 380 at
    // offset 32 is expected as Voltage.
    if (minor == 9)
        b.u8(30, 0x13).u8(31, 100).u16(32, 380);
    return b;
}

QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    QStringList t = {date,   time,    "5000", "3000",  "4000", "1000", "2000", "10",
                     "-200", "-1069", "10.5", "20.25", "12.5", "20",   "52",   "010"};
    // In layoutTexts, entry 16 is Inputs ("010"). The one after it is Outputs, rendered 14 digits
    // wide for 2-8 and 13 otherwise, followed by Flags.
    t << (minor == 8 ? "11010101000011" : "1101010100001") << "10";
    if (minor == 9)
        t << QStringList{"10101", "380", "50"};
    // The trailing <NULL> is the expected Remark cell, since the records carry no remark.
    return t << "<NULL>";
}

// Guards, signs and masks at their edges.
QByteArray edgeRecord(int minor)
{
    // Filling with 0xFF leaves the five words at offsets 20 to 29 untouched, so each reads back as
    // 65535, the largest unsigned 16-bit value.
    Bytes b(reachOf(minor), '\xFF');
    // The stamp is the last second of a leap day, so the date conversion must accept day 29 of the
    // second month.
    b.put(0, packedStampBytes(2016, 2, 29, 23, 59, 59)).u8(4, 0x3F).u8(5, 0x00).u16(6, 0xEFFF).i16(8, 32767);
    b.u16(10, 64000).u16(12, 64001).u16(14, 0x8000).u16(16, 65280).u8(18, 99).u8(19, 0x07);
    if (minor == 9)
        b.u8(30, 0xE0).u8(31, 1).u16(32, 0);
    return b;
}

QStringList edgeTexts(int minor)
{
    QStringList t = {"2016-02-29T23:59:59",
                     "23:59:59",
                     "65535",
                     "65535",
                     "65535",
                     "65535",
                     "65535",
                     "63",
                     "32767",
                     "-2047",
                     "250",
                     "0",
                     "-1024",
                     "0",
                     "0",
                     "111"};
    // As in layoutTexts, Outputs is 14 digits for 2-8 and 13 otherwise; here every bit is clear.
    t << (minor == 8 ? "00000000000000" : "0000000000000") << "00";
    if (minor == 9)
        t << QStringList{"00000", "0", "0"};
    return t << "<NULL>";
}

QByteArray basicInfo()
{
    // The three strings land in the expected rows 0, 2 and 3 of basic_info, which has six rows in
    // all.
    return Bytes(82).put(0, "KB-405").put(32, "A123").put(48, "S77");
}

QByteArray craneLife()
{
    Bytes b(88);
    // The u32 at offset 20 becomes the first kran_life row, Tc, and the float at offset 78 becomes
    // row 7.
    b.f32(0, 1234.5f).f32(4, 10.25f).f32(8, 20.5f).f32(12, 30.75f).f32(16, 0.125f).u32(20, 4000000000u);
    // Thirteen counters, 100 to 112, fill offsets 24 to 72. They appear as kran_life rows 12 to 24
    // and as the cycles table with ids 13 to 25, so the last one, 112, pairs with the class >115.
    for (int i = 0; i < 13; ++i)
        b.u32(24 + 4 * i, quint32(100 + i));
    // Byte 87 holds two nibbles: the low one, 5, becomes row 10 and the high one, 3, becomes row
    // 11, which russianTexts confirms with 0x30.
    return b.u8(76, 0xAB).u8(77, 3).f32(78, 0.625f).u32(82, 123456).u8(86, 4).u8(87, 0x35);
}

QByteArray paramVal()
{
    Bytes b(62);
    b.f32(0, 12.5f).f32(4, 2.25f).f32(8, 50.0f).f32(12, 20.5f).f32(16, 2.75f).f32(20, 60.5f).f32(24, 55.25f);
    // Bytes 40 and 41 are enumerated: 0 is expected as type_str Beam and 1 as angle_str 30, while
    // the float at offset 28 becomes row 7.
    b.f32(28, -3.5f).f32(32, 200.0f).f32(36, 14.5f).u8(40, 0).u8(41, 1);
    return b.f32(42, 30.5f).f32(46, 15.75f).f32(50, 4.5f).f32(54, 6.5f).f32(58, 8.5f);
}

// Two points per chart: the main chart's capacity 12000 is no point (0).
QByteArray feat()
{
    // The 0x7F filler covers every byte not set below, yet each chart must yield exactly two rows,
    // so the filler must not surface as points.
    Bytes b(385, '\x7F');
    b.f32(128, 12000.0f).f32(132, -5.0f).f32(192, 10000.0f).f32(196, 2.5f);
    // The expected feat_aux_in2 rows pair 20 with 0.5 and 21 with 1.5, tying the floats at 64 and
    // 68 to those at 0 and 4.
    b.f32(0, 0.5f).f32(4, 1.5f).f32(64, 20.0f).f32(68, 21.0f);
    b.f32(256, 100.0f).f32(260, 101.0f).f32(320, 30.25f).f32(324, 31.25f);
    return b.u8(384, 1);
}

QByteArray koord()
{
    // Bytes are signed: 0xFB reads as -5 and 0xF6 as -10. Offsets 0/40 and 1/41 give koord_str
    // rows 5,10 and -5,20, and offsets 80 and 120 give the koord_hook row -10,3.
    Bytes b(170, '\x09');
    b.u8(0, 0x05).u8(1, 0xFB).u8(40, 0x0A).u8(41, 0x14).u8(80, 0xF6).u8(120, 3);
    // Each area takes four bytes ordered x1, x2, y1, y2: bytes 1,2,3,4 become (1, 3), (2, 4), and
    // 0xFF,0x02,0xFE,0x05 become (-1, -2), (2, 5).
    b.u8(160, 1).u8(161, 2).u8(162, 3).u8(163, 4).u8(164, 0xFF).u8(165, 0x02).u8(166, 0xFE).u8(167, 0x05);
    return b.u8(168, 1).u8(169, 0);
}

QByteArray ogr()
{
    Bytes b(28);
    // The i16 at offset 0 and the float at offset 20 become limits rows 0 and 6.
    b.i16(0, -10).i16(2, 350).f32(4, 45.5f).f32(8, 60.25f).f32(12, -2.5f).f32(16, 30.0f).f32(20, 35.75f);
    // Bit 0 set and bit 1 clear in bytes 24 and 25 give the expected enabled rows 7 and 15 and
    // disabled rows 8 and 16.
    return b.u8(24, 0x01).u8(25, 0x81).u8(26, 0x10);
}

QByteArray fullLog(int minor)
{
    // erased() marks this record so the converter skips it; converts expects two of the three
    // tpchr records and two of the three events.
    Bytes erased(reachOf(minor), '\x12');
    erased.erased();
    Bytes erasedEvent(8, '\x21');
    erasedEvent.erased();
    // The stamp is written as raw bytes. Event codes 0x2D here and 0x0D below differ only in 0x20,
    // which the expected rows show as On and Off of the same event.
    const QByteArray event1 = Bytes(8).put(0, QByteArray("\x58\x9E\x8F\x2D", 4)).u8(4, 0x2D).u16(5, 3600);
    const QByteArray event2 =
        Bytes(8).put(0, packedStampBytes(2024, 6, 17, 13, 16, 0)).u8(4, 0x0D).u16(5, 90);

    ContainerWriter writer;
    // The format section carries major 2 and the minor under test; converts reads it back as the
    // second format row, for example 002-08 for minor 8.
    writer.formatSection("OHM-2", 2, quint16(minor));
    writer.section("basic_info", basicInfo());
    writer.section("kran_life", craneLife());
    writer.section("param_val", paramVal());
    // One container section feeds several tables: feat the three charts, koord the boom, hook and
    // area tables, and ogr the limits and outs.
    writer.section("feat", feat());
    writer.section("koord", koord());
    writer.section("ogr", ogr());
    // Record sections take the record size before the records, here the same reachOf value used to
    // build them.
    writer.recordSection(
        "tpchr", quint32(reachOf(minor)),
        {layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30)), erased.data(), edgeRecord(minor)});
    writer.recordSection("tp", quint32(reachOf(minor)),
                         {layoutRecord(minor, packedStampBytes(2017, 1, 2, 3, 4, 5))});
    writer.recordSection("event", 8, {event1, erasedEvent.data(), event2});
    return writer.bytes();
}

} // namespace

// Every slot reads the minor from the global data rows, so each test runs three times, once per
// version from 2-7 to 2-9.
class TestFormat02 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void converts();
    void registry();
    void russianTexts();
};

void TestFormat02::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 7; minor <= 9; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("2-%1").arg(minor))) << minor;
}

void TestFormat02::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 2u);
    QCOMPARE(format->minor, unsigned(minor));
    // 17 sections in all: the 16 tables plus field_desc.
    QCOMPARE(format->GetSectionsNames(), kTables + QStringList{"field_desc"});
    QCOMPARE(format->GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", "Crane oper. times", "Load cycles", "Crane parameters",
                          "Cargo ch.(main)", "Cargo ch.(aux in2)", "Cargo ch.(aux in3)",
                          "Coordinate protection of boom", "Coordinate protection of hook", "Areas",
                          "Crane limits", "Outs descs", QString::fromUtf8("Последние часы работы"),
                          QString::fromUtf8("Таблица перегрузок"), "Events", "Field descriptions"}));
    // Expected raw section type codes, one per section in list order.
    const QList<int> types = {0x412, 0x412, 0x212, 0x11C, 0x212, 0x142, 0x142, 0x142, 0x142,
                              0x142, 0x142, 0x112, 0x112, 0xA1,  0xA1,  0xA1,  0x04};
    const QStringList containerNames = {"format", "basic_info", "kran_life", "",      "param_val", "feat",
                                        "feat",   "feat",       "koord",     "koord", "koord",     "ogr",
                                        "ogr",    "tpchr",      "tp",        "event"};
    for (int i = 0; i < format->sections.size(); ++i) {
        FileSection *s = format->sections.at(i);
        QCOMPARE(int(s->type), types.at(i));
        QVERIFY(s->show);
        // containerNames has 16 entries, so this guard leaves field_desc's file name unchecked;
        // cycles is expected to have an empty one.
        if (i < containerNames.size())
            QCOMPARE(s->fileName, containerNames.at(i));
    }
    const QStringList keys = keysOf(minor);
    // tpchr and tp list a Remark after the record keys, while field_desc at index 16 lists the
    // keys alone.
    QCOMPARE(format->sections.at(13)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->sections.at(14)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->sections.at(16)->GetItemsNames(), keys);
    QCOMPARE(format->sections.at(1)->items.size(), 6); // the 82-byte layout
}

void TestFormat02::converts()
{
    QFETCH_GLOBAL(int, minor);
    // ConvertedLog runs the whole conversion on the synthetic container, and error() explains a
    // failed run.
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), kTables);
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("002-0%1").arg(minor));

    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KB-405"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("A123"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("S77"));

    // The special tables are the same in every version.
    const auto life = log.paramRows("kran_life");
    // The 25 rows are 12 single values followed by the 13 cycle counters, which is why rows 12 to
    // 24 reappear in cycles.
    QCOMPARE(life.size(), 25);
    QCOMPARE(life.at(0), qMakePair(QStringLiteral("Tc"), QVariant(QStringLiteral("4000000000"))));
    QCOMPARE(life.at(7).second.toString(), QStringLiteral("0.625"));
    QCOMPARE(life.at(10).second.toString(), QStringLiteral("5"));
    QCOMPARE(life.at(11).second.toString(), QStringLiteral("3"));
    QCOMPARE(life.at(24), qMakePair(QStringLiteral(">115"), QVariant(QStringLiteral("112"))));
    const QList<QVariantList> cycles = log.rows("SELECT id, param, value FROM cycles ORDER BY id");
    QCOMPARE(cycles.size(), 13);
    QCOMPARE(cellTexts(cycles.first()).join('|'), QStringLiteral("13|10|100"));
    QCOMPARE(cellTexts(cycles.last()).join('|'), QStringLiteral("25|>115|112"));

    const auto params = log.paramRows("param_val");
    QCOMPARE(params.size(), 17);
    QCOMPARE(params.at(7).second.toString(), QStringLiteral("-3.5"));
    QCOMPARE(params.at(10), qMakePair(QStringLiteral("type_str"), QVariant(QStringLiteral("Beam"))));
    QCOMPARE(params.at(11), qMakePair(QStringLiteral("angle_str"), QVariant(QStringLiteral("30"))));
    QCOMPARE(params.at(16), qMakePair(QStringLiteral("MaxQ3"), QVariant(QStringLiteral("8.5"))));

    QCOMPARE(log.columns("feat_main"), (QStringList{"id", "R", "Q"}));
    QCOMPARE(joined(log.tableRows("feat_main")), (QStringList{"10000|0", "2.5|-5"}));
    QCOMPARE(joined(log.tableRows("feat_aux_in2")), (QStringList{"20|0.5", "21|1.5"}));
    QCOMPARE(joined(log.tableRows("feat_aux_in3")), (QStringList{"30.25|100", "31.25|101"}));
    QCOMPARE(log.columns("koord_str"), (QStringList{"id", "point", "x", "y"}));
    QCOMPARE(joined(log.tableRows("koord_str")), (QStringList{"1|5|10", "2|-5|20"}));
    QCOMPARE(joined(log.tableRows("koord_hook")), (QStringList{"1|-10|3"}));
    QCOMPARE(log.columns("koord_areas"), (QStringList{"id", "prm", "coord"}));
    QCOMPARE(joined(log.tableRows("koord_areas")),
             (QStringList{"Area-1|(1, 3), (2, 4)", "Area-2|(-1, -2), (2, 5)"}));

    const auto limits = log.paramRows("ogr");
    QCOMPARE(limits.size(), 20);
    QCOMPARE(limits.at(0).second.toString(), QStringLiteral("-10"));
    QCOMPARE(limits.at(6).second.toString(), QStringLiteral("35.75"));
    QCOMPARE(limits.at(7), qMakePair(QStringLiteral("EnAzLeft"), QVariant(QStringLiteral("enebled"))));
    QCOMPARE(limits.at(8).second.toString(), QStringLiteral("disabled"));
    QCOMPARE(limits.at(15), qMakePair(QStringLiteral("EnKoordBoom"), QVariant(QStringLiteral("enebled"))));
    QCOMPARE(limits.at(16).second.toString(), QStringLiteral("disabled"));
    const auto outs = log.paramRows("outs");
    QCOMPARE(outs.size(), 8);
    QCOMPARE(outs.at(0),
             qMakePair(QStringLiteral("In2"), QVariant(QStringLiteral("Aux load chart 1 enable"))));
    QCOMPARE(outs.at(1),
             qMakePair(QStringLiteral("In3"), QVariant(QStringLiteral("Aux load chart 2 enable"))));
    QCOMPARE(outs.at(2).second.toString(), QStringLiteral("Max. wind speed"));

    const QStringList columns = QStringList{"id"} + keysOf(minor) + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    // The edge record follows the erased one, so it moves up to index 1.
    QCOMPARE(tpchr.size(), 2); // the erased record is skipped
    QCOMPARE(cellTexts(tpchr.at(0)), layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"));
    QCOMPARE(cellTexts(tpchr.at(1)), edgeTexts(minor));
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 1);
    QCOMPARE(cellTexts(tp.at(0)), layoutTexts(minor, "2017-01-02T03:04:05", "03:04:05"));

    QCOMPARE(log.columns("event"),
             (QStringList{"id", "RecordDate", "RecordTime", "evtId", "evtState", "time"}));
    QCOMPARE(joined(log.tableRows("event")), (QStringList{"2024-06-17T13:15:30|13:15:30|Load 105%|On|3600",
                                                          "2024-06-17T13:16:00|13:16:00|Load 105%|Off|90"}));
}

void TestFormat02::registry()
{
    QFETCH_GLOBAL(int, minor);
    LogFormatConverter registry;
    // Index minor - 6 puts 2-7 at position 1, so one other entry precedes the 2-x formats in the
    // registry list.
    QCOMPARE(registry.formats.at(minor - 6)->major, 2u);
    QCOMPARE(registry.formats.at(minor - 6)->minor, unsigned(minor));
    QVERIFY(registry.SelectFormat(2, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 17);
    // Minors just outside 7 to 9 must be reported as unavailable.
    QVERIFY(!registry.IsFormatAvaliable(2, 6));
    QVERIFY(!registry.IsFormatAvaliable(2, 10));
}

// Every description, caption, unit, value text and bit name has its Russian text, but for
// the plain ones: the load-class labels, the units "°", "deg", "%" and "s", the fixed
// Cyrillic titles and the framework's "Remark".
void TestFormat02::russianTexts()
{
    QFETCH_GLOBAL(int, minor);
    TsFileTranslator family(QStringLiteral("viewer/resources/tr/quelvar_ru/format02.ts"));
    TsFileTranslator common(QStringLiteral("viewer/resources/tr/quelvar_ru/common.ts"));
    QVERIFY(family.isLoaded());
    QVERIFY(common.isLoaded());
    // english is built before the translator scopes exist and russian after them, so only russian
    // picks up the translations; swapping the order would make every text compare equal.
    const std::unique_ptr<LogFormat> english = formatOf(minor);
    const TranslatorScope withFamily(family);
    const TranslatorScope withCommon(common);
    const std::unique_ptr<LogFormat> russian = formatOf(minor);
    FileSection *ogr = russian->FindSection(QStringLiteral("ogr"));
    // Single bytes decoded through the Russian sections check value texts: byte 24 = 0x01 for the
    // ogr flags, byte 87 = 0x30 for the kran_life modes, and byte 4 = 0x2D for the event.
    const QStringList flags = ogr->GetRecordValues(Bytes(28).u8(24, 0x01));
    FileSection *life = russian->FindSection(QStringLiteral("kran_life"));
    const QStringList modes = life->GetRecordValues(Bytes(88).u8(87, 0x30));
    FileSection *events = russian->FindSection(QStringLiteral("event"));
    const QStringList event = events->GetRecordValues(Bytes(8).u8(4, 0x2D));

    const QStringList classes = {"10", "20", "30",  "40",  "50",  "60",  "70",
                                 "80", "90", "100", "110", "115", ">115"};
    const QStringList plainRecordTexts = {"°", "deg", "%"};
    QStringList sameTitles;
    // Sections are compared pairwise by index, which relies on both formats listing them in the
    // same order.
    for (int i = 0; i < english->sections.size(); ++i) {
        const FileSection *e = english->sections.at(i);
        const FileSection *r = russian->sections.at(i);
        if (e->description == r->description)
            sameTitles << e->description;
        const QStringList same = untranslatedTexts(e->items, r->items);
        if (e->table == "kran_life" || e->table == "cycles")
            QCOMPARE(same, classes);
        else if (e->table == "tpchr" || e->table == "tp")
            QCOMPARE(same, plainRecordTexts + QStringList{"Remark"});
        else if (e->table == "field_desc")
            QCOMPARE(same, plainRecordTexts);
        else if (e->table == "event")
            QCOMPARE(same, QStringList{"s"});
        else
            QVERIFY2(same.isEmpty(), qPrintable(e->table + ": " + same.join(", ")));
    }
    QCOMPARE(sameTitles, (QStringList{QString::fromUtf8("Последние часы работы"),
                                      QString::fromUtf8("Таблица перегрузок")}));

    QCOMPARE(flags.at(7), QString::fromUtf8("включено"));
    QCOMPARE(flags.at(8), QString::fromUtf8("отключено"));
    // With byte 87 = 0x30 the low nibble is 0, shown as the not-set text, and the high nibble 3
    // still reads 3.
    QCOMPARE(modes.at(10), QString::fromUtf8("Не задана"));
    QCOMPARE(modes.at(11), QStringLiteral("3"));
    // Event rows 2 and 3 give the event name and its On state, both translated.
    QCOMPARE(event.mid(2, 2), (QStringList{QString::fromUtf8("Загрузка 105%"), QString::fromUtf8("Вкл")}));
    QCOMPARE(russian->sections.at(2)->description, QString::fromUtf8("Наработка крана"));
}

QTEST_GUILESS_MAIN(TestFormat02)
#include "tst_format02.moc"
