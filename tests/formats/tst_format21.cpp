/*
 * Checks the 21-1 log format end to end. It covers the "tpchr" field list and its byte decoding,
 * the rule group that turns the Blocks digits into remark text, and the state graph that turns
 * successive Blocks values into change texts. It also checks the section layout, the texts
 * produced under a marking translator, and a full conversion of a synthetic container. Records are
 * kReach bytes built with rec(), which stamps offset 0 so each test sets only the bytes it probes.
 * craneSections writes the device and counter sections that fullLog and
 * unchangedBlocksGiveNoEvents share. Each of those then adds record sections and hands the
 * container to ConvertedLog.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "cranelog.h"
#include "eventcondgroup.h"
#include "eventgraph.h"
#include "fieldlists.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "logformat21.h"
#include "packedstampwriter.h"
#include "section_build.h"
#include "section_events.h"
#include "tpchr21_01.h"
#include "translatorscope.h"

#include <QtTest>

#include <memory>

namespace {

// Length of one record in bytes. ListReach of the field list, the reach of both record sections
// and every rec() must all equal it.
const int kReach = 32;

// Field keys in record order. decode() returns its texts in this order, so edges() finds a field's
// text by its index here; the record sections append Remark after these keys.
const QStringList kKeys = {"RecordDate", "RecordTime", "UgStr",   "UgJib",    "LStr",  "LJib", "UgAz",
                           "Np",         "Nstr",       "KwIndex", "TwrAngle", "Force", "Q",    "R",
                           "H",          "QMax",       "Mz",      "Blocks",   "Outs",  "Flags"};

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows = {"RecordDate|Record Date||4|0|0,0,0",
                           "RecordTime|Record Time||5|0|0,0,0",
                           "UgStr|Boom angle|deg|0|2|-20,90,110",
                           "UgJib|Jib angle|deg|0|2|-20,90,110",
                           "LStr|Boom length|m|0|0|0,0,0",
                           "LJib|Jib length|m|0|0|0,0,0",
                           "UgAz|Slewing angle|deg|0|0|-1,361,361",
                           "Np|Part line||2|0|0,0,0",
                           "Nstr|Nstr||1|0|0,0,0",
                           "KwIndex|Counterweight index||1|0|0,0,0",
                           "TwrAngle|Tower angle||1|0|0,0,0",
                           "Force|Force|kg|0|2|0,0,0",
                           "Q|Load weight|t|0|2|0,255,256",
                           "R|Radius|m|0|2|0,255,256",
                           "H|Tip Height|m|0|2|0,255,256",
                           "QMax|Max. load|t|0|2|0,255,256",
                           "Mz|Load|%|1|0|0,90,110",
                           "Blocks|Blocks||6|0|0,0,0",
                           "Outs|Outputs||6|0|0,0,0",
                           "Flags|Flags||6|0|0,0,0"};

// Names of the twelve Blocks digits, ordered as the digits read left to right in the Blocks text:
// "100000000003" starts with Cutoff Radius Min and ends with Hardware fault.
const QStringList kBlockNames = {
    "Cutoff Radius Min", "Cutoff Radius Max", "Cutoff Boom Angle Min",    "Cutoff Boom Angle Max",
    "Minimum radius",    "Maximum radius",    "Moment overload",          "QM overload",
    "Overhoist",         "Two Loads",         "Forbidden operating mode", "Hardware fault"};

// Each call makes a new Bytes, so the chained u8/u16 writes in one data row never carry over into
// another.
Bytes rec(const QByteArray &stamp = packedStampBytes(2015, 6, 26, 10, 39, 30))
{
    return Bytes(kReach).put(0, stamp);
}

// One distinct value in every field.
Bytes layoutRecord(const QByteArray &stamp)
{
    // Decodes to kLayoutValues. Its Blocks digits also give kLayoutRemark in the converted "tpchr"
    // table, where no stored record except this one has nonzero field values.
    return rec(stamp)
        .u16(4, 0x9A80)  // boom angle 26.5 - 20; Flags digit 2
        .u16(6, 0x1400)  // jib angle 20 - 20
        .u16(8, 0x8C40)  // boom length 12.25; Flags digit 3
        .u8(10, 0x80)    // jib length 0.5
        .u8(11, 0xA4)    // part line 4; outputs 1, 0, 1
        .u8(12, 77)      // load percent
        .u8(13, 0xFF)    // not read
        .u16(14, 0xFFFF) // force, never negative
        .u16(16, 0x0280) // load 2.5
        .u16(18, 0xFFFF) // not read
        .u16(20, 64000)  // radius at its guard
        .u16(22, 64001)  // height above it
        .u16(24, 0x0500) // max load 5
        .u16(26, 0xB32C) // slewing 300; Nstr 1, counterweight 2, tower 5
        .u8(28, 0xE4)    // Blocks digits 12, 11, 10, 7: 0, 1, 2, 3
        .u8(29, 0x1B)    // digits 5, 6, 9, 8: 3, 2, 1, 0
        .u8(30, 0x1B)    // digits 1 to 4: 3, 2, 1, 0
        .u8(31, 0x05);   // auxiliary hoist; Flags digit 5
}

// The 18 expected texts for kKeys from UgStr to Flags, without the two stamp texts. layout,
// converts and the "tp" check all put these between the stamp and the remark.
const QStringList kLayoutValues = {"6.5", "0", "12.25", "0.5",          "300", "4 (Aux)",
                                   "1",   "2", "5",     "65535",        "2.5", "250",
                                   "0",   "5", "77",    "321032301210", "101", "01101"};
// Names every nonzero digit of "321032301210" in digit order: a 1 gives the bare name, a 2 adds
// Ignore and a 3 adds Bypass. Digits 4, 8 and 12 are 0, so QM overload and Hardware fault are left
// out.
const QString kLayoutRemark =
    "Cutoff Radius Min Bypass, Cutoff Radius Max Ignore, Cutoff Boom Angle Min, "
    "Minimum radius Bypass, Maximum radius Ignore, Moment overload Bypass, Overhoist, "
    "Two Loads Ignore, Forbidden operating mode";

// The stored texts of one record as the format's "tpchr" section decodes it (fields, then Remark).
QStringList decode(const QByteArray &record)
{
    // A new converter is built on every call, so decoding shares no state between data rows.
    return FormatRecords::decode(LogFormat21_01Converter(), record);
}

// A stored row of "tpchr" for the rules and the graph: id, the fields, Remark.
QStringList storedRow(const QString &date, const QString &blocks)
{
    // Builds the row shape that rules and graph evaluate: id "1", the date text, the time cut from
    // character 11 on (hh:mm:ss of a yyyy-MM-ddThh:mm:ss text), "0" for every field except Blocks,
    // and an empty Remark.
    QStringList row = {"1", date, date.mid(11)};
    for (int i = 2; i < kKeys.size(); ++i)
        row << (kKeys.at(i) == "Blocks" ? blocks : QStringLiteral("0"));
    return row << QString();
}

// The device data and counters of a 21-1 log.
void craneSections(ContainerWriter &writer)
{
    // thirteen 32-bit counters holding 1 to 13; converts expects "13" at index 12 of "cycles".
    Bytes cycles(52);
    for (int i = 0; i < 13; ++i)
        cycles.u32(4 * i, quint32(i + 1));
    // converts reads this version back as "021-01" in the format table.
    writer.formatSection("ONK-160", 21, 1);
    writer.section("basic_info", CraneLog::basicInfo114(
                                     "KB-474", "tower", "1234", "ONK-160", dateGroup(2014, 11, 30, 8, 0, 0),
                                     dateGroup(2015, 1, 5, 9, 0, 0), dateGroup(2016, 2, 29, 3, 4, 5)));
    // The certificate text is read back as the single "sing" row LMCert.
    writer.section("sing", Bytes(16).put(0, "CERT-2015-77"));
    writer.section("max_val", Bytes(16).f32(0, 12.5f).f32(4, 30.0f).f32(8, 45.25f).f32(12, 50.0f));
    writer.section("kran_optime", Bytes(12).f32(0, 321.5f).f32(4, 7.0f).f32(8, 1.0f));
    writer.section("cycles", cycles);
    writer.section("blocks", Bytes(12).u32(0, 3).u32(4, 4).u32(8, 5));
}

QByteArray fullLog()
{
    // Filled with 0x21 and passed through erased(). It sits second in "tpchr", and converts
    // expects it to be missing from every table.
    Bytes erased(kReach, '\x21');
    erased.erased();
    ContainerWriter writer;
    craneSections(writer);
    // The "tpchr" records step the Blocks digits through on, off, ignore and bypass, so the graph
    // yields the four change rows that converts checks. The last record comes 2308 seconds after
    // the fourth, which gives the 2308 sec. durations in the final event.
    writer.recordSection(
        "tpchr", kReach,
        {rec(packedStampBytes(2015, 6, 26, 10, 0, 0)), erased,
         rec(packedStampBytes(2015, 6, 26, 10, 0, 10)).u8(29, 0x10), // Overhoist on
         rec(packedStampBytes(2015, 6, 26, 10, 0, 52)).u8(28, 0x20), // off again; Two Loads ignored
         rec(packedStampBytes(2015, 6, 26, 10, 1, 2)).u8(28, 0x33).u8(30, 0x01), // bypass; two more blocks
         layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30))});
    // "tp" has no rules, so its second record, with only byte 30 set, keeps Blocks "100000000000"
    // and a "<NULL>" remark.
    writer.recordSection("tp", kReach,
                         {layoutRecord(packedStampBytes(2016, 1, 2, 3, 4, 5)),
                          rec(packedStampBytes(2016, 1, 2, 3, 4, 6)).u8(30, 0x01)});
    return writer.bytes();
}

} // namespace

// edges and rules run once per row of their _data tables; the other slots run once.
class TestFormat21 : public QObject
{
    Q_OBJECT

private slots:
    void list();
    void layout();
    void edges_data();
    void edges();
    void rules_data();
    void rules();
    void graph();
    void sections();
    void underTranslation();
    void converts();
    void unchangedBlocksGiveNoEvents();
};

void TestFormat21::list()
{
    // Each call yields its own list, owned here through unique_ptr, so the two pointers must
    // differ.
    std::unique_ptr<QList<RecordItem>> items(Tpchr21_01::GetItems());
    std::unique_ptr<QList<RecordItem>> other(Tpchr21_01::GetItems());
    QVERIFY(items.get() != other.get());
    QCOMPARE(FieldLists::rows(*items), kRows);
    QCOMPARE(ListReach(*items), kReach);
    FieldLists::checkPlainFields(*items);
    const RecordItem *blocks = FindItem(items.get(), "Blocks");
    QCOMPARE(blocks->valueTexts, (QStringList{"0 = No block", "1 = Block", "2 = Ignore", "3 = Bypass"}));
    QCOMPARE(blocks->bitNames, kBlockNames);
    const RecordItem *outs = FindItem(items.get(), "Outs");
    QCOMPARE(outs->valueTexts, (QStringList{"0 = Disabled", "1 = Enabled"}));
    QCOMPARE(outs->bitNames, (QStringList{"Output1", "Output2", "Output3"}));
    const RecordItem *flags = FindItem(items.get(), "Flags");
    QCOMPARE(flags->valueTexts, QStringList{"1 = Set"});
    QCOMPARE(flags->bitNames,
             (QStringList{"Operator intervention", "Setup mode", "Head mode", "Boom type", "Active cycle"}));
}

void TestFormat21::layout()
{
    // The stamp becomes a date-time text and a time text, and the trailing "<NULL>" is the Remark
    // column, which decode leaves unset.
    QCOMPARE(decode(layoutRecord(packedStampBytes(2015, 6, 26, 10, 39, 30))),
             QStringList({"2015-06-26T10:39:30", "10:39:30"}) + kLayoutValues + QStringList{"<NULL>"});
}

void TestFormat21::edges_data()
{
    // Each row sets only the bytes under test on a rec() record and names the key whose decoded
    // text is compared.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Q, R and H read 64000 as 250 and 64001 as 0. QMax has no such guard: 65535 still decodes to
    // a value.
    QTest::newRow("Q 64000") << rec().u16(16, 64000).data() << "Q"
                             << "250";
    QTest::newRow("Q 64001") << rec().u16(16, 64001).data() << "Q"
                             << "0";
    QTest::newRow("R 64001") << rec().u16(20, 64001).data() << "R"
                             << "0";
    QTest::newRow("H 64000") << rec().u16(22, 64000).data() << "H"
                             << "250";
    QTest::newRow("QMax unguarded") << rec().u16(24, 65535).data() << "QMax"
                                    << "255.99609375";
    // Mz depends on Q and QMax as well as its own byte. It stays 50 with Q at 65000 (Q itself
    // already reads 0 there) or with both at 65279, and it drops to 0 once Q or QMax reaches
    // 65280.
    QTest::newRow("Mz with Q 65000") << rec().u16(16, 65000).u8(12, 50).data() << "Mz"
                                     << "50";
    QTest::newRow("Q 65000") << rec().u16(16, 65000).u8(12, 50).data() << "Q"
                             << "0";
    QTest::newRow("Mz with Q 65279") << rec().u16(16, 65279).u16(24, 65279).u8(12, 50).data() << "Mz"
                                     << "50";
    QTest::newRow("Mz with Q 65280") << rec().u16(16, 65280).u8(12, 50).data() << "Mz"
                                     << "0";
    QTest::newRow("Mz with QMax 65280") << rec().u16(24, 65280).u8(12, 50).data() << "Mz"
                                        << "0";
    QTest::newRow("LJib 0xFF") << rec().u8(10, 0xFF).data() << "LJib"
                               << "0.99609375";
    QTest::newRow("LStr 0xFFFF") << rec().u16(8, 0xFFFF).data() << "LStr"
                                 << "127.99609375";
    QTest::newRow("UgStr 0") << rec().data() << "UgStr"
                             << "-20";
    // The top bit of UgStr's word leaves the angle at -20 but sets a Flags digit. UgJib's word
    // likewise sets a different Flags digit.
    QTest::newRow("UgStr 0x8000") << rec().u16(4, 0x8000).data() << "UgStr"
                                  << "-20";
    QTest::newRow("flag of UgStr 0x8000") << rec().u16(4, 0x8000).data() << "Flags"
                                          << "01000";
    QTest::newRow("UgJib 0xFFFF") << rec().u16(6, 0xFFFF).data() << "UgJib"
                                  << "107.99609375";
    QTest::newRow("flag of UgJib 0xFFFF") << rec().u16(6, 0xFFFF).data() << "Flags"
                                          << "10000";
    QTest::newRow("UgAz 0xFFFF") << rec().u16(26, 0xFFFF).data() << "UgAz"
                                 << "511";
    QTest::newRow("Force 0x8000") << rec().u16(14, 0x8000).data() << "Force"
                                  << "32768";
    // Np takes its count from byte 11 and Main or Aux from byte 31. 0xFF in byte 11 still gives
    // 31, so not every bit of that byte counts; 0xFF in byte 31 alone gives "0 (Aux)".
    QTest::newRow("Np zero") << rec().data() << "Np"
                             << "0 (Main)";
    QTest::newRow("Np 4 main") << rec().u8(11, 0x04).data() << "Np"
                               << "4 (Main)";
    QTest::newRow("Np 0xFF") << rec().u8(11, 0xFF).data() << "Np"
                             << "31 (Main)";
    QTest::newRow("Np aux only") << rec().u8(31, 0xFF).data() << "Np"
                                 << "0 (Aux)";
    QTest::newRow("Outs zero") << rec().data() << "Outs"
                               << "000";
    // Byte 11 also carries the three Outs bits, which is why 0xFF there sets all three.
    QTest::newRow("Outs 0xFF") << rec().u8(11, 0xFF).data() << "Outs"
                               << "111";
    // Byte 30 feeds Blocks digits 1 to 4. Bytes 28 and 29 feed the scattered digits listed in
    // layoutRecord, so 0xC0 in byte 28 lands on digit 7 and 0xC0 in byte 29 on digit 8.
    QTest::newRow("Blocks byte 30 0x1B") << rec().u8(30, 0x1B).data() << "Blocks"
                                         << "321000000000";
    QTest::newRow("Blocks byte 28 0xC0") << rec().u8(28, 0xC0).data() << "Blocks"
                                         << "000000300000";
    QTest::newRow("Blocks byte 29 0xC0") << rec().u8(29, 0xC0).data() << "Blocks"
                                         << "000000030000";
    QTest::newRow("Blocks zero") << rec().data() << "Blocks"
                                 << "000000000000";
    QTest::newRow("Flags zero") << rec().data() << "Flags"
                                << "00000";
    QTest::newRow("Flags byte 31") << rec().u8(31, 0xFE).data() << "Flags"
                                   << "00011";
    // Byte 27 holds Nstr, KwIndex and TwrAngle together, and each row checks one of them on its
    // own.
    QTest::newRow("Nstr 3") << rec().u8(27, 0x06).data() << "Nstr"
                            << "3";
    QTest::newRow("TwrAngle 7") << rec().u8(27, 0xE0).data() << "TwrAngle"
                                << "7";
    QTest::newRow("KwIndex 3") << rec().u8(27, 0x18).data() << "KwIndex"
                               << "3";
}

void TestFormat21::edges()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // For an unknown key, indexOf gives -1 and value(-1) gives an empty string, so a misspelt key
    // makes the compare fail instead of reading out of range.
    QCOMPARE(decode(record).value(kKeys.indexOf(key)), expected);
}

void TestFormat21::rules_data()
{
    // Each Blocks text goes unchanged into storedRow. The expected remark names every nonzero
    // digit in order.
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no block") << "000000000000"
                              << "";
    QTest::newRow("first and last") << "100000000003"
                                    << "Cutoff Radius Min, Hardware fault Bypass";
    QTest::newRow("hardware fault") << "000000000001"
                                    << "Hardware fault";
    QTest::newRow("hardware fault ignored") << "000000000002"
                                            << "Hardware fault Ignore";
    QTest::newRow("second") << "010000000000"
                            << "Cutoff Radius Max";
    QTest::newRow("third bypassed") << "003000000000"
                                    << "Cutoff Boom Angle Bypass";
    QTest::newRow("all ones")
        << "111111111111"
        << "Cutoff Radius Min, Cutoff Radius Max, Cutoff Boom Angle Min, Cutoff Boom Angle Max, Minimum "
           "radius, "
           "Maximum radius, Moment overload, QM overload, Overhoist, Two Loads, Forbidden operating mode, "
           "Hardware fault";
    QTest::newRow("all twos")
        << "222222222222"
        << "Cutoff Radius Min Ignore, Cutoff Radius Max Ignore, Cutoff Boom Angle Min Ignore, Cutoff Boom "
           "Angle "
           "Max Ignore, Minimum radius Ignore, Maximum radius Ignore, Moment overload Ignore, QM overload "
           "Ignore, Overhoist Ignore, Two Loads Ignore, Forbidden operating mode Ignore, Hardware fault "
           "Ignore";
    QTest::newRow("all threes")
        << "333333333333"
        << "Cutoff Radius Min Bypass, Cutoff Radius Max Bypass, Cutoff Boom Angle Bypass, Cutoff Boom Angle "
           "Max "
           "Bypass, Minimum radius Bypass, Maximum radius Bypass, Moment overload Bypass, QM overload "
           "Bypass, "
           "Overhoist Bypass, Two Loads Bypass, Forbidden operating mode Bypass, Hardware fault Bypass";
    // A text shorter than twelve digits is still evaluated: "2" alone yields only the first block
    // with Ignore.
    QTest::newRow("short text") << "2"
                                << "Cutoff Radius Min Ignore";
}

void TestFormat21::rules()
{
    QFETCH(QString, blocks);
    QFETCH(QString, expected);
    std::unique_ptr<EventCondGroup> group(Tpchr21_01::GetEventsR());
    // Every one of the 36 rules is in mode 0 and tests a single condition on the Blocks column.
    QCOMPARE(group->rules.size(), 36);
    for (const EventRule &rule : group->rules) {
        QCOMPARE(rule.mode, 0);
        QCOMPARE(rule.conditions.size(), 1);
        QCOMPARE(rule.conditions.at(0).column, QStringLiteral("Blocks"));
    }
    std::unique_ptr<QList<RecordItem>> items(Tpchr21_01::GetItems());
    // The list is extended with Remark so that its columns line up with storedRow, which ends in
    // an empty Remark.
    items->append(RecordItem(RecordItem::Text, "Remark"));
    group->SetItems(items.get());
    QCOMPARE(group->Evaluate(storedRow("2015-06-26T10:00:00", blocks)), expected);
}

// Rows in time order through the state graph, one text per row.
void TestFormat21::graph()
{
    // The graph keeps state between Evaluate calls, so rows must be fed in time order; each text
    // depends on every earlier row.
    std::unique_ptr<EventGraph> graph(Tpchr21_01::GetEventsG());
    QCOMPARE(graph->positions.size(), 12);
    QCOMPARE(graph->transitions.size(), 12);
    std::unique_ptr<QList<RecordItem>> items(Tpchr21_01::GetItems());
    items->append(RecordItem(RecordItem::Text, "Remark"));
    graph->SetItems(items.get());

    // A state kept more than 599 s after its noted time restarts that time.
    const QList<QPair<QString, QString>> rows = {
        {"2015-06-26T10:00:00", "330000000000"}, // first row: states only noted
        {"2015-06-26T10:00:10", "330000001000"},
        {"2015-06-26T10:00:52", "330000000200"},
        {"2015-06-26T10:01:02", "330000000300"},
        {"2015-06-26T10:11:00", "330000000300"}, // restarts all but Two Loads (598 s)
        {"2015-06-26T10:12:00", "300000000300"}, // restarts Two Loads (658 s)
        {"2015-06-26T10:13:00", "300000000300"},
        {"2015-06-26T10:14:00", "310000000000"},
        {"2015-06-26T10:14:05", "123000000001"},
    };
    // A state first seen on the first row gives no text. A change from 0 names the new state (ON,
    // IGN or Bypass) with no time. A change between nonzero states or back to OFF gives old->new
    // with the seconds since the state was noted. For example, Overhoist is noted ON at 10 s and
    // turns OFF at 52 s, giving 42 sec. Cutoff Radius Min, restarted at 660 s and changed at 845
    // s, gives 185 sec.
    const QStringList expected = {
        "",
        "Overhoist ON",
        "Overhoist ON->OFF (42 sec.), Two Loads IGN",
        "Two Loads IGN->Bypass (10 sec.)",
        "",
        "Cutoff Radius Max Bypass->OFF (60 sec.)",
        "",
        "Cutoff Radius Max ON, Two Loads Bypass->OFF (120 sec.)",
        "Cutoff Radius Min Bypass->ON (185 sec.), Cutoff Radius Max ON->IGN (5 sec.), Cutoff Boom Angle Min "
        "Bypass, Hardware fault ON",
    };
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(graph->Evaluate(storedRow(rows.at(i).first, rows.at(i).second)), expected.at(i));
}

void TestFormat21::sections()
{
    LogFormat21_01Converter format;
    QCOMPARE(format.major, 21u);
    QCOMPARE(format.minor, 1u);
    QCOMPARE(format.GetSectionsNames(),
             (QStringList{"format", "basic_info", "sing", "basic_info_and_sing", "max_val", "kran_optime",
                          "cycles", "blocks", "tpchr", "tp", "events", "field_desc"}));
    QCOMPARE(format.GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", "Sing info", "Crane info", "Crane maximum params",
                          "Crane oper. times", "Load cycles", "Overload cycles", "Last work table",
                          "Overload table", "Events table", "Field descriptions"}));
    // Types of the twelve sections, in GetSectionsNames order.
    const QList<int> types = {0x412, 0x412, 0x412, 0x414, 0x212, 0x212, 0x11A, 0x11A, 0xA1, 0xA1, 0xA4, 0x04};
    for (int i = 0; i < types.size(); ++i) {
        FileSection *s = format.sections.at(i);
        QCOMPARE(int(s->type), types.at(i));
        // Only basic_info and sing are hidden. basic_info_and_sing, which draws items from both,
        // is shown instead.
        QCOMPARE(s->show, i != 1 && i != 2);
    }

    auto *build = static_cast<Section_Build *>(format.FindSection(QStringLiteral("basic_info_and_sing")));
    QCOMPARE(build->GetItemsNames(), (QStringList{"CraneModel", "CraneComment", "ReadDateTime", "CraneSN",
                                                  "SystemSN", "MountDate", "SetupDate", "LMCert"}));
    // Each item of the combined section names its source table: the first seven come from
    // basic_info and LMCert comes from sing.
    QCOMPARE(build->tables, (QStringList{"basic_info", "basic_info", "basic_info", "basic_info", "basic_info",
                                         "basic_info", "basic_info", "sing"}));
    QCOMPARE(build->items.at(7).caption, QStringLiteral("LM Certificate"));

    auto *tpchr = static_cast<FileSection_Records *>(format.FindSection(QStringLiteral("tpchr")));
    auto *tp = static_cast<FileSection_Records *>(format.FindSection(QStringLiteral("tp")));
    auto *events = static_cast<Section_Events *>(format.FindSection(QStringLiteral("events")));
    QCOMPARE(tpchr->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(tp->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(tpchr->reach, kReach);
    QCOMPARE(tp->reach, kReach);
    // Only "tpchr" carries the 36 block rules. "tp" and "events" have empty rule groups, which is
    // why "tp" rows keep a "<NULL>" remark in converts.
    QCOMPARE(tpchr->eventGroup->rules.size(), 36);
    QVERIFY(tp->eventGroup->rules.isEmpty());
    QVERIFY(events->eventGroup->rules.isEmpty());
    QStringList eventColumns = kKeys;
    // The events section repeats the record keys with Event inserted after the date and time.
    // field_desc lists only the keys, without Remark.
    eventColumns.insert(2, "Event");
    QCOMPARE(events->GetItemsNames(), eventColumns + QStringList{"Remark"});
    QCOMPARE(events->graph->positions.size(), 12);
    QCOMPARE(events->graph->transitions.size(), 12);
    QCOMPARE(format.FindSection(QStringLiteral("field_desc"))->GetItemsNames(), kKeys);
}

void TestFormat21::underTranslation()
{
    // The format, the list, the rules and the graph are built, and the Np texts decoded, while the
    // marker is installed. The scope is reset before any compare, so each tagged text was fixed at
    // construction or decode time, not when it is read. Untagged texts such as the "Nstr" caption,
    // the "%" unit and empty units are not translated.
    ContextMarkingTranslator marker({"Tpchr21_01", "LogFormat21_01Converter", "QObject"});
    std::unique_ptr<TranslatorScope> scope(new TranslatorScope(marker));
    QVERIFY(scope->installed());
    LogFormat21_01Converter format;
    std::unique_ptr<QList<RecordItem>> items(Tpchr21_01::GetItems());
    std::unique_ptr<EventCondGroup> group(Tpchr21_01::GetEventsR());
    std::unique_ptr<EventGraph> graph(Tpchr21_01::GetEventsG());
    // Index 7 is Np. Decoding under the translator tags its Main or Aux suffix, while the count
    // stays untagged.
    const QString partLine = items->at(7).decoder(rec().u8(11, 0x04).data().constData()).toString();
    const QString auxLine =
        items->at(7).decoder(rec().u8(11, 0x04).u8(31, 0x01).data().constData()).toString();
    scope.reset();

    QCOMPARE(partLine, QStringLiteral("4 ([Tpchr21_01]Main)"));
    QCOMPARE(auxLine, QStringLiteral("4 ([Tpchr21_01]Aux)"));
    QCOMPARE(items->at(0).caption, QStringLiteral("[Tpchr21_01]Record Date"));
    QCOMPARE(items->at(0).unit, QString());
    QCOMPARE(items->at(2).unit, QStringLiteral("[Tpchr21_01]deg"));
    QCOMPARE(items->at(8).caption, QStringLiteral("Nstr"));
    QCOMPARE(items->at(11).unit, QStringLiteral("[Tpchr21_01]kg"));
    QCOMPARE(items->at(16).caption, QStringLiteral("[Tpchr21_01]Load"));
    QCOMPARE(items->at(16).unit, QStringLiteral("%"));
    QCOMPARE(items->at(17).valueTexts.at(3), QStringLiteral("[Tpchr21_01]3 = Bypass"));
    QCOMPARE(items->at(17).bitNames.at(8), QStringLiteral("[Tpchr21_01]Overhoist"));
    QCOMPARE(items->at(19).bitNames.at(0), QStringLiteral("[Tpchr21_01]Operator intervention"));
    QCOMPARE(group->rules.at(8).text, QStringLiteral("[Tpchr21_01]Cutoff Boom Angle Bypass"));
    QCOMPARE(graph->transitions.at(11).text, QStringLiteral("[Tpchr21_01]Bypass->IGN"));
    QCOMPARE(format.FindSection(QStringLiteral("tpchr"))->description,
             QStringLiteral("[LogFormat21_01Converter]Last work table"));
    QCOMPARE(format.FindSection(QStringLiteral("tp"))->description,
             QStringLiteral("[LogFormat21_01Converter]Overload table"));
    QCOMPARE(format.FindSection(QStringLiteral("basic_info_and_sing"))->description,
             QStringLiteral("[QObject]Crane info"));
    QCOMPARE(format.FindSection(QStringLiteral("tpchr"))->items.at(2).caption,
             QStringLiteral("[Tpchr21_01]Boom angle"));
}

void TestFormat21::converts()
{
    ConvertedLog log(fullLog());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // Of the twelve format sections, basic_info_and_sing and field_desc produce no table.
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "sing", "max_val", "kran_optime", "cycles",
                                        "blocks", "tpchr", "tp", "events"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("021-01"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 7);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KB-474"));
    QCOMPARE(basic.at(1).second.toString(), QStringLiteral("tower"));
    QCOMPARE(basic.at(3).second.toString(), QStringLiteral("1234"));
    const auto sing = log.paramRows("sing");
    QCOMPARE(sing.size(), 1);
    QCOMPARE(sing.at(0).first, QStringLiteral("LMCert"));
    QCOMPARE(sing.at(0).second.toString(), QStringLiteral("CERT-2015-77"));
    QCOMPARE(log.paramRows("max_val").at(2).second.toDouble(), 45.25);
    QCOMPARE(log.paramRows("kran_optime").at(0).second.toDouble(), 321.5);
    QCOMPARE(log.paramRows("cycles").at(12).second.toString(), QStringLiteral("13"));
    QCOMPARE(log.paramRows("blocks").at(3).second.toString(), QStringLiteral("12"));

    // Stored tables add id as the first column, so Event lands at index 3 here rather than at
    // index 2 as in GetItemsNames.
    const QStringList columns = QStringList{"id"} + kKeys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);
    QStringList eventColumns = columns;
    eventColumns.insert(3, "Event");
    QCOMPARE(log.columns("events"), eventColumns);

    // Every record but the erased one; the remarks name the blocks that are on.
    const QStringList zeros = {"-20", "-20", "0", "0", "0", "0 (Main)", "0", "0",
                               "0",   "0",   "0", "0", "0", "0",        "0"};
    // The compared cell texts start at the date, without id. Outs and Flags stay zero because
    // these records set only Blocks bytes.
    auto zeroRow = [&](const QString &date, const QString &blocks, const QString &remark) {
        return QStringList{date, date.mid(11)} + zeros + QStringList{blocks, "000", "00000", remark};
    };
    // The erased record is missing. The rule group writes each row's Remark, and a row with no
    // block on stores "<NULL>" rather than an empty text.
    const QList<QStringList> tpchr = {
        zeroRow("2015-06-26T10:00:00", "000000000000", "<NULL>"),
        zeroRow("2015-06-26T10:00:10", "000000001000", "Overhoist"),
        zeroRow("2015-06-26T10:00:52", "000000000200", "Two Loads Ignore"),
        zeroRow("2015-06-26T10:01:02", "100000000303",
                "Cutoff Radius Min, Two Loads Bypass, Hardware fault Bypass"),
        QStringList{"2015-06-26T10:39:30", "10:39:30"} + kLayoutValues + QStringList{kLayoutRemark},
    };
    const QList<QVariantList> stored = log.tableRows("tpchr");
    QCOMPARE(stored.size(), tpchr.size());
    for (int i = 0; i < tpchr.size(); ++i)
        QCOMPARE(cellTexts(stored.at(i)), tpchr.at(i));

    // "tp" has the same columns and no remarks.
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 2);
    QCOMPARE(cellTexts(tp.at(0)),
             QStringList({"2016-01-02T03:04:05", "03:04:05"}) + kLayoutValues + QStringList{"<NULL>"});
    QCOMPARE(cellTexts(tp.at(1)), zeroRow("2016-01-02T03:04:06", "100000000000", "<NULL>"));

    // One row per "tpchr" row whose block states change, the change texts in "Event".
    const QList<QVariantList> events = log.tableRows("events");
    // The first "tpchr" row only notes states, so event i matches "tpchr" row i + 1 and reuses its
    // texts with the change text inserted at index 2. The last event compares layoutRecord with
    // the record 2308 s earlier, and no row in between restarts any state.
    QCOMPARE(events.size(), 4);
    const QStringList changes = {
        "Overhoist ON",
        "Overhoist ON->OFF (42 sec.), Two Loads IGN",
        "Cutoff Radius Min ON, Two Loads IGN->Bypass (10 sec.), Hardware fault Bypass",
        "Cutoff Radius Min ON->Bypass (2308 sec.), Cutoff Radius Max IGN, Cutoff Boom Angle Min ON, Minimum "
        "radius "
        "Bypass, Maximum radius IGN, Moment overload Bypass, Overhoist ON, Two Loads Bypass->IGN (2308 "
        "sec.), "
        "Forbidden operating mode ON, Hardware fault Bypass->OFF (2308 sec.)",
    };
    for (int i = 0; i < 4; ++i) {
        QStringList row = tpchr.at(i + 1);
        row.insert(2, changes.at(i));
        QCOMPARE(cellTexts(events.at(i)), row);
    }
}

void TestFormat21::unchangedBlocksGiveNoEvents()
{
    // Both records carry the same Blocks value, so the first only notes the state and the second
    // changes nothing. The events table is created but stays empty, while "tpchr" keeps both rows.
    ContainerWriter writer;
    craneSections(writer);
    writer.recordSection("tpchr", kReach,
                         {rec(packedStampBytes(2015, 6, 26, 10, 0, 0)).u8(30, 0x01),
                          rec(packedStampBytes(2015, 6, 26, 10, 0, 1)).u8(30, 0x01)});
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QVERIFY(log.tables().contains("events"));
    QCOMPARE(log.tableRows("events").size(), 0);
    QCOMPARE(log.tableRows("tpchr").size(), 2);
}

QTEST_GUILESS_MAIN(TestFormat21)
#include "tst_format21.moc"
