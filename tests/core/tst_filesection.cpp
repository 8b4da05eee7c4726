/*
 * Unit tests for FileSection, LogFormat and ReportParams, driven through a minimal concrete
 * section. The decoders below read fixed bytes of a record buffer. A section's items pair these
 * decoders with names, and the tests check that GetRecordValues returns one text per item,
 * zero-fills records shorter than reach, and leaves the caller's bytes unchanged. LogFormat is
 * checked for finding sections by table name or type mask, for listing names and descriptions, and
 * for SafeFileName. Tests that create sections with new free them with qDeleteAll.
 */
#include "filesection.h"
#include "logformat.h"
#include "reportparams.h"

#include <QDateTime>
#include <QTime>
#include <QtTest>

#include <cstring>

namespace {

// Returns the first byte as an unsigned number, so 0x07 gives 7 and 0xFF would give 255 rather
// than -1.
QVariant byte0(const void *record)
{
    return int(static_cast<const uchar *>(record)[0]);
}

// Reads the tenth byte, so the buffer it is given must hold at least ten bytes; that is why the
// tests using it set reach to 10.
QVariant byte9(const void *record)
{
    return int(static_cast<const uchar *>(record)[9]);
}

// A text decoder as the formats write them: bytes 2..7, terminated in place.
QVariant text2to7(const void *record)
{
    // The cast drops const because the decoder writes a terminator into the buffer it receives;
    // shortRecordIsZeroFilled checks that this buffer is not the caller's record.
    char *field = const_cast<char *>(static_cast<const char *>(record)) + 2;
    // The terminator lands on record byte 7, so at most five characters survive: "ABCDEF" reads as
    // "ABCDE".
    field[5] = '\0';
    // fromLatin1 stops at the first zero byte, so a record "\x01\x00AB" padded with zeros reads as
    // "AB".
    return QString::fromLatin1(field);
}

// The 250 ms are there to show that stored date-times drop the milliseconds.
QVariant stamp(const void *)
{
    return QDateTime(QDate(2015, 6, 26), QTime(10, 39, 30, 250));
}

// With 999 ms, the expected "10:39:30" shows the time is cut to the second, not rounded up to
// 10:39:31.
QVariant timeOfDay(const void *)
{
    return QTime(10, 39, 30, 999);
}

// The three overrides are stubs, so every test exercises only the base class's data and helpers.
class TestSection : public FileSection
{
public:
    explicit TestSection(bool show = true) : FileSection(show) {}
    bool Process(const QByteArray &) override { return true; }
    QStringList GetReport(ReportParams) override { return {}; }
    QSqlQueryModel *GetModel() override { return nullptr; }
};

// Builds a heap section with a table name and raw type bits cast to SectionType; the caller owns
// it.
TestSection *section(const QString &table, int type)
{
    auto *s = new TestSection;
    s->table = table;
    s->type = FileSection::SectionType(type);
    return s;
}

} // namespace

class TestFileSection : public QObject
{
    Q_OBJECT

private slots:
    // A fresh section has "EmptySection" as both file name and table, type 0, reach 0 and no
    // items. It accepts any bytes as valid and yields an empty list of values.
    void freshSection()
    {
        TestSection s(false);
        QCOMPARE(s.fileName, QString("EmptySection"));
        QCOMPARE(s.table, QString("EmptySection"));
        QVERIFY(s.description.isEmpty());
        QCOMPARE(int(s.type), 0);
        QVERIFY(s.items.isEmpty());
        QCOMPARE(s.show, false);
        QCOMPARE(s.reach, 0);
        QVERIFY(s.DataValidation(QByteArray("\xFF\xFF\xFF\xFF", 4)));
        QVERIFY(s.GetRecordValues(QByteArray()).isEmpty());
    }

    void typeBits()
    {
        // These composites pin the bit values, so renumbering any flag fails here.
        QCOMPARE(int(FileSection::RecordSection | FileSection::TimeTableView | FileSection::RecordsTab),
                 0xA1);
        QCOMPARE(int(FileSection::ParamListView | FileSection::WholeSection), 0x12);
        QCOMPARE(int(FileSection::CustomTableView | FileSection::WholeSection | FileSection::LongTermCentre),
                 0x142);
        // BarChartView spans two bits, 0x08 and 0x10, and ViewMask keeps both of them.
        QCOMPARE(int(FileSection::BarChartView), 0x18);
        QCOMPARE(0x18 & int(FileSection::ViewMask), 0x18);
        // Masking 0x412 with PlacementMask leaves exactly the value of LongTermUpperRight.
        QCOMPARE(0x412 & int(FileSection::PlacementMask), int(FileSection::LongTermUpperRight));
        QCOMPARE(int(FileSection::LongTermLowerRight), 0x200);
    }

    void namesAndCaptions()
    {
        TestSection s;
        // The second item is built without a caption, so GetItemsCaptions falls back to its name
        // "b".
        s.items << RecordItem(RecordItem::Integer, "a", "Alpha", "", nullptr, RecordItem::Shown)
                << RecordItem(RecordItem::Integer, "b", nullptr, RecordItem::Hidden);
        QCOMPARE(s.GetItemsNames(), (QStringList{"a", "b"}));
        QCOMPARE(s.GetItemsCaptions(), (QStringList{"Alpha", "b"}));
        QCOMPARE(FileSection::GetItemsNames(s.items), (QStringList{"a", "b"}));
        QCOMPARE(FileSection::GetItemsCaptions(QList<RecordItem>()), QStringList());
    }

    // An item without a decoder yields a null string, not "0". The items around it still decode:
    // byte 0 gives "7" and 0x2A at byte 9 gives "42".
    void nullDecoderGivesNullText()
    {
        TestSection s;
        s.items << RecordItem(RecordItem::Integer, "a", byte0, RecordItem::Shown)
                << RecordItem(RecordItem::Text, "b", nullptr, RecordItem::Shown)
                << RecordItem(RecordItem::Integer, "c", byte9, RecordItem::Shown);
        s.reach = 10;
        const QByteArray record("\x07\x01\x02\x03\x04\x05\x06\x07\x08\x2A", 10);
        const QStringList values = s.GetRecordValues(record);
        QCOMPARE(values.size(), 3);
        QCOMPARE(values.at(0), QString("7"));
        QVERIFY(values.at(1).isNull());
        QCOMPARE(values.at(2), QString("42"));
        // The pointer form decodes the same bytes.
        QByteArray copy = record;
        QCOMPARE(s.GetRecordValues(static_cast<const void *>(copy.data())), values);
    }

    // A record shorter than the field list's reach reads zeros, never past its bytes.
    void shortRecordIsZeroFilled_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("tenth");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << "0"
                               << "0"
                               << "";
        QTest::newRow("one byte") << QByteArray("\x05", 1) << "5"
                                  << "0"
                                  << "";
        // Four bytes padded to reach 10: byte 0 is 1, byte 9 is the zero padding, and the text is
        // "AB" from bytes 2 and 3.
        QTest::newRow("text cut by record end") << QByteArray("\x01\x00"
                                                              "AB",
                                                              4)
                                                << "1"
                                                << "0"
                                                << "AB";
        // A full ten-byte record: byte 9 gives 9, and the terminator at byte 7 cuts "ABCDEF" to
        // "ABCDE".
        QTest::newRow("whole") << QByteArray("\x01\x00"
                                             "ABCDEF"
                                             "\x00\x09",
                                             10)
                               << "1"
                               << "9"
                               << "ABCDE";
    }
    void shortRecordIsZeroFilled()
    {
        QFETCH(QByteArray, record);
        TestSection s;
        s.reach = 10;
        s.items << RecordItem(RecordItem::Integer, "a", byte0, RecordItem::Shown)
                << RecordItem(RecordItem::Integer, "j", byte9, RecordItem::Shown)
                << RecordItem(RecordItem::Text, "t", text2to7, RecordItem::Shown);
        // The copy is taken before decoding, so a terminator written into the caller's buffer
        // would show up in the comparison below.
        const QByteArray before = record;
        const QStringList values = s.GetRecordValues(record);
        QTEST(values.at(0), "first");
        QTEST(values.at(1), "tenth");
        QTEST(values.at(2), "text");
        // The caller's bytes are untouched by the text decoder's terminator.
        QCOMPARE(record, before);
    }

    // A longer record after a short one: the reused buffer holds no stale bytes.
    void bufferReuseLeavesNoStaleBytes()
    {
        TestSection s;
        s.reach = 10;
        s.items << RecordItem(RecordItem::Integer, "j", byte9, RecordItem::Shown);
        // A 20-byte record, longer than reach, gives 0x11 = 17 at byte 9. The next, 3-byte record
        // must read 0 there, not the 17 left over from this call.
        QCOMPARE(s.GetRecordValues(QByteArray(20, '\x11')).at(0), QString("17"));
        QCOMPARE(s.GetRecordValues(QByteArray(3, '\x11')).at(0), QString("0"));
    }

    // Date-times and times are stored as ISO text to the second.
    void dateTimesStoredIsoToTheSecond()
    {
        TestSection s;
        s.items << RecordItem(RecordItem::Date, "RecordDate", stamp, RecordItem::Shown)
                << RecordItem(RecordItem::Time, "RecordTime", timeOfDay, RecordItem::Shown);
        // The four zero bytes are never read, because both decoders return constants.
        const QStringList values = s.GetRecordValues(QByteArray(4, '\0'));
        QCOMPARE(values, (QStringList{"2015-06-26T10:39:30", "10:39:30"}));
    }

    void setItemCaption()
    {
        QList<RecordItem> shared;
        shared << RecordItem(RecordItem::Text, "CraneModel", "Crane model", "", nullptr, RecordItem::Shown)
               << RecordItem(RecordItem::Text, "Serial", nullptr, RecordItem::Shown);
        TestSection s;
        s.items = shared;
        // Renaming the section's copy leaves the shared list unchanged, because QList has value
        // semantics.
        QVERIFY(s.SetItemCaption("CraneModel", "Tractor model"));
        QCOMPARE(s.items.at(0).caption, QString("Tractor model"));
        QCOMPARE(shared.at(0).caption, QString("Crane model"));
        // Names match case-sensitively, so "cranemodel" and the empty name both return false
        // without changing anything.
        QVERIFY(!s.SetItemCaption("cranemodel", "x"));
        QVERIFY(!s.SetItemCaption("", "x"));
        QCOMPARE(s.GetItemsCaptions(), (QStringList{"Tractor model", "Serial"}));
    }

    void logFormatDefaults()
    {
        // A default format is version 0.0 with no sections, so any lookup returns null.
        LogFormat format;
        QCOMPARE(format.major, 0u);
        QCOMPARE(format.minor, 0u);
        QVERIFY(format.sections.isEmpty());
        QVERIFY(format.GetSectionsNames().isEmpty());
        QVERIFY(!format.FindSection("tpchr"));
    }

    void findSectionByTable()
    {
        LogFormat format;
        TestSection *first = section("tpchr", 0xA1);
        TestSection *second = section("tpchr", 0x12);
        TestSection *other = section("basic_info", 0x412);
        format.sections << other << first << second;
        // Two sections share the table "tpchr", and lookup returns the earlier one in list order;
        // "TPCHR" finds nothing.
        QCOMPARE(format.FindSection("tpchr"), first);
        QCOMPARE(LogFormat::FindSection(format.sections, "basic_info"), other);
        QVERIFY(!format.FindSection("TPCHR"));
        QVERIFY(!format.FindSection(""));
        qDeleteAll(format.sections);
    }

    void findSectionByMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("index");
        // Mask 0 matches the first section, whatever its bits.
        QTest::newRow("mask 0") << 0 << 0;
        QTest::newRow("record") << 0x1 << 1;
        QTest::newRow("time table + record") << 0x21 << 1;
        // Mask 0x18 against 0x412 leaves only 0x10, so "a" is skipped. 0xA1 shares no bit with it,
        // and 0x1A holds both bits, so "c" at index 2 is found.
        QTest::newRow("bar chart needs both bits") << 0x18 << 2;
        // None of 0x412, 0xA1 or 0x1A has bit 0x4, so the result is null.
        QTest::newRow("none") << 0x4 << -1;
    }
    void findSectionByMask()
    {
        QFETCH(int, mask);
        QFETCH(int, index);
        QList<FileSection *> sections{section("a", 0x412), section("b", 0xA1), section("c", 0x1A)};
        FileSection *found = LogFormat::FindSection(sections, FileSection::SectionType(mask));
        QCOMPARE(found, index < 0 ? nullptr : sections.at(index));
        qDeleteAll(sections);
    }

    void findSectionByMaskOnEmptyList()
    {
        // An empty list gives null even for mask 0, which would match any section.
        QVERIFY(!LogFormat::FindSection(QList<FileSection *>(), FileSection::SectionType(0)));
    }

    void sectionNamesAndDescriptions()
    {
        LogFormat format;
        format.sections << section("format", 0x412) << section("tpchr", 0xA1);
        format.sections.at(0)->description = "Device info";
        QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "tpchr"}));
        // Descriptions follow the order of the sections, with empty text where none was set.
        QCOMPARE(format.GetSectionsDescs(), (QStringList{"Device info", ""}));
        qDeleteAll(format.sections);
    }

    // Names made of device texts: never a path, never hidden, never read as an option, never empty.
    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        // Leading dots, dashes and control characters become underscores, as do slashes and
        // backslashes anywhere; an empty name becomes "_".
        QTest::newRow("plain") << "KS-45717_12"
                               << "KS-45717_12";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("two dots") << ".."
                                  << "__";
        QTest::newRow("hidden") << ".hidden"
                                << "_hidden";
        QTest::newRow("option") << "-rf"
                                << "_rf";
        // All four leading dots and dashes are replaced, while the later ".", "." and "-" stay.
        QTest::newRow("dots and dashes lead") << ".-.-x.y-z"
                                              << "____x.y-z";
        QTest::newRow("inner dots stay") << "a..b"
                                         << "a..b";
        QTest::newRow("separators") << "../x\\y"
                                    << "___x_y";
        // Only the tab is replaced: the dot after it stays, giving "_.x".
        QTest::newRow("control character first") << "\t.x"
                                                 << "_.x";
        QTest::newRow("Cyrillic") << QString::fromUtf8("-Кран") << QString::fromUtf8("_Кран");
    }
    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(LogFormat::SafeFileName(name), safe);
    }

    // Formats own their parts through base pointers elsewhere.
    void deleteThroughBasePointers()
    {
        // The counter is static so the local structs' destructors can reach it without a capture.
        static int destroyed = 0;
        struct Counted : TestSection
        {
            ~Counted() override { ++destroyed; }
        };
        struct CountedFormat : LogFormat
        {
            ~CountedFormat() override { ++destroyed; }
        };
        FileSection *s = new Counted;
        LogFormat *f = new CountedFormat;
        // Deleting through FileSection and LogFormat pointers must reach the derived destructors;
        // a count of 2 shows both ran.
        delete s;
        delete f;
        QCOMPARE(destroyed, 2);
    }

    void reportParams()
    {
        // A default ReportParams has invalid bounds and no fields; the pair constructor fills from
        // and to, and a copy keeps all three.
        const ReportParams empty;
        QVERIFY(!empty.from.isValid());
        QVERIFY(!empty.to.isValid());
        QVERIFY(empty.fields.isEmpty());
        const QDateTime from(QDate(2015, 6, 1), QTime(0, 0));
        const QDateTime to(QDate(2015, 6, 30), QTime(23, 59, 59));
        const ReportParams params(qMakePair(from, to), QStringList{"Q", "L"});
        const ReportParams copy = params;
        QCOMPARE(copy.from, from);
        QCOMPARE(copy.to, to);
        QCOMPARE(copy.fields, (QStringList{"Q", "L"}));
    }
};

QTEST_GUILESS_MAIN(TestFileSection)
#include "tst_filesection.moc"
