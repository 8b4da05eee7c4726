/*
 * Checks the 20-2 to 20-5 log formats. initTestCase_data makes every slot run once per minor
 * version. Each slot builds its format through FormatVersions and checks four things: the section
 * list, the conversion of a synthetic log, the section titles under a marking translator, and
 * which version pairs the converter registry accepts. The anonymous-namespace helpers all take the
 * minor and derive the version-specific expectations: field keys, record length, raw records, and
 * the texts those records must decode to. fullLog puts the records into a whole crane log so that
 * ConvertedLog can run the full conversion.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "craneformatchecks.h"
#include "cranelog.h"
#include "filesection.h"
#include "formatrecords.h"
#include "formatversions.h"
#include "logformat20.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "translatorscope.h"

#include <QtTest>

#include <memory>

namespace {

// Record length in bytes, indexed directly by the minor: 2 gives 32, 3 gives 41, 4 gives 42 and 5
// gives 44. Entries 0 and 1 are placeholders, so minor must stay within 0..5.
int reachOf(int minor)
{
    const int reach[] = {0, 0, 32, 41, 42, 44};
    return reach[minor];
}

// The converter types and the minor list {2, 3, 4, 5} are given in matching order, so the same
// index picks the type for a requested minor.
std::unique_ptr<LogFormat> formatOf(int minor)
{
    return FormatVersions::make<LogFormat20_02Converter, LogFormat20_03Converter, LogFormat20_04Converter,
                                LogFormat20_05Converter>(minor, {2, 3, 4, 5});
}

// Keys grow per version. 20-2 has 24. 20-3 adds WorkMode and six keys after TempHydro, giving 31.
// 20-4 adds AmbTemp (32) and 20-5 adds OPUTemp and Wind (34).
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
    // The stamp goes at offset 0 and ten 16-bit values fill offsets 4 to 23, so size must be at
    // least 24; every reachOf from 2 to 5 is.
    Bytes b(size);
    b.put(0, stamp).u16(4, 0x9A80).u16(6, 0x4C40).u16(8, 0x3B2C).u16(10, 0x8100).u16(12, 0x0A00);
    b.u16(14, 0x0A80).u16(16, 64000).u16(18, 64001).u16(20, 0x1400).u16(22, 0x0340);
    return b;
}

// A record with a distinct value in every field.
QByteArray layoutRecord(int minor, const QByteArray &stamp)
{
    // 20-2 returns after eight bytes at offset 24, filling its 32-byte reach exactly. Later
    // versions write up to offset 44 and then keep only their reach: 41 bytes for 20-3, 42 for
    // 20-4 and all 44 for 20-5.
    Bytes b = crane(reachOf(minor), stamp);
    if (minor == 2)
        return b.put(24, QByteArray("\x34\x54\x41\x81\x78\x64\x87\x00", 8)).data();
    b.u16(24, 0x0FA2).u16(26, 0xDA80).u16(28, 0xFD00).u16(30, 0x0C80);
    b.put(32, QByteArray("\x4D\x34\x54\x41\x81\x78\x64\x87\x00\x4B\xFF\x0C", 12));
    return b.data().left(reachOf(minor));
}

QStringList layoutTexts(int minor, const QString &date, const QString &time)
{
    // Texts follow keysOf order, plus one trailing "<NULL>" past the last key. For example, 20-3
    // has 10 + 21 texts, no extras and "<NULL>", which makes 32 texts for 31 keys.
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
    // Follows the same 20-2 early return and the same trim to the reach as layoutRecord, but bytes
    // 4 to 23 are set directly instead of through crane().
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
    // Laid out like layoutTexts: the first two texts come from the stamp, and extraFields decides
    // how many of the three version-specific values are appended.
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

// Mounted 2014-11-30 08:00, set up 2015-01-05 09:00, read 2016-02-29 03:04:05.
QByteArray basicInfo()
{
    // converts reads the read date back at index 2 of basic_info and the setup date at index 6.
    return CraneLog::basicInfo114("KS-55713", "on a truck", "7788", "OHM-20",
                                  dateGroup(2014, 11, 30, 8, 0, 0), dateGroup(2015, 1, 5, 9, 0, 0),
                                  dateGroup(2016, 2, 29, 3, 4, 5));
}

// The cycle counters are 10 * i.
QByteArray fullLog(int minor)
{
    // Major 20 and this minor must match formatOf, and the counter arguments 0 and 10 must match
    // those given to fixedTables in converts. The first table holds a layout record and
    // edgeRecord; the second holds one layout record.
    return CraneLog("OHM-20", 20, quint16(minor), basicInfo(), 0, 10)
        .recordTables('\x12',
                      {layoutRecord(minor, packedStampBytes(2015, 6, 26, 10, 39, 30)), edgeRecord(minor)},
                      {layoutRecord(minor, packedStampBytes(2017, 1, 2, 3, 4, 5))})
        .bytes();
}

} // namespace

// Every slot reads the minor with QFETCH_GLOBAL, so each one repeats for all four versions.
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
    // A global data table: rows are named like "20-3", and each private slot runs once per row.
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
    CraneFormatChecks::sections(*format, keysOf(minor));
    // A section without bit 0x4 in its type must write to a table with the same name as its file.
    for (const FileSection *s : format->sections) {
        if (!(s->type & 0x4))
            QCOMPARE(s->fileName, s->table);
    }
    QCOMPARE(format->sections.at(1)->items.size(), 7); // the 114-byte layout
}

void TestFormat20::converts()
{
    QFETCH_GLOBAL(int, minor);
    // The format row holds the version zero-padded: minor 3 is expected as "020-03".
    ConvertedLog log(fullLog(minor));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    CraneFormatChecks::fixedTables(log, 0, 10);
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("020-0%1").arg(minor));

    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 7);
    // Dates are compared in the machine's default locale and short format, so the expectation
    // follows the locale rather than a fixed string.
    const QLocale locale;
    QCOMPARE(basic.at(0).second.toString(), QStringLiteral("KS-55713"));
    QCOMPARE(basic.at(1).second.toString(), QStringLiteral("on a truck"));
    QCOMPARE(basic.at(2).second.toString(),
             locale.toString(QDateTime(QDate(2016, 2, 29), QTime(3, 4, 5)), QLocale::ShortFormat));
    QCOMPARE(basic.at(6).second.toString(), locale.toString(QDate(2015, 1, 5), QLocale::ShortFormat));

    // The erased record is skipped.
    CraneFormatChecks::records(log, keysOf(minor),
                               {layoutTexts(minor, "2015-06-26T10:39:30", "10:39:30"), edgeTexts(minor)},
                               {layoutTexts(minor, "2017-01-02T03:04:05", "03:04:05")});
}

// The Russian titles are fixed texts; the other titles follow the language.
void TestFormat20::titlesUnderTranslation()
{
    QFETCH_GLOBAL(int, minor);
    // The marker prefixes texts translated in the listed contexts with their context in brackets.
    // formatOf runs inside the scope, so titles are resolved while the marker is installed.
    ContextMarkingTranslator marker({"QObject", "FileSection_BasicInfo2"});
    const std::unique_ptr<LogFormat> format =
        TranslatorScope::under(marker, [minor] { return formatOf(minor); });
    // The Russian titles come back unchanged even though the translator is active.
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
    // A fresh registry must accept and select every tested minor, and must reject 20-1 and 20-6,
    // which lie just outside the range.
    LogFormatConverter registry;
    QVERIFY(registry.IsFormatAvaliable(20, unsigned(minor)));
    QVERIFY(registry.SelectFormat(20, unsigned(minor)));
    QCOMPARE(registry.CurrentFormat()->minor, unsigned(minor));
    QVERIFY(!registry.IsFormatAvaliable(20, 1));
    QVERIFY(!registry.IsFormatAvaliable(20, 6));
}

QTEST_GUILESS_MAIN(TestFormat20)
#include "tst_format20.moc"
