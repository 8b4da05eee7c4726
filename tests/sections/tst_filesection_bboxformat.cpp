/*
 * Checks a device-info section that turns a 36-byte header into a two-row param/value table named
 * "format". The header holds a zero-terminated model name in its first 32 bytes and two
 * little-endian 16-bit numbers at offsets 32 and 34. Data-driven slots build payloads with
 * ContainerWriter or the Bytes helper, pass them to Process, and read the table back with
 * tableRows. ReadVersion is checked on its own, without a database. Every slot that touches tables
 * opens a CommonSectionDb before it builds the section, because Process, GetValue, GetReport and
 * GetModel all work on that database.
 */
#include "containerwriter.h"
#include "filesection_bboxformat.h"
#include "listmodel.h"
#include "sectiontestdb.h"

#include <QtTest>

#include <memory>

class TestFileSectionBBoxFormat : public QObject
{
    Q_OBJECT

private slots:
    void settings();
    void storesModelAndVersion_data();
    void storesModelAndVersion();
    void readVersion_data();
    void readVersion();
    void shortPayloadWritesNothing_data();
    void shortPayloadWritesNothing();
    void getValue_data();
    void getValue();
    void getValueWithoutTable();
    void reportAndModel();
};

void TestFileSectionBBoxFormat::settings()
{
    FileSection_BBoxFormat section(true);
    QCOMPARE(section.fileName, QStringLiteral("format"));
    QCOMPARE(section.table, QStringLiteral("format"));
    QCOMPARE(section.description, QStringLiteral("Device info"));
    QCOMPARE(int(section.type), 0x412);
    QVERIFY(section.show);
    QCOMPARE(section.GetItemsNames(), QStringList({"SystemModel", "FormatVersion"}));
    QCOMPARE(section.GetItemsCaptions(), QStringList({"System model", "Format version"}));
    // Every item must have item type 2, visibility 0, no unit, zero min/max/warn limits and a
    // decoder set.
    for (const RecordItem &item : qAsConst(section.items)) {
        QCOMPARE(int(item.type), 2);
        QCOMPARE(int(item.visibility), 0);
        QVERIFY(item.unit.isEmpty());
        QCOMPARE(item.min, 0.0);
        QCOMPARE(item.max, 0.0);
        QCOMPARE(item.warn, 0.0);
        QVERIFY(item.decoder);
    }
    // The constructor flag changes only whether the section is shown.
    QVERIFY(!FileSection_BBoxFormat(false).show);
}

void TestFileSectionBBoxFormat::storesModelAndVersion_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");

    // The version text is the major number padded to three digits and the minor number padded to
    // two, joined by a dash. So 22 and 3 become "022-03". Wider numbers are printed in full, as in
    // "1234-05" and "65535-65535".
    QTest::newRow("22-3") << ContainerWriter::formatData("QR-100", 22, 3) << "QR-100"
                          << "022-03";
    QTest::newRow("wide numbers") << ContainerWriter::formatData("M", 1234, 5) << "M"
                                  << "1234-05";
    QTest::newRow("zero version") << ContainerWriter::formatData("", 0, 0) << ""
                                  << "000-00";
    QTest::newRow("16-bit maximum") << ContainerWriter::formatData("M", 65535, 65535) << "M"
                                    << "65535-65535";
    // All 32 bytes used: the last byte of the field is never part of the text.
    QTest::newRow("full field") << Bytes(36).put(0, QByteArray(32, 'N')).u16(32, 2).u16(34, 7).data()
                                << QString(31, QLatin1Char('N')) << "002-07";
    // The zero byte at offset 2 ends the model text, so the 0xFF bytes from offset 3 up to the
    // version pair are ignored and the stored model is "AB".
    QTest::newRow("bytes after the terminator")
        << Bytes(36).put(0, "AB").put(3, QByteArray(29, '\xFF')).u16(32, 9).u16(34, 4).data() << "AB"
        << "009-04";
    // The model bytes are decoded as windows-1251, so the stored value is the Cyrillic text and
    // not Latin-1 characters.
    QTest::newRow("windows-1251") << ContainerWriter::formatData("\xCA\xF0\xE0\xED-25", 24, 1)
                                  << QString::fromUtf8("Кран-25") << "024-01";
    // A longer section: its first 36 bytes identify the recorder, the rest is not read.
    QTest::newRow("40 bytes") << ContainerWriter::formatData("QR-100", 22, 3) + QByteArray(4, '\xFF')
                              << "QR-100"
                              << "022-03";
}

void TestFileSectionBBoxFormat::storesModelAndVersion()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, model);
    QFETCH(QString, version);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_BBoxFormat section(true);
    QVERIFY(section.Process(payload));
    // The table has an id column plus param and value, and its rows keep item order: SystemModel
    // first, then FormatVersion.
    QCOMPARE(CommonSectionDb::columns("format"), QStringList({"id", "param", "value"}));
    const QList<QStringList> expected{{"1", "SystemModel", model}, {"2", "FormatVersion", version}};
    QCOMPARE(tableRows("format"), expected);
}

// The pair the worker selects the format by, read where the section reads it.
void TestFileSectionBBoxFormat::readVersion_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("read");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");

    QTest::newRow("22-3") << ContainerWriter::formatData("QR-100", 22, 3) << true << 22u << 3u;
    QTest::newRow("16-bit maximum") << ContainerWriter::formatData("M", 65535, 65535) << true << 65535u
                                    << 65535u;
    // The bytes 01 02 at offset 32 read as 0x0201, which shows that the low byte comes first.
    QTest::newRow("little-endian") << Bytes(36).u8(32, 0x01).u8(33, 0x02).u8(34, 0x03).u8(35, 0x04).data()
                                   << true << 0x0201u << 0x0403u;
    QTest::newRow("40 bytes") << ContainerWriter::formatData("QR-100", 24, 1) + QByteArray(4, '\xFF') << true
                              << 24u << 1u;
    // Too short: nothing read, the pair stays as it was.
    QTest::newRow("35 bytes") << QByteArray(35, '\x01') << false << 7u << 7u;
    QTest::newRow("empty") << QByteArray() << false << 7u << 7u;
}

void TestFileSectionBBoxFormat::readVersion()
{
    QFETCH(QByteArray, payload);
    // Both outputs start at 7, so the short-payload rows can show that a failed read leaves them
    // untouched.
    unsigned int major = 7;
    unsigned int minor = 7;
    QTEST(FileSection_BBoxFormat::ReadVersion(payload, &major, &minor), "read");
    QTEST(uint(major), "major");
    QTEST(uint(minor), "minor");
}

void TestFileSectionBBoxFormat::shortPayloadWritesNothing_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("35") << 35;
    QTest::newRow("empty") << 0;
}

void TestFileSectionBBoxFormat::shortPayloadWritesNothing()
{
    QFETCH(int, size);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_BBoxFormat section(true);
    // A payload shorter than 36 bytes makes Process return false before any table is created.
    QVERIFY(!section.Process(QByteArray(size, 'A')));
    QVERIFY(!DbQuery::TableExist("format"));
}

void TestFileSectionBBoxFormat::getValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("expected");

    // GetValue reads the stored FormatVersion text. Kind 0 converts the part before the first dash
    // to an int ("022-03" gives 22, "ab-cd" gives 0). Kind 1 returns the rest after that dash as
    // text ("1-2-3" gives "2-3"), or the whole string when there is no dash. Kind 2 returns the
    // model exactly as stored. Any other kind returns an invalid QVariant.
    QTest::newRow("major") << "022-03" << 0 << QVariant(22);
    QTest::newRow("minor stays text") << "022-03" << 1 << QVariant(QStringLiteral("03"));
    QTest::newRow("model") << "022-03" << 2 << QVariant(QStringLiteral("Model <x>"));
    QTest::newRow("no dash major") << "7" << 0 << QVariant(7);
    QTest::newRow("no dash minor") << "7" << 1 << QVariant(QStringLiteral("7"));
    QTest::newRow("not a number") << "ab-cd" << 0 << QVariant(0);
    QTest::newRow("first dash only") << "1-2-3" << 1 << QVariant(QStringLiteral("2-3"));
    QTest::newRow("other kind") << "022-03" << 3 << QVariant();
}

void TestFileSectionBBoxFormat::getValue()
{
    QFETCH(QString, stored);
    QFETCH(int, kind);
    QFETCH(QVariant, expected);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("format", {{"SystemModel", "Model <x>"}, {"FormatVersion", stored}}));
    FileSection_BBoxFormat section(true);
    const QVariant value = section.GetValue(FileSection_BBoxFormat::BBoxFormatValueTypes(kind));
    // The QVariant types are compared as well, so a major of 22 stored as the string "22" would
    // fail.
    QCOMPARE(value.isValid(), expected.isValid());
    QCOMPARE(value.type(), expected.type());
    QCOMPARE(value, expected);
}

// With no "format" table, GetValue still returns typed defaults: an Int 0 for the major, and empty
// strings for the minor and the model.
void TestFileSectionBBoxFormat::getValueWithoutTable()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_BBoxFormat section(true);
    const QVariant major = section.GetValue(FileSection_BBoxFormat::FormatMajor);
    QCOMPARE(major.type(), QVariant::Int);
    QCOMPARE(major.toInt(), 0);
    const QVariant minor = section.GetValue(FileSection_BBoxFormat::FormatMinor);
    QCOMPARE(minor.type(), QVariant::String);
    QVERIFY(minor.toString().isEmpty());
    const QVariant model = section.GetValue(FileSection_BBoxFormat::SystemModelName);
    QCOMPARE(model.type(), QVariant::String);
    QVERIFY(model.toString().isEmpty());
}

void TestFileSectionBBoxFormat::reportAndModel()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_BBoxFormat section(true);
    // The model name contains markup, so the test can check that the report escapes stored values.
    QVERIFY(section.Process(ContainerWriter::formatData("<b>QR</b>", 22, 3)));
    // The report is a centred heading built from the description, followed by pairLines for each
    // caption and value. Values are HTML-escaped; captions appear as written.
    QStringList expected("<H2 ALIGN=CENTER>Device info</H2>");
    expected << pairLines("System model", "&lt;b&gt;QR&lt;/b&gt;") << pairLines("Format version", "022-03");
    QCOMPARE(section.GetReport(ReportParams()), expected);

    // The test holds the returned model in a unique_ptr and deletes it itself.
    std::unique_ptr<QSqlQueryModel> model(section.GetModel());
    auto *list = qobject_cast<ListModel *>(model.get());
    QVERIFY(list);
    QCOMPARE(list->table, QStringLiteral("format"));
    QCOMPARE(list->rowCount(), 2);
    // Row 1, column 1 is the value of the second item, FormatVersion.
    QCOMPARE(list->data(list->index(1, 1)).toString(), QStringLiteral("022-03"));
}

QTEST_MAIN(TestFileSectionBBoxFormat)
#include "tst_filesection_bboxformat.moc"
