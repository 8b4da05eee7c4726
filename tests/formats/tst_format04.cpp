#include "containerwriter.h"
#include "convertedlog.h"
#include "cranelog.h"
#include "filesection.h"
#include "logformat04.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"

#include <QLocale>
#include <QtTest>

#include <memory>

// Formats 4-1 to 4-4 converted end to end: sections, tables, columns and the
// stored values of hand-made records.

namespace {

int reachOf(int minor)
{
    return minor == 3 ? 28 : 26;
}

bool hasComment(int minor)
{
    return minor == 2 || minor == 4;
}

std::unique_ptr<LogFormat> formatOf(int minor)
{
    switch (minor) {
    case 1:
        return std::make_unique<LogFormat04_01Converter>();
    case 2:
        return std::make_unique<LogFormat04_02Converter>();
    case 3:
        return std::make_unique<LogFormat04_03Converter>();
    default:
        return std::make_unique<LogFormat04_04Converter>();
    }
}

QStringList keysOf(int minor)
{
    QStringList keys = {"RecordDate", "RecordTime", "UgStr", "LStr", "UgAz", "Pp", "Psh"};
    if (minor == 3)
        keys << "Pmoor";
    return keys + QStringList{"Npol", "Nstr",    "Nkontur",      "Q",     "R",      "H", "QMax",
                              "Mz",   "Actions", "Restrictions", "Flags", "Outputs"};
}

// Bytes 0..13 are laid out alike in every version.
Bytes head(int size, const QByteArray &stamp)
{
    Bytes b(size);
    b.put(0, stamp)
        .u16(4, 0x9A80)   // boom angle 26.5; bit 15 "Install mode"
        .u16(6, 0x4C40)   // boom length 12.25; byte 7 bit 6 set, bit 7 clear
        .u16(8, 0xBB2C)   // slewing 300; byte 9: contour 5, bits 4, 5 and 7 set, bit 6 clear
        .u16(10, 0x8100)  // piston 6.25; byte 11 bit 7 set
        .u16(12, 0x0A00); // rod 62.5; byte 13 bit 7 clear
    return b;
}

// A distinct value in every field.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    Bytes b = head(reachOf(minor), stamp);
    if (minor == 3) {
        b.u16(14, 0x8A00); // mooring 62.5; bit 15 "Boom lifting"
        b.u16(16, 0x0A80).u16(18, 64000).u16(20, 64001).u16(22, 0x1400).u8(24, 52).u8(25, 0x34);
        return b.u8(26, 0xA1).u8(27, 0x50).data();
    }
    b.u16(14, 0x0A80).u16(16, 64000).u16(18, 64001).u16(20, 0x1400).u8(22, 52).u8(23, 0x34);
    return b.u8(24, 0x41).u8(25, 0x81).data();
}

QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    QStringList t = {date, time, "26.5", "12.25", "300", "6.25", "62.5"};
    if (minor == 3)
        t << "62.5";
    t << QStringList{"4", "3", "5", "10.5", "250", "0", "20", "52"};
    switch (minor) {
    case 3:
        t << QStringList{"10000011", "01000011101", "0111", "01"};
        break;
    case 4:
        t << QStringList{"10", "0000001111", "11", "10000001"};
        break;
    default:
        t << QStringList{"10000010", "00000011101", "0111", "01"};
    }
    return t << "<NULL>";
}

// Guards at and above their limits, every flag bit of the measurement words set.
QByteArray edgeRecord(int minor)
{
    Bytes b(reachOf(minor));
    b.put(0, packedStampBytes(2016, 2, 29, 23, 59, 59));
    b.u16(4, 0xFF00).u16(6, 0xC500).u16(8, 0xFFFF).u16(10, 0x7FFF).u16(12, 0xFFFF);
    const int d = minor == 3 ? 2 : 0;
    if (minor == 3)
        b.u16(14, 0x7FFF); // mooring at its top, "Boom lifting" clear
    // load 0xFEFF (no data, Mz still kept), radius 0, height 64000, max. load 64001
    b.u16(14 + d, 0xFEFF)
        .u16(16 + d, 0)
        .u16(18 + d, 64000)
        .u16(20 + d, 64001)
        .u8(22 + d, 80)
        .u8(23 + d, 0xFF);
    if (minor == 3)
        return b.u8(26, 0x80).u8(27, 0x00).data();
    return b.u8(24, minor == 4 ? 0x40 : 0x01).u8(25, minor == 4 ? 0x01 : 0x40).data();
}

QStringList edgeTexts(int minor)
{
    QStringList t = {"2016-02-29T23:59:59", "23:59:59", "-1", "5", "511", "799.9755859375", "799.9755859375"};
    if (minor == 3)
        t << "799.9755859375";
    t << QStringList{"15", "15", "7", "0", "0", "250", "0", "80"};
    switch (minor) {
    case 3:
        t << QStringList{"00000000", "10000011100", "1111", "10"};
        break;
    case 4:
        t << QStringList{"11", "1000000111", "11", "00000001"};
        break;
    default:
        t << QStringList{"00000010", "10000001110", "1111", "10"};
    }
    return t << "<NULL>";
}

QByteArray basicInfo(int minor)
{
    if (!hasComment(minor)) {
        Bytes b(82);
        b.put(0, "KS-3577").put(32, "1234").put(48, "OHM-4");
        b.u8(64, 0).u8(65, 0).u8(66, 0).u8(67, 14).u8(68, 11).u8(69, 30); // 2014-11-30
        b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 15).u8(74, 1).u8(75, 5);   // 2015-01-05
        b.u8(76, 5).u8(77, 4).u8(78, 3).u8(79, 16).u8(80, 2).u8(81, 29);  // 2016-02-29 03:04:05
        return b.data();
    }
    Bytes b(114);
    b.put(0, "KS-3577").put(32, "on a truck").put(64, "1234").put(80, "OHM-4");
    b.u8(96, 0).u8(97, 0).u8(98, 0).u8(99, 14).u8(100, 11).u8(101, 30);
    b.u8(102, 0).u8(103, 0).u8(104, 0).u8(105, 15).u8(106, 1).u8(107, 5);
    b.u8(108, 5).u8(109, 4).u8(110, 3).u8(111, 16).u8(112, 2).u8(113, 29);
    return b.data();
}

QByteArray fullLog(int minor)
{
    Bytes erased(reachOf(minor), '\x12');
    erased.erased();
    Bytes maxVal(16);
    maxVal.f32(0, 25.0f).f32(4, 18.5f).f32(8, 40.0f).f32(12, 33.75f);
    Bytes optime(12);
    optime.f32(0, 1500.25f).f32(4, 3.5f).f32(8, 2.0f);
    Bytes cycles(52);
    for (int i = 0; i < 13; ++i)
        cycles.u32(4 * i, quint32(10 * i));
    Bytes blocks(12);
    blocks.u32(0, 5).u32(4, 6).u32(8, 7);

    ContainerWriter writer;
    writer.formatSection("OHM-4", 4, quint16(minor));
    writer.section("basic_info", basicInfo(minor));
    writer.section("max_val", maxVal);
    writer.section("kran_optime", optime);
    writer.section("cycles", cycles);
    writer.section("blocks", blocks);
    writer.recordSection(
        "tpchr", quint32(reachOf(minor)),
        {layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30)), erased.data(), edgeRecord(minor)});
    writer.recordSection("tp", quint32(reachOf(minor)),
                         {layoutRecord(minor, packedStampBytes(2017, 1, 2, 3, 4, 5))});
    return writer.bytes();
}

// The stored texts of one record as the format's "tpchr" section decodes it.
QStringList decode(int minor, const QByteArray &record)
{
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QStringList values = format->FindSection(QStringLiteral("tpchr"))->GetRecordValues(record);
    for (QString &v : values)
        if (v.isNull())
            v = QStringLiteral("<NULL>");
    return values;
}

} // namespace

class TestFormat04 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void converts();
    void decodesOneRecord();
    void registered();
    void sameRecordsIn41And42();
};

void TestFormat04::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 1; minor <= 4; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("4-%1").arg(minor))) << minor;
}

void TestFormat04::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 4u);
    QCOMPARE(format->minor, unsigned(minor));
    QCOMPARE(format->GetSectionsNames(), (QStringList{"format", "basic_info", "max_val", "kran_optime",
                                                      "cycles", "blocks", "tpchr", "tp", "field_desc"}));
    const QList<int> types = {0x412, 0x412, 0x212, 0x212, 0x11A, 0x11A, 0xA1, 0xA1, 0x04};
    for (int i = 0; i < format->sections.size(); ++i) {
        FileSection *s = format->sections.at(i);
        QCOMPARE(int(s->type), types.at(i));
        QVERIFY(s->show);
    }
    QCOMPARE(format->sections.at(1)->description, QStringLiteral("Crane info"));
    QCOMPARE(format->sections.at(1)->items.size(), hasComment(minor) ? 7 : 6);
    QCOMPARE(format->sections.at(6)->description, QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format->sections.at(7)->description, QString::fromUtf8("Таблица перегрузок"));
    QCOMPARE(format->sections.at(8)->description, QStringLiteral("Field descriptions"));
    const QStringList keys = keysOf(minor);
    QCOMPARE(keys.size(), minor == 3 ? 20 : 19);
    QCOMPARE(format->sections.at(6)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->sections.at(7)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->sections.at(8)->GetItemsNames(), keys);
}

void TestFormat04::converts()
{
    QFETCH_GLOBAL(int, minor);
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // No event rules: no events table.
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "max_val", "kran_optime", "cycles", "blocks",
                                        "tpchr", "tp"}));
    QCOMPARE(log.paramRows("format").at(0).second.toString(), QStringLiteral("OHM-4"));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("004-0%1").arg(minor));

    const auto basic = log.paramRows("basic_info");
    const QLocale locale;
    QCOMPARE(basic.size(), hasComment(minor) ? 7 : 6);
    QCOMPARE(basic.at(0).first, QStringLiteral("CraneModel"));
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-3577"));
    const int shift = hasComment(minor) ? 1 : 0;
    if (hasComment(minor))
        QCOMPARE(basic.at(1).second.toString(), QStringLiteral("on a truck"));
    QCOMPARE(basic.at(1 + shift).second.toString(),
             locale.toString(QDateTime(QDate(2016, 2, 29), QTime(3, 4, 5)), QLocale::ShortFormat));
    QCOMPARE(basic.at(2 + shift).second.toString(), QStringLiteral("1234"));
    QCOMPARE(basic.at(3 + shift).second.toString(), QStringLiteral("OHM-4"));
    QCOMPARE(basic.at(5 + shift).second.toString(), locale.toString(QDate(2015, 1, 5), QLocale::ShortFormat));

    const auto maxVal = log.paramRows("max_val");
    QCOMPARE(maxVal.size(), 4);
    QCOMPARE(maxVal.at(1).second.toDouble(), 18.5);
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 3);
    QCOMPARE(optime.at(0).second.toDouble(), 1500.25);
    const auto cycles = log.paramRows("cycles");
    QCOMPARE(cycles.size(), 13);
    QCOMPARE(cycles.at(7).second.toString(), QStringLiteral("70"));
    const auto blocks = log.paramRows("blocks");
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(blocks.at(3).second.toString(), QStringLiteral("18"));

    const QStringList columns = QStringList{"id"} + keysOf(minor) + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);
    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 2); // the erased record is skipped
    QCOMPARE(cellTexts(tpchr.at(0)), layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"));
    QCOMPARE(cellTexts(tpchr.at(1)), edgeTexts(minor));
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 1);
    QCOMPARE(cellTexts(tp.at(0)), layoutTexts(minor, "2017-01-02T03:04:05", "03:04:05"));
}

void TestFormat04::decodesOneRecord()
{
    QFETCH_GLOBAL(int, minor);
    QCOMPARE(decode(minor, layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30))),
             layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"));
}

void TestFormat04::registered()
{
    QFETCH_GLOBAL(int, minor);
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(4, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->major, 4u);
    QCOMPARE(registry.CurrentFormat()->minor, unsigned(minor));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 9);
    QVERIFY(!registry.IsFormatAvaliable(4, 5));
}

// 4-1 and 4-2 share the record; only their basic information differs.
void TestFormat04::sameRecordsIn41And42()
{
    QFETCH_GLOBAL(int, minor);
    if (minor != 2)
        QSKIP("one comparison of the pair");
    ConvertedLog one(fullLog(1));
    ConvertedLog two(fullLog(2));
    QVERIFY(one.ok() && two.ok());
    QCOMPARE(two.tableRows("tpchr"), one.tableRows("tpchr"));
    QCOMPARE(two.tableRows("tp"), one.tableRows("tp"));
    QCOMPARE(one.paramRows("basic_info").size(), 6);
    QCOMPARE(two.paramRows("basic_info").at(1).first, QStringLiteral("CraneComment"));
}

QTEST_GUILESS_MAIN(TestFormat04)
#include "tst_format04.moc"
