/*
 * Tests the 26.1 and 26.2 log formats: their section layout, their record field lists with
 * captions, value texts and bit names, the translation contexts of those texts, the decoding of
 * single fields, and a full conversion of a generated log. A table of zero-record rows, in list
 * order, is the single source for the expected keys, types and default values. storedRow lays the
 * changed values of each expected record over that table to build the database rows that converts
 * compares. Minor 2 adds eleven c8 fields after the c0 fields and widens the record from 64 to 79
 * bytes.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "fieldlists.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat26.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "tpchr26_01.h"
#include "tpchr26_02.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Builds the format object for 26.minor through FormatVersions::make, which is given both
// converter types and the minors 1 and 2; the caller owns the result.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat26_01Converter, LogFormat26_02Converter>(minor, {1, 2});
}

// Returns the field list for the minor by value: minor 1 takes the member list of a Tpchr26_01,
// and any other minor gets the 26-2 list.
QList<RecordItem> listOf(int minor)
{
    if (minor == 1)
        return Tpchr26_01().items;
    // GetItems hands over a heap list; holding it in a unique_ptr frees it once it has been copied
    // into the return value.
    std::unique_ptr<QList<RecordItem>> list(Tpchr26_02::GetItems());
    return *list;
}

// Record size in bytes for the minor. For minor 1 the last value that records writes is the signed
// 16-bit one at 62-63, so 64. Minor 2 ends with the byte at 78, so 79. The lists test checks
// ListReach against this number, and sections checks the tpchr reach against it.
int reachOf(int minor)
{
    return minor == 1 ? 64 : 79;
}

// Zero text of a 14-digit error field, one digit per name in the drive error bit list that
// stateTexts checks.
const QString kZero14 = QString(14, QLatin1Char('0'));

// Key, type and value of a record of zero bytes, in list order. The speeds
// wrap: 0 - 32767 in unsigned 32-bit arithmetic is 4294934529, which the
// nearest single float rounds to 4294934528.
const QStringList kZero26_1 = {"RecordDate|4|",
                               "RecordTime|5|",
                               "engine_rpm|1|0",
                               "ff64_AE_pressure_TK|1|0",
                               "FED9_AE_discr_outs|6|0000000000000000",
                               "FED9_AE_analog_out1|1|0",
                               "FED9_AE_analog_out2|1|0",
                               "ff79_AF_pressure_GB|1|0",
                               "ff79_AF_Generator_Temp|1|0",
                               "ff79_AF_water_temp_DVS|1|0",
                               "ff79_AF_water_temp_transmis|1|0",
                               "ff55_c1_max_current|1|0",
                               "ff55_c1_power|1|0",
                               "ff55_c1_voltage|1|0",
                               "ff55_c1_rpm|1|4294934529",
                               "ff56_c1_state|6|0",
                               "ff56_c1_movement_mode|6|0",
                               "ff56_c1_temp_key_U|1|-40",
                               "ff56_c1_temp_key_V|1|-40",
                               "ff56_c1_temp_key_W|1|-40",
                               "ff56_c1_temp_engine|1|-40",
                               "ff56_c1_errors|6|" + kZero14,
                               "ff55_c2_max_current|1|0",
                               "ff55_c2_power|1|0",
                               "ff55_c2_voltage|0|0",
                               "ff55_c2_rpm|0|4294934528",
                               "ff56_c2_state|6|0",
                               "ff56_c2_movement_mode|6|0",
                               "ff56_c2_temp_key_U|1|-40",
                               "ff56_c2_temp_key_V|1|-40",
                               "ff56_c2_temp_key_W|1|-40",
                               "ff56_c2_temp_engine|1|-40",
                               "ff56_c2_errors|6|" + kZero14,
                               "ff56_c0_state|6|0",
                               "ff56_c0_errors|6|000000",
                               "ff60_c0_break_module_temp|1|-40",
                               "ff61_c0_breaking_key_current|1|0",
                               "ff61_c0_breaking_key_temp|1|0"};
// The eleven c8 fields that only the 26-2 list has, with the same types and zero values as c1.
// zeroTable puts them after the c0 fields, so they are the last columns of the tpchr table.
const QStringList kZeroC8 = {
    "ff55_c8_max_current|1|0",   "ff55_c8_power|1|0",          "ff55_c8_voltage|1|0",
    "ff55_c8_rpm|1|4294934529",  "ff56_c8_state|6|0",          "ff56_c8_movement_mode|6|0",
    "ff56_c8_temp_key_U|1|-40",  "ff56_c8_temp_key_V|1|-40",   "ff56_c8_temp_key_W|1|-40",
    "ff56_c8_temp_engine|1|-40", "ff56_c8_errors|6|" + kZero14};

// Zero rows in list order: 38 for minor 1 and 49 for minor 2, the sizes that the lists test
// expects.
QStringList zeroTable(int minor)
{
    return minor == 1 ? kZero26_1 : kZero26_1 + kZeroC8;
}

// Field keys in list order, taken as the text before the first '|' of each zero row.
QStringList keysOf(int minor)
{
    QStringList keys;
    for (const QString &row : zeroTable(minor))
        keys << row.section('|', 0, 0);
    return keys;
}

// A stored row: the zero record's values with some replaced, then the empty Remark.
QStringList storedRow(int minor, const QString &date, const QString &time,
                      const QMap<QString, QString> &changed)
{
    QStringList row;
    // Each field takes its value from changed when its key is there, and otherwise the zero value
    // after the second '|'. Keys in changed that the table lacks are dropped, so expectedRows can
    // list c8 values for both minors and minor 1 ignores them.
    for (const QString &field : zeroTable(minor))
        row << changed.value(field.section('|', 0, 0), field.section('|', 2));
    // The zero date and time are empty, so the first two cells are set from the arguments after
    // the loop.
    row[0] = date;
    row[1] = time;
    // The Remark column follows every field, matching the tpchr item names that sections checks.
    return row << QStringLiteral("<NULL>");
}

QByteArray basicInfo82()
{
    // An 82-byte basic_info payload. converts reads back only the text at 0 as row 0 (the model)
    // and the text at 32 as row 2 (the serial number); no other byte is checked by value.
    Bytes b(82);
    b.put(0, "B10M").put(32, "BD-77").put(48, "S-3");
    b.u8(67, 20).u8(68, 1).u8(69, 2);
    b.u8(73, 20).u8(74, 1).u8(75, 3);
    b.u8(78, 9).u8(79, 20).u8(80, 2).u8(81, 4);
    return b.data();
}

QList<QByteArray> records(int minor)
{
    // Three heap records of the list's reach: a filled one, an erased one and a nearly zero one.
    // Values are little-endian, as the decoding rows show: bytes 0x39, 0x30 give 12345.
    const int size = reachOf(minor);
    Bytes first(size);
    // Worked values of the first record, as expectedRows has them: currents are divided by 20 and
    // truncated (59 gives 2), powers are doubled (40000 gives 80000), voltages are divided by 20
    // (12345 gives 617.25, and 1 at 41 gives 0.05), 32767 is subtracted from rpm (0x7FFE wraps to
    // 4294967295), and 40 is subtracted from temperatures (255 gives 215, 100 gives 60). Byte 30
    // value 0x0E gives state 2 from bits 0-1 and movement mode 3 from bits 2-3.
    first.put(0, packedStampBytes(2020, 2, 29, 23, 59, 59))
        .u16(4, 1800)
        .u8(6, 200)
        .put(7, QByteArray("\x40\x00\x00\x02", 4))
        .u16(11, 65535)
        .u16(13, 1)
        .u8(15, 7)
        .u16(16, 65535)
        .u16(18, 90)
        // unit c1
        .u16(22, 59)
        .u16(24, 40000)
        .u16(26, 12345)
        .u16(28, 0x7FFE)
        .u8(30, 0x0E)
        .u8(31, 0)
        .u8(32, 255)
        .u8(33, 40)
        .u8(34, 100)
        .u8(35, 0x01)
        .u8(36, 0xE0)
        // unit c2
        .u16(37, 60)
        .u16(41, 1)
        .u16(43, 0x7FFF)
        .u8(45, 0x05)
        .u8(50, 0x80)
        .u8(51, 0x01)
        // braking module, and bytes that no field reads
        .u8(52, 0x03)
        .put(53, QByteArray(5, '\xFF'))
        .u8(58, 40)
        .u8(59, 0xFF)
        .u16(60, 500)
        .i16(62, -100);
    // Minor 2 adds the c8 unit at 64 to 78, laid out like c1 at 22 to 36: 20 gives current 1, 1
    // gives power 2, 10 gives voltage 0.5, 0x7FFF gives rpm 0, and 0x0E gives state 2 and mode 3.
    if (minor == 2)
        first.u16(64, 20)
            .u16(66, 1)
            .u16(68, 10)
            .u16(70, 0x7FFF)
            .u8(72, 0x0E)
            .u8(73, 255)
            .u8(74, 40)
            .u8(75, 40)
            .u8(76, 40)
            .u8(77, 0x01)
            .u8(78, 0x20);
    // Filled with 0x33 and then marked erased; converts expects only two rows from the three
    // records.
    Bytes erased(size, '\x33');
    erased.erased();
    Bytes second(size);
    // The second record is zero but for its stamp and c2 rpm. The raw 0x7FFE there shows how the
    // float c2 rpm rounds a value that an unsigned field keeps exact. c1 rpm keeps its zero-row
    // value.
    second.put(0, packedStampBytes(2020, 3, 1, 0, 0, 0)).u16(43, 0x7FFE);
    // The same raw value in c8 rpm stays 4294967295, because that field decodes to an unsigned
    // int, as the c8 rpm rows of decoding_data show.
    if (minor == 2)
        second.u16(70, 0x7FFE);
    return {first, erased, second};
}

QList<QStringList> expectedRows(int minor)
{
    // Values that differ from the zero row for the first record. Error digits are the
    // little-endian 16-bit value with its top two bits dropped, printed from bit 13 down to bit 0:
    // 0x01, 0xE0 give 10000000000001 and 0x80, 0x01 give 00000110000000. The c0 state and the c0
    // error digits both read byte 52, so 0x03 gives state 3 and errors 000011. The braking key
    // temperature reads its two bytes as signed, so -100 stays -100.
    QMap<QString, QString> first = {{"engine_rpm", "1800"},
                                    {"ff64_AE_pressure_TK", "200"},
                                    {"FED9_AE_discr_outs", "2000000000000001"},
                                    {"FED9_AE_analog_out1", "65535"},
                                    {"FED9_AE_analog_out2", "1"},
                                    {"ff79_AF_pressure_GB", "7"},
                                    {"ff79_AF_Generator_Temp", "65535"},
                                    {"ff79_AF_water_temp_DVS", "90"},
                                    {"ff55_c1_max_current", "2"},
                                    {"ff55_c1_power", "80000"},
                                    {"ff55_c1_voltage", "617.25"},
                                    {"ff55_c1_rpm", "4294967295"},
                                    {"ff56_c1_state", "2"},
                                    {"ff56_c1_movement_mode", "3"},
                                    {"ff56_c1_temp_key_V", "215"},
                                    {"ff56_c1_temp_key_W", "0"},
                                    {"ff56_c1_temp_engine", "60"},
                                    // bits 6 and 7 of byte 36 are not digits
                                    {"ff56_c1_errors", "10000000000001"},
                                    {"ff55_c2_max_current", "3"},
                                    {"ff55_c2_voltage", "0.05"},
                                    {"ff55_c2_rpm", "0"},
                                    {"ff56_c2_state", "1"},
                                    {"ff56_c2_movement_mode", "1"},
                                    {"ff56_c2_errors", "00000110000000"},
                                    {"ff56_c0_state", "3"},
                                    {"ff56_c0_errors", "000011"},
                                    {"ff60_c0_break_module_temp", "0"},
                                    {"ff61_c0_breaking_key_current", "500"},
                                    {"ff61_c0_breaking_key_temp", "-100"},
                                    {"ff55_c8_max_current", "1"},
                                    {"ff55_c8_power", "2"},
                                    {"ff55_c8_voltage", "0.5"},
                                    {"ff55_c8_rpm", "0"},
                                    {"ff56_c8_state", "2"},
                                    {"ff56_c8_movement_mode", "3"},
                                    {"ff56_c8_temp_key_U", "215"},
                                    {"ff56_c8_temp_key_V", "0"},
                                    {"ff56_c8_temp_key_W", "0"},
                                    {"ff56_c8_temp_engine", "0"},
                                    {"ff56_c8_errors", "10000000000001"}};
    // 0x7FFE - 32767 wraps to 4294967295; as single float 4294967296.
    QMap<QString, QString> second = {{"ff55_c2_rpm", "4294967296"}, {"ff55_c8_rpm", "4294967295"}};
    // Dates come out as ISO date-time text and times as hh:mm:ss, from the packed stamps that
    // records writes; the first one is the leap day 2020-02-29.
    return {storedRow(minor, "2020-02-29T23:59:59", "23:59:59", first),
            storedRow(minor, "2020-03-01T00:00:00", "00:00:00", second)};
}

QByteArray bulldozerLog(int minor)
{
    // Builds a complete 26.minor container: a format section, basic_info, a 12-byte kran_optime,
    // and the tpchr record section with the list's reach as its record size.
    ContainerWriter writer;
    writer.formatSection("BULDOZER", 26, quint16(minor));
    writer.section("basic_info", basicInfo82());
    // Three floats are written, but the section has only the items Mch and SumDistance, so
    // converts expects two rows, 812.25 and 34.5.
    writer.section("kran_optime", Bytes(12).f32(0, 812.25f).f32(4, 34.5f).f32(8, 1.0f).data());
    writer.recordSection("tpchr", quint32(reachOf(minor)), records(minor));
    return writer.bytes();
}

} // namespace

// QtTest runs the private slots in declaration order; each slot ending in _data feeds rows to the
// slot of the same name without that suffix.
class TestFormat26 : public QObject
{
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void registered();
    void lists_data();
    void lists();
    void stateTexts();
    void textsUnderTranslation();
    void decoding_data();
    void decoding();
    void converts_data();
    void converts();
};

void TestFormat26::sections_data()
{
    // sections runs once for 26-1 and once for 26-2.
    QTest::addColumn<int>("minor");
    QTest::newRow("26-1") << 1;
    QTest::newRow("26-2") << 2;
}

void TestFormat26::sections()
{
    QFETCH(int, minor);
    // Each row builds its own format object, which is freed at the end of the row.
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 26u);
    QCOMPARE(format->minor, unsigned(minor));
    // Five sections in file order. field_desc comes last and gets no table in converts.
    QCOMPARE(format->GetSectionsNames(),
             (QStringList{"format", "basic_info", "kran_optime", "tpchr", "field_desc"}));
    QCOMPARE(format->GetSectionsDescs(),
             (QStringList{"Device info", "Buldozer info", "Tractor info",
                          QString::fromUtf8("Последние часы работы"), "Field descriptions"}));
    // Section type codes in the same order as the names above; every section must also be shown.
    const QList<int> types = {0x412, 0x412, 0x212, 0xA1, 0x04};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format->sections.at(i)->type), types.at(i));
        QVERIFY(format->sections.at(i)->show);
    }
    // basic_info has six captions, of which converts reads rows 0 and 2.
    QCOMPARE(format->FindSection("basic_info")->GetItemsCaptions(),
             (QStringList{"Buldozer model", "Date/time of reading", "Buldozer serial number",
                          "System serial number", "Date of mounting", "Setup date"}));
    QCOMPARE(format->FindSection("kran_optime")->GetItemsNames(), (QStringList{"Mch", "SumDistance"}));
    // tpchr carries a Remark column after the fields, while field_desc lists only the fields.
    const QStringList keys = keysOf(minor);
    QCOMPARE(format->FindSection("tpchr")->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->FindSection("field_desc")->GetItemsNames(), keys);
    // The tpchr reach must equal the record size that bulldozerLog writes into the container.
    QCOMPARE(format->FindSection("tpchr")->reach, reachOf(minor));
}

void TestFormat26::registered()
{
    // A fresh LogFormatConverter must find both minors of format 26, each with the five sections
    // that sections checks.
    LogFormatConverter registry;
    for (unsigned minor = 1; minor <= 2; ++minor) {
        QVERIFY(registry.SelectFormat(26, minor));
        QCOMPARE(registry.CurrentFormat()->sections.size(), 5);
    }
}

void TestFormat26::lists_data()
{
    // lists runs once for each minor.
    QTest::addColumn<int>("minor");
    QTest::newRow("26-1") << 1;
    QTest::newRow("26-2") << 2;
}

void TestFormat26::lists()
{
    QFETCH(int, minor);
    const QList<RecordItem> list = listOf(minor);
    const QStringList table = zeroTable(minor);
    // 38 and 49 are the zeroTable sizes, so a field added to a list without a zero row fails here
    // first.
    QCOMPARE(list.size(), minor == 1 ? 38 : 49);
    QCOMPARE(ListReach(list), reachOf(minor));
    // Only the first four items have captions of their own; every other caption equals its key.
    const QStringList ownCaptions = {"Record Date", "Record Time", "Engine rpm", "Pressure TK"};
    for (int i = 0; i < list.size(); ++i) {
        const RecordItem &it = list.at(i);
        QCOMPARE(it.name, table.at(i).section('|', 0, 0));
        // The type number is the middle part of the zero row.
        QCOMPARE(int(it.type), table.at(i).section('|', 1, 1).toInt());
        QCOMPARE(it.caption, i < 4 ? ownCaptions.at(i) : it.name);
        QCOMPARE(it.unit, QString());
        QCOMPARE(it.precision, 0u);
        QCOMPARE(int(it.visibility), 0);
        QCOMPARE(it.max, 0.0);
    }
}

void TestFormat26::stateTexts()
{
    // The 26-2 list is used because it holds the c8 fields as well as those it shares with 26-1.
    const QList<RecordItem> list = listOf(2);
    auto item = [&list](const char *key) { return list.at(FindItemIndex(list, key)); };
    const QStringList driveErrors = {
        "Max speed limit",           "CAN line breakdown",        "Program error",
        "Voltage overload",          "Engine overheating",        "W phase key everheating",
        "V phase key everheating",   "U phase key everheating",   "W phase driver protection",
        "V phase driver protection", "U phase driver protection", "W phase current overload",
        "V phase current overload",  "U phase current overload"};
    // Two-bit codes per output, with sixteen outputs named from out16 down to out1.
    QCOMPARE(item("FED9_AE_discr_outs").valueTexts, (QStringList{"00 = Off", "01 = On", "10 = Error"}));
    QCOMPARE(item("FED9_AE_discr_outs").bitNames.first(), QStringLiteral("out16"));
    QCOMPARE(item("FED9_AE_discr_outs").bitNames.last(), QStringLiteral("out1"));
    QCOMPARE(item("FED9_AE_discr_outs").bitNames.size(), 16);
    // The c1, c2 and c8 drive units share the same state, mode and error texts.
    for (const char *key : {"ff56_c1_state", "ff56_c2_state", "ff56_c8_state"}) {
        QCOMPARE(item(key).valueTexts,
                 (QStringList{"00 = Off", "01 = Current control", "10 = Voltage control", "11 = Error"}));
        QCOMPARE(item(key).bitNames, QStringList{"state"});
    }
    for (const char *key : {"ff56_c1_movement_mode", "ff56_c2_movement_mode", "ff56_c8_movement_mode"}) {
        QCOMPARE(item(key).valueTexts,
                 (QStringList{"00 = Off", "01 = Forward", "10 = Backward", "11 = Recuperation"}));
        QCOMPARE(item(key).bitNames, QStringList{"movement mode"});
    }
    for (const char *key : {"ff56_c1_errors", "ff56_c2_errors", "ff56_c8_errors"}) {
        QCOMPARE(item(key).valueTexts, (QStringList{"0 = false", "1 = true"}));
        QCOMPARE(item(key).bitNames, driveErrors);
    }
    QCOMPARE(item("ff56_c0_state").valueTexts, (QStringList{"00 = Off", "01 = Rele is ON", "10 = Error"}));
    QCOMPARE(item("ff56_c0_errors").bitNames,
             (QStringList{"Isolation breakdown", "Breaking key breakdown", "Break module error",
                          "Break module overheating", "Voltage overload", "Current overload"}));
}

void TestFormat26::textsUnderTranslation()
{
    // As the expected strings show, the marker puts the context in brackets before each text it
    // translates in one of the listed contexts. A text with no mark was not translated in any of
    // them.
    ContextMarkingTranslator marker({"QObject", "Tpchr26_01", "Tpchr26_02", "LogFormat26_01Converter"});
    // The lists and the format are built while the translator is installed, so the texts they hold
    // carry the marks.
    const TranslatorScope installed(marker);
    const QList<RecordItem> list = listOf(2);
    std::unique_ptr<LogFormat> format = formatOf(1);

    auto item = [&list](const char *key) { return list.at(FindItemIndex(list, key)); };
    // In the 26-2 list, engine_rpm and c2 rpm carry the Tpchr26_01 context and c8 rpm the
    // Tpchr26_02 context, while the state, mode and error texts use QObject.
    QCOMPARE(item("engine_rpm").caption, QStringLiteral("[Tpchr26_01]Engine rpm"));
    QCOMPARE(item("ff55_c2_rpm").caption, QStringLiteral("[Tpchr26_01]ff55_c2_rpm"));
    QCOMPARE(item("ff56_c1_errors").caption, QStringLiteral("[QObject]ff56_c1_errors"));
    QCOMPARE(item("ff56_c1_errors").bitNames.at(0), QStringLiteral("[QObject]Max speed limit"));
    QCOMPARE(item("ff56_c0_state").valueTexts.at(1), QStringLiteral("[QObject]01 = Rele is ON"));
    QCOMPARE(item("ff55_c8_rpm").caption, QStringLiteral("[Tpchr26_02]ff55_c8_rpm"));
    QCOMPARE(item("ff56_c8_state").caption, QStringLiteral("[QObject]ff56_c8_state"));
    QCOMPARE(item("ff56_c8_movement_mode").valueTexts.at(3), QStringLiteral("[QObject]11 = Recuperation"));
    // The c8 temperature captions have no mark, so they are not translated in any of the listed
    // contexts.
    QCOMPARE(item("ff56_c8_temp_key_U").caption, QStringLiteral("ff56_c8_temp_key_U"));
    QCOMPARE(item("ff56_c8_temp_engine").caption, QStringLiteral("ff56_c8_temp_engine"));

    // The basic_info texts of the 26-1 format are translated in the converter's own context.
    FileSection *basic = format->FindSection("basic_info");
    QCOMPARE(basic->description, QStringLiteral("[LogFormat26_01Converter]Buldozer info"));
    QCOMPARE(basic->items.at(0).caption, QStringLiteral("[LogFormat26_01Converter]Buldozer model"));
    QCOMPARE(basic->items.at(2).caption, QStringLiteral("[LogFormat26_01Converter]Buldozer serial number"));
}

void TestFormat26::decoding_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("metaType");

    // Expected QMetaType ids of the decoded QVariant.
    const int u = QMetaType::UInt;
    const int i = QMetaType::Int;
    const int f = QMetaType::Float;
    const int d = QMetaType::Double;
    const int s = QMetaType::QString;
    // c1 rpm subtracts 32767 from the raw value: 0x7FFE gives -1, which wraps to 4294967295 as an
    // unsigned int, and 0xFFFF gives 32768.
    QTest::newRow("c1 rpm 0x7FFE") << 1 << "ff55_c1_rpm" << Patch{{28, 0xFE}, {29, 0x7F}} << "4294967295"
                                   << u;
    QTest::newRow("c1 rpm 0xFFFF") << 1 << "ff55_c1_rpm" << Patch{{28, 0xFF}, {29, 0xFF}} << "32768" << u;
    // c2 rpm decodes to a float: 0x8000 minus 32767 is 1.
    QTest::newRow("c2 rpm 0x8000") << 1 << "ff55_c2_rpm" << Patch{{44, 0x80}} << "1" << f;
    QTest::newRow("c1 current 60") << 1 << "ff55_c1_max_current" << Patch{{22, 60}} << "3" << i;
    // 65535 divided by 20 is 3276.75, truncated to 3276.
    QTest::newRow("c2 current max") << 1 << "ff55_c2_max_current" << Patch{{37, 0xFF}, {38, 0xFF}} << "3276"
                                    << u;
    QTest::newRow("c1 voltage") << 1 << "ff55_c1_voltage" << Patch{{26, 0x39}, {27, 0x30}} << "617.25" << f;
    // The same raw voltage gives 617.25 for c1 as a float and for c2 as a double.
    QTest::newRow("c2 voltage") << 1 << "ff55_c2_voltage" << Patch{{41, 0x39}, {42, 0x30}} << "617.25" << d;
    QTest::newRow("c2 power") << 1 << "ff55_c2_power" << Patch{{39, 0xFF}, {40, 0xFF}} << "131070" << u;
    QTest::newRow("c1 temp 255") << 1 << "ff56_c1_temp_key_U" << Patch{{31, 255}} << "215" << i;
    // Byte 21 is the high byte of the 16-bit value at 20, so 0x80 there gives 32768.
    QTest::newRow("AF temp") << 1 << "ff79_AF_water_temp_transmis" << Patch{{21, 0x80}} << "32768" << i;
    // 0xFF9C read as a signed 16-bit value is -100.
    QTest::newRow("breaking key temp")
        << 1 << "ff61_c0_breaking_key_temp" << Patch{{62, 0x9C}, {63, 0xFF}} << "-100" << i;
    // Bits 6 and 7 of 0xC3 are not read: the errors take bits 0-5 and the state takes bits 0-1 of
    // the same byte.
    QTest::newRow("c0 shares bits 0-1") << 1 << "ff56_c0_errors" << Patch{{52, 0xC3}} << "000011" << s;
    QTest::newRow("c0 state 3") << 1 << "ff56_c0_state" << Patch{{52, 0xC3}} << "3" << s;
    QTest::newRow("c2 movement") << 1 << "ff56_c2_movement_mode" << Patch{{45, 0x08}} << "2" << s;
    // 0x40 in byte 7 and 0x02 in byte 10 give a last digit of 1 and a first digit of 2.
    QTest::newRow("discr outs") << 1 << "FED9_AE_discr_outs" << Patch{{7, 0x40}, {10, 0x02}}
                                << "2000000000000001" << s;
    QTest::newRow("c2 errors") << 1 << "ff56_c2_errors" << Patch{{50, 0x01}, {51, 0x20}} << "10000000000001"
                               << s;
    // The minor 2 rows decode a 79-byte record; 0x7FFF minus 32767 gives c8 rpm 0.
    QTest::newRow("c8 rpm 0x7FFF") << 2 << "ff55_c8_rpm" << Patch{{70, 0xFF}, {71, 0x7F}} << "0" << u;
    QTest::newRow("c8 rpm 0x7FFE") << 2 << "ff55_c8_rpm" << Patch{{70, 0xFE}, {71, 0x7F}} << "4294967295"
                                   << u;
    QTest::newRow("c8 state") << 2 << "ff56_c8_state" << Patch{{72, 0x0E}} << "2" << s;
    QTest::newRow("c8 movement") << 2 << "ff56_c8_movement_mode" << Patch{{72, 0x0E}} << "3" << s;
    // 39 divided by 20 truncates to 1.
    QTest::newRow("c8 current") << 2 << "ff55_c8_max_current" << Patch{{64, 39}} << "1" << i;
    QTest::newRow("c8 errors") << 2 << "ff56_c8_errors" << Patch{{77, 0x80}, {78, 0x01}} << "00000110000000"
                               << s;
    // 41 minus 40 is 1.
    QTest::newRow("c8 temp") << 2 << "ff56_c8_temp_engine" << Patch{{76, 41}} << "1" << i;
}

// Each field decodes a heap record of exactly the list's reach, zero but for the given bytes.
void TestFormat26::decoding()
{
    QFETCH(int, minor);
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(QString, expected);
    QFETCH(int, metaType);
    // The key must exist in the list for the row's minor before it is decoded.
    const QList<RecordItem> list = listOf(minor);
    QVERIFY(FindItemIndex(list, key) >= 0);
    const QVariant value = FieldLists::decode(list, key, bytes, reachOf(minor));
    QCOMPARE(value.toString(), expected);
    // The type is checked as well, because the same text can come from different types, as the c1
    // and c2 voltage rows show.
    QCOMPARE(int(value.userType()), metaType);
}

void TestFormat26::converts_data()
{
    QTest::addColumn<int>("minor");
    // converts runs once for each minor.
    QTest::newRow("26-1") << 1;
    QTest::newRow("26-2") << 2;
}

void TestFormat26::converts()
{
    QFETCH(int, minor);
    // ConvertedLog converts the generated container and gives access to the tables it produces.
    ConvertedLog log(bulldozerLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // field_desc produces no table.
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "kran_optime", "tpchr"}));
    // Row 1 of the format table holds the version as a three-digit major and a two-digit minor,
    // such as 026-02.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("026-0%1").arg(minor));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("B10M"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("BD-77"));
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 2);
    QCOMPARE(optime.at(0).first + "=" + optime.at(0).second.toString(), QStringLiteral("Mch=812.25"));
    QCOMPARE(optime.at(1).first + "=" + optime.at(1).second.toString(), QStringLiteral("SumDistance=34.5"));

    // The tpchr table has an id column before the field columns.
    QCOMPARE(log.columns("tpchr"), QStringList{"id"} + keysOf(minor) + QStringList{"Remark"});
    const QList<QStringList> expected = expectedRows(minor);
    const QList<QVariantList> rows = log.tableRows("tpchr");
    QCOMPARE(rows.size(), expected.size()); // the erased record is skipped
    // Rows follow record order: the filled record first, then the second one.
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(cellTexts(rows.at(r)), expected.at(r));
}

QTEST_GUILESS_MAIN(TestFormat26)
#include "tst_format26.moc"
