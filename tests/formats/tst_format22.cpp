/*
 * Exercises the converter for log format 22.3 from its static layout through a full conversion of
 * a synthetic container log. Helper builders produce the byte blobs: fixed-size counter sections,
 * 122-byte records that open with a packed time stamp, and a container holding all of them. kKeys
 * fixes the column order that both the section item lists and the converted tables are checked
 * against. kValuesRow gives the expected text of the one record that sets every field. The
 * remaining tests check each field decoder on crafted byte patches, the translation contexts and
 * Russian texts, and the event remarks that rules attach to consecutive tpchr records.
 */
#include "buildsection_cyclesoptime_22_3.h"
#include "commonsectiondb.h"
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "eventcondgroup.h"
#include "fieldlists.h"
#include "filesection_craneoptime.h"
#include "filesection_cycles_22_3.h"
#include "filesection_numblocks_22_3.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "logformat22.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "section_build.h"
#include "section_events.h"
#include "tpchr22_3.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QCoreApplication>
#include <QSqlQueryModel>
#include <QtTest>

#include <memory>

namespace {

// Only the CurrentLift9 position of kValuesRow holds this marker. When compareRow meets it, it
// converts the actual cell with toFloat() and compares it with 65.535f, so the printed digits of
// that float do not matter.
const char *const kFloatLift9 = "~65.535"; // a single float, compared as such

// Compares a converted row with an expected row, cell by cell. The size check comes first because
// a failing QCOMPARE returns from this helper, so a short row stops the helper before at() indexes
// past its end.
void compareRow(const QStringList &actual, const QStringList &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (expected.at(i) == QLatin1String(kFloatLift9))
            QCOMPARE(actual.at(i).toFloat(), 65.535f);
        else
            QCOMPARE(actual.at(i), expected.at(i));
    }
}

// The 66 keys of the record, in list order.
const QStringList kKeys = {"RecordDate",
                           "RecordTime",
                           "AngStr",
                           "AngMon",
                           "AngAzim",
                           "LenStr",
                           "RadMon",
                           "RadStr",
                           "Height",
                           "RadMax",
                           "PillarL0Len",
                           "PillarL1Len",
                           "PillarL2Len",
                           "PillarL3Len",
                           "KrenX",
                           "KrenY",
                           "Controls",
                           "Wind",
                           "Rpm",
                           "EngWaterTemp",
                           "EngOilTemp",
                           "EngOilPres",
                           "UdsDist1",
                           "UdsDist2",
                           "UdsDist3",
                           "UdsDist4",
                           "UdsDist5",
                           "UdsDist6",
                           "CurrentUpDownBoom",
                           "CurrentTelescope",
                           "CurrentUpDownKnee",
                           "CurrentRotBoom",
                           "CurrentHydroDistr",
                           "CurrentPush12",
                           "CurrentPush34",
                           "CurrentPush56",
                           "CurrentPush78",
                           "CurrentPush11",
                           "CurrentLift12",
                           "CurrentLift34",
                           "CurrentLift56",
                           "CurrentLift78",
                           "CurrentLift9",
                           "JOY1_XRight",
                           "JOY1_XLeft",
                           "JOY1_YUp",
                           "JOY1_YDown",
                           "JOY2_XRight",
                           "JOY2_XLeft",
                           "JOY2_YUp",
                           "JOY2_YDown",
                           "Buttons_KD32",
                           "Buttons_KD46",
                           "Buttons_KD51",
                           "Buttons_KD51_QNL",
                           "Buttons_KD12",
                           "Restrictions",
                           "MechState",
                           "MotionBlocks",
                           "BlockContr2601",
                           "BlockContr2602",
                           "BlockCAN",
                           "Outputs",
                           "Inputs2601",
                           "Inputs2602",
                           "Inputs2703"};

// The first 65 keys, which is kKeys without its last entry Inputs2703. The tp section and
// field_desc are checked against this shorter list.
QStringList shortKeys()
{
    return kKeys.mid(0, 65);
}

// ---- Container log ----

QByteArray basicInfo82()
{
    // An 82-byte basic_info blob with text at offsets 0, 32 and 48 and single bytes from 64 to 81.
    // The converted section gives six rows, with the text at offset 0 in row 0 and the text at
    // offset 32 in row 2.
    Bytes b(82);
    b.put(0, "AP-32").put(32, "K-17").put(48, "S-9");
    b.u8(64, 10).u8(65, 20).u8(66, 12).u8(67, 15).u8(68, 3).u8(69, 7);
    b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 16).u8(74, 5).u8(75, 9);
    b.u8(76, 30).u8(77, 20).u8(78, 10).u8(79, 15).u8(80, 2).u8(81, 1);
    return b.data();
}

// Twelve 32-bit counters of four bytes each. Offset 0 is counter 0 (Stop = 5) and offset 8 is
// counter 2 (MaximumRadius = 7). Offset 44 is counter 11, set to 0xFFFFFFFF so that it must print
// as the unsigned 4294967295. Every other counter stays 0.
QByteArray blocknum48()
{
    return Bytes(48).u32(0, 5).u32(8, 7).u32(44, 0xFFFFFFFFu).data();
}

// Three 32-bit floats form kran_optime. converts expects three rows with 1234.25 first, and the
// oper_and_times summary shows that first value as 1234.
QByteArray optime12()
{
    return Bytes(12).f32(0, 1234.25f).f32(4, 56.5f).f32(8, 9.0f).data();
}

// A zero-filled 122-byte record whose leading bytes hold the packed stamp for 2019-03-15
// 08:minute:second. Every record builder below starts from it, so untouched fields decode as zero.
Bytes r122(int minute, int second = 0)
{
    return Bytes(122).put(0, packedStampBytes(2019, 3, 15, 8, minute, second));
}

// Every field kind and edge value in one record.
Bytes valuesRecord()
{
    // The stamp 08:30:45 gives the first two cells of kValuesRow.
    Bytes r = r122(30, 45);
    r.u8(4, 0x00).u8(5, 0xFF).u8(6, 0xFF).u8(7, 0xFF); // -256 / 256
    r.u8(8, 0x00).u8(9, 0x5A);                         // 0x5A00 / 256
    // 359 stays raw. 0x0A80 = 2688 gives 2688/256 = 10.5. RadMon 64000 gives 250, while RadStr
    // 64001 falls to 0. 0x1400 = 5120 gives 20, and 0x0C40 = 3136 gives 12.25, all as in
    // kValuesRow.
    r.u16(12, 359).u16(14, 0x0A80).u16(16, 64000).u16(18, 64001).u16(20, 0x1400).u16(22, 0x0C40);
    // The pillar words give 256/256 = 1, 512/256 = 2 and 384/256 = 1.5, and 0xFFFF gives 65535/256
    // = 255.99609375.
    r.u16(24, 0x0100).u16(26, 0x0200).u16(28, 0x0180).u16(30, 0xFFFF);
    // KrenX 0xFFFF (-1) gives -1/2560 = -0.000390625 and KrenY 2560 gives 1. Wind 1250 gives 12.5,
    // and Rpm 65530 is kept as is.
    r.u16(32, 0xFFFF).u16(34, 2560).u16(36, 1250).u16(38, 65530);
    // The two temperatures are signed bytes (0x80 = -128, 0xFF = -1), and the pressure 255 gives
    // 25.5.
    r.u8(40, 0x80).u8(41, 0xFF).u8(42, 255);
    // The six obstacle distances are raw bytes: 1 to 5, then 200.
    r.u8(43, 1).u8(44, 2).u8(45, 3).u8(46, 4).u8(47, 5).u8(48, 200);
    r.u8(49, 0xAA).u8(50, 0xAA).u8(51, 0xAA); // read by no field
    // Bytes 52 to 56 feed the state digit strings from Restrictions to BlockCAN.
    r.u8(52, 0x09).u8(53, 0x21).u8(54, 0x06).u8(55, 0x0A).u8(56, 0x41);
    r.u8(57, 0xFD); // bit 0 "KD12.1 error"; bit 1 clear; bits 2-7 read by no field
    // JOY1_XRight = 1023, JOY1_XLeft = 1 and JOY2_YDown (offset 72) = 65535. The joystick words in
    // between stay 0.
    r.u16(58, 1023).u16(60, 1).u16(72, 65535);
    // Bytes 76 to 83 feed the KD3.2, KD4.6, KD5.1, KD5.1 QNL and KD12 digit strings.
    r.u8(76, 0x01).u8(77, 0xC0).u8(78, 0x10).u8(80, 0x80).u8(82, 0x10).u8(83, 0x30);
    r.u8(84, 0x40).u8(85, 0xFC); // control selection 1; bits 2-7 of byte 85 read by no field
    // 1500 at offset 86 gives 1.5 and 250 at offset 88 gives 0.25. 65535 at offset 114 gives the
    // CurrentLift9 value that kFloatLift9 checks as 65.535.
    r.u16(86, 1500).u16(88, 250).u16(114, 65535);
    // Bytes 116 to 121 feed Outputs and the three inputs strings. 0x50 at 120 and 0x05 at 121 make
    // Inputs2602 read 00001111.
    r.u8(116, 0x1B).u8(118, 0x40).u8(120, 0x50).u8(121, 0x05);
    return r;
}

// An event record: button KD12 byte 84, the inputs bytes 118 and 119, the wheel sensors 120 and 121.
Bytes eventRecord(int minute, quint8 b84, quint8 b118, quint8 b119, quint8 b120, quint8 b121)
{
    // Chained on a fresh r122, so between consecutive event records only the stamp and these five
    // bytes can differ.
    return r122(minute).u8(84, b84).u8(118, b118).u8(119, b119).u8(120, b120).u8(121, b121);
}

QList<QByteArray> tpchrRecords()
{
    // Filled with 0x77 before erased() marks it. converts expects the conversion to skip this
    // record, leaving 9 of the 10 records, and the kept rows take ids 1 to 9 with no gap.
    Bytes erased(122, '\x77');
    erased.erased();
    // The order matters because the rules act on consecutive rows. eventRows expects remarks on
    // ids 2, 3, 4, 7, 8 and 9 of this sequence, after the erased record is dropped.
    return {
        valuesRecord(),
        erased,
        eventRecord(31, 0x10, 0x40, 0x00, 0x50, 0x05), // KD12 digit 5 0->1, wheels all on
        eventRecord(32, 0x00, 0x00, 0x00, 0x50, 0x05), // KD12 1->0, inputs digit 5 1->0
        eventRecord(33, 0x10, 0x00, 0x04, 0x50, 0x04), // KD12 0->1, wheels 1101, inputs digit 7 0->1
        eventRecord(34, 0x20, 0x80, 0x04, 0x00, 0x00), // 1->2 and 0->2
        eventRecord(35, 0x00, 0x40, 0x00, 0x00, 0x00), // 2->0, 2->1, digit 7 1->0
        eventRecord(36, 0x10, 0x40, 0x00, 0x00, 0x00), // KD12 0->1, no wheel on
        eventRecord(37, 0x10, 0x00, 0x00, 0x00, 0x00), // inputs digit 5 1->0
        eventRecord(38, 0x10, 0x40, 0x00, 0x00, 0x00), // inputs digit 5 0->1
    };
}

// Builds the whole container. It holds a format section for AP-32 version 22.3, the four parameter
// sections, and the tpchr and tp record sections of 122-byte records. The two counter blobs are
// parameters so that wrongCounterSizes can pass in other sizes. The default cycles blob reads as
// 16.
QByteArray log22(const QByteArray &blocknum = blocknum48(),
                 const QByteArray &cycles = QByteArray("\x10\0\0\0", 4))
{
    ContainerWriter writer;
    writer.formatSection("AP-32", 22, 3);
    writer.section("basic_info", basicInfo82());
    writer.section("blocknum", blocknum);
    writer.section("kran_optime", optime12());
    writer.section("cycles", cycles);
    writer.recordSection("tpchr", 122, tpchrRecords());
    // Two tp records one minute apart. The first sets byte 84 to 0x10 and byte 121 to 0xF5, which
    // converts reads back as KD12 00001000 and Inputs2602 00000011.
    writer.recordSection(
        "tp", 122,
        {Bytes(122).put(0, packedStampBytes(2019, 3, 16, 0, 0, 0)).u8(84, 0x10).u8(121, 0xF5),
         Bytes(122).put(0, packedStampBytes(2019, 3, 16, 0, 1, 0))});
    return writer.bytes();
}

// Expected cell texts of valuesRecord() after conversion: one per kKeys entry, then the Remark
// cell. Remark is <NULL> because no rule fires on the first kept row.
const QStringList kValuesRow = {
    "2019-03-15T08:30:45", "08:30:45", "-1", "90", "359", "10.5", "250", "0", "20", "12.25", "1", "2", "1.5",
    "255.99609375", "-0.000390625", "1", "1100", "12.5", "65530", "-128", "-1", "25.5",
    // obstacle distances
    "1", "2", "3", "4", "5", "200",
    // currents
    "1.5", "0.25", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", kFloatLift9,
    // joysticks
    "1023", "1", "0", "0", "0", "0", "0", "65535",
    // buttons
    "10000000000", "13000000", "000000000002", "1000", "30000000",
    // states
    "1001", "00001000", "010001", "10000001", "01000010", "0000101", "3210000", "0000100", "00001111", "00",
    "<NULL>"};

} // namespace

// QtTest runs the private slots in declaration order. Each *_data slot supplies rows to the slot
// with the same name minus the suffix.
class TestFormat22 : public QObject
{
    Q_OBJECT

private slots:
    void russianTexts();
    void sections();
    void registered();
    void fieldList();
    void digitStrings();
    void decoders_data();
    void decoders();
    void unreadBytes();
    void translatedUnderQObjectAndList();
    void operAndTimesModel();
    void converts();
    void eventRows();
    void wrongCounterSizes_data();
    void wrongCounterSizes();
};

// Checks the static layout of the 22.3 converter without reading any data: section names and
// descriptions in list order, each section's type code and show flag, the item lists, and how the
// record sections share event groups.
void TestFormat22::sections()
{
    LogFormat22_03Converter format;
    QCOMPARE(format.major, 22u);
    QCOMPARE(format.minor, 3u);
    QCOMPARE(format.GetSectionsNames(),
             (QStringList{"format", "basic_info", "blocknum", "kran_optime", "cycles", "oper_and_times",
                          "tpchr", "tp", "events", "field_desc"}));
    QCOMPARE(format.GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", "Blocks count", "Crane oper. times", "Cycles count",
                          "Crane oper. times", QString::fromUtf8("Последние часы работы"),
                          QString::fromUtf8("Таблица перегрузок"), "Events table", "Field descriptions"}));
    // The codes and flags are compared index by index against format.sections as given, so
    // reordering the sections breaks this check.
    const QList<int> types = {0x412, 0x412, 0x212, 0x212, 0x412, 0x414, 0xA1, 0xA1, 0xA4, 0x04};
    const QList<bool> shown = {true, true, true, false, false, true, true, true, true, true};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QCOMPARE(format.sections.at(i)->show, shown.at(i));
    }
    QCOMPARE(format.FindSection("blocknum")->fileName, QStringLiteral("blocknum"));
    QCOMPARE(format.FindSection("cycles")->fileName, QStringLiteral("cycles"));

    auto *tpchr = static_cast<FileSection_Records *>(format.FindSection("tpchr"));
    auto *tp = static_cast<FileSection_Records *>(format.FindSection("tp"));
    auto *events = static_cast<Section_Events *>(format.FindSection("events"));
    // tpchr and events expose all 66 keys plus Remark. tp exposes only the 65 short keys plus
    // Remark, and field_desc the 65 short keys with no Remark.
    QCOMPARE(tpchr->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(tp->GetItemsNames(), shortKeys() + QStringList{"Remark"});
    QCOMPARE(events->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.FindSection("field_desc")->GetItemsNames(), shortKeys());
    QCOMPARE(tpchr->reach, 122);
    QCOMPARE(tp->reach, 122);
    // events holds the same event group object as tpchr, compared by pointer, and that group has
    // six rules. tp has its own empty group, so its rows get no remarks.
    QCOMPARE(events->eventGroup, tpchr->eventGroup);
    QCOMPARE(tpchr->eventGroup->rules.size(), 6);
    QVERIFY(tp->eventGroup != tpchr->eventGroup);
    QVERIFY(tp->eventGroup->rules.isEmpty());

    // oper_and_times has the file name EmptySection. Its two items come from the cycles table and
    // then the kran_optime table, in that order.
    auto *build = static_cast<Section_Build *>(format.FindSection("oper_and_times"));
    QCOMPARE(build->fileName, QStringLiteral("EmptySection"));
    QCOMPARE(build->GetItemsNames(), (QStringList{"Count", "Mch"}));
    QCOMPARE(build->GetItemsCaptions(), (QStringList{"Cycles count", "Operating hours"}));
    QCOMPARE(build->tables, (QStringList{"cycles", "kran_optime"}));

    // The twelve blocknum items follow the order of the 32-bit counters at offsets 0, 4, … 44 of
    // the section, as converts confirms for Stop, MaximumRadius and HardwareFault2602.
    QCOMPARE(format.FindSection("blocknum")->GetItemsNames(),
             (QStringList{"Stop", "DatsFault", "MaximumRadius", "OutriggerSubsidence", "DangerousHeeling",
                          "CabinArea", "MinDist", "MaximumWind", "ProgramFault2601", "HardwareFault2601",
                          "ProgramFault2602", "HardwareFault2602"}));
    QCOMPARE(format.FindSection("blocknum")->GetItemsCaptions(),
             (QStringList{"Button stop pushed", "Dats fault", "Maximum radius", "Subsidence of outriggers",
                          "Dangerous heeling", "Cabin area", "Minimum distance to border",
                          "Maximun wind speed", "TQ2.8-4-26-01 program fault", "TQ2.8-4-26-01 hardware fault",
                          "TQ2.8-4-26-02 program fault", "TQ2.8-4-26-02 hardware fault"}));
    QCOMPARE(format.FindSection("cycles")->GetItemsCaptions(), QStringList{"Cycles count"});
}

void TestFormat22::registered()
{
    // LogFormatConverter must find 22.3 among its formats, and the selected format carries the
    // same ten sections that sections() lists.
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(22, 3));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 10);
}

// key|caption|unit|type|precision|min,warn,max, as the record layout gives them.
void TestFormat22::fieldList()
{
    // Only RadMon and RadStr carry nonzero limits (0, 255, 256). The two stamp fields use types 4
    // and 5.
    QStringList expected = {"RecordDate|Record Date||4|0|0,0,0",
                            "RecordTime|Record Time||5|0|0,0,0",
                            "AngStr|Boom angle|deg|0|2|0,0,0",
                            "AngMon|Monitor angle|deg|0|2|0,0,0",
                            "AngAzim|Slewing angle|deg|0|2|0,0,0",
                            "LenStr|Boom length|m|0|0|0,0,0",
                            "RadMon|Monitor radius|m|0|2|0,255,256",
                            "RadStr|Boom radius|m|0|2|0,255,256",
                            "Height|Max monitor height|m|0|2|0,0,0",
                            "RadMax|Max radius|m|0|2|0,0,0",
                            "PillarL0Len|Pillar 0 length|m|0|2|0,0,0",
                            "PillarL1Len|Pillar 1 length|m|0|2|0,0,0",
                            "PillarL2Len|Pillar 2 length|m|0|2|0,0,0",
                            "PillarL3Len|Pillar 3 length|m|0|2|0,0,0",
                            "KrenX|Kren X|deg|0|2|0,0,0",
                            "KrenY|Kren Y|deg|0|2|0,0,0",
                            "Controls|Controls||6|0|0,0,0",
                            "Wind|Wind|mps|0|2|0,0,0",
                            "Rpm|Engine rpm|rpm|1|0|0,0,0",
                            "EngWaterTemp|Engine water temp|Cdeg|1|0|0,0,0",
                            "EngOilTemp|Engine oil temp|Cdeg|1|0|0,0,0",
                            "EngOilPres|Engine oil press|atm|0|2|0,0,0"};
    // The six obstacle distances share one pattern that differs only in the number.
    for (int n = 1; n <= 6; ++n)
        expected << QStringLiteral("UdsDist%1|Distance to the obstacle %1|sm|1|0|0,0,0").arg(n);
    const QStringList currents = {"CurrentUpDownBoom|Current Up/Down boom",
                                  "CurrentTelescope|Current Telescope",
                                  "CurrentUpDownKnee|Current Up/Down Knee",
                                  "CurrentRotBoom|Current boom rotate",
                                  "CurrentHydroDistr|Current Hydro Distributor",
                                  "CurrentPush12|Current ext/ret front left outrigger",
                                  "CurrentPush34|Current ext/ret rear left outrigger",
                                  "CurrentPush56|Current ext/ret front right outrigger",
                                  "CurrentPush78|Current ext/ret rear right outrigger",
                                  "CurrentPush11|Current foamer valve",
                                  "CurrentLift12|Current up/down front left outrigger",
                                  "CurrentLift34|Current up/down rear left outrigger",
                                  "CurrentLift56|Current up/down front right outrigger",
                                  "CurrentLift78|Current up/down rear right outrigger",
                                  "CurrentLift9|Current pomp"};
    // All fifteen currents share the unit A, type 0 and precision 3.
    for (const QString &c : currents)
        expected << c + "|A|0|3|0,0,0";
    expected << "JOY1_XRight|Joy1 right||1|0|0,0,0"
             << "JOY1_XLeft|Joy1 left||1|0|0,0,0"
             << "JOY1_YUp|Joy1 up||1|0|0,0,0"
             << "JOY1_YDown|Joy1 down||1|0|0,0,0"
             << "JOY2_XRight|Joy2 right||1|0|0,0,0"
             << "JOY2_XLeft|Joy2 left||1|0|0,0,0"
             << "JOY2_YUp|Joy2 up||1|0|0,0,0"
             << "JOY2_YDown|Joy2 down||1|0|0,0,0";
    const QStringList digitFields = {"Buttons_KD32|Buttons KD3.2",
                                     "Buttons_KD46|Buttons KD4.6",
                                     "Buttons_KD51|Buttons KD5.1",
                                     "Buttons_KD51_QNL|Buttons KD5.1 QNL",
                                     "Buttons_KD12|Buttons KD12",
                                     "Restrictions|Restrictions",
                                     "MechState|Mechanism state",
                                     "MotionBlocks|Motion blocks",
                                     "BlockContr2601|Controller TQ2.8-4-26-01 Blocks",
                                     "BlockContr2602|Controller TQ2.8-4-26-02 Blocks",
                                     "BlockCAN|CAN line blocks",
                                     "Outputs|Outputs",
                                     "Inputs2601|Inputs TQ2.8-4-26-01",
                                     "Inputs2602|Inputs TQ2.8-4-26-02",
                                     "Inputs2703|Inputs TQ2.8-4-27-03"};
    // The fifteen digit-string fields have no unit and type 6, the same type as Controls.
    for (const QString &d : digitFields)
        expected << d + "||6|0|0,0,0";

    const Tpchr22_3 records;
    QCOMPARE(FieldLists::rows(records.items), expected);
    // Every item is left at visibility 0.
    for (const RecordItem &it : records.items)
        QCOMPARE(int(it.visibility), 0);
    // ListReach gives the record length the list needs, here 122 bytes. It must match the record
    // size given to the tpchr and tp sections.
    QCOMPARE(ListReach(records.items), 122);
    FieldLists::checkDecodersWithinEnds(records.items);
    FieldLists::checkDecodersWithinEnds(FileSection_NumBlocks_22_3(true).items);
    FieldLists::checkDecodersWithinEnds(FileSection_Cycles_22_3(true).items);
    // Dropping the last item (Inputs2703) still leaves a reach of 122, because Inputs2602 also
    // reads byte 121. The tp section, with its 65 keys, relies on this.
    QList<RecordItem> shortened = records.items;
    shortened.removeLast();
    QCOMPARE(ListReach(shortened), 122);
}

// The number of value texts and bit names of each digit string, and chosen texts.
void TestFormat22::digitStrings()
{
    const Tpchr22_3 records;
    // Each pair is {number of value texts, number of bit names}. The bit-name count equals the
    // length of the field's digit string: for example, Buttons_KD32 has 11 names, and kValuesRow
    // shows it as the 11 digits 10000000000.
    const QList<QPair<QString, QPair<int, int>>> counts = {
        {"Controls", {2, 4}},       {"Buttons_KD32", {4, 11}},    {"Buttons_KD46", {2, 8}},
        {"Buttons_KD51", {5, 12}},  {"Buttons_KD51_QNL", {2, 4}}, {"Buttons_KD12", {2, 8}},
        {"Restrictions", {2, 4}},   {"MechState", {2, 8}},        {"MotionBlocks", {2, 6}},
        {"BlockContr2601", {2, 8}}, {"BlockContr2602", {2, 8}},   {"BlockCAN", {2, 7}},
        {"Outputs", {2, 7}},        {"Inputs2601", {3, 7}},       {"Inputs2602", {3, 8}},
        {"Inputs2703", {2, 2}}};
    for (const auto &c : counts) {
        const RecordItem &item = records.items.at(FindItemIndex(records.items, c.first));
        QVERIFY2(item.valueTexts.size() == c.second.first, qPrintable(c.first));
        QVERIFY2(item.bitNames.size() == c.second.second, qPrintable(c.first));
    }
    auto item = [&records](const char *key) { return records.items.at(FindItemIndex(records.items, key)); };
    QCOMPARE(item("Controls").bitNames,
             (QStringList{"Axis control", "Static control panel", "Remote control panel", "Install mode"}));
    QCOMPARE(item("Buttons_KD12").bitNames.at(4), QStringLiteral("Automatic deploy outriggers"));
    QCOMPARE(item("Inputs2601").bitNames.at(4), QStringLiteral("Pump station enabled"));
    QCOMPARE(item("Inputs2601").bitNames.at(6), QStringLiteral("Setupping boom to rack"));
    QCOMPARE(item("Inputs2602").bitNames.at(7), QStringLiteral("Whells sensor: Rear-Left"));
    QCOMPARE(item("Inputs2601").valueTexts, (QStringList{"0 = Off", "1 = On", "2 = Executing error"}));
    QCOMPARE(item("Buttons_KD32").valueTexts.at(3),
             QStringLiteral("Toogle functionary buttons: 0 = a, 1 = b"));
    QCOMPARE(item("Buttons_KD32").bitNames.at(10),
             QStringLiteral("a)Automatic deploy outriggers; b)Down rear right outrigger"));
    QCOMPARE(item("Buttons_KD51").valueTexts.at(4),
             QStringLiteral("Mode of outrigger control: 0 = ext/ret, 1 = up/down"));
    // The two controller block fields share one list of bit names.
    QCOMPARE(item("BlockContr2602").bitNames, item("BlockContr2601").bitNames);
    QCOMPARE(item("BlockContr2601").bitNames.at(7), QStringLiteral("Relay of security are off"));
    QCOMPARE(item("MotionBlocks").valueTexts, (QStringList{"0 = Not block", "1 = Block"}));
    QCOMPARE(item("Inputs2703").bitNames, (QStringList{"Axis combination", "Closure knees"}));
}

void TestFormat22::decoders_data()
{
    // Each row gives a field key, the bytes to set in an otherwise zero 122-byte record, and the
    // exact QVariant expected, its type included.
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<QVariant>("expected");

    // The same four stamp bytes give the full UTC date-time for RecordDate and only the time of
    // day for RecordTime.
    QTest::newRow("stamp date") << "RecordDate" << Patch{{0, 0x13}, {1, 0xED}, {2, 0x5E}, {3, 0xE8}}
                                << QVariant(QDateTime(QDate(2019, 3, 15), QTime(8, 30, 45), Qt::UTC));
    QTest::newRow("stamp time") << "RecordTime" << Patch{{0, 0x13}, {1, 0xED}, {2, 0x5E}, {3, 0xE8}}
                                << QVariant(QTime(8, 30, 45));
    // Bytes 5 to 7 set to 0xFF with byte 4 zero form -256, and -256/256 = -1.0.
    QTest::newRow("boom angle -256") << "AngStr" << Patch{{5, 0xFF}, {6, 0xFF}, {7, 0xFF}} << QVariant(-1.0);
    QTest::newRow("monitor angle") << "AngMon" << Patch{{9, 0x5A}} << QVariant(90.0);
    // AngAzim comes back as the raw unsigned word 0x0167 = 359, unscaled and typed uint.
    QTest::newRow("slewing raw") << "AngAzim" << Patch{{12, 0x67}, {13, 0x01}} << QVariant(359u);
    // 0x0A80 = 2688, and 2688/256 = 10.5.
    QTest::newRow("length") << "LenStr" << Patch{{14, 0x80}, {15, 0x0A}} << QVariant(10.5);
    // Together with the next three rows this pins the radius cutoff. 0xFA00 = 64000 gives
    // 64000/256 = 250.0, but 64001 and 65535 both give 0.0.
    QTest::newRow("radius 64000") << "RadStr" << Patch{{18, 0x00}, {19, 0xFA}} << QVariant(250.0);
    QTest::newRow("radius 64001") << "RadStr" << Patch{{18, 0x01}, {19, 0xFA}} << QVariant(0.0);
    QTest::newRow("monitor radius 64000") << "RadMon" << Patch{{16, 0x00}, {17, 0xFA}} << QVariant(250.0);
    QTest::newRow("monitor radius 65535") << "RadMon" << Patch{{16, 0xFF}, {17, 0xFF}} << QVariant(0.0);
    // Height has no such cutoff: 0xFFFF = 65535 gives 65535/256 = 255.99609375.
    QTest::newRow("height unguarded") << "Height" << Patch{{20, 0xFF}, {21, 0xFF}} << QVariant(255.99609375);
    QTest::newRow("pillar 3") << "PillarL3Len" << Patch{{30, 0x80}, {31, 0x01}} << QVariant(1.5);
    // The roll words are signed and divided by 2560. -1 gives -0.000390625, 2560 gives 1.0, and
    // 0x8000 = -32768 gives -12.8.
    QTest::newRow("roll -1") << "KrenX" << Patch{{32, 0xFF}, {33, 0xFF}} << QVariant(-0.000390625);
    QTest::newRow("roll 2560") << "KrenX" << Patch{{32, 0x00}, {33, 0x0A}} << QVariant(1.0);
    QTest::newRow("roll y -32768") << "KrenY" << Patch{{35, 0x80}} << QVariant(-12.8);
    // 0x04E2 = 1250, and 1250/100 = 12.5. The value must be a float, not a double.
    QTest::newRow("wind") << "Wind" << Patch{{36, 0xE2}, {37, 0x04}} << QVariant(12.5f);
    // 65530 is kept, but 65531 reads as 0u.
    QTest::newRow("rpm 65530") << "Rpm" << Patch{{38, 0xFA}, {39, 0xFF}} << QVariant(65530u);
    QTest::newRow("rpm 65531") << "Rpm" << Patch{{38, 0xFB}, {39, 0xFF}} << QVariant(0u);
    // The temperatures are signed bytes returned as int: 0x80 is -128 and 0xFF is -1.
    QTest::newRow("water temp 0x80") << "EngWaterTemp" << Patch{{40, 0x80}} << QVariant(-128);
    QTest::newRow("oil temp 0xFF") << "EngOilTemp" << Patch{{41, 0xFF}} << QVariant(-1);
    // 255/10 = 25.5f.
    QTest::newRow("oil pressure 255") << "EngOilPres" << Patch{{42, 0xFF}} << QVariant(25.5f);
    QTest::newRow("distance 6") << "UdsDist6" << Patch{{48, 0xC8}} << QVariant(200u);
    // 0xFFFF = 65535 gives 65535/1000 = 65.535f. The next row's 0x05DC = 1500 gives 1.5f.
    QTest::newRow("current pump 65535")
        << "CurrentLift9" << Patch{{114, 0xFF}, {115, 0xFF}} << QVariant(65.535f);
    QTest::newRow("current boom") << "CurrentUpDownBoom" << Patch{{86, 0xDC}, {87, 0x05}} << QVariant(1.5f);
    QTest::newRow("joystick") << "JOY2_YDown" << Patch{{72, 0xFF}, {73, 0xFF}} << QVariant(65535u);
    // Controls yields four digits and draws on bytes 84, 85 and 57. In byte 84, the values 0x40,
    // 0x80 and 0xC0 give three different strings.
    QTest::newRow("controls 0x0040") << "Controls" << Patch{{84, 0x40}} << QVariant("1100");
    QTest::newRow("controls 0x0080") << "Controls" << Patch{{84, 0x80}} << QVariant("1010");
    QTest::newRow("controls 0x00C0") << "Controls" << Patch{{84, 0xC0}} << QVariant("1000");
    QTest::newRow("controls 0x0100") << "Controls" << Patch{{85, 0x01}} << QVariant("1000");
    QTest::newRow("controls install mode") << "Controls" << Patch{{57, 0x02}} << QVariant("0001");
    QTest::newRow("KD3.2 beep") << "Buttons_KD32" << Patch{{76, 0x01}} << QVariant("10000000000");
    // Byte 74 = 0xE4 splits into the two-bit groups 11 10 01 00, which show up as the digits 3, 2,
    // 1, 0 in the middle of the KD3.2 string.
    QTest::newRow("KD3.2 byte 74") << "Buttons_KD32" << Patch{{74, 0xE4}} << QVariant("00032100000");
    QTest::newRow("KD4.6") << "Buttons_KD46" << Patch{{76, 0xC0}, {77, 0x1B}, {78, 0x36}}
                           << QVariant("30123312");
    QTest::newRow("KD5.1") << "Buttons_KD51" << Patch{{78, 0x40}, {79, 0x24}, {80, 0xC8}, {81, 0x0E}}
                           << QVariant("210102000323");
    QTest::newRow("KD5.1 QNL") << "Buttons_KD51_QNL" << Patch{{81, 0x80}, {82, 0x36}} << QVariant("3122");
    QTest::newRow("KD12") << "Buttons_KD12" << Patch{{82, 0x40}, {83, 0x9C}, {84, 0x1B}}
                          << QVariant("13011232");
    QTest::newRow("restrictions") << "Restrictions" << Patch{{52, 0x08}} << QVariant("0001");
    QTest::newRow("mechanism") << "MechState" << Patch{{52, 0x10}, {53, 0x08}} << QVariant("10000001");
    QTest::newRow("motion blocks") << "MotionBlocks" << Patch{{53, 0x10}, {54, 0x02}} << QVariant("100001");
    QTest::newRow("controller 2601") << "BlockContr2601" << Patch{{54, 0x04}, {55, 0x02}}
                                     << QVariant("10000001");
    QTest::newRow("controller 2602") << "BlockContr2602" << Patch{{55, 0x04}, {56, 0x01}}
                                     << QVariant("10000010");
    QTest::newRow("CAN") << "BlockCAN" << Patch{{56, 0x04}, {57, 0x01}} << QVariant("1000001");
    QTest::newRow("outputs state 3") << "Outputs" << Patch{{116, 0x03}, {117, 0x20}} << QVariant("3000002");
    QTest::newRow("inputs 2601") << "Inputs2601" << Patch{{117, 0xC0}, {118, 0x40}, {119, 0x08}}
                                 << QVariant("3000102");
    QTest::newRow("wheels on") << "Inputs2602" << Patch{{120, 0x50}, {121, 0x05}} << QVariant("00001111");
    QTest::newRow("inputs 2602 first") << "Inputs2602" << Patch{{119, 0x90}} << QVariant("12000000");
    QTest::newRow("inputs 2703") << "Inputs2703" << Patch{{121, 0xE0}} << QVariant("23");
    // An empty patch leaves all 122 bytes zero, so every KD5.1 digit is 0.
    QTest::newRow("zero digits") << "Buttons_KD51" << Patch{} << QVariant("000000000000");
}

void TestFormat22::decoders()
{
    // Decodes the named field from the patched record. Comparing userType first makes a
    // numerically equal value of another type fail, such as int where uint is expected, or double
    // where float is expected.
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(QVariant, expected);
    // A record of exactly the list's reach, zero but for the given bytes.
    const QVariant value = FieldLists::decode(Tpchr22_3().items, key, bytes, 122);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

// Bytes 49 to 51, bits 2-7 of byte 57 and bits 2-7 of byte 85 change no field.
void TestFormat22::unreadBytes()
{
    // The value-initialising new[]() zero-fills both buffers. noise then sets only the bytes and
    // bits named above, and zero stays all zero.
    const Tpchr22_3 records;
    std::unique_ptr<quint8[]> zero(new quint8[122]());
    std::unique_ptr<quint8[]> noise(new quint8[122]());
    noise[49] = noise[50] = noise[51] = 0xFF;
    noise[57] = 0xFC;
    noise[85] = 0xFC;
    // Each decoder is called directly on a raw 122-byte buffer. Any field that read one of the
    // noise bits would return a different value here.
    for (const RecordItem &item : records.items)
        QCOMPARE(item.decoder(noise.get()), item.decoder(zero.get()));
}

// The sections and event rules translate under QObject, the record list under its own name.
void TestFormat22::translatedUnderQObjectAndList()
{
    // The marker prefixes each text it translates with its context in brackets, for the two
    // contexts given. Building the converter inside TranslatorScope::under translates every text
    // while the marker is installed.
    ContextMarkingTranslator marker({"QObject", "Tpchr22_3"});
    const auto format = TranslatorScope::under(marker, [] { return LogFormat22_03Converter(); });

    QCOMPARE(format.FindSection("blocknum")->description, QStringLiteral("[QObject]Blocks count"));
    QCOMPARE(format.FindSection("blocknum")->items.at(7).caption,
             QStringLiteral("[QObject]Maximun wind speed"));
    // Empty units stay empty rather than gaining a prefix.
    QCOMPARE(format.FindSection("blocknum")->items.at(0).unit, QString());
    QCOMPARE(format.FindSection("cycles")->description, QStringLiteral("[QObject]Cycles count"));
    QCOMPARE(format.FindSection("cycles")->items.at(0).caption, QStringLiteral("[QObject]Cycles count"));
    QCOMPARE(format.FindSection("oper_and_times")->description, QStringLiteral("[QObject]Crane oper. times"));
    QCOMPARE(format.FindSection("oper_and_times")->items.at(1).caption,
             QStringLiteral("[QObject]Operating hours"));
    // The tpchr description comes back unmarked, the same Russian text as in the untranslated
    // build.
    QCOMPARE(format.FindSection("tpchr")->description, QString::fromUtf8("Последние часы работы"));

    const QList<RecordItem> &items = format.FindSection("tpchr")->items;
    const RecordItem &wind = items.at(FindItemIndex(items, "Wind"));
    // Record fields use the Tpchr22_3 context for captions, units, value texts and bit names
    // alike.
    QCOMPARE(wind.caption, QStringLiteral("[Tpchr22_3]Wind"));
    QCOMPARE(wind.unit, QStringLiteral("[Tpchr22_3]mps"));
    QCOMPARE(items.at(0).unit, QString());
    const RecordItem &kd12 = items.at(FindItemIndex(items, "Buttons_KD12"));
    QCOMPARE(kd12.valueTexts.at(1), QStringLiteral("[Tpchr22_3]1 = Pushed"));
    QCOMPARE(kd12.bitNames.at(4), QStringLiteral("[Tpchr22_3]Automatic deploy outriggers"));

    auto *tpchr = static_cast<FileSection_Records *>(format.FindSection("tpchr"));
    // Event rule texts use the QObject context, not Tpchr22_3.
    QCOMPARE(tpchr->eventGroup->rules.at(5).text, QStringLiteral("[QObject]Boom setupped to the rack"));
}

// The summary shows the cycle count, then the operating hours, each from its own table.
void TestFormat22::operAndTimesModel()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // cycles and optime must be processed into the shared database first. The build section reads
    // their tables, not the bytes passed to it, which are empty here.
    FileSection_Cycles_22_3 cycles(false);
    FileSection_CraneOptime optime(false);
    QVERIFY(cycles.Process(QByteArray("\x10\0\0\0", 4)));
    QVERIFY(optime.Process(optime12()));
    BuildSection_CyclesOptime_22_3 build(true);
    QVERIFY(build.Process(QByteArray()));
    // The test takes ownership of the returned model and deletes it at the end of the scope.
    std::unique_ptr<QSqlQueryModel> model(build.GetModel());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Cycles count"));
    // 16 is the value of the 4-byte cycles blob. 1234 is the first float of optime12(), 1234.25,
    // as the summary shows it.
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("16"));
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("Operating hours"));
    QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("1234"));
    // Building the summary creates no oper_and_times table of its own.
    QVERIFY(!CommonSectionDb::tableExists("oper_and_times"));
}

void TestFormat22::converts()
{
    // Converts the full synthetic log and prints log.error() if the conversion fails.
    ConvertedLog log(log22());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // oper_and_times and field_desc produce no table, so only eight of the ten sections appear.
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "blocknum", "kran_optime", "cycles", "tpchr",
                                        "tp", "events"}));

    // Row 1 of the format table holds the version as 022-03.
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("022-03"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("AP-32"));
    QCOMPARE(basic.at(2).second.toString(), QStringLiteral("K-17"));

    const auto blocks = log.paramRows("blocknum");
    // Twelve counters of four bytes each fill the 48-byte blob. Counter 1 is unset and reads 0,
    // and counter 11 must print unsigned.
    QCOMPARE(blocks.size(), 12);
    QCOMPARE(blocks.at(0).first, QStringLiteral("Stop"));
    QCOMPARE(blocks.at(0).second.toString(), QStringLiteral("5"));
    QCOMPARE(blocks.at(1).second.toString(), QStringLiteral("0"));
    QCOMPARE(blocks.at(2).first, QStringLiteral("MaximumRadius"));
    QCOMPARE(blocks.at(2).second.toString(), QStringLiteral("7"));
    QCOMPARE(blocks.at(11).first, QStringLiteral("HardwareFault2602"));
    QCOMPARE(blocks.at(11).second.toString(), QStringLiteral("4294967295"));

    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 3);
    QCOMPARE(optime.at(0).second.toString(), QStringLiteral("1234.25"));
    const auto cycles = log.paramRows("cycles");
    QCOMPARE(cycles.size(), 1);
    QCOMPARE(cycles.at(0).first, QStringLiteral("Count"));
    QCOMPARE(cycles.at(0).second.toString(), QStringLiteral("16"));

    // Converted record tables add an id column before the keys and a Remark column after them.
    const QStringList fullColumns = QStringList{"id"} + kKeys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), fullColumns);
    QCOMPARE(log.columns("events"), fullColumns);
    QCOMPARE(log.columns("tp"), QStringList{"id"} + shortKeys() + QStringList{"Remark"});

    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 9); // the erased record is skipped
    compareRow(cellTexts(tpchr.at(0)), kValuesRow);
    // Row 8 is the minute-38 event record, zero apart from bytes 84 and 118. Its cells start with
    // RecordDate, so cells 2 to 15 (AngStr to KrenY) read 0 and cell 16, Controls, reads 0000.
    QStringList zeroRow = cellTexts(tpchr.at(8));
    QCOMPARE(zeroRow.at(0), QStringLiteral("2019-03-15T08:38:00"));
    QCOMPARE(zeroRow.mid(2, 14),
             QStringList({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(zeroRow.at(16), QStringLiteral("0000"));

    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 2);
    // The tp cells line up with shortKeys(), so index 64 is Inputs2602 and index 65 is Remark.
    const int kd12 = shortKeys().indexOf("Buttons_KD12");
    QCOMPARE(cellTexts(tp.at(0)).at(kd12), QStringLiteral("00001000"));
    QCOMPARE(cellTexts(tp.at(0)).at(64), QStringLiteral("00000011")); // Inputs2602
    QCOMPARE(cellTexts(tp.at(0)).at(65), QStringLiteral("<NULL>"));   // rules only on "tpchr"
    QCOMPARE(cellTexts(tp.at(1)).at(65), QStringLiteral("<NULL>"));
}

// The remarks of the six rules over consecutive rows, and the events table of the remarked rows.
void TestFormat22::eventRows()
{
    ConvertedLog log(log22());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // The ids count only kept records. The erased record has no row, so id 2 is the minute-31
    // event record.
    const QList<QVariantList> rows =
        log.rows("SELECT id, Controls, Buttons_KD12, Inputs2601, Inputs2602, Remark FROM tpchr ORDER BY id");
    const QString enabled = "Automatic deploy outriggers enabled";
    // A row can carry several remarks, joined by a comma. The same KD12 0->1 step adds "(wheels
    // raised)" in row 2, where Inputs2602 is 00001111, nothing extra in row 4 with 00001101, and
    // "(wheels not raised)" in row 7 with 00000000. Rows 5 and 6, stepping to and from digit 2,
    // get no remark.
    const QList<QStringList> expected = {
        {"1", "1100", "30000000", "0000100", "00001111", "<NULL>"},
        {"2", "0000", "00001000", "0000100", "00001111", enabled + ", " + enabled + " (wheels raised)"},
        {"3", "0000", "00000000", "0000000", "00001111",
         "Automatic deploy outriggers disabled, Boom removed from the rack"},
        {"4", "0000", "00001000", "0000001", "00001101", enabled},
        {"5", "0000", "00002000", "0000201", "00000000", "<NULL>"},
        {"6", "0000", "00000000", "0000100", "00000000", "<NULL>"},
        {"7", "0000", "00001000", "0000100", "00000000", enabled + ", " + enabled + " (wheels not raised)"},
        {"8", "0000", "00001000", "0000000", "00000000", "Boom removed from the rack"},
        {"9", "0000", "00001000", "0000100", "00000000", "Boom setupped to the rack"},
    };
    QCOMPARE(rows.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(cellTexts(rows.at(i)), expected.at(i));

    // The events table holds only the remarked rows, and they keep their tpchr ids.
    const QList<QVariantList> events = log.rows("SELECT id, Remark FROM events ORDER BY id");
    QStringList ids;
    for (const QVariantList &row : events)
        ids << row.at(0).toString();
    QCOMPARE(ids, (QStringList{"2", "3", "4", "7", "8", "9"}));
    // An event row equals its tpchr row in every column.
    QCOMPARE(cellTexts(log.rows("SELECT * FROM events WHERE id = 8").at(0)),
             cellTexts(log.rows("SELECT * FROM tpchr WHERE id = 8").at(0)));
}

void TestFormat22::wrongCounterSizes_data()
{
    // Sizes one byte below and one byte above the expected 48 and 4.
    QTest::addColumn<int>("blocknumSize");
    QTest::addColumn<int>("cyclesSize");
    QTest::newRow("blocknum 47") << 47 << 4;
    QTest::newRow("blocknum 49") << 49 << 4;
    QTest::newRow("cycles 3") << 48 << 3;
    QTest::newRow("cycles 5") << 48 << 5;
}

// A counter section of any other size stores nothing; the other sections convert as usual.
void TestFormat22::wrongCounterSizes()
{
    QFETCH(int, blocknumSize);
    QFETCH(int, cyclesSize);
    // Only the section named by the row gets the wrong size; the other keeps its correct size.
    QByteArray blocknum = blocknum48();
    blocknum.resize(blocknumSize);
    QByteArray cycles(4, '\x10');
    cycles.resize(cyclesSize);
    ConvertedLog log(log22(blocknum, cycles));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // A counter table appears only when its blob has exactly the expected size. The conversion
    // itself still succeeds.
    QCOMPARE(log.tables().contains("blocknum"), blocknumSize == 48);
    QCOMPARE(log.tables().contains("cycles"), cyclesSize == 4);
    QVERIFY(log.tables().contains("tpchr"));
    QVERIFY(log.tables().contains("events"));
}

// Every caption, unit, value text, bit name, title and event text has its Russian text.
void TestFormat22::russianTexts()
{
    // Loads the shared and the format-specific Russian .ts files from paths relative to the
    // working directory, and both must load.
    TsFileTranslator common(QStringLiteral("viewer/resources/tr/quelvar_ru/common.ts"));
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format22.ts"));
    QVERIFY(common.isLoaded());
    QVERIFY(ru.isLoaded());
    LogFormat22_03Converter english;
    // The English converter is built with no translator installed, and the Russian one with both
    // files installed, so the two builds can be compared text by text.
    const auto russian = TranslatorScope::under(common, ru, [] { return LogFormat22_03Converter(); });

    // Comparing item by item, only tpchr's Remark keeps the same text in both builds.
    QCOMPARE(untranslatedTexts(english.FindSection("tpchr")->items, russian.FindSection("tpchr")->items),
             QStringList{"Remark"});
    // For blocknum, cycles and oper_and_times, every item text and the section description must
    // differ from the English.
    for (const char *table : {"blocknum", "cycles", "oper_and_times"}) {
        QCOMPARE(untranslatedTexts(english.FindSection(table)->items, russian.FindSection(table)->items),
                 QStringList());
        QVERIFY(russian.FindSection(table)->description != english.FindSection(table)->description);
    }
    const auto *group = static_cast<FileSection_Records *>(russian.FindSection("tpchr"))->eventGroup;
    const auto *englishGroup = static_cast<FileSection_Records *>(english.FindSection("tpchr"))->eventGroup;
    // Both groups come from the same constructor, so their rules are compared by position.
    for (int i = 0; i < group->rules.size(); ++i)
        QVERIFY(group->rules.at(i).text != englishGroup->rules.at(i).text);
    QCOMPARE(russian.FindSection("blocknum")->description, QString::fromUtf8("Число блокировок"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication rather than a GUI application and runs every slot.
// The moc include supplies the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestFormat22)
#include "tst_format22.moc"
