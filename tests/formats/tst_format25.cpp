/*
 * Checks the 25-1 and 25-2 tractor log formats end to end. It covers the section layout each
 * version builds, the field lists with their captions, units, byte reach and state-digit fields,
 * and the translation context each text is looked up in. It also checks the value each field
 * decodes from hand-set bytes and the rows a whole converted container log yields. The helpers in
 * the anonymous namespace pick data by minor version, so every data-driven slot runs once per
 * version. zeroRow gives each key of a list in order, with the text an all-zero record decodes to;
 * keysOf and storedRow derive expected names and rows from it, and tractorLog packs the sample
 * records into a container for ConvertedLog.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "fieldlists.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat25.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "tpchr25_01.h"
#include "tpchr25_02.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Builds the format object for one minor version through FormatVersions::make, given both
// converters and the accepted minors 1 and 2; the sections and translation checks start from it.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat25_01Converter, LogFormat25_02Converter>(minor, {1, 2});
}

// Field list of one record layout; any minor other than 1 falls through to the 25-2 list.
QList<RecordItem> listOf(int minor)
{
    if (minor == 1)
        return Tpchr25_01().items;
    return Tpchr25_02().items;
}

// Bytes each record spans. The same numbers size the sample records, the container record sections
// and the decode buffer, and must equal ListReach of the list.
int reachOf(int minor)
{
    return minor == 1 ? 115 : 213;
}

// ---- The values of a record of zero bytes, key by key, in list order. ----

const QString kZero11 = QStringLiteral("00000000000");
// Digit strings an all-zero state field decodes to: 11 digits for a 25-1 engine error word, 16 or
// 32 for the 25-2 state fields, matching the bit name counts that lists checks.
const QString kZero16 = QString(16, QLatin1Char('0'));
const QString kZero32 = QString(32, QLatin1Char('0'));

// Order matters: lists compares the list's names to these keys one by one, and storedRow lays out
// cells in this order. Date and time stay empty because storedRow overwrites the first two cells.
// There are 59 pairs, the count lists_data expects: 2 stamps, 4 requests, 1 generator temperature,
// 4 flags, 4 error words, 12 motor values, 16 temperatures, 8 channels and 8 trailing fields.
QList<QPair<QString, QString>> zeroRow25_1()
{
    QList<QPair<QString, QString>> row = {{"RecordDate", ""}, {"RecordTime", ""}};
    for (int n = 1; n <= 4; ++n)
        row << qMakePair(QStringLiteral("motor_req_c%1_U").arg(n), QStringLiteral("0"));
    row << qMakePair(QStringLiteral("generator_T1"), QStringLiteral("0"));
    for (int n = 1; n <= 4; ++n)
        row << qMakePair(QStringLiteral("ED%1_flags").arg(n), QStringLiteral("0"));
    for (int n = 1; n <= 4; ++n)
        row << qMakePair(QStringLiteral("engine%1_errors").arg(n), kZero11);
    for (const char *q : {"V", "I", "U"})
        for (int n = 1; n <= 4; ++n)
            row << qMakePair(QStringLiteral("motor_c%1_%2").arg(n).arg(QLatin1String(q)),
                             QStringLiteral("0"));
    // raw 0 minus 40
    for (int n = 1; n <= 4; ++n)
        for (int t = 1; t <= 4; ++t)
            row << qMakePair(QStringLiteral("motor_c%1_T%2").arg(n).arg(t), QStringLiteral("-40"));
    // Keys go per motor as channel_1 then channel_2. In the record, however, the four channel_1
    // words come first (bytes 86 to 92) and the channel_2 words after them (94 to 100), as the
    // sample and decoding rows show.
    for (int n = 1; n <= 4; ++n)
        row << qMakePair(QStringLiteral("motor_c%1_channel_1").arg(n), QStringLiteral("0"))
            << qMakePair(QStringLiteral("motor_c%1_channel_2").arg(n), QStringLiteral("0"));
    // An all-zero tail gives -125 for demand and actual engine and -40 for coolant; the samples
    // show the same shifts elsewhere, e.g. raw 125 gives 0 and raw 255 gives 130 for demand or 215
    // for coolant.
    row << qMakePair(QStringLiteral("generator_errors"), QStringLiteral("0"))
        << qMakePair(QStringLiteral("params_generator_T"), QStringLiteral("0"))
        << qMakePair(QStringLiteral("params_generator_P"), QStringLiteral("0"))
        << qMakePair(QStringLiteral("engine_torque_mode"), QStringLiteral("0"))
        << qMakePair(QStringLiteral("drivers_demand_engine"), QStringLiteral("-125"))
        << qMakePair(QStringLiteral("actual_engine"), QStringLiteral("-125"))
        << qMakePair(QStringLiteral("engine_speed"), QStringLiteral("0"))
        << qMakePair(QStringLiteral("engine_coolant_temperature"), QStringLiteral("-40"));
    return row;
}

// There are 92 pairs: 2 stamps, 4 current requests, 1 voltage request, 4 controller channels, 3
// auxio fields, 4 error state strings, 16 motor channels, 16 motor values, 24 motor temperatures,
// 4 generator values, 4 generator channels, 1 generator state string, 4 generator temperatures and
// 5 engine fields.
QList<QPair<QString, QString>> zeroRow25_2()
{
    // Most 25-2 fields read 0 from zero bytes, so z pairs a key with "0"; only the state strings
    // and the offset engine values need their own text.
    auto z = [](const QString &key) { return qMakePair(key, QStringLiteral("0")); };
    QList<QPair<QString, QString>> row = {{"RecordDate", ""}, {"RecordTime", ""}};
    for (int n = 1; n <= 4; ++n)
        row << z(QStringLiteral("motor_req_c%1_I").arg(n));
    row << z("generator_req_U");
    // Keys run channel3 to channel6, but the record holds them in reverse: bytes 14 to 20 carry
    // channel6 down to channel3, as the sample shows with 6 at 14 and 3 at 20.
    for (int ch = 3; ch <= 6; ++ch)
        row << z(QStringLiteral("controller_channel%1").arg(ch));
    // The io field is a 16-digit state string from four bytes (22 to 25), followed by two word
    // channels at 26 and 28.
    row << qMakePair(QStringLiteral("controller_auxio1_io"), kZero16) << z("controller_auxio1_ch1")
        << z("controller_auxio1_ch2");
    // Each 25-2 error field is 32 digits from eight bytes: engine1 at 30 to 37, through engine4 at
    // 54 to 61.
    for (int n = 1; n <= 4; ++n)
        row << qMakePair(QStringLiteral("engine%1_errors").arg(n), kZero32);
    for (int n = 1; n <= 4; ++n)
        for (int ch = 3; ch <= 6; ++ch)
            row << z(QStringLiteral("motor_c%1_channel%2").arg(n).arg(ch));
    // Keys go per motor as I, U, P, W, but the record groups the words by quantity, in the order
    // I, P, U, W, four motors each, from byte 94. So motor_c1_P is at 102, motor_c1_U at 110 and
    // motor_c2_W at 120.
    for (int n = 1; n <= 4; ++n)
        for (const char *q : {"I", "U", "P", "W"})
            row << z(QStringLiteral("motor_c%1_%2").arg(n).arg(QLatin1String(q)));
    // Temperatures are signed words grouped by sensor index: T1 of c1 to c4 at 126 to 132, up to
    // T6 at 166 to 172. This puts motor_c3_T4 at 154.
    for (int n = 1; n <= 4; ++n)
        for (int t = 1; t <= 6; ++t)
            row << z(QStringLiteral("motor_c%1_T%2").arg(n).arg(t));
    // In the record the generator words come as I, P, U, W at 174 to 180, then channel6 down to
    // channel3 at 182 to 188.
    for (const char *q : {"I", "U", "P", "W"})
        row << z(QStringLiteral("generator_%1").arg(QLatin1String(q)));
    for (int ch = 3; ch <= 6; ++ch)
        row << z(QStringLiteral("generator_channel%1").arg(ch));
    // Its digits come from the same four bytes as controller_auxio1_io, 22 to 25, per the "states
    // A" decoding row. Bytes 190 to 197 feed no field, so the 0xFF the sample puts there leaves
    // every expected value unchanged.
    row << qMakePair(QStringLiteral("generator_errors"), kZero16);
    // Signed generator temperatures sit at 198 to 204. From 206 on come torque mode, demand,
    // actual, speed and coolant, with byte 209 read by no field.
    for (int t = 1; t <= 4; ++t)
        row << z(QStringLiteral("generator_T%1").arg(t));
    row << z("engine_torque_mode")
        << qMakePair(QStringLiteral("drivers_demand_engine"), QStringLiteral("-125"))
        << qMakePair(QStringLiteral("actual_engine"), QStringLiteral("-125")) << z("engine_speed")
        << qMakePair(QStringLiteral("engine_coolant_temperature"), QStringLiteral("-40"));
    return row;
}

// Every minor other than 1 takes the 25-2 row, as listOf does.
QList<QPair<QString, QString>> zeroRow(int minor)
{
    return minor == 1 ? zeroRow25_1() : zeroRow25_2();
}

// Expected field names. The tpchr section adds Remark after them, while field_desc and the bare
// lists use them as they are.
QStringList keysOf(int minor)
{
    QStringList keys;
    for (const auto &kv : zeroRow(minor))
        keys << kv.first;
    return keys;
}

// A stored row: the zero record's values with some replaced, then the empty Remark.
QStringList storedRow(int minor, const QString &date, const QString &time,
                      const QMap<QString, QString> &changed)
{
    // Values are looked up by key, so the map's order doesn't matter, and a changed key missing
    // from the zero row is ignored.
    QStringList row;
    for (const auto &kv : zeroRow(minor))
        row << changed.value(kv.first, kv.second);
    // The stamp cells come from the arguments, not the map, so a changed entry for RecordDate or
    // RecordTime would be overwritten.
    row[0] = date;
    row[1] = time;
    // Remark is not part of the field list; in the converted cell texts its unset value reads
    // <NULL>.
    return row << QStringLiteral("<NULL>");
}

// ---- Container logs ----

QByteArray basicInfo82()
{
    // Three zero-padded texts at offsets 0, 32 and 48, then three six-byte groups at 64, 70 and
    // 76. converts checks only the model at row 0 and the serial at row 2 (CraneSN); the groups
    // only need to convert without error.
    Bytes b(82);
    b.put(0, "T-150K").put(32, "TR-0042").put(48, "S-9");
    b.u8(64, 0).u8(65, 0).u8(66, 0).u8(67, 19).u8(68, 5).u8(69, 1);
    b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 19).u8(74, 6).u8(75, 2);
    b.u8(76, 0).u8(77, 0).u8(78, 12).u8(79, 19).u8(80, 7).u8(81, 20);
    return b.data();
}

// Only the float at offset 0 is expected back: converts reads Mch as 4321.5. optimeSizes varies
// the length of this payload.
QByteArray optime12()
{
    // Bytes 4 to 11 belong to no field of these versions.
    return Bytes(12).f32(0, 4321.5f).f32(4, 99.75f).f32(8, 7.0f).data();
}

QList<QByteArray> records25_1()
{
    // Words are low byte first, as the decoding patches show: {24, 0x01} with {25, 0x04} is the
    // word 0x0401.
    Bytes first(115);
    // Current words divide by 20 with the remainder dropped: 20 gives 1, 59 gives 2 and 65535
    // gives 3276. Motor temperatures subtract 40: 40 gives 0, 100 gives 60, 65535 gives 65495.
    // Speed 65535 divided by 8 gives 8191, and actual_engine 255 gives 130. Bytes 103 and 111
    // belong to no field. Error word 0x0401 gives 10000000001, and 0xF800 gives all zeros because
    // only the low 11 bits count.
    first.put(0, packedStampBytes(2019, 7, 15, 8, 30, 45))
        .u16(4, 1000)
        .u16(10, 65535)
        .u16(12, 0x1234)
        .u16(20, 65535)
        .u16(22, 0x0401)
        .u16(24, 0xF800)
        .u16(26, 0x07FF)
        .u16(28, 0x0002)
        .u16(30, 1500)
        .u16(38, 19)
        .u16(40, 20)
        .u16(42, 65535)
        .u16(44, 59)
        .u16(46, 600)
        .u16(56, 40)
        .u16(58, 65535)
        .u16(84, 100)
        .u16(86, 7)
        .u16(94, 9)
        .u16(100, 11)
        .u8(102, 0xAB)
        .u8(103, 0xFF)
        .u16(104, 300)
        .u16(106, 400)
        .u8(108, 0xFF)
        .u8(109, 0)
        .u8(110, 255)
        .u8(111, 0x55)
        .u16(112, 0xFFFF)
        .u8(114, 0);
    // Filled with a non-zero byte and marked erased. converts expects no row from it, so the three
    // records give two stored rows.
    Bytes erased(115, '\x11');
    erased.erased();
    Bytes second(115);
    // Minimal second record: demand and actual 125 both give 0, speed 8 gives 1 and coolant 255
    // gives 215.
    second.put(0, packedStampBytes(2019, 7, 15, 8, 31, 0)).u8(109, 125).u8(110, 125).u16(112, 8).u8(114, 255);
    return {first, erased, second};
}

// Keys not listed keep their zero-record text, e.g. motor_c1_I stays 0 because its raw 19 divided
// by 20 is 0.
QList<QStringList> expected25_1()
{
    return {storedRow(1, "2019-07-15T08:30:45", "08:30:45",
                      {{"motor_req_c1_U", "1000"},
                       {"motor_req_c4_U", "65535"},
                       {"generator_T1", "65535"},
                       {"ED1_flags", "4660"},
                       {"engine1_errors", "10000000001"},
                       {"engine3_errors", "11111111111"},
                       {"engine4_errors", "00000000010"},
                       {"motor_c1_V", "1500"},
                       {"motor_c2_I", "1"},
                       {"motor_c3_I", "3276"},
                       {"motor_c4_I", "2"},
                       {"motor_c1_U", "600"},
                       {"motor_c1_T2", "0"},
                       {"motor_c1_T3", "65495"},
                       {"motor_c4_T4", "60"},
                       {"motor_c1_channel_1", "7"},
                       {"motor_c1_channel_2", "9"},
                       {"motor_c4_channel_2", "11"},
                       {"generator_errors", "171"},
                       {"params_generator_T", "300"},
                       {"params_generator_P", "400"},
                       {"engine_torque_mode", "255"},
                       {"actual_engine", "130"},
                       {"engine_speed", "8191"}}),
            storedRow(1, "2019-07-15T08:31:00", "08:31:00",
                      {{"drivers_demand_engine", "0"},
                       {"actual_engine", "0"},
                       {"engine_speed", "1"},
                       {"engine_coolant_temperature", "215"}})};
}

QList<QByteArray> records25_2()
{
    // Each state byte gives four digits of two bits each, high pair first. So 0xE4 reads 3210,
    // 0x00 reads 0000, 0xFF reads 3333 and 0x1B reads 0123, and 0x80 at byte 61 ends
    // engine4_errors with 2000. Signed words keep their sign (-1, -32768, 32767), while
    // motor_req_c1_I and auxio ch1 read 65535 unchanged.
    Bytes first(213);
    first.put(0, packedStampBytes(2021, 12, 31, 23, 59, 58))
        .u16(4, 65535)
        .u16(6, 2)
        .u16(12, 700)
        .u16(14, 6)
        .u16(20, 3)
        .put(22, QByteArray("\xE4\x00\xFF\x1B", 4))
        .u16(26, 0xFFFF)
        .u16(28, 1)
        .u8(30, 0x1B)
        .u8(61, 0x80)
        .u16(62, 62)
        .u16(92, 92)
        .u16(96, 0xFFFF)
        .u16(102, 5)
        .u16(110, 6)
        .u16(118, 7)
        .i16(126, -1)
        .i16(128, -32768)
        .i16(172, 32767)
        .u16(174, 1)
        .u16(176, 2)
        .u16(178, 3)
        .u16(180, 4)
        .u16(182, 60)
        .u16(188, 30)
        .put(190, QByteArray(8, '\xFF'))
        .i16(198, -5)
        .i16(204, 100)
        .u8(206, 0x80)
        .u8(207, 255)
        .u8(208, 0)
        .u8(209, 0xFF)
        .u16(210, 0xFFFF)
        .u8(212, 255);
    // Erased like the 25-1 one, with a different fill byte, so it must also yield no row.
    Bytes erased(213, '\x22');
    erased.erased();
    Bytes second(213);
    // Demand and actual 125 give 0; speed 7 divided by 8 gives 0, so engine_speed keeps its
    // zero-row text.
    second.put(0, packedStampBytes(2022, 1, 1, 0, 0, 1)).u8(207, 125).u8(208, 125).u16(210, 7);
    return {first, erased, second};
}

// Torque mode reads unsigned, so 0x80 gives 128; demand 255 gives 130 as in 25-1.
QList<QStringList> expected25_2()
{
    const QString statesA = QStringLiteral("3210000033330123");
    return {storedRow(2, "2021-12-31T23:59:58", "23:59:58",
                      {{"motor_req_c1_I", "65535"},
                       {"motor_req_c2_I", "2"},
                       {"generator_req_U", "700"},
                       {"controller_channel6", "6"},
                       {"controller_channel3", "3"},
                       {"controller_auxio1_io", statesA},
                       {"controller_auxio1_ch1", "65535"},
                       {"controller_auxio1_ch2", "1"},
                       {"engine1_errors", "0123" + QString(28, QLatin1Char('0'))},
                       {"engine4_errors", QString(28, QLatin1Char('0')) + "2000"},
                       {"motor_c1_channel6", "62"},
                       {"motor_c4_channel3", "92"},
                       {"motor_c2_I", "65535"},
                       {"motor_c1_P", "5"},
                       {"motor_c1_U", "6"},
                       {"motor_c1_W", "7"},
                       {"motor_c1_T1", "-1"},
                       {"motor_c2_T1", "-32768"},
                       {"motor_c4_T6", "32767"},
                       {"generator_I", "1"},
                       {"generator_P", "2"},
                       {"generator_U", "3"},
                       {"generator_W", "4"},
                       {"generator_channel6", "60"},
                       {"generator_channel3", "30"},
                       {"generator_errors", statesA},
                       {"generator_T1", "-5"},
                       {"generator_T4", "100"},
                       {"engine_torque_mode", "128"},
                       {"drivers_demand_engine", "130"},
                       {"engine_speed", "8191"},
                       {"engine_coolant_temperature", "215"}}),
            storedRow(2, "2022-01-01T00:00:01", "00:00:01",
                      {{"drivers_demand_engine", "0"}, {"actual_engine", "0"}})};
}

// Writes every section the converter reads: a format section with KIROVETS, major 25 and the
// minor, then basic_info, kran_optime and the tpchr records. No field_desc section is written.
QByteArray tractorLog(int minor)
{
    ContainerWriter writer;
    writer.formatSection("KIROVETS", 25, quint16(minor));
    writer.section("basic_info", basicInfo82());
    writer.section("kran_optime", optime12());
    if (minor == 1)
        writer.recordSection("tpchr", 115, records25_1());
    else
        writer.recordSection("tpchr", 213, records25_2());
    return writer.bytes();
}

} // namespace

// Each *_data slot feeds the slot of the same name one row per case; each slot builds its own
// objects, so none depends on another's result.
class TestFormat25 : public QObject
{
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void registered();
    void lists_data();
    void lists();
    void textsUnderTranslation();
    void decoding_data();
    void decoding();
    void converts_data();
    void converts();
    void optimeSizes_data();
    void optimeSizes();
};

void TestFormat25::sections_data()
{
    QTest::addColumn<int>("minor");
    QTest::newRow("25-1") << 1;
    QTest::newRow("25-2") << 2;
}

// The section type codes, show flags and descriptions are compared by index, so reordering the
// sections breaks this test.
void TestFormat25::sections()
{
    QFETCH(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 25u);
    QCOMPARE(format->minor, unsigned(minor));
    QCOMPARE(format->GetSectionsNames(),
             (QStringList{"format", "basic_info", "kran_optime", "tpchr", "field_desc"}));
    QCOMPARE(format->GetSectionsDescs(),
             (QStringList{"Device info", "Tractor info", "Tractor info",
                          QString::fromUtf8("Последние часы работы"), "Field descriptions"}));
    // Type codes by section position; basic_info shares its code with the format section.
    const QList<int> types = {0x412, 0x412, 0x212, 0xA1, 0x04};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format->sections.at(i)->type), types.at(i));
        QVERIFY(format->sections.at(i)->show);
    }
    // Six basic_info captions in order; converts reads row 2 of this section as the serial number.
    const QList<RecordItem> &basic = format->FindSection("basic_info")->items;
    QCOMPARE(FileSection::GetItemsCaptions(basic),
             (QStringList{"Tractor model", "Date/time of reading", "Tractor serial number",
                          "System serial number", "Date of mounting", "Setup date"}));
    FileSection *optime = format->FindSection("kran_optime");
    QCOMPARE(optime->GetItemsNames(), QStringList{"Mch"});
    QCOMPARE(optime->items.at(0).unit, QStringLiteral("h"));
    QCOMPARE(optime->items.at(0).precision, 1u);

    const QStringList keys = keysOf(minor);
    QCOMPARE(format->FindSection("tpchr")->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->FindSection("field_desc")->GetItemsNames(), keys);
    // The tpchr reach must equal the record size the container writes per record.
    QCOMPARE(format->FindSection("tpchr")->reach, reachOf(minor));
}

// Both minors must also be reachable through the converter's registry, not only through formatOf,
// and each must bring all five sections.
void TestFormat25::registered()
{
    LogFormatConverter registry;
    for (unsigned minor = 1; minor <= 2; ++minor) {
        QVERIFY(registry.SelectFormat(25, minor));
        QCOMPARE(registry.CurrentFormat()->sections.size(), 5);
    }
}

void TestFormat25::lists_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("count");
    QTest::newRow("25-1") << 1 << 59;
    QTest::newRow("25-2") << 2 << 92;
}

// Every field is shown, without limits; whole numbers carry no decimals.
void TestFormat25::lists()
{
    QFETCH(int, minor);
    QFETCH(int, count);
    const QList<RecordItem> list = listOf(minor);
    QCOMPARE(list.size(), count);
    QCOMPARE(FileSection::GetItemsNames(list), keysOf(minor));
    QCOMPARE(ListReach(list), reachOf(minor));
    for (const RecordItem &it : list) {
        QCOMPARE(int(it.visibility), 0);
        QCOMPARE(it.precision, 0u);
        QCOMPARE(it.min, 0.0);
        QCOMPARE(it.warn, 0.0);
        QCOMPARE(it.max, 0.0);
        QVERIFY(it.decoder != nullptr);
        // Stamp fields use types 4 and 5. State strings are checked below with type 6, so the
        // generic type 1 check skips them.
        if (it.name == "RecordDate" || it.name == "RecordTime")
            QCOMPARE(int(it.type), it.name == "RecordDate" ? 4 : 5);
        else if (it.type != RecordItem::StateDigits)
            QCOMPARE(int(it.type), 1);
    }
    auto item = [&list](const char *key) { return list.at(FindItemIndex(list, key)); };
    QCOMPARE(item("engine_speed").unit, QStringLiteral("rpm"));
    QCOMPARE(item("drivers_demand_engine").unit, QStringLiteral("%"));
    QCOMPARE(item("engine_coolant_temperature").unit, QStringLiteral("C"));
    QCOMPARE(item("engine_torque_mode").caption, QStringLiteral("Engine Torque Mode"));
    if (minor == 1) {
        QCOMPARE(item("motor_c3_I").caption, QStringLiteral("Engine3 Current"));
        QCOMPARE(item("motor_c3_I").unit, QStringLiteral("A"));
        QCOMPARE(item("motor_c2_T4").unit, QStringLiteral("C"));
        // Captions are compared exactly as stored, character for character, so any edit to a list
        // text shows up here.
        QCOMPARE(item("generator_T1").caption, QStringLiteral("Generator temperture"));
        QCOMPARE(item("motor_req_c2_U").caption, QStringLiteral("Control point of power (ed2)"));
        // A 25-1 error word has 11 bit names from error11 down to error1, one per digit, highest
        // bit first.
        const RecordItem errors = item("engine3_errors");
        QCOMPARE(int(errors.type), 6);
        QCOMPARE(errors.caption, QStringLiteral("engine3_errors"));
        QCOMPARE(errors.valueTexts, (QStringList{"0 = Off", "1 = On"}));
        QCOMPARE(errors.bitNames, (QStringList{"error11", "error10", "error9", "error8", "error7", "error6",
                                               "error5", "error4", "error3", "error2", "error1"}));
    } else {
        QCOMPARE(item("motor_req_c2_I").caption, QStringLiteral("Motor req. I (c2))"));
        QCOMPARE(item("motor_c3_I").caption, QStringLiteral("Motor c3 I"));
        QCOMPARE(item("motor_c3_I").unit, QString());
        QCOMPARE(item("generator_channel5").caption, QStringLiteral("Gen. auxio5 ch5"));
        QCOMPARE(item("controller_auxio1_io").caption, QStringLiteral("Ctrl. auxio1 io"));
        QCOMPARE(item("engine2_errors").caption, QStringLiteral("Motor c2 errors"));
        // 25-2 state fields take their bit names from io1 up: 16 for the io field and
        // generator_errors, 32 for the engine error fields, one per digit.
        QStringList io32;
        for (int i = 1; i <= 32; ++i)
            io32 << QStringLiteral("io%1").arg(i);
        for (const char *key :
             {"controller_auxio1_io", "generator_errors", "engine1_errors", "engine4_errors"}) {
            const RecordItem states = item(key);
            QCOMPARE(int(states.type), 6);
            QCOMPARE(states.valueTexts, (QStringList{"0 = Off", "1 = On"}));
            QCOMPARE(states.bitNames,
                     io32.mid(0, states.name.endsWith("_io") || states.name == "generator_errors" ? 16 : 32));
        }
    }
}

// Installs a translator that tags each text with its lookup context for the listed contexts. Both
// lists and a format are built after the scope is entered, so their texts pass through it.
void TestFormat25::textsUnderTranslation()
{
    ContextMarkingTranslator marker({"QObject", "Tpchr25_01", "Tpchr25_02", "LogFormat25_01Converter",
                                     "LogFormat25_02Converter", "FileSection_CraneOptime_24_1"});
    const TranslatorScope installed(marker);
    const QList<RecordItem> l1 = listOf(1);
    const QList<RecordItem> l2 = listOf(2);
    std::unique_ptr<LogFormat> format = formatOf(2);

    auto item = [](const QList<RecordItem> &l, const char *key) { return l.at(FindItemIndex(l, key)); };
    QCOMPARE(item(l1, "motor_c1_V").caption, QStringLiteral("[Tpchr25_01]Engine1 Velocity"));
    QCOMPARE(item(l1, "motor_c1_V").unit, QStringLiteral("[Tpchr25_01]rpm"));
    QCOMPARE(item(l1, "RecordDate").caption, QStringLiteral("[Tpchr25_01]Record Date"));
    // 25-1 error captions, value texts and bit names are looked up under QObject, not under the
    // list's own context.
    QCOMPARE(item(l1, "engine2_errors").caption, QStringLiteral("[QObject]engine2_errors"));
    QCOMPARE(item(l1, "engine2_errors").valueTexts.at(1), QStringLiteral("[QObject]1 = On"));
    QCOMPARE(item(l1, "engine2_errors").bitNames.at(0), QStringLiteral("[QObject]error11"));

    QCOMPARE(item(l2, "motor_c1_T5").caption, QStringLiteral("[Tpchr25_02]Motor c1 T5"));
    QCOMPARE(item(l2, "engine_speed").unit, QStringLiteral("[Tpchr25_02]rpm"));
    // These 25-2 captions come back without a tag, so they were not looked up under any listed
    // context.
    QCOMPARE(item(l2, "generator_errors").caption, QStringLiteral("Generator errors"));
    QCOMPARE(item(l2, "engine3_errors").caption, QStringLiteral("Motor c3 errors"));
    QCOMPARE(item(l2, "engine3_errors").valueTexts.at(0), QStringLiteral("[QObject]0 = Off"));
    // In 25-2, bit names use the list's own context, while value texts use QObject.
    QCOMPARE(item(l2, "engine3_errors").bitNames.at(31), QStringLiteral("[Tpchr25_02]io32"));

    FileSection *basic = format->FindSection("basic_info");
    QCOMPARE(basic->description, QStringLiteral("[LogFormat25_02Converter]Tractor info"));
    QCOMPARE(basic->items.at(0).caption, QStringLiteral("[LogFormat25_02Converter]Tractor model"));
    QCOMPARE(basic->items.at(2).caption, QStringLiteral("[LogFormat25_02Converter]Tractor serial number"));
    // The kran_optime description uses the FileSection_CraneOptime_24_1 context even in a version
    // 25 format.
    QCOMPARE(format->FindSection("kran_optime")->description,
             QStringLiteral("[FileSection_CraneOptime_24_1]Tractor info"));
    // The tpchr description comes back untagged, the same text that sections expects.
    QCOMPARE(format->FindSection("tpchr")->description, QString::fromUtf8("Последние часы работы"));
}

void TestFormat25::decoding_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("metaType");

    // Expected QVariant types: unsigned for plain words, signed where an offset or a sign applies,
    // string for state digits.
    const int u = QMetaType::UInt;
    const int i = QMetaType::Int;
    const int s = QMetaType::QString;
    // Current divides by 20: 19 gives 0, 20 gives 1 and 0xFFFF gives 3276.
    QTest::newRow("1 current 19") << 1 << "motor_c1_I" << Patch{{38, 19}} << "0" << u;
    QTest::newRow("1 current 20") << 1 << "motor_c1_I" << Patch{{38, 20}} << "1" << u;
    QTest::newRow("1 current max") << 1 << "motor_c4_I" << Patch{{44, 0xFF}, {45, 0xFF}} << "3276" << u;
    // Raw 39 minus 40 gives -1.
    QTest::newRow("1 temp raw 39") << 1 << "motor_c3_T2" << Patch{{72, 39}} << "-1" << i;
    // The 25-1 generator_T1 is typed Int but keeps 65535, so no 16-bit sign is applied to it.
    QTest::newRow("1 generator temp") << 1 << "generator_T1" << Patch{{20, 0xFF}, {21, 0xFF}} << "65535" << i;
    // Speed divides by 8: 7 gives 0, and 0x0108 (264) gives 33.
    QTest::newRow("1 speed 7") << 1 << "engine_speed" << Patch{{112, 7}} << "0" << i;
    QTest::newRow("1 speed 0x0108") << 1 << "engine_speed" << Patch{{112, 0x08}, {113, 0x01}} << "33" << i;
    // Demand 255 minus 125 gives 130.
    QTest::newRow("1 demand 255") << 1 << "drivers_demand_engine" << Patch{{109, 255}} << "130" << i;
    // 0x0401 sets the highest and lowest of the 11 digits; bits 11 to 15 (0xF8 in the high byte)
    // are dropped.
    QTest::newRow("1 errors 0x0401") << 1 << "engine2_errors" << Patch{{24, 0x01}, {25, 0x04}}
                                     << "10000000001" << s;
    QTest::newRow("1 errors high bits") << 1 << "engine2_errors" << Patch{{25, 0xF8}} << "00000000000" << s;
    // The c3 channel_2 word sits at 98, third in the channel_2 block.
    QTest::newRow("1 channel 2 of c3")
        << 1 << "motor_c3_channel_2" << Patch{{98, 0x34}, {99, 0x12}} << "4660" << u;
    // Byte 103 belongs to no field, so its 0xFF does not reach params_generator_T, which starts at
    // 104.
    QTest::newRow("1 free bytes") << 1 << "params_generator_T" << Patch{{103, 0xFF}, {104, 1}} << "1" << u;

    // In 25-2, speed sits at 210, actual at 208, torque mode at 206 and coolant at 212; an empty
    // patch gives coolant -40.
    QTest::newRow("2 speed 8") << 2 << "engine_speed" << Patch{{210, 8}} << "1" << i;
    QTest::newRow("2 coolant 0") << 2 << "engine_coolant_temperature" << Patch{} << "-40" << i;
    QTest::newRow("2 actual 125") << 2 << "actual_engine" << Patch{{208, 125}} << "0" << i;
    QTest::newRow("2 torque mode") << 2 << "engine_torque_mode" << Patch{{206, 0xFE}} << "254" << u;
    // Signed 16-bit limits: 0x7FFF gives 32767, and 0x80 in the high byte of generator_T2 gives
    // -32768.
    QTest::newRow("2 temp 0x7FFF") << 2 << "motor_c3_T4" << Patch{{154, 0xFF}, {155, 0x7F}} << "32767" << i;
    QTest::newRow("2 temp 0x8000") << 2 << "generator_T2" << Patch{{201, 0x80}} << "-32768" << i;
    // auxio ch2 reads 0xFFFF as 65535 even though it is typed Int.
    QTest::newRow("2 auxio1 ch2") << 2 << "controller_auxio1_ch2" << Patch{{28, 0xFF}, {29, 0xFF}} << "65535"
                                  << i;
    QTest::newRow("2 motor c2 W") << 2 << "motor_c2_W" << Patch{{120, 0xFF}, {121, 0xFF}} << "65535" << u;
    QTest::newRow("2 states A") << 2 << "generator_errors"
                                << Patch{{22, 0xE4}, {23, 0x00}, {24, 0xFF}, {25, 0x1B}} << "3210000033330123"
                                << s;
    // Only bytes 46 and 53 are set: 0x40 leads with 1000, 0x03 ends with 0003, and the 24 digits
    // between stay 0.
    QTest::newRow("2 states B of c3")
        << 2 << "engine3_errors" << Patch{{46, 0x40}, {53, 0x03}} << "1000" + QString(24, '0') + "0003" << s;
    // Bytes 197 and 209 belong to no field, so generator_T1 at 198 stays 0.
    QTest::newRow("2 unread bytes") << 2 << "generator_T1" << Patch{{197, 0xFF}, {209, 0xFF}} << "0" << i;
}

// Each field decodes a heap record of exactly the list's reach, zero but for the given bytes.
void TestFormat25::decoding()
{
    QFETCH(int, minor);
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(QString, expected);
    QFETCH(int, metaType);
    const QList<RecordItem> list = listOf(minor);
    // Guards the key spelling: a missing key fails here rather than inside decode.
    QVERIFY(FindItemIndex(list, key) >= 0);
    const QVariant value = FieldLists::decode(list, key, bytes, reachOf(minor));
    QCOMPARE(value.toString(), expected);
    // Checking the type as well as the text catches a signed field turning unsigned or a state
    // string becoming a number.
    QCOMPARE(int(value.userType()), metaType);
}

void TestFormat25::converts_data()
{
    QTest::addColumn<int>("minor");
    QTest::newRow("25-1") << 1;
    QTest::newRow("25-2") << 2;
}

// Runs the whole container through conversion; on failure the converter's error is printed.
void TestFormat25::converts()
{
    QFETCH(int, minor);
    ConvertedLog log(tractorLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // field_desc is part of the format but is never written, so no table appears for it.
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "kran_optime", "tpchr"}));
    QCOMPARE(log.paramRows("format").at(0).second.toString(), QStringLiteral("KIROVETS"));
    // The version text is the major in three digits and the minor in two, e.g. 025-01.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("025-0%1").arg(minor));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("T-150K"));
    QCOMPARE(basic.at(2).first, QStringLiteral("CraneSN"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("TR-0042"));
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 1);
    QCOMPARE(optime.at(0).first, QStringLiteral("Mch"));
    QCOMPARE(optime.at(0).second.toString(), QStringLiteral("4321.5"));

    // The stored table starts with an id column before the record keys and Remark.
    QCOMPARE(log.columns("tpchr"), QStringList{"id"} + keysOf(minor) + QStringList{"Remark"});
    const QList<QStringList> expected = minor == 1 ? expected25_1() : expected25_2();
    const QList<QVariantList> rows = log.tableRows("tpchr");
    QCOMPARE(rows.size(), expected.size()); // the erased record is skipped
    // Rows are compared cell by cell, as text, in record order.
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(cellTexts(rows.at(r)), expected.at(r));
}

void TestFormat25::optimeSizes_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("stored");
    // Payloads one byte short or long must convert without error yet produce no kran_optime table.
    QTest::newRow("25-1 11") << 1 << 11 << false;
    QTest::newRow("25-2 13") << 2 << 13 << false;
    QTest::newRow("25-2 12") << 2 << 12 << true;
}

// Only a 12-byte payload stores the operating hours.
void TestFormat25::optimeSizes()
{
    QFETCH(int, minor);
    QFETCH(int, size);
    QFETCH(bool, stored);
    ContainerWriter writer;
    writer.formatSection("KIROVETS", 25, quint16(minor));
    writer.section("basic_info", basicInfo82());
    QByteArray optime = optime12();
    // resize shortens the payload to 11 or lengthens it to 13, so only its length differs from the
    // converts case.
    optime.resize(size);
    writer.section("kran_optime", optime);
    ConvertedLog log(writer.bytes());
    // A wrong optime size must not fail the whole log.
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // No tpchr section is written here, so this check depends on kran_optime alone.
    QCOMPARE(log.tables().contains("kran_optime"), stored);
}

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for this
// class, which is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestFormat25)
#include "tst_format25.moc"
