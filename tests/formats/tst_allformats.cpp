// Checks over every registered format, so a version is covered as soon as it is registered.

#include "filesection.h"
#include "formatregistry.h"
#include "logformat.h"
#include "recorditem.h"

#include <QSet>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(FileSection *)

namespace {

QString versionOf(const LogFormat *format)
{
    return QStringLiteral("%1-%2").arg(format->major).arg(format->minor);
}

// Runs every decoder of the list on a heap block of exactly the bytes it
// says it reads, filled with `fill`, so AddressSanitizer reports a read or a
// write past that end. Returns the first field whose end is unknown.
QString decodeEachField(const QList<RecordItem> &items, char fill)
{
    for (const RecordItem &item : items) {
        if (!item.decoder)
            continue;
        if (item.end == FieldDecoding::UnknownEnd)
            return item.name;
        std::unique_ptr<char[]> block(new char[std::size_t(item.end)]);
        std::fill(block.get(), block.get() + item.end, fill);
        item.decoder(block.get());
    }
    return QString();
}

} // namespace

class TestAllFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void versionsAndFormatSection();
    void recordSections_data();
    void recordSections();
    void wholeSections_data();
    void wholeSections();

private:
    QList<LogFormat *> formats;
};

void TestAllFormats::initTestCase()
{
    formats = FormatRegistry::Build();
}

void TestAllFormats::cleanupTestCase()
{
    qDeleteAll(formats);
}

// Each version pair once, each format with its identification section, each table once.
void TestAllFormats::versionsAndFormatSection()
{
    QCOMPARE(formats.size(), 44);
    QSet<QString> versions;
    for (const LogFormat *format : qAsConst(formats)) {
        const QString version = versionOf(format);
        QVERIFY2(!versions.contains(version), qPrintable(version));
        versions.insert(version);

        FileSection *identification = format->FindSection(QStringLiteral("format"));
        QVERIFY2(identification, qPrintable(version));
        QCOMPARE(identification->fileName, QStringLiteral("format"));

        QSet<QString> tables;
        for (const FileSection *section : format->sections) {
            QVERIFY2(!tables.contains(section->table), qPrintable(version + " " + section->table));
            tables.insert(section->table);
        }
    }
}

void TestAllFormats::recordSections_data()
{
    QTest::addColumn<FileSection *>("section");
    for (LogFormat *format : qAsConst(formats)) {
        for (FileSection *section : format->sections) {
            if ((section->type & FileSection::BuildSection) || !(section->type & FileSection::RecordSection))
                continue;
            QTest::newRow(qPrintable(versionOf(format) + " " + section->table)) << section;
        }
    }
}

// The reach is what the fields read; no decoder reads past its own end; records
// of the reach and of one byte less decode within their buffers.
void TestAllFormats::recordSections()
{
    QFETCH(FileSection *, section);
    QVERIFY(section->reach > 0);
    // A section whose fields have no decoders reads its records itself (the settings changes).
    const int fields = ListReach(section->items);
    if (fields != 0)
        QCOMPARE(section->reach, fields);

    for (const char fill : {char(0xFF), char(0x00), char(0x5A)}) {
        const QString unknown = decodeEachField(section->items, fill);
        QVERIFY2(unknown.isEmpty(), qPrintable("decoder without a stated end: " + unknown));
    }

    const QStringList full = section->GetRecordValues(QByteArray(section->reach, char(0xA5)));
    QCOMPARE(full.size(), section->items.size());
    const QStringList shorter = section->GetRecordValues(QByteArray(section->reach - 1, char(0xA5)));
    QCOMPARE(shorter.size(), section->items.size());
}

void TestAllFormats::wholeSections_data()
{
    QTest::addColumn<FileSection *>("section");
    for (LogFormat *format : qAsConst(formats)) {
        for (FileSection *section : format->sections) {
            if ((section->type & FileSection::BuildSection) || !(section->type & FileSection::WholeSection))
                continue;
            QTest::newRow(qPrintable(versionOf(format) + " " + section->table)) << section;
        }
    }
}

// A whole section's reach is its payload size; its decoders stay inside the payload.
void TestAllFormats::wholeSections()
{
    QFETCH(FileSection *, section);
    QVERIFY(section->reach > 0);
    const int fields = ListReach(section->items);
    if (fields != FieldDecoding::UnknownEnd)
        QVERIFY2(fields <= section->reach, qPrintable(QString::number(fields)));

    for (const char fill : {char(0xFF), char(0x00)}) {
        std::unique_ptr<char[]> payload(new char[std::size_t(section->reach)]);
        std::fill(payload.get(), payload.get() + section->reach, fill);
        for (const RecordItem &item : qAsConst(section->items)) {
            if (item.decoder)
                item.decoder(payload.get());
        }
    }
}

QTEST_GUILESS_MAIN(TestAllFormats)
#include "tst_allformats.moc"
