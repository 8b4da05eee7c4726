/*
 * Tests the tractor log format 24 in its four minors. Minors 1 and 2 read 28-byte records with the
 * 14 keys of kKeys24_1, and minors 3 and 4 read 22-byte records with the 18 keys of kKeys24_3.
 * Only minors 1 and 2 have an "events" section, and only minor 4 adds "tp", "dtim", "canlog" and
 * "field_desc". The slots check the section table, translated titles and registry lookup. They
 * also check kran_optime size handling and the shared 26-rule event group, evaluated on synthetic
 * rows. Full container conversions compare each stored table with expected texts.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "eventcondgroup.h"
#include "filesection_craneoptime_24_1.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat24.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "section_events.h"
#include "tpchr24_1.h"
#include "tpchr24_3.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Builds the converter for a minor by matching it against the list {1, 2, 3, 4}, in step with the
// four converter types.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat24_01Converter, LogFormat24_02Converter, LogFormat24_03Converter,
                                LogFormat24_04Converter>(minor, {1, 2, 3, 4});
}

// Record keys for minors 1 and 2.
const QStringList kKeys24_1 = {"RecordDate", "RecordTime",   "Rpm",           "Speed",      "FuelLevel",
                               "WaterTemp",  "EnginePress",  "TransTemp",     "TransPress", "PneumoPress",
                               "InfoFlags",  "ServiceFlags", "FilterClogged", "CriticFlags"};
// Minors 3 and 4 insert VBat, GearStage, Slippage and WheelFormula between PneumoPress and
// InfoFlags.
const QStringList kKeys24_3 = {"RecordDate",   "RecordTime",    "Rpm",        "Speed",        "FuelLevel",
                               "WaterTemp",    "EnginePress",   "TransTemp",  "TransPress",   "PneumoPress",
                               "VBat",         "GearStage",     "Slippage",   "WheelFormula", "InfoFlags",
                               "ServiceFlags", "FilterClogged", "CriticFlags"};

QStringList keysOf(int minor)
{
    // Any minor below 3 uses the short key list.
    return minor < 3 ? kKeys24_1 : kKeys24_3;
}

// ---- Stored rows for the event rules: id, then one text per field. ----

QStringList storedRow(int minor, const QMap<QString, QString> &values)
{
    // Default texts for a synthetic row. Rpm 1200 with TransPress 13.5 on its own yields "Warn
    // transmission pressure", as the "warn pressure" row shows, so rows that expect nothing set
    // TransPress to 12 or Rpm low.
    QMap<QString, QString> v = {
        {"Rpm", "1200"},      {"WaterTemp", "80"},     {"EnginePress", "3"},        {"TransPress", "13.5"},
        {"InfoFlags", "000"}, {"ServiceFlags", "000"}, {"FilterClogged", "0000000"}};
    // CriticFlags has 8 digits for the 24-1 list and 10 for the 24-3 list.
    v["CriticFlags"] = minor < 3 ? "00000000" : "0000000000";
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        v[it.key()] = it.value();
    // The leading "7" fills the id column. Then comes one text per key in keysOf order, and keys
    // with no value get "0".
    QStringList row = {"7"};
    for (const QString &key : keysOf(minor))
        row << v.value(key, QStringLiteral("0"));
    return row;
}

// ---- Container logs ----

QByteArray basicInfo82()
{
    // Model at 0, serial at 32 and a third text at 48, then three six-byte date groups. The
    // conversion shows 6 basic_info rows, with the model first, the 76-81 date second and the
    // serial third.
    Bytes b(82);
    b.put(0, "MTZ-3022").put(32, "T-77").put(48, "S-7");
    b.u8(64, 10).u8(65, 20).u8(66, 12).u8(67, 15).u8(68, 3).u8(69, 7); // 2015-03-07
    b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 16).u8(74, 5).u8(75, 9);    // 2016-05-09
    b.u8(76, 30).u8(77, 20).u8(78, 10).u8(79, 15).u8(80, 2).u8(81, 1); // 2015-02-01 10:20:30
    return b.data();
}

QByteArray optime12()
{
    // Mch reads 1234.5 and SumDistance 56.25 in minors 3 and 4. The third float shows up in no
    // expected row.
    return Bytes(12).f32(0, 1234.5f).f32(4, 56.25f).f32(8, 9.0f).data();
}

Bytes r28(const QByteArray &stamp)
{
    return Bytes(28).put(0, stamp);
}

Bytes r22(const QByteArray &stamp)
{
    return Bytes(22).put(0, stamp);
}

// 24-1 and 24-2 records: the same bytes, read with the two lists.
QList<QByteArray> tractorRecords28()
{
    // Filled with 0x12 and then erased. The expected rows have no entry for it, so the tpchr ids
    // jump from 1 to 3.
    Bytes erased(28, '\x12');
    erased.erased();
    return {
        r28(packedStampBytes(2015, 6, 26, 10, 39, 30))
            .u8(4, 0x02)
            .u8(5, 0x18)
            .u8(6, 0x20)
            .u8(7, 0xFF)
            .u16(8, 1200)
            .u16(10, 80)
            .u16(12, 70)
            .u8(14, 55)
            .u8(15, 12)
            .f32(16, 3.0f)
            .f32(20, 13.5f)
            .f32(24, 7.25f),
        erased,
        r28(packedStampBytes(2015, 6, 26, 10, 40, 0))
            .u8(5, 0x24)
            .u16(8, 300)
            .u16(10, 0xFFFB)
            .u16(12, 255)
            .u8(14, 54)
            .f32(16, -0.5f)
            .f32(20, 12.0f)
            .f32(24, 65535.0f),
        r28(packedStampBytes(2015, 6, 26, 10, 41, 0))
            .u8(4, 0x10)
            .u8(6, 0xC0)
            .u8(7, 0xFF)
            .u16(8, 5)
            .u16(10, 0xFFFF)
            .u16(12, 254)
            .f32(16, 40000.0f)
            .f32(20, 15.0f)
            .f32(24, 70000.0f),
        r28(packedStampBytes(2016, 2, 29, 23, 59, 59))
            .u8(4, 0x09)
            .u8(5, 0xC0)
            .u8(6, 0x08)
            .u16(8, 2000)
            .u16(10, 100)
            .f32(16, 9.0f)
            .f32(20, 14.5f)
            .f32(24, 65534.5f),
        r28(packedStampBytes(2016, 3, 1, 0, 0, 0)),
    };
}

// Minor 2 reads the water word 0xFFFB and engine pressure 40000 as 0, where minor 1 shows 65531
// and 40000. That is why the second row loses "Max water temp" under 24-2. PneumoPress 65535 and
// 70000 read 0, while 65534.5 is kept.
QList<QStringList> expectedRows28(int minor)
{
    const bool signedWater = minor == 2;
    return {
        {"2015-06-26T10:39:30", "10:39:30", "1200", "12", "55", "80", "3", "70", "13.5", "7.25", "1101",
         "000", "1000000", "00100000", "Critical engine oil temp, Warn transmission pressure"},
        {"2015-06-26T10:40:00", "10:40:00", "300", "0", "54", signedWater ? "0" : "65531", "-0.5", "0", "12",
         "0", "0000", "110", "0000000", "00000000",
         signedWater
             ? "Check engine, Air filter clogged, Battery no charging, Min engine pressure"
             : "Check engine, Air filter clogged, Battery no charging, Max water temp, Min engine pressure"},
        {"2015-06-26T10:41:00", "10:41:00", "5", "0", "0", "0", signedWater ? "0" : "40000", "254", "15", "0",
         "0000", "000", "0000000", "00000000", "<NULL>"},
        {"2016-02-29T23:59:59", "23:59:59", "2000", "0", "0", "100", "9", "0", "14.5", "65534.5", "0000",
         "000", "0000011", "11000001",
         "Critical water temp, Emergency transmission oil pressure, Emergency transmission oil pressure, "
         "Max water temp, Max engine pressure, Max transmission pressure"},
        {"2016-03-01T00:00:00", "00:00:00", "0", "0", "0", "0", "0", "0", "0", "0", "0000", "000", "0000000",
         "00000000", "Pressurized filter clogged, Sink filter clogged"},
    };
}

// 24-3 and 24-4 records.
QList<QByteArray> tractorRecords22()
{
    Bytes erased(22, '\x34');
    erased.erased();
    return {
        r22(packedStampBytes(2017, 5, 4, 8, 9, 10))
            .u8(4, 0x02)
            .u8(5, 0x18)
            .u8(6, 0x70)
            .u8(7, 0x65)
            .u16(8, 1500)
            .u8(10, 130)
            .u8(11, 120)
            .u8(12, 0x13)
            .u8(13, 21)
            .u8(14, 60)
            .u8(15, 25)
            .u16(16, 0x0300)
            .u16(18, 0x0D80)
            .u16(20, 0x0740),
        erased,
        r22(packedStampBytes(2017, 5, 4, 8, 10, 0))
            .u8(5, 0x24)
            .u8(6, 0x80)
            .u8(7, 0x02)
            .u16(8, 300)
            .u8(10, 251)
            .u8(11, 0)
            .u8(12, 0x35)
            .u16(16, 64001)
            .u16(18, 64000)
            .u16(20, 0x0100),
        r22(packedStampBytes(2017, 5, 4, 8, 11, 0))
            .u8(6, 0xC0)
            .u16(8, 5)
            .u8(10, 250)
            .u8(11, 255)
            .u8(12, 0x2A)
            .u16(16, 64000),
    };
}

QList<QStringList> expectedRows22()
{
    // The third row has no rule match, so its Remark stays "<NULL>".
    return {
        {"2017-05-04T08:09:10", "08:09:10", "1500", "25", "60", "80", "3", "70", "13.5", "7.25", "25", "F3",
         "21", "2WD", "111", "000", "1000000", "0010000011",
         "Critical engine oil temp, Watercool low level, Sleppage over 20%, Warn transmission pressure"},
        {"2017-05-04T08:10:00", "08:10:00", "300", "0", "0", "0", "0", "-50", "250", "1", "0", "N/A", "0",
         "4WD", "000", "110", "0000000", "0000000000",
         "Check engine, Air filter clogged, Battery no charging, Min engine pressure, Max transmission "
         "pressure"},
        {"2017-05-04T08:11:00", "08:11:00", "5", "0", "0", "200", "250", "0", "0", "0", "0", "B10", "0",
         "N/A", "000", "000", "0000000", "0000000000", "<NULL>"},
    };
}

// Minors 1 and 2 stop after a 28-byte tpchr. Minor 4 also writes tp and dtim with their record
// sizes and a 6-byte canlog, and writes no field_desc payload.
QByteArray tractorLog(int minor)
{
    ContainerWriter writer;
    writer.formatSection("MTZ", 24, quint16(minor));
    writer.section("basic_info", basicInfo82());
    writer.section("kran_optime", optime12());
    if (minor < 3) {
        writer.recordSection("tpchr", 28, tractorRecords28());
        return writer.bytes();
    }
    writer.recordSection("tpchr", 22, tractorRecords22());
    if (minor == 4) {
        writer.recordSection("tp", 22,
                             {r22(packedStampBytes(2017, 5, 5, 12, 0, 0)).u16(8, 1200).u16(18, 0x0F00),
                              r22(packedStampBytes(2017, 5, 5, 12, 1, 0))});
        Bytes sn16 = r28(packedStampBytes(2017, 5, 1, 7, 0, 0));
        // The serial fills all 16 bytes with no terminator and reads back as 15 characters. The
        // 0xFFFFFFFF word reads 4294967295.
        sn16.put(4, "0123456789ABCDEF").u32(24, 0xFFFFFFFFu);
        writer.recordSection("dtim", 28,
                             {r28(packedStampBytes(2017, 5, 1, 6, 30, 0))
                                  .put(4, QByteArray("AB\0", 3))
                                  .u32(20, 90)
                                  .u32(24, 10000),
                              sn16});
        // Each pair of bytes after the stamp reads back as one Flags text, such as "1000000115"
        // for 0x81, 0x0B.
        writer.recordSection(
            "canlog", 6,
            {Bytes(6).put(0, packedStampBytes(2017, 5, 2, 6, 5, 4)).u8(4, 0x81).u8(5, 0x0B),
             Bytes(6).put(0, packedStampBytes(2017, 5, 2, 6, 5, 5)).u8(4, 0x7E).u8(5, 0xFE)});
    }
    return writer.bytes();
}

} // namespace

class TestFormat24 : public QObject
{
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void titlesUnderTranslation();
    void registered();
    void optimeSizes_data();
    void optimeSizes();
    void eventGroup();
    void events_data();
    void events();
    void converts_data();
    void converts();
};

void TestFormat24::sections_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("types");
    // Per minor, the section names in order and the expected type of each, compared as ints.
    QTest::newRow("24-1") << 1 << QStringList{"format", "basic_info", "kran_optime", "tpchr", "events"}
                          << QList<int>{0x412, 0x412, 0x212, 0xA1, 0xA4};
    QTest::newRow("24-2") << 2 << QStringList{"format", "basic_info", "kran_optime", "tpchr", "events"}
                          << QList<int>{0x412, 0x412, 0x212, 0xA1, 0xA4};
    QTest::newRow("24-3") << 3 << QStringList{"format", "basic_info", "kran_optime", "tpchr"}
                          << QList<int>{0x412, 0x412, 0x212, 0xA1};
    QTest::newRow("24-4") << 4 << QStringList{"format", "basic_info", "kran_optime", "tpchr",
                                              "tp",     "dtim",       "canlog",      "field_desc"}
                          << QList<int>{0x412, 0x412, 0x212, 0xA1, 0xA1, 0xA1, 0xA1, 0x04};
}

// Checks version numbers, section types, titles, item names and event-group sharing for one minor.
void TestFormat24::sections()
{
    QFETCH(int, minor);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, types);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 24u);
    QCOMPARE(format->minor, unsigned(minor));
    QCOMPARE(format->GetSectionsNames(), names);
    for (int i = 0; i < names.size(); ++i) {
        FileSection *s = format->sections.at(i);
        QCOMPARE(int(s->type), types.at(i));
        QVERIFY(s->show);
        // Sections without the BuildSection flag must read from a file named like their table.
        if (!(s->type & FileSection::BuildSection))
            QCOMPARE(s->fileName, s->table);
    }
    // basic_info and kran_optime share the title "Tractor info".
    QStringList titles = {"Device info", "Tractor info", "Tractor info",
                          QString::fromUtf8("Последние часы работы")};
    if (minor < 3)
        titles << "Events table";
    if (minor == 4)
        titles << QString::fromUtf8("Критические параметры") << "Setup device"
               << "CAN Log"
               << "Field descriptions";
    QCOMPARE(format->GetSectionsDescs(), titles);

    FileSection *basic = format->FindSection(QStringLiteral("basic_info"));
    QCOMPARE(basic->items.at(FindItemIndex(basic->items, "CraneModel")).caption,
             QStringLiteral("Tractor model"));
    QCOMPARE(basic->items.at(FindItemIndex(basic->items, "CraneSN")).caption,
             QStringLiteral("Tractor serial number"));
    QCOMPARE(format->FindSection(QStringLiteral("kran_optime"))->GetItemsNames(),
             (minor < 3 ? QStringList{"Mch"} : QStringList{"Mch", "SumDistance"}));

    const QStringList keys = keysOf(minor);
    auto *tpchr = static_cast<FileSection_Records *>(format->FindSection(QStringLiteral("tpchr")));
    QCOMPARE(tpchr->GetItemsNames(), keys + QStringList{"Remark"});
    // Every minor carries the same 26 rules. The events and tp sections point to the very same
    // group object as tpchr, compared by pointer.
    QCOMPARE(tpchr->eventGroup->rules.size(), 26);
    if (minor < 3) {
        auto *events = static_cast<Section_Events *>(format->FindSection(QStringLiteral("events")));
        QCOMPARE(events->GetItemsNames(), keys + QStringList{"Remark"});
        QCOMPARE(events->eventGroup, tpchr->eventGroup);
    }
    if (minor == 4) {
        auto *tp = static_cast<FileSection_Records *>(format->FindSection(QStringLiteral("tp")));
        QCOMPARE(tp->GetItemsNames(), keys + QStringList{"Remark"});
        QCOMPARE(tp->eventGroup, tpchr->eventGroup);
        // The eighth section, field_desc, lists the keys without the Remark column.
        QCOMPARE(format->sections.at(7)->GetItemsNames(), keys);
    }
}

// The Russian titles are fixed texts; the tractor texts follow the language of their class.
void TestFormat24::titlesUnderTranslation()
{
    // Only texts whose translation context is listed get the "[context]" prefix. Each check below
    // therefore pins which class context a text is looked up in.
    ContextMarkingTranslator marker({"QObject", "LogFormat24_02Converter", "FileSection_CraneOptime_24_1",
                                     "Tpchr24_1", "FileSection_BasicInfo"});
    // Installed before the formats are built, because their texts are taken when they are
    // constructed.
    const TranslatorScope installed(marker);
    std::unique_ptr<LogFormat> format = formatOf(2);
    std::unique_ptr<LogFormat> format4 = formatOf(4);

    QCOMPARE(format->FindSection(QStringLiteral("basic_info"))->description,
             QStringLiteral("[LogFormat24_02Converter]Tractor info"));
    const QList<RecordItem> &basic = format->FindSection(QStringLiteral("basic_info"))->items;
    QCOMPARE(basic.at(FindItemIndex(basic, "CraneModel")).caption,
             QStringLiteral("[LogFormat24_02Converter]Tractor model"));
    QCOMPARE(basic.at(FindItemIndex(basic, "CraneSN")).caption,
             QStringLiteral("[LogFormat24_02Converter]Tractor serial number"));
    FileSection *optime = format->FindSection(QStringLiteral("kran_optime"));
    QCOMPARE(optime->description, QStringLiteral("[FileSection_CraneOptime_24_1]Tractor info"));
    // The optime caption is looked up under QObject while its unit and title use the section's own
    // context.
    QCOMPARE(optime->items.at(0).caption, QStringLiteral("[QObject]Operating hours"));
    QCOMPARE(optime->items.at(0).unit, QStringLiteral("[FileSection_CraneOptime_24_1]h"));
    QCOMPARE(format4->FindSection(QStringLiteral("kran_optime"))->items.at(1).caption,
             QStringLiteral("[FileSection_CraneOptime_24_1]Summary distance"));
    QCOMPARE(format->FindSection(QStringLiteral("tpchr"))->description,
             QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format4->FindSection(QStringLiteral("tp"))->description,
             QString::fromUtf8("Критические параметры"));
    QCOMPARE(format->FindSection(QStringLiteral("events"))->description,
             QStringLiteral("[QObject]Events table"));
    auto *tpchr = static_cast<FileSection_Records *>(format->FindSection(QStringLiteral("tpchr")));
    QCOMPARE(tpchr->eventGroup->rules.at(2).text, QStringLiteral("[Tpchr24_1]Air filter clogged"));
}

// Each minor must be selectable and report its own minor and section count (5, 5, 4 and 8). Minors
// 0 and 5 must be rejected.
void TestFormat24::registered()
{
    LogFormatConverter registry;
    for (unsigned minor = 1; minor <= 4; ++minor) {
        QVERIFY(registry.SelectFormat(24, minor));
        QCOMPARE(registry.CurrentFormat()->minor, minor);
        QCOMPARE(registry.CurrentFormat()->sections.size(), minor == 4 ? 8 : minor == 3 ? 4 : 5);
    }
    QVERIFY(!registry.IsFormatAvaliable(24, 0));
    QVERIFY(!registry.IsFormatAvaliable(24, 5));
}

void TestFormat24::optimeSizes_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("24-1 12") << 1 << 12 << QStringList{"Mch=1234.5"};
    QTest::newRow("24-2 12") << 2 << 12 << QStringList{"Mch=1234.5"};
    QTest::newRow("24-3 12") << 3 << 12 << QStringList{"Mch=1234.5", "SumDistance=56.25"};
    QTest::newRow("24-4 12") << 4 << 12 << QStringList{"Mch=1234.5", "SumDistance=56.25"};
    // An 11-byte payload for 24-4 and a 13-byte one for 24-1 store no rows.
    QTest::newRow("24-4 11") << 4 << 11 << QStringList();
    QTest::newRow("24-1 13") << 1 << 13 << QStringList();
}

// The operating times through the whole conversion; a payload of any other size stores nothing.
void TestFormat24::optimeSizes()
{
    QFETCH(int, minor);
    QFETCH(int, size);
    QFETCH(QStringList, rows);
    ContainerWriter writer;
    writer.formatSection("MTZ", 24, quint16(minor));
    writer.section("basic_info", basicInfo82());
    QByteArray optime = optime12();
    // Cuts or grows the 12-byte payload to the size under test before it is written.
    optime.resize(size);
    writer.section("kran_optime", optime);
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QStringList stored;
    // The table may be missing when nothing is stored, so rows are only read if it exists;
    // otherwise the list stays empty.
    if (log.tables().contains("kran_optime"))
        for (const auto &row : log.paramRows("kran_optime"))
            stored << row.first + "=" + row.second.toString();
    QCOMPARE(stored, rows);
}

void TestFormat24::eventGroup()
{
    // Each call builds a new group that the caller owns. Its index stays empty until SetItems
    // binds it to a list.
    std::unique_ptr<EventCondGroup> group(Tpchr24_1::GetEvents());
    std::unique_ptr<EventCondGroup> other(Tpchr24_1::GetEvents());
    QVERIFY(group.get() != other.get());
    QCOMPARE(group->rules.size(), 26);
    QVERIFY(group->index.isEmpty());
    const QStringList textsInOrder = {"Check engine",
                                      "Need service",
                                      "Air filter clogged",
                                      "Transmission oil filter clogged",
                                      "Engine oil filter clogged",
                                      "Rudder filter clogged",
                                      "Attachment filter clogged",
                                      "Pressurized filter clogged",
                                      "Sink filter clogged",
                                      "Critical water temp",
                                      "Emergency transmission oil pressure",
                                      "Critical engine oil temp",
                                      "Invalid oil level in hydraulic tank",
                                      "Critical hydrosystem temp",
                                      "Emergency pressure brake I stage",
                                      "Emergency pressure brake II stage",
                                      "Emergency transmission oil pressure",
                                      "Watercool low level",
                                      "Sleppage over 20%",
                                      "Battery no charging",
                                      "Max water temp",
                                      "Min engine pressure",
                                      "Max engine pressure",
                                      "Min transmission pressure",
                                      "Warn transmission pressure",
                                      "Max transmission pressure"};
    for (int i = 0; i < 26; ++i) {
        const EventRule &rule = group->rules.at(i);
        QCOMPARE(rule.text, textsInOrder.at(i));
        // Rules 0 to 18 use mode 0 with a single condition. From 19 on, mode 1 applies, with three
        // conditions for rules 19 and 24 and two for the rest.
        QCOMPARE(rule.mode, i < 19 ? 0 : 1);
        QCOMPARE(rule.conditions.size(), i < 19 ? 1 : i == 19 || i == 24 ? 3 : 2);
    }
    // A filter rule: the digit falls from 1 to 0.
    const EventCondition &filter = group->rules.at(8).conditions.at(0);
    QCOMPARE(filter.column, QStringLiteral("FilterClogged"));
    QCOMPARE(filter.position, 6);
    QCOMPARE(filter.wholeValue, 0);
    QCOMPARE(filter.kind, 4);
    QCOMPARE(filter.fromValue, 1.0f);
    QCOMPARE(filter.value, 0.0f);
    const EventCondition &battery = group->rules.at(19).conditions.at(0);
    QCOMPARE(battery.column, QStringLiteral("Rpm"));
    QCOMPARE(battery.kind, 1);
    // The events rows show Rpm 501 still firing "Battery no charging" while 502 does not.
    QCOMPARE(battery.value, 501.0f);
    // TransPress 14.499 warns, 14.4995 fires nothing and 14.5 gives the max rule.
    QCOMPARE(group->rules.at(24).conditions.at(2).value, 14.499f);
}

void TestFormat24::events_data()
{
    typedef QMap<QString, QString> V;
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("hasPrevious");
    QTest::addColumn<V>("previous");
    QTest::addColumn<V>("current");
    QTest::addColumn<QString>("expected");

    // Each row gives a minor, an optional earlier row, the current values and the expected Remark.
    // That Remark is the texts of the firing rules joined with ", " in rule order.
    QTest::newRow("warn pressure") << 1 << false << V() << V() << "Warn transmission pressure";
    QTest::newRow("engine stopped") << 1 << false << V() << V{{"Rpm", "5"}} << "";
    QTest::newRow("max pressure") << 1 << false << V() << V{{"TransPress", "14.5"}}
                                  << "Max transmission pressure";
    QTest::newRow("gap 14.4995") << 1 << false << V() << V{{"TransPress", "14.4995"}} << "";
    QTest::newRow("warn 14.499") << 1 << false << V() << V{{"TransPress", "14.499"}}
                                 << "Warn transmission pressure";
    QTest::newRow("battery and check engine")
        << 1 << false << V() << V{{"ServiceFlags", "110"}, {"Rpm", "300"}, {"TransPress", "12"}}
        << "Check engine, Battery no charging";
    QTest::newRow("battery rpm 501") << 3 << false << V()
                                     << V{{"ServiceFlags", "100"}, {"Rpm", "501"}, {"TransPress", "12"}}
                                     << "Battery no charging";
    QTest::newRow("battery rpm 502") << 3 << false << V()
                                     << V{{"ServiceFlags", "100"}, {"Rpm", "502"}, {"TransPress", "12"}}
                                     << "";
    QTest::newRow("need service") << 1 << false << V() << V{{"ServiceFlags", "001"}, {"Rpm", "0"}}
                                  << "Need service";
    // A filter digit going from 1 to 0 fires its rule, but going from 0 to 1 or staying at 1 does
    // not. Without an earlier row, as in "first row", nothing fires.
    QTest::newRow("air filter clears")
        << 1 << true << V{{"FilterClogged", "1000000"}}
        << V{{"FilterClogged", "0000000"}, {"TransPress", "12"}} << "Air filter clogged";
    QTest::newRow("air filter sets") << 1 << true << V{{"FilterClogged", "0000000"}}
                                     << V{{"FilterClogged", "1000000"}, {"TransPress", "12"}} << "";
    QTest::newRow("filter stays set") << 3 << true << V{{"FilterClogged", "1111111"}}
                                      << V{{"FilterClogged", "1111111"}, {"TransPress", "12"}} << "";
    QTest::newRow("first row") << 1 << false << V() << V{{"FilterClogged", "0000000"}, {"TransPress", "12"}}
                               << "";
    QTest::newRow("six filters clear")
        << 3 << true << V{{"FilterClogged", "0111111"}} << V{{"FilterClogged", "0000000"}, {"Rpm", "0"}}
        << "Transmission oil filter clogged, Engine oil filter clogged, Rudder filter clogged, "
           "Attachment filter clogged, Pressurized filter clogged, Sink filter clogged";
    QTest::newRow("24-1 critical flags")
        << 1 << false << V() << V{{"CriticFlags", "11111111"}, {"Rpm", "0"}}
        << "Critical water temp, Emergency transmission oil pressure, Critical engine oil temp, "
           "Invalid oil level in hydraulic tank, Critical hydrosystem temp, Emergency pressure brake I "
           "stage, "
           "Emergency pressure brake II stage, Emergency transmission oil pressure";
    // With the 8-digit 24-1 flags the two extra rules cannot fire. The ten-digit 24-3 flags fire
    // them from positions 8 and 9.
    QTest::newRow("24-1 has no positions 8 and 9")
        << 1 << false << V() << V{{"CriticFlags", "00000000"}, {"Rpm", "0"}} << "";
    QTest::newRow("24-3 positions 8 and 9")
        << 3 << false << V() << V{{"CriticFlags", "0000000011"}, {"Rpm", "0"}}
        << "Watercool low level, Sleppage over 20%";
    // The same limits fire at Rpm 10 and stay quiet at Rpm 9.
    QTest::newRow("lower limits at rpm 10")
        << 1 << false << V()
        << V{{"Rpm", "10"}, {"WaterTemp", "100"}, {"EnginePress", "1"}, {"TransPress", "10"}}
        << "Max water temp, Min engine pressure, Min transmission pressure";
    QTest::newRow("nothing at rpm 9")
        << 1 << false << V()
        << V{{"Rpm", "9"}, {"WaterTemp", "100"}, {"EnginePress", "1"}, {"TransPress", "10"}} << "";
    QTest::newRow("max engine") << 3 << false << V() << V{{"EnginePress", "8"}, {"TransPress", "12"}}
                                << "Max engine pressure";
    // EnginePress 1 fires "Min engine pressure", but 1.00390625 does not.
    QTest::newRow("engine just above 1")
        << 3 << false << V() << V{{"EnginePress", "1.00390625"}, {"TransPress", "12"}} << "";
}

// Builds a group and its item list, appends a text Remark column so the list matches the stored
// rows, and binds the two. It then evaluates the current row against the optional earlier one.
void TestFormat24::events()
{
    typedef QMap<QString, QString> V;
    QFETCH(int, minor);
    QFETCH(bool, hasPrevious);
    QFETCH(V, previous);
    QFETCH(V, current);
    QFETCH(QString, expected);
    std::unique_ptr<EventCondGroup> group(Tpchr24_1::GetEvents());
    // The list must stay alive while the group uses it through the pointer given to SetItems.
    std::unique_ptr<QList<RecordItem>> list(minor < 3 ? Tpchr24_1::GetItems() : Tpchr24_3::GetItems());
    list->append(RecordItem(RecordItem::Text, "Remark"));
    group->SetItems(list.get());
    QStringList row = storedRow(minor, current);
    // The empty trailing text fills the Remark column.
    row << QString();
    QStringList before;
    if (hasPrevious)
        before = storedRow(minor, previous) << QString();
    QCOMPARE(group->Evaluate(row, before), expected);
}

void TestFormat24::converts_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 1; minor <= 4; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("24-%1").arg(minor))) << minor;
}

// Converts the log for one minor and checks every table, row by row.
void TestFormat24::converts()
{
    QFETCH(int, minor);
    ConvertedLog log(tractorLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QStringList tables = {"format", "basic_info", "kran_optime", "tpchr"};
    if (minor < 3)
        tables << "events";
    if (minor == 4)
        tables << "tp"
               << "dtim"
               << "canlog";
    QCOMPARE(log.tables(), tables);

    // Builds "024-01" to "024-04" from the minor.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("024-0%1").arg(minor));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).first, QStringLiteral("CraneModel"));
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("MTZ-3022"));
    // Compared through the default locale's short format, so the check holds under any locale.
    QCOMPARE(basic.at(1).second.toString(),
             QLocale().toString(QDateTime(QDate(2015, 2, 1), QTime(10, 20, 30)), QLocale::ShortFormat));
    QCOMPARE(basic.at(2).first, QStringLiteral("CraneSN"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("T-77"));
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), minor < 3 ? 1 : 2);
    QCOMPARE(optime.at(0).first, QStringLiteral("Mch"));
    QCOMPARE(optime.at(0).second.toString(), QStringLiteral("1234.5"));
    if (minor > 2)
        QCOMPARE(optime.at(1).second.toString(), QStringLiteral("56.25"));

    const QStringList columns = QStringList{"id"} + keysOf(minor) + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    const QList<QStringList> expected = minor < 3 ? expectedRows28(minor) : expectedRows22();
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    // Six records are written and one is erased, so the table holds five rows for minors 1 and 2
    // and three for minors 3 and 4.
    QCOMPARE(tpchr.size(), expected.size()); // the erased record is skipped
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(cellTexts(tpchr.at(i)), expected.at(i));

    if (minor < 3) {
        // The remarked rows, ids kept.
        QCOMPARE(log.columns("events"), columns);
        const QList<QVariantList> ids = log.rows("SELECT id FROM events ORDER BY id");
        // The third tpchr row has a "<NULL>" remark and does not appear in events. The other rows
        // keep their tpchr ids 1, 2, 4 and 5.
        QCOMPARE(ids.size(), 4);
        QCOMPARE(cellTexts(ids.at(0) + ids.at(1) + ids.at(2) + ids.at(3)), (QStringList{"1", "2", "4", "5"}));
        const QList<QVariantList> events = log.tableRows("events");
        QCOMPARE(cellTexts(events.at(0)), expected.at(0));
        QCOMPARE(cellTexts(events.at(1)), expected.at(1));
        QCOMPARE(cellTexts(events.at(2)), expected.at(3));
        QCOMPARE(cellTexts(events.at(3)), expected.at(4));
    }
    if (minor == 4) {
        // The remarks of "tp" come from its own rows.
        QCOMPARE(log.columns("tp"), columns);
        const QList<QVariantList> tp = log.tableRows("tp");
        QCOMPARE(tp.size(), 2);
        // Rpm 1200 with EnginePress 0 and TransPress 15 fires both rules on this tp row. The
        // second row, at Rpm 0, fires none.
        QCOMPARE(cellTexts(tp.at(0)),
                 (QStringList{"2017-05-05T12:00:00", "12:00:00", "1200", "0", "0", "-50", "0", "-50", "15",
                              "0", "0", "N", "0", "N/A", "000", "000", "0000000", "0000000000",
                              "Min engine pressure, Max transmission pressure"}));
        QCOMPARE(cellTexts(tp.at(1)),
                 (QStringList{"2017-05-05T12:01:00", "12:01:00", "0", "0", "0", "-50", "0", "-50", "0", "0",
                              "0", "N", "0", "N/A", "000", "000", "0000000", "0000000000", "<NULL>"}));

        QCOMPARE(log.columns("dtim"),
                 (QStringList{"id", "RecordDate", "RecordTime", "TractorSN", "Mch", "SumDistance"}));
        const QList<QVariantList> dtim = log.tableRows("dtim");
        QCOMPARE(dtim.size(), 2);
        QCOMPARE(cellTexts(dtim.at(0)),
                 (QStringList{"2017-05-01T06:30:00", "06:30:00", "AB", "1.5", "10000"}));
        QCOMPARE(cellTexts(dtim.at(1)),
                 (QStringList{"2017-05-01T07:00:00", "07:00:00", "0123456789ABCDE", "0", "4294967295"}));

        QCOMPARE(log.columns("canlog"), (QStringList{"id", "RecordDate", "RecordTime", "Flags"}));
        const QList<QVariantList> canlog = log.tableRows("canlog");
        QCOMPARE(canlog.size(), 2);
        QCOMPARE(cellTexts(canlog.at(0)), (QStringList{"2017-05-02T06:05:04", "06:05:04", "1000000115"}));
        QCOMPARE(cellTexts(canlog.at(1)), (QStringList{"2017-05-02T06:05:05", "06:05:05", "0111111007"}));
    }
}

QTEST_GUILESS_MAIN(TestFormat24)
#include "tst_format24.moc"
