/*
 * Checks format 32.1: its section layout and registration, the record lists of the tpchr and et
 * sections, which texts pass through translation, and a whole log converted end to end. tpchr7()
 * and et17() lay out one 7-byte or 17-byte record from a packed stamp and field values.
 * tractorLog() assembles these records into a container with ContainerWriter, including one erased
 * record in each record section. ConvertedLog turns the container into tables, and the tests
 * compare those tables row by row as cell texts. The list helpers take ownership of the heap lists
 * that the format classes return.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "events32_1.h"
#include "filesection_craneoptime_32_1.h"
#include "formatrecords.h"
#include "logformat32.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "tpchr32_1.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// Field keys in list order. The sections add a trailing Remark item that GetItems() leaves out.
const QStringList kTpchrKeys = {
    "RecordDate",          "RecordTime",       "EngineState",         "ParkingBrake",
    "BattNoCharging",      "AirFilterClogged", "HydroFilterClogged1", "HydroFilterClogged2",
    "HydroFilterClogged3", "HighWaterTemp",    "EmergTransmOilPrs",   "InvalidHydroLvl",
    "HighHydroTemp",       "EmptyFuel"};
const QStringList kTpchrCaptions = {"Record Date",
                                    "Record Time",
                                    "Engine",
                                    "Parking brake",
                                    "Battery no charging",
                                    "Air filter clogged",
                                    "Hydro filter clogged 1",
                                    "Hydro filter clogged 2",
                                    "Hydro filter clogged 3",
                                    "Critical water temp",
                                    "Emergency transmission oil press",
                                    "Invalid oil level in hydro tank",
                                    "Critical hydrosystem temp",
                                    "Empty fuel tank"};
const QStringList kEventKeys = {"RecordDate", "RecordTime", "addr", "spn", "fmi", "dtc_oc", "state"};
const QStringList kEventCaptions = {"Record Date", "Record Time", "Address", "SPN", "FMI", "DTC OC", "State"};

// GetItems() hands back a new list; the unique_ptr frees it after a copy is returned.
QList<RecordItem> tpchrList()
{
    std::unique_ptr<QList<RecordItem>> list(Tpchr32_1::GetItems());
    return *list;
}

QList<RecordItem> eventList()
{
    std::unique_ptr<QList<RecordItem>> list(Events32_1::GetItems());
    return *list;
}

// The packed stamp sits at 0, followed by the three flag bytes. The converts() rows show b6
// carrying the engine bit 0x40 and the parking brake bit 0x80.
Bytes tpchr7(const QByteArray &stamp, quint8 b4, quint8 b5, quint8 b6)
{
    return Bytes(7).put(0, stamp).u8(4, b4).u8(5, b5).u8(6, b6);
}

// The address and SPN are 32-bit words at 4 and 8, the FMI sits at 12, the byte read as DTC OC at
// 13 and the state at 16. That layout fills the 17-byte reach.
Bytes et17(const QByteArray &stamp, quint32 addr, quint32 spn, quint8 fmi, quint8 count, quint8 state)
{
    // Bytes 14 and 15 belong to no field.
    return Bytes(17)
        .put(0, stamp)
        .u32(4, addr)
        .u32(8, spn)
        .u8(12, fmi)
        .u8(13, count)
        .u8(14, 0xFF)
        .u8(15, 0xFF)
        .u8(16, state);
}

// Writes five sections in the format's own order. The tpchr and et sections each hold one erased
// record, which conversion drops, leaving three and four rows.
QByteArray tractorLog()
{
    Bytes basic(82);
    // The model text is at 0 and the serial text at 32; converts() expects basic_info row 2 to
    // read "R-0032".
    basic.put(0, "K-744").put(32, "R-0032").u8(67, 21).u8(68, 3).u8(69, 4).u8(73, 21).u8(74, 3).u8(75, 5);
    Bytes erased7(7, '\x44');
    erased7.erased();
    Bytes erased17(17, '\x55');
    erased17.erased();
    ContainerWriter writer;
    writer.formatSection("K-744", 32, 1);
    writer.section("basic_info", basic);
    // Three floats are written, but kran_optime lists only Mch and SumDistance, so the -1.0 at
    // offset 8 appears in no row.
    writer.section("kran_optime", Bytes(12).f32(0, 1500.5f).f32(4, 25.25f).f32(8, -1.0f));
    writer.recordSection("tpchr", 7,
                         {tpchr7(packedStampBytes(2021, 3, 4, 5, 6, 7), 0xC0, 0xE8, 0x40), erased7,
                          tpchr7(packedStampBytes(2021, 3, 4, 5, 6, 8), 0x3F, 0x17, 0x80),
                          tpchr7(packedStampBytes(2021, 3, 4, 5, 6, 9), 0x09, 0x04, 0x3F)});
    writer.recordSection("et", 17,
                         {et17(packedStampBytes(2021, 3, 4, 6, 0, 0), 0x12345678, 0xFFFFFFFF, 200, 255, 0),
                          erased17, et17(packedStampBytes(2021, 3, 4, 6, 0, 1), 0, 521, 0, 254, 3),
                          et17(packedStampBytes(2021, 3, 4, 6, 0, 2), 3, 100, 31, 0, 1),
                          et17(packedStampBytes(2021, 3, 4, 6, 0, 3), 3, 100, 31, 1, 2)});
    return writer.bytes();
}

} // namespace

class TestFormat32 : public QObject
{
    Q_OBJECT

private slots:
    void sections();
    void registered();
    void lists();
    void textsUnderTranslation();
    void converts();
    void withoutEvents();
};

void TestFormat32::sections()
{
    LogFormat32_01Converter format;
    // The major and minor numbers are what the registry matches when registered() calls
    // SelectFormat(32, 1).
    QCOMPARE(format.major, 32u);
    QCOMPARE(format.minor, 1u);
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "basic_info", "kran_optime", "tpchr", "et"}));
    QCOMPARE(format.GetSectionsDescs(),
             (QStringList{"Device info", "Tractor info", "Tractor info",
                          QString::fromUtf8("Последние часы работы"), QString::fromUtf8("События")}));
    // One type code per section in list order. Every section must also be shown and have a file
    // name equal to its table name.
    const QList<int> types = {0x412, 0x412, 0x212, 0xA1, 0xA1};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QVERIFY(format.sections.at(i)->show);
        QCOMPARE(format.sections.at(i)->fileName, format.sections.at(i)->table);
    }
    QCOMPARE(format.FindSection("basic_info")->GetItemsCaptions(),
             (QStringList{"Tractor model", "Date/time of reading", "Tractor serial number",
                          "System serial number", "Date of mounting", "Setup date"}));
    FileSection *optime = format.FindSection("kran_optime");
    // kran_optime is built by its own FileSection subclass rather than the generic one.
    QVERIFY(dynamic_cast<FileSection_CraneOptime_32_1 *>(optime) != nullptr);
    QCOMPARE(optime->GetItemsNames(), (QStringList{"Mch", "SumDistance"}));
    QCOMPARE(optime->GetItemsCaptions(), (QStringList{"Operating hours", "Summary distance"}));
    QCOMPARE(optime->items.at(0).unit, QStringLiteral("h"));
    QCOMPARE(optime->items.at(1).unit, QStringLiteral("Km"));
    QCOMPARE(optime->items.at(1).precision, 1u);
    QCOMPARE(format.FindSection("tpchr")->GetItemsNames(), kTpchrKeys + QStringList{"Remark"});
    QCOMPARE(format.FindSection("et")->GetItemsNames(), kEventKeys + QStringList{"Remark"});
    // The section reach equals the record sizes that tpchr7() and et17() write.
    QCOMPARE(format.FindSection("tpchr")->reach, 7);
    QCOMPARE(format.FindSection("et")->reach, 17);
}

void TestFormat32::registered()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(32, 1));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 5);
}

void TestFormat32::lists()
{
    const QList<RecordItem> tpchr = tpchrList();
    const QList<RecordItem> events = eventList();
    QCOMPARE(FileSection::GetItemsNames(tpchr), kTpchrKeys);
    QCOMPARE(FileSection::GetItemsCaptions(tpchr), kTpchrCaptions);
    QCOMPARE(FileSection::GetItemsNames(events), kEventKeys);
    QCOMPARE(FileSection::GetItemsCaptions(events), kEventCaptions);
    QCOMPARE(ListReach(tpchr), 7);
    QCOMPARE(ListReach(events), 17);
    const QList<int> tpchrTypes = {4, 5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const QList<int> eventTypes = {4, 5, 1, 1, 1, 1, 2};
    for (int i = 0; i < tpchr.size(); ++i)
        QCOMPARE(int(tpchr.at(i).type), tpchrTypes.at(i));
    for (int i = 0; i < events.size(); ++i)
        QCOMPARE(int(events.at(i).type), eventTypes.at(i));
    // Neither raw list sets a unit, precision, max or visibility on any item.
    for (const QList<RecordItem> &list : {tpchr, events}) {
        for (const RecordItem &it : list) {
            QCOMPARE(it.unit, QString());
            QCOMPARE(it.precision, 0u);
            QCOMPARE(it.max, 0.0);
            QCOMPARE(int(it.visibility), 0);
        }
    }
}

void TestFormat32::textsUnderTranslation()
{
    // Prefixes texts under each listed context with its name in brackets. Texts under other
    // contexts come back unchanged, such as the SPN caption and the et description.
    ContextMarkingTranslator marker({"QObject", "Tpchr32_1", "Events32_1", "LogFormat32_01Converter",
                                     "FileSection_CraneOptime_32_1", "FileSection_CraneOptime_24_1"});
    // Kept for the whole function, so the lists, the converter and the decodes below all run under
    // the marker.
    const TranslatorScope installed(marker);
    const QList<RecordItem> tpchr = tpchrList();
    const QList<RecordItem> events = eventList();
    LogFormat32_01Converter format;
    Bytes engine(7);
    engine.u8(6, 0x40);
    Bytes change(17);
    change.u8(16, 2);
    // Each decoder receives a pointer to the record's start and reads its own byte. 0x40 in byte 6
    // is a started engine and state 2 in byte 16 is a change. Patching the state to 7 gives a
    // value with no text, which decodes to an empty string.
    const QString started = tpchr.at(2).decoder(engine.data().data()).toString();
    const QString changed = events.at(6).decoder(change.data().data()).toString();
    const QString other = events.at(6).decoder(change.u8(16, 7).data().data()).toString();

    QCOMPARE(tpchr.at(3).caption, QStringLiteral("[Tpchr32_1]Parking brake"));
    QCOMPARE(started, QStringLiteral("[Tpchr32_1]Started"));
    QCOMPARE(events.at(0).caption, QStringLiteral("[Events32_1]Record Date"));
    QCOMPARE(events.at(3).caption, QStringLiteral("SPN"));
    QCOMPARE(events.at(6).caption, QStringLiteral("[Events32_1]State"));
    QCOMPARE(changed, QStringLiteral("[Events32_1]Changed"));
    QCOMPARE(other, QString());
    FileSection *basic = format.FindSection("basic_info");
    QCOMPARE(basic->description, QStringLiteral("[LogFormat32_01Converter]Tractor info"));
    QCOMPARE(basic->items.at(0).caption, QStringLiteral("[LogFormat32_01Converter]Tractor model"));
    QCOMPARE(basic->items.at(2).caption, QStringLiteral("[LogFormat32_01Converter]Tractor serial number"));
    FileSection *optime = format.FindSection("kran_optime");
    QCOMPARE(optime->description, QStringLiteral("[FileSection_CraneOptime_32_1]Tractor info"));
    // The caption is translated under QObject, while its unit and the second item use the
    // section's own context.
    QCOMPARE(optime->items.at(0).caption, QStringLiteral("[QObject]Operating hours"));
    QCOMPARE(optime->items.at(0).unit, QStringLiteral("[FileSection_CraneOptime_32_1]h"));
    QCOMPARE(optime->items.at(1).caption, QStringLiteral("[FileSection_CraneOptime_32_1]Summary distance"));
    QCOMPARE(optime->items.at(1).unit, QStringLiteral("[FileSection_CraneOptime_32_1]Km"));
    QCOMPARE(format.FindSection("et")->description, QString::fromUtf8("События"));
}

void TestFormat32::converts()
{
    ConvertedLog log(tractorLog());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "kran_optime", "tpchr", "et"}));
    // The format row shows the major and minor numbers as 032-01, from formatSection(..., 32, 1).
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("032-01"));
    QCOMPARE(log.paramRows("basic_info").at(2).second.toString(), QStringLiteral("R-0032"));
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 2);
    // Each parameter row pairs the item name with its float, so the two written values come back
    // unchanged.
    QCOMPARE(optime.at(0).first + "=" + optime.at(0).second.toString(), QStringLiteral("Mch=1500.5"));
    QCOMPARE(optime.at(1).first + "=" + optime.at(1).second.toString(), QStringLiteral("SumDistance=25.25"));

    QCOMPARE(log.columns("tpchr"), QStringList{"id"} + kTpchrKeys + QStringList{"Remark"});
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    // Four tpchr records were written; the erased one is dropped, leaving three rows.
    QCOMPARE(tpchr.size(), 3);
    // Only bits that no field reads are set in bytes 4 and 5.
    QCOMPARE(cellTexts(tpchr.at(0)), (QStringList{"2021-03-04T05:06:07", "05:06:07", "Started", "0", "0", "0",
                                                  "0", "0", "0", "0", "0", "0", "0", "0", "<NULL>"}));
    QCOMPARE(cellTexts(tpchr.at(1)), (QStringList{"2021-03-04T05:06:08", "05:06:08", "Stopped", "1", "1", "1",
                                                  "1", "1", "1", "1", "1", "1", "1", "1", "<NULL>"}));
    // b4 = 0x09: air filter and hydro filter 3; b5 = 0x04: battery; b6 = 0x3F: neither engine nor brake.
    QCOMPARE(cellTexts(tpchr.at(2)), (QStringList{"2021-03-04T05:06:09", "05:06:09", "Stopped", "0", "1", "1",
                                                  "0", "0", "1", "0", "0", "0", "0", "0", "<NULL>"}));

    QCOMPARE(log.columns("et"), QStringList{"id"} + kEventKeys + QStringList{"Remark"});
    const QList<QVariantList> et = log.tableRows("et");
    // Five et records minus the erased one. States 0, 1 and 2 read Removed, Added and Changed,
    // while state 3 leaves the cell empty. 32-bit values are shown unsigned, so 0xFFFFFFFF becomes
    // 4294967295.
    QCOMPARE(et.size(), 4);
    QCOMPARE(cellTexts(et.at(0)), (QStringList{"2021-03-04T06:00:00", "06:00:00", "305419896", "4294967295",
                                               "200", "1", "Removed", "<NULL>"}));
    QCOMPARE(cellTexts(et.at(1)),
             (QStringList{"2021-03-04T06:00:01", "06:00:01", "0", "521", "0", "254", "", "<NULL>"}));
    QCOMPARE(cellTexts(et.at(2)),
             (QStringList{"2021-03-04T06:00:02", "06:00:02", "3", "100", "31", "0", "Added", "<NULL>"}));
    QCOMPARE(cellTexts(et.at(3)),
             (QStringList{"2021-03-04T06:00:03", "06:00:03", "3", "100", "31", "1", "Changed", "<NULL>"}));
}

// A log without the event records still converts its other sections.
void TestFormat32::withoutEvents()
{
    ContainerWriter writer;
    writer.formatSection("K-744", 32, 1);
    writer.section("basic_info", Bytes(82));
    writer.section("kran_optime", Bytes(12));
    writer.recordSection("tpchr", 7, {tpchr7(packedStampBytes(2021, 3, 4, 5, 6, 7), 0, 0, 0xC0)});
    // No et section is written, yet the conversion still succeeds with four tables.
    ConvertedLog log(writer.bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "kran_optime", "tpchr"}));
    // Cells 2 and 3 are the engine and the parking brake. 0xC0 in byte 6 sets both bits, so the
    // engine reads Started and the brake 1.
    QCOMPARE(cellTexts(log.tableRows("tpchr").at(0)).mid(2, 2), (QStringList{"Started", "1"}));
}

QTEST_GUILESS_MAIN(TestFormat32)
#include "tst_format32.moc"
