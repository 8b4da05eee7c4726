/*
 * Checks the format 19.1 log converter: its section layout, the tpchr record field list and byte
 * decoders, which translation context each text is looked up under, the combined operating-times
 * table, and the conversion of a synthetic log built here. Helpers in the anonymous namespace
 * build byte-exact section payloads with Bytes and ContainerWriter, and several tests reuse them.
 * The expected values in decoders and converts come from the same offsets, so a change to a record
 * layout must be made in both tests and in tpchrRecords.
 */
#include "buildsection_cyclesoptime_19_1.h"
#include "commonsectiondb.h"
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "eventcondgroup.h"
#include "fieldlists.h"
#include "filesection_craneoptime.h"
#include "filesection_cycles_19_1.h"
#include "filesection_numblocks_19_1.h"
#include "filesection_records.h"
#include "formatrecords.h"
#include "logformat19.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "section_build.h"
#include "tpchr19_01.h"
#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QCoreApplication>
#include <QSqlQueryModel>
#include <QtTest>

#include <memory>

namespace {

// The fourteen record field keys, in layout order. The tpchr and tp item lists are these plus
// "Remark", field_desc has exactly these, and converted record tables add a leading "id" column.
const QStringList kKeys = {"RecordDate", "RecordTime",  "AngStr", "KrenX",  "KrenY",
                           "AngAzim",    "LenStr",      "RadStr", "Height", "Mz",
                           "Flags",      "Permissions", "Inputs", "Outputs"};

// Builds the 114-byte basic_info payload: four strings at offsets 0, 32, 64 and 80, then 18 single
// bytes at offsets 96 to 113. The converts test reads back only the first two strings.
QByteArray basicInfo114()
{
    Bytes b(114);
    b.put(0, "SBM-19").put(32, "outriggers").put(64, "1901").put(80, "OHM-19");
    b.u8(96, 0).u8(97, 0).u8(98, 8).u8(99, 14).u8(100, 11).u8(101, 30);
    b.u8(102, 0).u8(103, 0).u8(104, 9).u8(105, 15).u8(106, 1).u8(107, 5);
    b.u8(108, 5).u8(109, 4).u8(110, 3).u8(111, 16).u8(112, 2).u8(113, 29);
    return b.data();
}

// Builds the kran_optime payload as three floats at offsets 0, 4 and 8, in item order Mch, q_sum,
// Np. The 870.75 in Mch becomes "870.75" in the converted table and "871" in the oper_and_times
// model.
QByteArray optime12()
{
    return Bytes(12).f32(0, 870.75f).f32(4, 3.5f).f32(8, 2.0f).data();
}

// Builds the blocknum payload as twelve 32-bit counters, all zero except two. Offset 4 is counter
// 1 (DatsFault, 3) and offset 40 is counter 10 (ProgramFault2602, 65536), which converts reads
// back by index.
QByteArray blocknum48()
{
    return Bytes(48).u32(4, 3).u32(40, 65536).data();
}

// Starts a 31-byte record, zero-filled past the stamp written at offset 0. The field decoders read
// offsets 4 to 30.
Bytes r31(const QByteArray &stamp)
{
    return Bytes(31).put(0, stamp);
}

// Produces the four tpchr records in order: a record with every field set, an erased record, a
// record with edge values, and an all-zero record. The converts test expects rows 0, 2 and 3 of
// this list, in that order.
QList<QByteArray> tpchrRecords()
{
    // A record filled with 0x55 and then marked erased. The converts test expects the tpchr table
    // to skip it.
    Bytes erased(31, '\x55');
    erased.erased();
    Bytes values = r31(packedStampBytes(2020, 7, 1, 12, 0, 0));
    // Little-endian words: 0x1E00 at offset 4 is 7680, or 30 degrees at 1/256. 0x0A at byte 9
    // makes KrenX 0x0A00 = 2560, or 1.0. 0xF6 at byte 11 makes KrenY 0xF600 = -2560, or -1.0.
    // 64000 at offset 14 gives a radius of 250, and the two 0xFFFF words give 255.99609375.
    values.u16(4, 0x1E00)
        .u8(9, 0x0A)
        .u8(11, 0xF6)
        .u16(12, 359)
        .u16(14, 64000)
        .u16(16, 0xFFFF)
        .u16(18, 0xFFFF);
    // Byte 26 = 0x05 sets the first flag (bit 0) and the first permission (bit 2). Byte 27 = 0xC6
    // sets permission 8 (bit 1) and output 1 (bit 2); its bits 6 and 7 are read by no field. Byte
    // 30 = 0xF0 sets input 5 (bit 4) only. Together these give "10", "10000001", "1000" and
    // "00001".
    values.u8(24, 255).u8(26, 0x05).u8(27, 0xC6).u8(30, 0xF0);
    // read by no field
    values.u8(6, 0xEE).u8(7, 0xEE).u32(20, 0xEEEEEEEEu).u8(25, 0xEE).u8(28, 0xEE).u8(29, 0xEE);
    return {
        values,
        erased,
        r31(packedStampBytes(2020, 7, 1, 12, 1, 0))
            .u16(4, 0xFFFF)
            .u16(8, 0xFFFF)
            .u16(14, 64001)
            .u8(26, 0x04)
            .u8(27, 0x01)
            .u8(30, 0xE0),
        Bytes(31),
    };
}

// Assembles a full version 19.1 container. Tests can swap in a cycles or blocknum payload of a
// different size to see whether that section is kept. By default cycles is four 0xFF bytes, which
// reads back as the counter 4294967295.
QByteArray log19(const QByteArray &cycles = QByteArray(4, '\xFF'), const QByteArray &blocknum = blocknum48())
{
    ContainerWriter writer;
    // The format section comes first and carries the major and minor numbers, which converts reads
    // back as "019-01".
    writer.formatSection("SBM-19", 19, 1);
    writer.section("basic_info", basicInfo114());
    writer.section("cycles", cycles);
    writer.section("kran_optime", optime12());
    writer.section("blocknum", blocknum);
    writer.recordSection("tpchr", 31, tpchrRecords());
    // One tp record whose only field is a load of 90 at byte 24.
    writer.recordSection("tp", 31, {r31(packedStampBytes(2020, 7, 2, 0, 0, 0)).u8(24, 90)});
    return writer.bytes();
}

} // namespace

// Qt Test runs each private slot as a test. Slots ending in _data supply rows for the slot of the
// same name without that suffix.
class TestFormat19 : public QObject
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
    void operAndTimesModel();
    void operAndTimesWithoutCycles();
    void converts();
    void wrongCounterSizes_data();
    void wrongCounterSizes();
};

void TestFormat19::sections()
{
    LogFormat19_01Converter format;
    QCOMPARE(format.major, 19u);
    QCOMPARE(format.minor, 1u);
    QCOMPARE(format.GetSectionsNames(),
             (QStringList{"format", "basic_info", "cycles", "kran_optime", "oper_and_times", "blocknum",
                          "tpchr", "tp", "field_desc"}));
    QCOMPARE(format.GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", "Cycles count", "Crane oper. times",
                          "Crane oper. times", "Blocks count", QString::fromUtf8("Последние часы работы"),
                          QString::fromUtf8("Таблица перегрузок"), "Field descriptions"}));
    // Section type codes and show flags, in the same order as the section names above. cycles and
    // kran_optime are hidden, and their values appear through oper_and_times instead.
    const QList<int> types = {0x412, 0x412, 0x412, 0x212, 0x214, 0x212, 0xA1, 0xA1, 0x04};
    const QList<bool> shown = {true, true, false, false, true, true, true, true, true};
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QCOMPARE(format.sections.at(i)->show, shown.at(i));
    }
    QCOMPARE(format.FindSection("basic_info")->items.size(), 7); // the 114-byte kind
    QCOMPARE(format.FindSection("kran_optime")->GetItemsNames(), (QStringList{"Mch", "q_sum", "Np"}));
    QCOMPARE(format.FindSection("cycles")->GetItemsNames(), QStringList{"Count"});
    QCOMPARE(format.FindSection("blocknum")->GetItemsNames(),
             (QStringList{"Stop", "DatsFault", "MaximumRadius", "OutriggerSubsidence", "DangerousHeeling",
                          "CabinArea", "MinDist", "MaximumWind", "ProgramFault2601", "HardwareFault2601",
                          "ProgramFault2602", "HardwareFault2602"}));
    QCOMPARE(format.FindSection("blocknum")->items.at(7).caption, QStringLiteral("Maximun wind speed"));
    // oper_and_times is a built section that takes Count from the cycles table and Mch from the
    // kran_optime table. It has no payload of its own, so converts never lists it as a table.
    auto *build = static_cast<Section_Build *>(format.FindSection("oper_and_times"));
    QCOMPARE(build->GetItemsNames(), (QStringList{"Count", "Mch"}));
    QCOMPARE(build->GetItemsCaptions(), (QStringList{"Cycles count", "Operating hours"}));
    QCOMPARE(build->tables, (QStringList{"cycles", "kran_optime"}));

    QCOMPARE(format.FindSection("tpchr")->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.FindSection("tp")->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.FindSection("field_desc")->GetItemsNames(), kKeys);
    // Both record sections read 31 bytes per record, the same as ListReach of the item list
    // checked in fieldList.
    QCOMPARE(format.FindSection("tpchr")->reach, 31);
    QCOMPARE(format.FindSection("tp")->reach, 31);
    // No event grouping rules apply to tpchr records.
    QVERIFY(static_cast<FileSection_Records *>(format.FindSection("tpchr"))->eventGroup->rules.isEmpty());
}

// Selecting 19.1 through the general converter registry yields the same nine sections as
// constructing the class directly.
void TestFormat19::registered()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(19, 1));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 9);
}

void TestFormat19::fieldList()
{
    // One row per field, in kKeys order. Each row is the key, caption and unit followed by the
    // numeric columns that FieldLists::rows emits. Only RadStr and Mz have nonzero values in the
    // last triple.
    const QStringList expected = {"RecordDate|Record Date||4|0|0,0,0",
                                  "RecordTime|Record Time||5|0|0,0,0",
                                  "AngStr|Boom angle|deg|0|2|0,0,0",
                                  "KrenX|Kren X|deg|0|2|0,0,0",
                                  "KrenY|Kren Y|deg|0|2|0,0,0",
                                  "AngAzim|Slewing angle|deg|0|2|0,0,0",
                                  "LenStr|Boom length|m|0|0|0,0,0",
                                  "RadStr|Boom radius|m|0|2|0,255,256",
                                  "Height|Height|m|0|2|0,0,0",
                                  "Mz|Load|%|1|0|0,90,100",
                                  "Flags|Flags||6|0|0,0,0",
                                  "Permissions|Permissions||6|0|0,0,0",
                                  "Inputs|Inputs||6|0|0,0,0",
                                  "Outputs|Outputs||6|0|0,0,0"};
    const Tpchr19_01 records;
    QCOMPARE(FieldLists::rows(records.items), expected);
    for (const RecordItem &it : records.items)
        QCOMPARE(int(it.visibility), 0);
    QCOMPARE(ListReach(records.items), 31);
    FieldLists::checkDecodersWithinEnds(records.items);
    FieldLists::checkDecodersWithinEnds(FileSection_NumBlocks_19_1(true).items);
    FieldLists::checkDecodersWithinEnds(FileSection_Cycles_19_1(true).items);

    // Looks up an item by key. Keys missing from the list are not checked here.
    auto item = [&records](const char *key) { return records.items.at(FindItemIndex(records.items, key)); };
    QCOMPARE(item("Flags").valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(item("Flags").bitNames, (QStringList{"Install mode", "Operator presence pedal"}));
    QCOMPARE(item("Permissions").valueTexts, (QStringList{"0 = Forbidden", "1 = Permitted"}));
    QCOMPARE(item("Permissions").bitNames,
             (QStringList{"Boom retraction", "Boom extension", "Boom down", "Boom up", "Rotate right",
                          "Rotate left", "Right alignment", "Left alignment"}));
    QCOMPARE(item("Inputs").valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
    QCOMPARE(item("Inputs").bitNames,
             (QStringList{"Boom overload", "Work without load on top", "Install right supports",
                          "Install left supports", "Left heeling"}));
    QCOMPARE(item("Outputs").valueTexts, (QStringList{"0 = Off", "1 = On"}));
    // The last output name is built from code points, so the degree sign does not depend on the
    // source file's encoding.
    QCOMPARE(item("Outputs").bitNames, (QStringList{"Unloading valve", "Moves block", "Manual alignment",
                                                    QStringLiteral("Leveling angle [10") + QChar(0xB0) +
                                                        ".." + "30" + QChar(0xB0) + "]"}));
}

void TestFormat19::decoders_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<QVariant>("expected");
    // Each row patches a zero 31-byte record (offset, byte) and decodes one key. A radius word of
    // 64000 is 64000/256 = 250.0, while 64001 decodes as 0.0.
    QTest::newRow("radius 64000") << "RadStr" << Patch{{14, 0x00}, {15, 0xFA}} << QVariant(250.0);
    QTest::newRow("radius 64001") << "RadStr" << Patch{{14, 0x01}, {15, 0xFA}} << QVariant(0.0);
    QTest::newRow("height unguarded") << "Height" << Patch{{16, 0xFF}, {17, 0xFF}} << QVariant(255.99609375);
    QTest::newRow("length unguarded") << "LenStr" << Patch{{18, 0xFF}, {19, 0xFF}} << QVariant(255.99609375);
    // A boom angle with only byte 5 set to 0x1E is 0x1E00/256 = 30. 0xFFFF reads as unsigned,
    // giving 65535/256 rather than a negative value.
    QTest::newRow("boom angle 30") << "AngStr" << Patch{{5, 0x1E}} << QVariant(30.0);
    QTest::newRow("boom angle unsigned") << "AngStr" << Patch{{4, 0xFF}, {5, 0xFF}} << QVariant(255.99609375);
    QTest::newRow("roll 1") << "KrenX" << Patch{{9, 0x0A}} << QVariant(1.0);
    QTest::newRow("roll -1") << "KrenX" << Patch{{9, 0xF6}} << QVariant(-1.0);
    // KrenX and KrenY are signed at 1/2560. 0xFFFF is -1, giving -0.000390625, and 0x7FFF is
    // 32767/2560 = 12.799609375.
    QTest::newRow("roll -raw 1") << "KrenX" << Patch{{8, 0xFF}, {9, 0xFF}} << QVariant(-0.000390625);
    QTest::newRow("roll y -1") << "KrenY" << Patch{{11, 0xF6}} << QVariant(-1.0);
    QTest::newRow("roll y max") << "KrenY" << Patch{{10, 0xFF}, {11, 0x7F}} << QVariant(12.799609375);
    // The slewing angle and the load stay raw unsigned integers. decoders compares the variant
    // type too, so a double here would fail.
    QTest::newRow("slewing raw") << "AngAzim" << Patch{{12, 0x67}, {13, 0x01}} << QVariant(359u);
    QTest::newRow("load 255") << "Mz" << Patch{{24, 0xFF}} << QVariant(255u);
    // Bit fields decode to strings with one character per named bit, first bit first. These rows
    // show that byte 26 bits 0 and 1 are Flags, byte 26 bit 2 starts Permissions, byte 27 bit 0 is
    // Permissions bit 7, byte 27 bit 2 starts Outputs, and byte 30 bit 4 is Inputs bit 5.
    QTest::newRow("flags 0x01") << "Flags" << Patch{{26, 0x01}} << QVariant("10");
    QTest::newRow("permissions 0x01") << "Permissions" << Patch{{26, 0x01}} << QVariant("00000000");
    QTest::newRow("flags 0x04") << "Flags" << Patch{{26, 0x04}} << QVariant("00");
    QTest::newRow("permissions 0x04") << "Permissions" << Patch{{26, 0x04}} << QVariant("10000000");
    QTest::newRow("permissions b27 0x01") << "Permissions" << Patch{{27, 0x01}} << QVariant("00000010");
    QTest::newRow("outputs 0x04") << "Outputs" << Patch{{27, 0x04}} << QVariant("1000");
    QTest::newRow("outputs 0xC0") << "Outputs" << Patch{{27, 0xC0}} << QVariant("0000");
    QTest::newRow("permissions 0xC0") << "Permissions" << Patch{{27, 0xC0}} << QVariant("00000000");
    QTest::newRow("inputs 0x10") << "Inputs" << Patch{{30, 0x10}} << QVariant("00001");
    QTest::newRow("inputs 0xE0") << "Inputs" << Patch{{30, 0xE0}} << QVariant("00000");
    // An all-zero stamp still decodes to a valid time of midnight, while converts shows that its
    // date becomes NULL.
    QTest::newRow("zero stamp time") << "RecordTime" << Patch{} << QVariant(QTime(0, 0, 0));
}

void TestFormat19::decoders()
{
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(QVariant, expected);
    // Decodes the key from a fresh item list over the patched 31-byte record. The type check comes
    // first so that a double matching an unsigned by value still fails.
    const QVariant value = FieldLists::decode(Tpchr19_01().items, key, bytes, 31);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

// Each list translates under its own class; the load unit and the operating hours do not.
void TestFormat19::translationContexts()
{
    // This translator is expected to tag each text with the context it was looked up under. The
    // expected strings below take the form "[context]text".
    ContextMarkingTranslator marker({"Tpchr19_01", "FileSection_Cycles_19_1", "FileSection_NumBlocks_19_1",
                                     "BuildSection_CyclesOptime_19_1"});
    // The converter is built inside the scope, so its captions are looked up while the marker is
    // installed. The checks after the scope read the texts the converter already holds.
    const auto format = TranslatorScope::under(marker, [] { return LogFormat19_01Converter(); });

    QCOMPARE(format.FindSection("cycles")->description,
             QStringLiteral("[FileSection_Cycles_19_1]Cycles count"));
    QCOMPARE(format.FindSection("cycles")->items.at(0).caption,
             QStringLiteral("[FileSection_Cycles_19_1]Cycles count"));
    QCOMPARE(format.FindSection("blocknum")->description,
             QStringLiteral("[FileSection_NumBlocks_19_1]Blocks count"));
    QCOMPARE(format.FindSection("blocknum")->items.at(0).caption,
             QStringLiteral("[FileSection_NumBlocks_19_1]Button stop pushed"));
    QCOMPARE(format.FindSection("blocknum")->items.at(0).unit, QString());
    FileSection *build = format.FindSection("oper_and_times");
    QCOMPARE(build->description, QStringLiteral("[BuildSection_CyclesOptime_19_1]Crane oper. times"));
    // The built section reuses the cycles caption under the cycles context. Its hours caption is
    // looked up under none of the four contexts, so it stays plain.
    QCOMPARE(build->items.at(0).caption, QStringLiteral("[FileSection_Cycles_19_1]Cycles count"));
    QCOMPARE(build->items.at(1).caption, QStringLiteral("Operating hours"));

    const QList<RecordItem> &items = format.FindSection("tpchr")->items;
    const RecordItem &mz = items.at(FindItemIndex(items, "Mz"));
    QCOMPARE(mz.caption, QStringLiteral("[Tpchr19_01]Load"));
    // The "%" unit is not translated, while "deg" is translated under Tpchr19_01.
    QCOMPARE(mz.unit, QStringLiteral("%"));
    QCOMPARE(items.at(FindItemIndex(items, "AngStr")).unit, QStringLiteral("[Tpchr19_01]deg"));
    const RecordItem &outputs = items.at(FindItemIndex(items, "Outputs"));
    QCOMPARE(outputs.valueTexts.at(1), QStringLiteral("[Tpchr19_01]1 = On"));
    QCOMPARE(outputs.bitNames.at(1), QStringLiteral("[Tpchr19_01]Moves block"));
}

void TestFormat19::operAndTimesModel()
{
    // The database must be open before Process. The sections write their values into it, and
    // GetModel then reads them back through one query.
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_Cycles_19_1 cycles(false);
    FileSection_CraneOptime optime(false);
    QVERIFY(cycles.Process(QByteArray(4, '\xFF')));
    QVERIFY(optime.Process(optime12()));
    BuildSection_CyclesOptime_19_1 build(true);
    std::unique_ptr<QSqlQueryModel> model(build.GetModel());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Cycles count"));
    // Four 0xFF bytes give the largest 32-bit count, 4294967295.
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("4294967295"));
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("Operating hours"));
    // Mch is 870.75 in the source, and the model shows it as 871.
    QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("871"));
}

// One combined statement over both sources: without "cycles" not even the hours show.
void TestFormat19::operAndTimesWithoutCycles()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_CraneOptime optime(false);
    QVERIFY(optime.Process(optime12()));
    BuildSection_CyclesOptime_19_1 build(true);
    std::unique_ptr<QSqlQueryModel> model(build.GetModel());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 0);
}

void TestFormat19::converts()
{
    // Converts the whole default log, and it must succeed before any table is read.
    ConvertedLog log(log19());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // Only sections with payloads become tables. oper_and_times and field_desc are absent, and the
    // order follows the writer.
    QCOMPARE(log.tables(),
             (QStringList{"format", "basic_info", "cycles", "kran_optime", "blocknum", "tpchr", "tp"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("019-01"));
    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 7);
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("SBM-19"));
    QCOMPARE(basic.at(1).second.toString(), QStringLiteral("outriggers"));

    const auto cycles = log.paramRows("cycles");
    QCOMPARE(cycles.size(), 1);
    QCOMPARE(cycles.at(0).first, QStringLiteral("Count"));
    QCOMPARE(cycles.at(0).second.toString(), QStringLiteral("4294967295"));
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 3);
    QCOMPARE(optime.at(0).second.toString(), QStringLiteral("870.75"));
    const auto blocks = log.paramRows("blocknum");
    QCOMPARE(blocks.size(), 12);
    QCOMPARE(blocks.at(0).first, QStringLiteral("Stop"));
    QCOMPARE(blocks.at(0).second.toString(), QStringLiteral("0"));
    // Counter 1 holds the 3 written at offset 4, and counter 10 holds the 65536 written at offset
    // 40.
    QCOMPARE(blocks.at(1).second.toString(), QStringLiteral("3"));
    QCOMPARE(blocks.at(10).first, QStringLiteral("ProgramFault2602"));
    QCOMPARE(blocks.at(10).second.toString(), QStringLiteral("65536"));

    const QStringList columns = QStringList{"id"} + kKeys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 3); // the erased record is skipped
    // Row values follow from tpchrRecords: see the worked numbers there. Remark stays NULL, and
    // the 0xEE filler bytes appear in no cell.
    QCOMPARE(cellTexts(tpchr.at(0)),
             (QStringList{"2020-07-01T12:00:00", "12:00:00", "30", "1", "-1", "359", "255.99609375", "250",
                          "255.99609375", "255", "10", "10000001", "00001", "1000", "<NULL>"}));
    // The 64001 radius decodes to 0, byte 26 = 0x04 sets only the first permission, and byte 27 =
    // 0x01 sets only permission 7.
    QCOMPARE(cellTexts(tpchr.at(1)),
             (QStringList{"2020-07-01T12:01:00", "12:01:00", "255.99609375", "-0.000390625", "0", "0", "0",
                          "0", "0", "0", "00", "10000010", "00000", "0000", "<NULL>"}));
    // The all-zero record is kept. Its date is NULL, but its time is midnight.
    QCOMPARE(cellTexts(tpchr.at(2)), (QStringList{"<NULL>", "00:00:00", "0", "0", "0", "0", "0", "0", "0",
                                                  "0", "00", "00000000", "00000", "0000", "<NULL>"}));
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 1);
    QCOMPARE(cellTexts(tp.at(0)), (QStringList{"2020-07-02T00:00:00", "00:00:00", "0", "0", "0", "0", "0",
                                               "0", "0", "90", "00", "00000000", "00000", "0000", "<NULL>"}));
}

// Sizes one byte short of and one byte past the expected lengths of 4 for cycles and 48 for
// blocknum.
void TestFormat19::wrongCounterSizes_data()
{
    QTest::addColumn<int>("cyclesSize");
    QTest::addColumn<int>("blocknumSize");
    QTest::newRow("cycles 3") << 3 << 48;
    QTest::newRow("cycles 5") << 5 << 48;
    QTest::newRow("blocknum 47") << 4 << 47;
    QTest::newRow("blocknum 49") << 4 << 49;
}

void TestFormat19::wrongCounterSizes()
{
    QFETCH(int, cyclesSize);
    QFETCH(int, blocknumSize);
    QByteArray cycles(4, '\x01');
    // Only the section under test is resized, and the other keeps its default length.
    cycles.resize(cyclesSize);
    QByteArray blocknum = blocknum48();
    blocknum.resize(blocknumSize);
    ConvertedLog log(log19(cycles, blocknum));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // A wrong size drops only that table. The log still converts, and kran_optime and tp remain.
    QCOMPARE(log.tables().contains("cycles"), cyclesSize == 4);
    QCOMPARE(log.tables().contains("blocknum"), blocknumSize == 48);
    QVERIFY(log.tables().contains("kran_optime"));
    QVERIFY(log.tables().contains("tp"));
}

// Every caption, unit, value text, bit name and title has its Russian text; the load unit stays.
void TestFormat19::russianTexts()
{
    // Both translation files are read relative to the working directory, so the test expects to
    // run from the project root.
    TsFileTranslator common(QStringLiteral("viewer/resources/tr/quelvar_ru/common.ts"));
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format19.ts"));
    QVERIFY(common.isLoaded());
    QVERIFY(ru.isLoaded());
    LogFormat19_01Converter english;
    const auto russian = TranslatorScope::under(common, ru, [] { return LogFormat19_01Converter(); });

    // Only the load unit and the Remark item stay in English.
    QCOMPARE(untranslatedTexts(english.FindSection("tpchr")->items, russian.FindSection("tpchr")->items),
             (QStringList{"%", "Remark"}));
    for (const char *table : {"blocknum", "cycles", "oper_and_times"}) {
        QCOMPARE(untranslatedTexts(english.FindSection(table)->items, russian.FindSection(table)->items),
                 QStringList());
        QVERIFY(russian.FindSection(table)->description != english.FindSection(table)->description);
    }
    // Item 13 is Outputs, and bit 3 is the leveling angle whose degree signs were built from code
    // points in fieldList.
    QCOMPARE(russian.FindSection("tpchr")->items.at(13).bitNames.at(3),
             QString::fromUtf8("Угол выравнивания [10°..30°]"));
}

QTEST_GUILESS_MAIN(TestFormat19)
#include "tst_format19.moc"
