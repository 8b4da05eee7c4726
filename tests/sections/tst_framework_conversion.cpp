// A log format made only of the framework sections, converted end to end
// from a container file: every kind writes its own table in format order.

#include "buildsection_fielddesc.h"
#include "containerwriter.h"
#include "eventcondgroup.h"
#include "filesection_bboxformat.h"
#include "filesection_customtable.h"
#include "filesection_list.h"
#include "filesection_records.h"
#include "inputlogfile.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "section_build.h"
#include "sectiontestdb.h"
#include "tempconverteroutput.h"

#include <QtEndian>
#include <QtTest>

namespace {

// Reads the record's first four bytes as a little-endian unsigned 32-bit number; the basic_info
// payload written below puts 123456 there, which comes back as the CraneSN value "123456".
QVariant serial(const void *r)
{
    return uint(qFromLittleEndian<quint32>(static_cast<const uchar *>(r)));
}

// Takes the little-endian 16-bit number at offset 4 and divides it by 10, so the stored 1234
// becomes 123.4 hours in both the table and the summary report.
QVariant hours(const void *r)
{
    return qFromLittleEndian<quint16>(static_cast<const uchar *>(r) + 4) / 10.0;
}

// Adds the record's first two bytes, read as little-endian seconds, to one fixed starting time;
// work records with 0, 60 and 120 seconds give the three timestamps one minute apart that the
// tpchr rows expect.
QVariant recordDate(const void *r)
{
    return QDateTime(QDate(2020, 1, 2), QTime(3, 0))
        .addSecs(qFromLittleEndian<quint16>(static_cast<const uchar *>(r)));
}

// Byte 2 of a work record is the load, read unsigned; 95 is the only stored load above the 90 of
// the overload rule.
QVariant load(const void *r)
{
    return uint(static_cast<const uchar *>(r)[2]);
}

// Only the lowest bit of byte 3 counts, so the lamp column holds "0" or "1".
QVariant lamp(const void *r)
{
    return QString::number(static_cast<const uchar *>(r)[3] & 1u);
}

// Both decoders reach into the same 6-byte payload: the serial takes bytes 0 to 3 and the hours
// bytes 4 and 5.
class BasicList : public FileSection_List
{
public:
    BasicList() : FileSection_List(true)
    {
        // The same name serves as the container section the test writes and as the table the rows
        // land in.
        fileName = table = "basic_info";
        description = "Basic";
        reach = 6;
        // Table rows follow this order, so CraneSN becomes row 1 and Hours row 2.
        items << RecordItem(RecordItem::Integer, "CraneSN", "Serial", "", serial)
              << RecordItem(RecordItem::Number, "Hours", "Hours", "h", 1, hours);
    }
    bool Process(const QByteArray &data) override { return FillTableParamValue(data, 6); }
};

// One row per byte of the payload.
class ByteTable : public FileSection_CustomTable
{
public:
    ByteTable() : FileSection_CustomTable(true)
    {
        fileName = table = "areas";
        description = "Areas";
        // No decoder: every value of this table comes from GetRowValues instead.
        items << RecordItem(RecordItem::Integer, "Area", "Area", "", nullptr);
    }
    // With the payload 0a14, rows 0 and 1 give "10" and "20" and row 2 returns an empty list,
    // which matches the two rows expected in the areas table.
    QStringList GetRowValues(const QByteArray &data, int row) override
    {
        if (row >= data.size())
            return {};
        return {QString::number(uchar(data.at(row)))};
    }
};

// Field layout of one 4-byte work record: seconds at offsets 0 and 1, load at 2, lamp bit at 3.
QList<RecordItem> recordItems()
{
    return {RecordItem(RecordItem::Date, "RecordDate", "Date", "", recordDate),
            RecordItem(RecordItem::Integer, "Load", "Load", "%", load),
            RecordItem(RecordItem::StateDigits, "Lamp", "Lamp", {"1 = lit"}, {"lamp"}, lamp)};
}

class FrameworkFormat : public LogFormat
{
public:
    FrameworkFormat()
    {
        // These must match the version that the container's format section announces and that
        // SelectFormat asks for.
        major = 250;
        minor = 1;
        auto *group = new EventCondGroup;
        // Rows whose Load exceeds 90 get "Overload" in their last column; the other rows store
        // NULL there.
        group->rules << EventRule(EventCondition("Load", 0, 90.0f), "Overload", 0);
        QList<RecordItem> items = recordItems();
        auto *format = new FileSection_BBoxFormat(true);
        auto *basic = new BasicList;
        auto *build = new Section_Build(true);
        build->description = "Summary";
        // The build section reports the named fields of each source in the order given here, so
        // the summary lists system model, then hours, then serial.
        build->AppendRecords(format, QStringList("SystemModel"));
        build->AppendRecords(basic, QStringList({"Hours", "CraneSN"}));
        // Order matters to the test: index 0 must stay the format section and index 4 the build
        // section, because the test reaches them by position.
        sections << format << basic << new FileSection_Records("tpchr", "Work", &items, group, true)
                 << new ByteTable << build << new BuildSection_FieldDesc(&items, true);
    }
};

QByteArray workRecord(quint16 secs, quint8 loadValue, quint8 lampBit)
{
    return Bytes(4).u16(0, secs).u8(2, loadValue).u8(3, lampBit);
}

} // namespace

class TestFrameworkConversion : public QObject
{
    Q_OBJECT

private slots:
    void convertsEverySectionKind();
};

void TestFrameworkConversion::convertsEverySectionKind()
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath("log.zkt");
    // The third work record is written erased and produces no row, so tpchr ends with three
    // consecutive ids.
    QVERIFY(ContainerWriter()
                .formatSection("Test crane", 250, 1)
                .section("basic_info", Bytes(6).u32(0, 123456).u16(4, 1234))
                .recordSection(
                    "tpchr", 4,
                    {workRecord(0, 50, 0), workRecord(60, 95, 1), Bytes(4).erased(), workRecord(120, 20, 0)})
                .section("areas", QByteArray::fromHex("0a14"))
                .save(logPath));

    LogFormatConverter converter;
    FrameworkFormat *format = new FrameworkFormat;
    converter.formats << format;
    QVERIFY(converter.SelectFormat(250, 1));
    InputLogFile input;
    input.setFileName(logPath);
    QVERIFY(input.open());
    TempConverterOutput output;
    QVERIFY(output.prepare());
    converter.input = &input;
    converter.output = &output;
    // The test expects exactly three steps to report true and the fourth to report false, with no
    // database failure.
    QVERIFY(converter.ConversionStep());
    QVERIFY(converter.ConversionStep());
    QVERIFY(converter.ConversionStep());
    QVERIFY(!converter.ConversionStep());
    QVERIFY(!converter.DatabaseFailed());
    const QString dbPath = output.getAbsoluteFileName("records.sqlite3");

    QVERIFY(DbQuery::OpenDatabase(dbPath));
    {
        QStringList tables = QSqlDatabase::database().tables();
        // SQLite adds sqlite_sequence for AUTOINCREMENT keys; dropping it and sorting makes the
        // comparison independent of that table and of table order.
        tables.removeAll("sqlite_sequence");
        tables.sort();
        // The build and field description sections add no table of their own.
        QCOMPARE(tables, QStringList({"areas", "basic_info", "format", "tpchr"}));
        QCOMPARE(tableRows("format"),
                 (QList<QStringList>{{"1", "SystemModel", "Test crane"}, {"2", "FormatVersion", "250-01"}}));
        QCOMPARE(tableRows("basic_info"),
                 (QList<QStringList>{{"1", "CraneSN", "123456"}, {"2", "Hours", "123.4"}}));
        QCOMPARE(tableRows("tpchr"), (QList<QStringList>{{"1", "2020-01-02T03:00:00", "50", "0", "NULL"},
                                                         {"2", "2020-01-02T03:01:00", "95", "1", "Overload"},
                                                         {"3", "2020-01-02T03:02:00", "20", "0", "NULL"}}));
        QCOMPARE(tableRows("areas"), (QList<QStringList>{{"1", "10"}, {"2", "20"}}));

        // The cast holds only while the format section stays first in FrameworkFormat.
        auto *bbox = static_cast<FileSection_BBoxFormat *>(format->sections.at(0));
        QCOMPARE(bbox->GetValue(FileSection_BBoxFormat::FormatMajor), QVariant(250));
        QStringList summary("<H2 ALIGN=CENTER>Summary</H2>");
        summary << pairLines("System model", "Test crane") << pairLines("Hours", "123.4")
                << pairLines("Serial", "123456");
        // The report is a centred heading with the build section's description, then the pairLines
        // of each field in summary order.
        QCOMPARE(format->sections.at(4)->GetReport(ReportParams()), summary);
    }
    // The database is closed before the output is finalized.
    DbQuery::CloseDatabase();
    QVERIFY(output.finalize());
}

QTEST_MAIN(TestFrameworkConversion)
#include "tst_framework_conversion.moc"
