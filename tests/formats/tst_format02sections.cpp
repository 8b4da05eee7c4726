/*
 * Checks the 2-07 file sections: what each one looks like, which contexts its texts are translated
 * in, what it stores in the database and what text it shows for hand-built payloads. The helpers
 * build each payload with Bytes setters at fixed offsets, so the expected rows can be traced back
 * to single bytes. Tests that read tables first create a CommonSectionDb, call Process on the
 * sections and then query the stored rows. The cycles build section is processed with an empty
 * array after kran_life, and both tests expect its table only when kran_life was stored. The outs
 * section reads the same ogr payload as the limits section. Row tests call GetRowValues with
 * growing indexes until a row comes back short, which checks where each section stops.
 */
#include "buildsection_cycles_2_07.h"
#include "commonsectiondb.h"
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "filesection_cranelife_2_07.h"
#include "filesection_feat_auxin2_2_07.h"
#include "filesection_feat_auxin3_2_07.h"
#include "filesection_feat_main_2_07.h"
#include "filesection_hardevents_2_07.h"
#include "filesection_koord_areas_2_07.h"
#include "filesection_koord_hook_2_07.h"
#include "filesection_koord_str_2_07.h"
#include "filesection_limits_2_07.h"
#include "filesection_outs_2_07.h"
#include "filesection_paramval_2_07.h"
#include "packedstampwriter.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

// The (parameter name, value) pairs that CommonSectionDb::paramRows returns for a table.
typedef QList<QPair<QString, QVariant>> ParamRows;

// Turns each value into its text, so the tests can compare values as a string list.
QStringList values(const ParamRows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.second.toString();
    return out;
}

// Keeps only the parameter names, in stored order.
QStringList params(const ParamRows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.first;
    return out;
}

// Joins each row's cells with '|'. An invalid QVariant, as a NULL column gives, is written as
// "<NULL>", so a NULL does not look the same as an empty string.
QStringList texts(const QList<QVariantList> &rows)
{
    QStringList out;
    for (const QVariantList &row : rows) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << (v.isValid() ? v.toString() : QStringLiteral("<NULL>"));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Rows are ordered by id so that the comparisons do not depend on the order the database returns
// them in.
QList<QVariantList> tableRows(const QString &table)
{
    return CommonSectionDb::rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
}

// The thirteen load classes: the captions of kran_life items 12 to 24 and the item names of the
// cycles section.
const QStringList kLoadClasses = {"10", "20", "30",  "40",  "50",  "60",  "70",
                                  "80", "90", "100", "110", "115", ">115"};

// An 88-byte kran_life payload with floats at 0 to 19, an unsigned 32-bit value at 20 and thirteen
// counters, 100 to 112, at 24 to 75. Byte 87 holds the two work-mode nibbles given by the caller.
Bytes lifePayload(quint8 workModes)
{
    Bytes b(88);
    b.f32(0, 1234.5f).f32(4, 10.25f).f32(8, 20.5f).f32(12, 30.75f).f32(16, 0.125f).u32(20, 4000000000u);
    for (int i = 0; i < 13; ++i)
        b.u32(24 + 4 * i, quint32(100 + i));
    // Byte 76 is set to 0xAB, but none of the values expected by craneLife comes from it.
    b.u8(76, 0xAB).u8(77, 3).f32(78, 0.625f).u32(82, 123456).u8(86, 4).u8(87, workModes);
    return b;
}

// A limits record with values in every field; bytes 24 to 26 as given.
Bytes limits(quint8 b24, quint8 b25, quint8 b26)
{
    Bytes b(28);
    // Two signed 16-bit limits and five floats, in the order the ogr parameters LmtAzLeft to
    // LmtHeightP2 expect them: -10, 350, 45.5, 60.25, -2.5, 30 and 35.75.
    b.i16(0, -10).i16(2, 350).f32(4, 45.5f).f32(8, 60.25f).f32(12, -2.5f).f32(16, 30.0f).f32(20, 35.75f);
    return b.u8(24, b24).u8(25, b25).u8(26, b26).u8(27, 0xFF);
}

// Three charts: rows 0-3 of each distinct, rows 4-15 all 99, and the count byte.
Bytes feat(int size, quint8 count)
{
    Bytes b(385);
    // Main chart Q values at 128 to 191 and R values at 192 to 255. 12000 and 10000.5 are over
    // 10000, and loadCharts expects them stored as 0.
    const float mainQ[] = {12000.0f, -5.0f, 10000.5f, 8.75f};
    const float mainR[] = {10000.0f, 2.5f, 3.25f, 4.0f};
    for (int r = 0; r < 16; ++r) {
        b.f32(128 + 4 * r, r < 4 ? mainQ[r] : 99.0f).f32(192 + 4 * r, r < 4 ? mainR[r] : 99.0f);
        // The aux in2 chart keeps Q at 0 to 63 and R at 64 to 127; the aux in3 chart keeps Q at
        // 256 to 319 and R at 320 to 383.
        b.f32(0 + 4 * r, r < 4 ? float(r) + 0.5f : 99.0f).f32(64 + 4 * r, r < 4 ? 20.0f + float(r) : 99.0f);
        b.f32(256 + 4 * r, r < 4 ? 100.0f + float(r) : 99.0f)
            .f32(320 + 4 * r, r < 4 ? 30.25f + float(r) : 99.0f);
    }
    b.u8(384, count);
    // Only the first size bytes are kept, so the tests can build payloads that end before the
    // count byte at 384.
    return Bytes(0).put(0, b.data().left(size));
}

// Boom points have x at 0 to 39 and y at 40 to 79, hook points x at 80 to 119 and y at 120 to 159.
// The two areas are at 160 to 167, the boom count is at 168 and the hook count at 169; only the
// first size bytes are returned.
Bytes koord(int size, quint8 boomCount)
{
    Bytes b(170);
    for (int i = 0; i < 40; ++i)
        b.i8(i, qint8(i)).i8(40 + i, qint8(-i)).i8(80 + i, 7).i8(120 + i, 8);
    // The first three boom points become (5, 10), (-5, 20) and (127, -128), and the first hook
    // point becomes (-10, 3).
    b.u8(0, 0x05).u8(1, 0xFB).u8(2, 0x7F).u8(40, 0x0A).u8(41, 0x14).u8(42, 0x80);
    b.u8(80, 0xF6).u8(120, 3);
    // Area 1 takes x from bytes 160 and 161 and y from 162 and 163, giving (1, 3), (2, 4); area 2
    // reads 164 to 167 the same way, giving (-1, -2), (2, 5).
    b.u8(160, 1).u8(161, 2).u8(162, 3).u8(163, 4).u8(164, 0xFF).u8(165, 0x02).u8(166, 0xFE).u8(167, 0x05);
    b.u8(168, boomCount).u8(169, 0);
    return Bytes(0).put(0, b.data().left(size));
}

// An 8-byte event record: the stamp at 0 to 3, the kind byte at 4 and the seconds as a 24-bit
// little-endian value at 5 to 7. Any higher bits of seconds are dropped, so 0xFFFFFF is the
// largest duration.
QByteArray eventRecord(const QByteArray &stamp, quint8 kind, quint32 seconds)
{
    return Bytes(8)
        .put(0, stamp)
        .u8(4, kind)
        .u8(5, quint8(seconds))
        .u8(6, quint8(seconds >> 8))
        .u8(7, quint8(seconds >> 16));
}

} // namespace

// Each private slot is one test case, and a slot ending in _data gives the rows for the slot of
// the same name.
class TestFormat02Sections : public QObject
{
    Q_OBJECT

private slots:
    void sectionShapes();
    void translationContexts();
    void craneLife();
    void workModes_data();
    void workModes();
    void payloadSizes_data();
    void payloadSizes();
    void paramVal();
    void boomTexts_data();
    void boomTexts();
    void limitsAndOuts_data();
    void limitsAndOuts();
    void loadCharts();
    void chartRows_data();
    void chartRows();
    void coordinates();
    void coordinateRows_data();
    void coordinateRows();
    void events_data();
    void events();
};

void TestFormat02Sections::sectionShapes()
{
    FileSection_CraneLife_2_07 life(true);
    QCOMPARE(life.fileName, QStringLiteral("kran_life"));
    QCOMPARE(life.table, QStringLiteral("kran_life"));
    QCOMPARE(int(life.type), 0x212);
    QCOMPARE(life.items.size(), 25);
    // The twelve crane-life parameters have visibility 0, and the thirteen load-class counters
    // after them have visibility 1.
    for (int i = 0; i < 25; ++i)
        QCOMPARE(int(life.items.at(i).visibility), i < 12 ? 0 : 1);
    QCOMPARE(life.GetItemsNames().mid(12), kLoadClasses);

    // The cycles section is built with false here, so show is false. It has no file name, and its
    // thirteen items have no decoder.
    BuildSection_Cycles_2_07 cycles(false);
    QCOMPARE(cycles.fileName, QString());
    QCOMPARE(cycles.table, QStringLiteral("cycles"));
    QCOMPARE(int(cycles.type), 0x11C);
    QVERIFY(!cycles.show);
    QCOMPARE(cycles.GetItemsNames(), kLoadClasses);
    for (const RecordItem &it : qAsConst(cycles.items)) {
        QCOMPARE(int(it.type), 1);
        QCOMPARE(it.caption, it.name);
        QVERIFY(it.decoder == nullptr);
        QCOMPARE(int(it.visibility), 0);
    }

    FileSection_ParamVal_2_07 paramVal(true);
    QCOMPARE(paramVal.fileName, QStringLiteral("param_val"));
    QCOMPARE(int(paramVal.type), 0x212);
    FileSection_Limits_2_07 ogr(true);
    FileSection_Outs_2_07 outs(true);
    // The limits and outs sections both read the "ogr" file, but outs keeps its own table.
    QCOMPARE(ogr.fileName, QStringLiteral("ogr"));
    QCOMPARE(outs.fileName, QStringLiteral("ogr"));
    QCOMPARE(outs.table, QStringLiteral("outs"));
    QCOMPARE(int(ogr.type), 0x112);
    QCOMPARE(int(outs.type), 0x112);

    // The charts and the polygons read up to their count bytes.
    FileSection_Feat_AuxIn3_2_07 chart(true);
    QCOMPARE(chart.fileName, QStringLiteral("feat"));
    QCOMPARE(int(chart.type), 0x142);
    // 385 bytes reach the chart count byte at 384; 170 bytes reach the hook count at 169.
    QCOMPARE(chart.reach, 385);
    FileSection_Koord_Areas_2_07 areas(true);
    QCOMPARE(areas.fileName, QStringLiteral("koord"));
    QCOMPARE(int(areas.type), 0x142);
    QCOMPARE(areas.reach, 170);

    FileSection_HardEvents_2_07 events(true);
    QCOMPARE(events.fileName, QStringLiteral("event"));
    QCOMPARE(events.table, QStringLiteral("event"));
    QCOMPARE(int(events.type), 0xA1);
    // Event records have five items; the duration unit "s" is checked again under the marker to
    // show it is never translated.
    QCOMPARE(events.GetItemsNames(), (QStringList{"RecordDate", "RecordTime", "evtId", "evtState", "time"}));
    QCOMPARE(events.items.at(4).unit, QStringLiteral("s"));
}

// Descriptions, captions, units and value texts under the contexts of their classes.
void TestFormat02Sections::translationContexts()
{
    // Every section is created after the marker is installed, so each text carries the context it
    // was translated in.
    ContextMarkingTranslator marker(
        {"QObject", "FileSection_CraneLife_2_07", "FileSection_Cycles13", "FileSection_ParamVal_2_07",
         "FileSection_Feat_Main_2_07", "FileSection_Feat_AuxIn2_2_07", "FileSection_Feat_AuxIn3_2_07",
         "FileSection_Koord_Str_2_07", "FileSection_Koord_Hook_2_07", "FileSection_Koord_Areas_2_07",
         "FileSection_Limits_2_07", "FileSection_Outs_2_07", "FileSection_HardEvents_2_07"});
    const TranslatorScope installed(marker);
    FileSection_CraneLife_2_07 life(true);
    BuildSection_Cycles_2_07 cycles(true);
    FileSection_ParamVal_2_07 paramVal(true);
    FileSection_Feat_Main_2_07 featMain(true);
    FileSection_Feat_AuxIn2_2_07 featIn2(true);
    FileSection_Feat_AuxIn3_2_07 featIn3(true);
    FileSection_Koord_Str_2_07 boom(true);
    FileSection_Koord_Hook_2_07 hook(true);
    FileSection_Koord_Areas_2_07 areas(true);
    FileSection_Limits_2_07 ogr(true);
    FileSection_Outs_2_07 outs(true);
    FileSection_HardEvents_2_07 events(true);
    // One all-clear limits payload is read by both outs and ogr; outs cells 0 and 7 and ogr cell
    // 7, EnAzLeft, are checked below.
    Bytes ogrBytes = limits(0, 0, 0);
    const QStringList outTexts = outs.GetRecordValues(ogrBytes.data());
    const QStringList ogrTexts = ogr.GetRecordValues(ogrBytes.data());
    const QStringList lifeTexts = life.GetRecordValues(lifePayload(0).data());
    // Kind 0x21 gives "Min radius" and "On", both translated in the HardEvents context.
    const QStringList eventTexts = events.GetRecordValues(eventRecord(QByteArray(4, '\0'), 0x21, 0));
    const QStringList areaRow = areas.GetRowValues(koord(170, 0), 0);

    QCOMPARE(life.description, QStringLiteral("[QObject]Crane oper. times"));
    QCOMPARE(life.items.at(0).caption,
             QStringLiteral("[FileSection_CraneLife_2_07]Total count operating cycles"));
    // The load-class captions stay plain, with no marker.
    QCOMPARE(life.items.at(12).caption, QStringLiteral("10"));
    QCOMPARE(lifeTexts.at(10), QStringLiteral("[FileSection_CraneLife_2_07]Not setted"));
    QCOMPARE(cycles.description, QStringLiteral("[FileSection_Cycles13]Load cycles"));
    QCOMPARE(paramVal.description, QStringLiteral("[FileSection_ParamVal_2_07]Crane parameters"));
    QCOMPARE(paramVal.items.at(9).unit, QStringLiteral("[FileSection_ParamVal_2_07]m/s"));
    QCOMPARE(featMain.description, QStringLiteral("[FileSection_Feat_Main_2_07]Cargo ch.(main)"));
    QCOMPARE(featIn2.description, QStringLiteral("[FileSection_Feat_AuxIn2_2_07]Cargo ch.(aux in2)"));
    QCOMPARE(featIn3.description, QStringLiteral("[FileSection_Feat_AuxIn3_2_07]Cargo ch.(aux in3)"));
    // The aux in3 chart has the same item captions and units as the main chart, still under the
    // FileSection_Feat_Main_2_07 context.
    for (const FileSection *chart :
         {static_cast<FileSection *>(&featMain), static_cast<FileSection *>(&featIn3)}) {
        QCOMPARE(chart->GetItemsNames(), (QStringList{"R", "Q"}));
        QCOMPARE(chart->items.at(0).caption, QStringLiteral("[FileSection_Feat_Main_2_07]Radius, m"));
        QCOMPARE(chart->items.at(1).unit, QStringLiteral("[FileSection_Feat_Main_2_07]t"));
    }
    QCOMPARE(boom.description, QStringLiteral("[FileSection_Koord_Str_2_07]Coordinate protection of boom"));
    QCOMPARE(hook.description, QStringLiteral("[FileSection_Koord_Hook_2_07]Coordinate protection of hook"));
    // The hook items are translated under the FileSection_Koord_Str_2_07 context, as the boom's
    // are.
    QCOMPARE(hook.items.at(1).caption, QStringLiteral("[FileSection_Koord_Str_2_07]X, m"));
    QCOMPARE(areas.description, QStringLiteral("[FileSection_Koord_Areas_2_07]Areas"));
    QCOMPARE(areas.items.at(1).caption, QStringLiteral("[FileSection_Koord_Areas_2_07]Coordinates, m"));
    QCOMPARE(areaRow.value(0), QStringLiteral("[FileSection_Koord_Areas_2_07]Area-1"));
    QCOMPARE(ogr.description, QStringLiteral("[FileSection_Limits_2_07]Crane limits"));
    QCOMPARE(ogrTexts.at(7), QStringLiteral("[FileSection_Limits_2_07]disabled"));
    QCOMPARE(outs.description, QStringLiteral("[FileSection_Outs_2_07]Outs descs"));
    QCOMPARE(outs.items.at(7).caption, QStringLiteral("[FileSection_Outs_2_07]Output 13"));
    QCOMPARE(outTexts.at(0), QStringLiteral("[FileSection_Outs_2_07]3x-phase exist"));
    QCOMPARE(outTexts.at(7), QStringLiteral("[FileSection_Outs_2_07]Up move limit"));
    QCOMPARE(events.description, QStringLiteral("[FileSection_HardEvents_2_07]Events"));
    QCOMPARE(events.items.at(2).caption, QStringLiteral("[FileSection_HardEvents_2_07]Identificator"));
    QCOMPARE(events.items.at(4).unit, QStringLiteral("s"));
    QCOMPARE(eventTexts.mid(2, 2),
             (QStringList{"[FileSection_HardEvents_2_07]Min radius", "[FileSection_HardEvents_2_07]On"}));
}

// The cycles build is processed after kran_life with an empty array, and its table is expected to
// hold the kran_life load-class counters.
void TestFormat02Sections::craneLife()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_CraneLife_2_07 life(true);
    BuildSection_Cycles_2_07 cycles(true);
    QVERIFY(life.Process(lifePayload(0x35)));
    QVERIFY(cycles.Process(QByteArray()));

    const ParamRows rows = CommonSectionDb::paramRows(QStringLiteral("kran_life"));
    QCOMPARE(params(rows), (QStringList{"Tc", "Mch", "MchR", "MchH", "MchAz", "MchS", "Km", "Df", "Np", "U",
                                        "bA_fact", "bA_pasport"} +
                            kLoadClasses));
    // Tc keeps the full unsigned value 4000000000. 0x35 gives bA_fact 5 from its low nibble and
    // bA_pasport 3 from its high nibble.
    QCOMPARE(values(rows),
             (QStringList{"4000000000", "1234.5", "10.25", "20.5", "30.75", "0.125", "3",   "0.625", "123456",
                          "4",          "5",      "3",     "100",  "101",   "102",   "103", "104",   "105",
                          "106",        "107",    "108",   "109",  "110",   "111",   "112"}));

    // The counter rows keep their ids 13 to 25.
    QCOMPARE(texts(tableRows(QStringLiteral("cycles"))),
             (QStringList{"13|10|100", "14|20|101", "15|30|102", "16|40|103", "17|50|104", "18|60|105",
                          "19|70|106", "20|80|107", "21|90|108", "22|100|109", "23|110|110", "24|115|111",
                          "25|>115|112"}));
}

void TestFormat02Sections::workModes_data()
{
    // A nibble of 0 gives "Not setted"; any other nibble gives its number, so 0xF0 has fact unset
    // and passport 15.
    QTest::addColumn<int>("byte87");
    QTest::addColumn<QString>("fact");
    QTest::addColumn<QString>("passport");
    QTest::newRow("0x35") << 0x35 << "5"
                          << "3";
    QTest::newRow("0xF0") << 0xF0 << "Not setted"
                          << "15";
    QTest::newRow("0x0F") << 0x0F << "15"
                          << "Not setted";
    QTest::newRow("0x00") << 0x00 << "Not setted"
                          << "Not setted";
}

void TestFormat02Sections::workModes()
{
    QFETCH(int, byte87);
    QFETCH(QString, fact);
    QFETCH(QString, passport);
    FileSection_CraneLife_2_07 life(true);
    // Cells 10 and 11 are bA_fact and bA_pasport.
    const QStringList v = life.GetRecordValues(lifePayload(quint8(byte87)).data());
    QCOMPARE(v.at(10), fact);
    QCOMPARE(v.at(11), passport);
}

void TestFormat02Sections::payloadSizes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("stored");
    // Each section accepts only its exact size: 88, 62 or 28 bytes; one byte more or less is
    // rejected.
    QTest::newRow("kran_life 88") << "kran_life" << 88 << true;
    QTest::newRow("kran_life 87") << "kran_life" << 87 << false;
    QTest::newRow("kran_life 89") << "kran_life" << 89 << false;
    QTest::newRow("param_val 62") << "param_val" << 62 << true;
    QTest::newRow("param_val 61") << "param_val" << 61 << false;
    QTest::newRow("param_val 63") << "param_val" << 63 << false;
    QTest::newRow("ogr 28") << "ogr" << 28 << true;
    QTest::newRow("ogr 27") << "ogr" << 27 << false;
    QTest::newRow("ogr 29") << "ogr" << 29 << false;
}

// A payload of any other size writes nothing: no cycles without kran_life, no outs without ogr.
void TestFormat02Sections::payloadSizes()
{
    QFETCH(QString, table);
    QFETCH(int, size);
    QFETCH(bool, stored);
    CommonSectionDb db;
    // A payload of 0x01 bytes; only its length matters here.
    const QByteArray data(size, '\x01');
    if (table == "kran_life") {
        FileSection_CraneLife_2_07 life(true);
        BuildSection_Cycles_2_07 cycles(true);
        QCOMPARE(life.Process(data), stored);
        // The cycles build succeeds only when kran_life was stored, even though its own input is
        // empty.
        QCOMPARE(cycles.Process(QByteArray()), stored);
        QCOMPARE(CommonSectionDb::tableExists(QStringLiteral("cycles")), stored);
    } else if (table == "param_val") {
        FileSection_ParamVal_2_07 paramVal(true);
        QCOMPARE(paramVal.Process(data), stored);
    } else {
        FileSection_Limits_2_07 ogr(true);
        FileSection_Outs_2_07 outs(true);
        QCOMPARE(ogr.Process(data), stored);
        QCOMPARE(outs.Process(data), stored);
        QCOMPARE(CommonSectionDb::tableExists(QStringLiteral("outs")), stored);
        // A stored outs table has eight parameters, In2 to Out13.
        if (stored)
            QCOMPARE(CommonSectionDb::paramRows(QStringLiteral("outs")).size(), 8);
    }
    QCOMPARE(CommonSectionDb::tableExists(table), stored);
}

void TestFormat02Sections::paramVal()
{
    CommonSectionDb db;
    // Ten floats at 0 to 39, type_str at 40, angle_str at 41 and five floats at 42 to 61.
    Bytes b(62);
    b.f32(0, 12.5f).f32(4, 2.25f).f32(8, 50.0f).f32(12, 20.5f).f32(16, 2.75f).f32(20, 60.5f).f32(24, 55.25f);
    b.f32(28, -3.5f).f32(32, 200.0f).f32(36, 14.5f).u8(40, 2).u8(41, 3);
    b.f32(42, 30.5f).f32(46, 15.75f).f32(50, 4.5f).f32(54, 6.5f).f32(58, 8.5f);
    FileSection_ParamVal_2_07 section(true);
    QVERIFY(section.Process(b));
    const ParamRows rows = CommonSectionDb::paramRows(QStringLiteral("param_val"));
    QCOMPARE(params(rows), (QStringList{"MaxQ", "MinQ", "MaxR", "MedR", "MinR", "MaxH1", "MaxH2", "MinH",
                                        "MaxS", "MaxV", "type_str", "angle_str", "const_str_nomove",
                                        "const_str_move", "MaxQ1", "MaxQ2", "MaxQ3"}));
    // Byte 40 = 2 gives "Biftting" and byte 41 = 3 gives "1", as boomTexts shows.
    QCOMPARE(values(rows), (QStringList{"12.5", "2.25", "50", "20.5", "2.75", "60.5", "55.25", "-3.5", "200",
                                        "14.5", "Biftting", "1", "30.5", "15.75", "4.5", "6.5", "8.5"}));
    QCOMPARE(section.items.at(0).unit, QStringLiteral("t"));
    QCOMPARE(section.items.at(2).unit, QStringLiteral("m"));
    QCOMPARE(section.items.at(10).unit, QString());
    // Item 10 has type 2 and no unit; item 12 has type 0 with precision 2.
    QCOMPARE(int(section.items.at(10).type), 2);
    QCOMPARE(int(section.items.at(12).type), 0);
    QCOMPARE(section.items.at(12).precision, 2u);
}

void TestFormat02Sections::boomTexts_data()
{
    QTest::addColumn<int>("byte40");
    QTest::addColumn<int>("byte41");
    QTest::addColumn<QString>("boom");
    QTest::addColumn<QString>("angle");
    // Byte 40 gives "Beam" only when it is 0; any other value, even 255, gives "Biftting".
    QTest::newRow("0 0") << 0 << 0 << "Beam"
                         << "0";
    // Byte 41 values 0 to 4 give "0", "30", "15", "1" and "2"; 5 and above give "Not setted".
    QTest::newRow("1 1") << 1 << 1 << "Biftting"
                         << "30";
    QTest::newRow("2 2") << 2 << 2 << "Biftting"
                         << "15";
    QTest::newRow("255 3") << 255 << 3 << "Biftting"
                           << "1";
    QTest::newRow("0 4") << 0 << 4 << "Beam"
                         << "2";
    QTest::newRow("0 5") << 0 << 5 << "Beam"
                         << "Not setted";
    QTest::newRow("0 255") << 0 << 255 << "Beam"
                           << "Not setted";
}

void TestFormat02Sections::boomTexts()
{
    QFETCH(int, byte40);
    QFETCH(int, byte41);
    QFETCH(QString, boom);
    QFETCH(QString, angle);
    FileSection_ParamVal_2_07 section(true);
    const QStringList v =
        section.GetRecordValues(Bytes(62).u8(40, quint8(byte40)).u8(41, quint8(byte41)).data());
    QCOMPARE(v.at(10), boom);
    QCOMPARE(v.at(11), angle);
}

void TestFormat02Sections::limitsAndOuts_data()
{
    QTest::addColumn<int>("b24");
    QTest::addColumn<int>("b25");
    QTest::addColumn<int>("b26");
    // one digit per flag, EnAzLeft ... En2k: 1 "enebled", 0 "disabled"
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("outs");
    const QStringList clear = {"3x-phase exist",  "Path correction",    "Max. wind speed", "Azimuth limit",
                               "Back move limit", "Forward move limit", "Down move limit", "Up move limit"};
    // Byte 25 bit 0 makes In2 "polispast" and In3 "Aux load chart 2 enable"; byte 26 bit 4 makes
    // In2 "Aux load chart 1 enable".
    QStringList in2Polispast = clear;
    in2Polispast[0] = "polispast";
    in2Polispast[1] = "Aux load chart 2 enable";
    QStringList in2Chart = clear;
    in2Chart[0] = "Aux load chart 1 enable";
    QStringList bothCharts = in2Chart;
    bothCharts[1] = "Aux load chart 2 enable";
    // Bits 1 to 6 of byte 25 change the six outputs Out1 to Out13 to their set texts.
    const QStringList allSet = {"3x-phase exist",    "Path correction",   "Setpoint Q3",
                                "Aux hoist is week", "Approach to limit", "Coordinate protection",
                                "Overload",          "Overload"};

    QTest::newRow("all clear") << 0 << 0 << 0 << "0000000000000" << clear;
    QTest::newRow("25 = 0x01") << 0 << 0x01 << 0 << "0000000000000" << in2Polispast;
    QTest::newRow("26 = 0x10") << 0 << 0 << 0x10 << "0000000000000" << in2Chart;
    QTest::newRow("26 = 0x10, 25 = 0x01") << 0 << 0x01 << 0x10 << "0000000000000" << bothCharts;
    // Byte 25 bit 7 sets only the ninth flag, EnKoordBoom, and leaves the outs alone.
    QTest::newRow("25 = 0x80") << 0 << 0x80 << 0 << "0000000010000" << clear;
    QTest::newRow("25 = 0x7E") << 0 << 0x7E << 0 << "0000000000000" << allSet;
    // Byte 24 bit k sets flag k, for flags 0 to 7. Byte 26 bits 0 to 3 set flags 9 to 12, and its
    // high nibble changes no flag. For example, 0xEA sets bits 1 and 3, giving flags 10 and 12.
    QTest::newRow("24 = 0xFF, 26 = 0x0F") << 0xFF << 0 << 0x0F << "1111111101111" << clear;
    QTest::newRow("24 = 0x05, 26 = 0xEA") << 0x05 << 0 << 0xEA << "1010000000101" << clear;
    QTest::newRow("24 = 0x60, 25 = 0x81") << 0x60 << 0x81 << 0 << "0000011010000" << in2Polispast;
}

void TestFormat02Sections::limitsAndOuts()
{
    QFETCH(int, b24);
    QFETCH(int, b25);
    QFETCH(int, b26);
    QFETCH(QString, flags);
    QFETCH(QStringList, outs);
    CommonSectionDb db;
    // The limits and outs sections both read the same payload, each into its own table.
    const QByteArray data = limits(quint8(b24), quint8(b25), quint8(b26));
    FileSection_Limits_2_07 ogrSection(true);
    FileSection_Outs_2_07 outsSection(true);
    QVERIFY(ogrSection.Process(data));
    QVERIFY(outsSection.Process(data));

    QStringList flagTexts;
    for (QChar c : flags)
        flagTexts << (c == '1' ? "enebled" : "disabled");
    const ParamRows ogr = CommonSectionDb::paramRows(QStringLiteral("ogr"));
    QCOMPARE(params(ogr), (QStringList{"LmtAzLeft",   "LmtAzRight",  "LmtRadius",  "LmtMaxH",   "LmtMinH",
                                       "LmtHeightP1", "LmtHeightP2", "EnAzLeft",   "EnAzRight", "EnRadius",
                                       "EnMaxH",      "EnMinH",      "EnKoordP1",  "EnKoordP2", "EnKoordHook",
                                       "EnKoordBoom", "EnPathDat",   "EnHoistDat", "EnMain",    "En2k"}));
    // The seven limit values are followed by one "enebled" or "disabled" text per flag digit.
    QCOMPARE(values(ogr), (QStringList{"-10", "350", "45.5", "60.25", "-2.5", "30", "35.75"} + flagTexts));
    const ParamRows outRows = CommonSectionDb::paramRows(QStringLiteral("outs"));
    QCOMPARE(params(outRows),
             (QStringList{"In2", "In3", "Out1", "Out3", "Out10", "Out11", "Out12", "Out13"}));
    QCOMPARE(values(outRows), outs);
}

void TestFormat02Sections::loadCharts()
{
    CommonSectionDb db;
    FileSection_Feat_Main_2_07 main(true);
    FileSection_Feat_AuxIn2_2_07 in2(true);
    FileSection_Feat_AuxIn3_2_07 in3(true);
    const QByteArray data = feat(385, 3);
    QVERIFY(main.Process(data));
    QVERIFY(in2.Process(data));
    QVERIFY(in3.Process(data));
    // Each chart table is created with columns R and Q after the id.
    QCOMPARE(CommonSectionDb::columns(QStringLiteral("feat_main")), (QStringList{"id", "R", "Q"}));
    QCOMPARE(CommonSectionDb::columns(QStringLiteral("feat_aux_in3")), (QStringList{"id", "R", "Q"}));
    // Above 10000 gives 0; 10000 itself and negative values pass.
    QCOMPARE(texts(tableRows(QStringLiteral("feat_main"))),
             (QStringList{"1|10000|0", "2|2.5|-5", "3|3.25|0", "4|4|8.75"}));
    QCOMPARE(texts(tableRows(QStringLiteral("feat_aux_in2"))),
             (QStringList{"1|20|0.5", "2|21|1.5", "3|22|2.5", "4|23|3.5"}));
    QCOMPARE(texts(tableRows(QStringLiteral("feat_aux_in3"))),
             (QStringList{"1|30.25|100", "2|31.25|101", "3|32.25|102", "4|33.25|103"}));
}

void TestFormat02Sections::chartRows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    // A count of n gives n + 1 rows, at most 16. Data with more than 385 bytes is still read, but
    // data without the count byte gives no rows.
    QTest::newRow("count 0") << 385 << 0 << 1;
    QTest::newRow("count 3") << 385 << 3 << 4;
    QTest::newRow("count 15") << 385 << 15 << 16;
    QTest::newRow("count 16") << 385 << 16 << 16;
    QTest::newRow("count 200") << 385 << 200 << 16;
    QTest::newRow("longer data") << 400 << 2 << 3;
    QTest::newRow("no count byte") << 384 << 3 << 0;
    QTest::newRow("half the charts") << 200 << 3 << 0;
    QTest::newRow("empty") << 0 << 0 << 0;
}

// Rows 0 to the count, at most 16; data without the count byte gives no row.
void TestFormat02Sections::chartRows()
{
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(int, rows);
    FileSection_Feat_Main_2_07 main(true);
    FileSection_Feat_AuxIn2_2_07 in2(true);
    FileSection_Feat_AuxIn3_2_07 in3(true);
    // Exactly `size` bytes on the heap, so a read past them shows under the sanitizer.
    const QByteArray data = size > 385 ? feat(385, quint8(count)).data() + QByteArray(size - 385, '\x7F')
                                       : feat(size, quint8(count)).data();
    for (FileSection_CustomTable *chart :
         {static_cast<FileSection_CustomTable *>(&main), static_cast<FileSection_CustomTable *>(&in2),
          static_cast<FileSection_CustomTable *>(&in3)}) {
        int n = 0;
        // A row counts as long as GetRowValues returns both cells, R and Q.
        while (chart->GetRowValues(data, n).size() == 2)
            ++n;
        QCOMPARE(n, rows);
        // Row 16 is past the sixteen rows each chart has, so it is always empty.
        QVERIFY(chart->GetRowValues(data, 16).isEmpty());
    }
    if (rows == 16) {
        // At 16 rows the last row comes from the 99 filler in rows 4 to 15.
        QCOMPARE(main.GetRowValues(data, 15), (QStringList{"99", "99"}));
        QCOMPARE(in2.GetRowValues(data, 15), (QStringList{"99", "99"}));
    }
}

void TestFormat02Sections::coordinates()
{
    CommonSectionDb db;
    FileSection_Koord_Str_2_07 boom(true);
    FileSection_Koord_Hook_2_07 hook(true);
    FileSection_Koord_Areas_2_07 areas(true);
    // A boom count of 2 gives three boom rows; the hook count of 0 gives one hook row.
    const QByteArray data = koord(170, 2);
    QVERIFY(boom.Process(data));
    QVERIFY(hook.Process(data));
    QVERIFY(areas.Process(data));
    QCOMPARE(CommonSectionDb::columns(QStringLiteral("koord_str")), (QStringList{"id", "point", "x", "y"}));
    QCOMPARE(CommonSectionDb::columns(QStringLiteral("koord_hook")), (QStringList{"id", "point", "x", "y"}));
    // Area rows hold a name and the points as text, not point and x and y columns.
    QCOMPARE(CommonSectionDb::columns(QStringLiteral("koord_areas")), (QStringList{"id", "prm", "coord"}));
    QCOMPARE(texts(tableRows(QStringLiteral("koord_str"))),
             (QStringList{"1|1|5|10", "2|2|-5|20", "3|3|127|-128"}));
    QCOMPARE(texts(tableRows(QStringLiteral("koord_hook"))), (QStringList{"1|1|-10|3"}));
    QCOMPARE(texts(tableRows(QStringLiteral("koord_areas"))),
             (QStringList{"1|Area-1|(1, 3), (2, 4)", "2|Area-2|(-1, -2), (2, 5)"}));
}

void TestFormat02Sections::coordinateRows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("boomCount");
    QTest::addColumn<int>("boomRows");
    QTest::addColumn<int>("hookRows");
    QTest::addColumn<int>("areaRows");
    // Counts give count + 1 rows, at most 40 for the boom. Without byte 169 there is no hook row,
    // and without 168 there is no boom row. Size 166 keeps only the first area's four bytes.
    QTest::newRow("count 0") << 170 << 0 << 1 << 1 << 2;
    QTest::newRow("count 39") << 170 << 39 << 40 << 1 << 2;
    QTest::newRow("count 40") << 170 << 40 << 40 << 1 << 2;
    QTest::newRow("count 255") << 170 << 255 << 40 << 1 << 2;
    QTest::newRow("no hook count") << 169 << 2 << 3 << 0 << 2;
    QTest::newRow("one area") << 166 << 2 << 0 << 0 << 1;
    QTest::newRow("points only") << 100 << 2 << 0 << 0 << 0;
    QTest::newRow("empty") << 0 << 0 << 0 << 0 << 0;
}

// Only rows whose bytes lie within the data.
void TestFormat02Sections::coordinateRows()
{
    QFETCH(int, size);
    QFETCH(int, boomCount);
    QFETCH(int, boomRows);
    QFETCH(int, hookRows);
    QFETCH(int, areaRows);
    FileSection_Koord_Str_2_07 boom(true);
    FileSection_Koord_Hook_2_07 hook(true);
    FileSection_Koord_Areas_2_07 areas(true);
    const QByteArray data = koord(size, quint8(boomCount)).data();
    // Counts the rows that have the full width, stopping at the first short row.
    auto rowsOf = [&data](FileSection_CustomTable &s, int width) {
        int n = 0;
        while (s.GetRowValues(data, n).size() == width)
            ++n;
        return n;
    };
    QCOMPARE(rowsOf(boom, 3), boomRows);
    QCOMPARE(rowsOf(hook, 3), hookRows);
    QCOMPARE(rowsOf(areas, 2), areaRows);
    // Row 39 is point 40, with x from byte 39 and y from byte 79, which is -39.
    if (boomRows == 40)
        QCOMPARE(boom.GetRowValues(data, 39), (QStringList{"40", "39", "-39"}));
}

void TestFormat02Sections::events_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("duration");
    // The kind byte alone picks both the event text and the state text; the duration is the 24-bit
    // seconds value as text.
    QTest::newRow("0x2D") << 0x2D << 3600u << "Load 105%"
                          << "On"
                          << "3600";
    QTest::newRow("0x0F") << 0x0F << 0xFFFFFFu << "Unknown"
                          << "Off"
                          << "16777215";
    QTest::newRow("0xE0") << 0xE0 << 0u << "Max radius"
                          << "Unknown"
                          << "0";
    QTest::newRow("0x6A") << 0x6A << 65536u << "Coordinate protection of boom"
                          << "Bypass on"
                          << "65536";
    QTest::newRow("0x4C") << 0x4C << 1u << "Install mode"
                          << "Bypass off"
                          << "1";
    QTest::newRow("0x1F") << 0x1F << 256u << "Unknown"
                          << "Off"
                          << "256";
    QTest::newRow("0x88") << 0x88 << 255u << "Operator intervent"
                          << "Unknown"
                          << "255";
}

// Each record one row; an erased record leaves none; bytes past 7 are never read.
void TestFormat02Sections::events()
{
    QFETCH(int, kind);
    QFETCH(quint32, seconds);
    QFETCH(QString, event);
    QFETCH(QString, state);
    QFETCH(QString, duration);
    CommonSectionDb db;
    FileSection_HardEvents_2_07 section(true);
    // The same stamp as in the list tests, so each row starts with 2024-06-17 and 13:15:30.
    const QByteArray stamp("\x58\x9E\x8F\x2D", 4);
    const QByteArray record = eventRecord(stamp, quint8(kind), seconds);
    // An 8-byte record of 0x21 bytes, passed through Bytes::erased before use.
    Bytes erased(8, '\x21');
    erased.erased();
    ContainerWriter writer;
    // Each of the three records is 10 bytes long, 8 record bytes plus 2 trailing, matching the 10
    // passed. Only the trailing bytes of the first and third records differ.
    writer.recordSection("event", 10, {record + "\xEE\xEE", erased.data() + "\x01\x02", record + "\x01\x02"});
    // All three records are processed without error, but the table gets only two rows, and they
    // are identical.
    QCOMPARE(CommonSectionDb::runRecords(&section, writer.bytes()), (QList<bool>{true, true, true}));
    QCOMPARE(CommonSectionDb::columns(QStringLiteral("event")),
             (QStringList{"id", "RecordDate", "RecordTime", "evtId", "evtState", "time"}));
    const QString row = QStringLiteral("2024-06-17T13:15:30|13:15:30|%1|%2|%3").arg(event, state, duration);
    QCOMPARE(texts(CommonSectionDb::rows(QStringLiteral(
                 "SELECT RecordDate, RecordTime, evtId, evtState, time FROM event ORDER BY id"))),
             (QStringList{row, row}));
}

QTEST_GUILESS_MAIN(TestFormat02Sections)
#include "tst_format02sections.moc"
