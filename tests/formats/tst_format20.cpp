#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "filesection.h"
#include "logformat20.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

QStringList texts(const QVariantList &row)
{
    QStringList out;
    for (const QVariant &v : row)
        out << (v.isValid() ? v.toString() : QStringLiteral("<NULL>"));
    return out;
}

int reachOf(int minor)
{
    const int reach[] = {0, 0, 32, 41, 42, 44};
    return reach[minor];
}

std::unique_ptr<LogFormat> formatOf(int minor)
{
    switch (minor) {
    case 2:
        return std::make_unique<LogFormat20_02Converter>();
    case 3:
        return std::make_unique<LogFormat20_03Converter>();
    case 4:
        return std::make_unique<LogFormat20_04Converter>();
    default:
        return std::make_unique<LogFormat20_05Converter>();
    }
}

QStringList keysOf(int minor)
{
    QStringList keys = {"RecordDate", "RecordTime", "UgStr", "LStr",    "UgAz",
                        "Pp",         "Psh",        "Npol",  "Nkontur", "IndexJib"};
    if (minor > 2)
        keys << "WorkMode";
    keys << QStringList{"KwQ", "Q", "R", "H", "QMax", "Mz", "KrenX", "KrenY", "Rpm", "TempHydro"};
    if (minor > 2)
        keys << QStringList{"Qcr", "Rcr", "QMaxCr", "MzCr", "ForceCr", "KwState"};
    keys << QStringList{"Actions", "Blocks", "Flags", "Outputs"};
    if (minor > 3)
        keys << "AmbTemp";
    if (minor > 4)
        keys << QStringList{"OPUTemp", "Wind"};
    return keys;
}

// Fields after the 20-3 list: AmbTemp in 20-4, and OPUTemp and Wind too in 20-5.
int extraFields(int minor)
{
    return minor == 4 ? 1 : minor == 5 ? 3 : 0;
}

// Bytes 4..23, the same in every version.
Bytes crane(int size, const QByteArray &stamp)
{
    Bytes b(size);
    b.put(0, stamp).u16(4, 0x9A80).u16(6, 0x4C40).u16(8, 0x3B2C).u16(10, 0x8100).u16(12, 0x0A00);
    b.u16(14, 0x0A80).u16(16, 64000).u16(18, 64001).u16(20, 0x1400).u16(22, 0x0340);
    return b;
}

// A record with a distinct value in every field.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    Bytes b = crane(reachOf(minor), stamp);
    if (minor == 2)
        return b.put(24, QByteArray("\x34\x54\x41\x81\x78\x64\x87\x00", 8)).data();
    b.u16(24, 0x0FA2).u16(26, 0xDA80).u16(28, 0xFD00).u16(30, 0x0C80);
    b.put(32, QByteArray("\x4D\x34\x54\x41\x81\x78\x64\x87\x00\x4B\xFF\x0C", 12));
    return b.data().left(reachOf(minor));
}

QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    QStringList t = {date, time, "6.5", "12.25", "300", "6.25", "62.5", "4", "5", "3"};
    if (minor == 2)
        return t + QStringList{"3.25", "10.5",      "250",          "0",  "20", "52",    "1", "0", "1200",
                               "60",   "100000101", "100000101010", "01", "10", "<NULL>"};
    t << QStringList{"Craddle mode",  "3.25", "10.5", "250",  "0", "20", "52",   "1",  "0",
                     "1200",          "60",   "2.5",  "12.5", "5", "77", "1000", "10", "100000101",
                     "1000001010101", "01",   "101"};
    const QStringList extra = {"25", "255", "12"};
    return t + extra.mid(0, extraFields(minor)) + QStringList{"<NULL>"};
}

// Guards at and above their limits.
QByteArray edgeRecord(int minor)
{
    Bytes b(reachOf(minor));
    b.put(0, packedStampBytes(2016, 2, 29, 23, 59, 59));
    b.u16(4, 0x7FFF).u16(6, 0x8000).u16(8, 0x01FF).u16(10, 0x7FFF).u16(12, 0xFFFF);
    b.u16(14, 0xFEFF).u16(16, 0).u16(18, 64000).u16(20, 0x1000).u16(22, 64001);
    if (minor == 2)
        return b.put(24, QByteArray("\x63\x8F\x00\x00\xFF\xFF\xFF\x7D", 8)).data();
    b.u16(24, 0xFFF4).u16(26, 0x07FF).u16(28, 0xFFFF).u16(30, 64001);
    b.put(32, QByteArray("\xFF\x63\x8F\x00\x00\xFF\xFF\xFF\x7D\xFF\x00\xC8", 12));
    return b.data().left(reachOf(minor));
}

QStringList edgeTexts(int minor)
{
    QStringList t = {"2016-02-29T23:59:59", "23:59:59",       "107.99609375", "0", "511",
                     "799.9755859375",      "799.9755859375", "15",           "0", "0"};
    if (minor == 2)
        return t + QStringList{"0", "0",   "0",         "250",          "16", "99", "13",    "0",
                               "0", "215", "000000000", "000000000001", "10", "01", "<NULL>"};
    t << QStringList{"Crane mode", "0", "0",  "0",         "250",           "16", "99",
                     "13",         "0", "0",  "215",       "7.99609375",    "0",  "7.99609375",
                     "255",        "0", "00", "000000000", "0000000000010", "10", "010"};
    const QStringList extra = {"255", "-40", "200"};
    return t + extra.mid(0, extraFields(minor)) + QStringList{"<NULL>"};
}

QByteArray basicInfo114()
{
    Bytes b(114);
    b.put(0, "KS-55713").put(32, "on a truck").put(64, "7788").put(80, "OHM-20");
    b.u8(96, 0).u8(97, 0).u8(98, 8).u8(99, 14).u8(100, 11).u8(101, 30);    // 2014-11-30
    b.u8(102, 0).u8(103, 0).u8(104, 9).u8(105, 15).u8(106, 1).u8(107, 5);  // 2015-01-05
    b.u8(108, 5).u8(109, 4).u8(110, 3).u8(111, 16).u8(112, 2).u8(113, 29); // 2016-02-29 03:04:05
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
    writer.formatSection("OHM-20", 20, quint16(minor));
    writer.section("basic_info", basicInfo114());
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

} // namespace

class TestFormat20 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void sections();
    void converts();
    void titlesUnderTranslation();
    void unregisteredPairs();
};

void TestFormat20::initTestCase_data()
{
    QTest::addColumn<int>("minor");
    for (int minor = 2; minor <= 5; ++minor)
        QTest::newRow(qPrintable(QStringLiteral("20-%1").arg(minor))) << minor;
}

void TestFormat20::sections()
{
    QFETCH_GLOBAL(int, minor);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCOMPARE(format->major, 20u);
    QCOMPARE(format->minor, unsigned(minor));
    QCOMPARE(format->GetSectionsNames(), (QStringList{"format", "basic_info", "max_val", "kran_optime",
                                                      "cycles", "blocks", "tpchr", "tp", "field_desc"}));
    const QList<int> types = {0x412, 0x412, 0x212, 0x212, 0x11A, 0x11A, 0xA1, 0xA1, 0x04};
    for (int i = 0; i < format->sections.size(); ++i) {
        FileSection *s = format->sections.at(i);
        QCOMPARE(int(s->type), types.at(i));
        QVERIFY(s->show);
        if (!(s->type & 0x4))
            QCOMPARE(s->fileName, s->table);
    }
    QCOMPARE(format->sections.at(0)->description, QStringLiteral("Device info"));
    QCOMPARE(format->sections.at(1)->description, QStringLiteral("Crane info"));
    QCOMPARE(format->sections.at(6)->description, QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format->sections.at(7)->description, QString::fromUtf8("Таблица перегрузок"));
    QCOMPARE(format->sections.at(8)->description, QStringLiteral("Field descriptions"));
    QCOMPARE(format->sections.at(1)->items.size(), 7); // the 114-byte layout
    const QStringList keys = keysOf(minor);
    QCOMPARE(format->sections.at(6)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->sections.at(7)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format->sections.at(8)->GetItemsNames(), keys);
}

void TestFormat20::converts()
{
    QFETCH_GLOBAL(int, minor);
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "max_val", "kran_optime", "cycles", "blocks",
                                        "tpchr", "tp"}));
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("020-0%1").arg(minor));

    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 7);
    const QLocale locale;
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-55713"));
    QCOMPARE(basic.at(1).second.toString(), QStringLiteral("on a truck"));
    QCOMPARE(basic.at(2).second.toString(),
             locale.toString(QDateTime(QDate(2016, 2, 29), QTime(3, 4, 5)), QLocale::ShortFormat));
    QCOMPARE(basic.at(6).second.toString(), locale.toString(QDate(2015, 1, 5), QLocale::ShortFormat));
    const auto maxVal = log.paramRows("max_val");
    QCOMPARE(maxVal.size(), 4);
    QCOMPARE(maxVal.at(3).second.toDouble(), 33.75);
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 3);
    QCOMPARE(optime.at(0).second.toDouble(), 1500.25);
    const auto cycles = log.paramRows("cycles");
    QCOMPARE(cycles.size(), 13);
    QCOMPARE(cycles.at(12).second.toString(), QStringLiteral("120"));
    const auto blocks = log.paramRows("blocks");
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(blocks.at(3).second.toString(), QStringLiteral("18"));

    const QStringList columns = QStringList{"id"} + keysOf(minor) + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);

    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 2); // the erased record is skipped
    QCOMPARE(texts(tpchr.at(0)), layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"));
    QCOMPARE(texts(tpchr.at(1)), edgeTexts(minor));
    const QList<QVariantList> tp = log.tableRows("tp");
    QCOMPARE(tp.size(), 1);
    QCOMPARE(texts(tp.at(0)), layoutTexts(minor, "2017-01-02T03:04:05", "03:04:05"));
}

// The Russian titles are fixed texts; the other titles follow the language.
void TestFormat20::titlesUnderTranslation()
{
    QFETCH_GLOBAL(int, minor);
    ContextMarkingTranslator marker({"QObject", "FileSection_BasicInfo2"});
    QCoreApplication::installTranslator(&marker);
    std::unique_ptr<LogFormat> format = formatOf(minor);
    QCoreApplication::removeTranslator(&marker);
    QCOMPARE(format->FindSection(QStringLiteral("tpchr"))->description,
             QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format->FindSection(QStringLiteral("tp"))->description, QString::fromUtf8("Таблица перегрузок"));
    QCOMPARE(format->FindSection(QStringLiteral("kran_optime"))->description,
             QStringLiteral("[QObject]Crane oper. times"));
    QCOMPARE(format->FindSection(QStringLiteral("basic_info"))->description,
             QStringLiteral("[FileSection_BasicInfo2]Crane info"));
}

void TestFormat20::unregisteredPairs()
{
    QFETCH_GLOBAL(int, minor);
    LogFormatConverter registry;
    QVERIFY(registry.IsFormatAvaliable(20, unsigned(minor)));
    QVERIFY(registry.SelectFormat(20, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->minor, unsigned(minor));
    QVERIFY(!registry.IsFormatAvaliable(20, 1));
    QVERIFY(!registry.IsFormatAvaliable(20, 6));
}

QTEST_GUILESS_MAIN(TestFormat20)
#include "tst_format20.moc"
