#include "dbquery.h"
#include "formatregistry.h"
#include "inputlogfile.h"
#include "logconversion.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"
#include "samplelog.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <quazip/JlCompress.h>

namespace {

// The container reader that caps the database at `pages` pages (SQLite's max_page_count) as soon
// as the conversion has opened it: from then on the database is as full as a disk of that size.
class CappedInput : public InputLogFile
{
public:
    explicit CappedInput(int pages) : pages(pages) {}

    QByteArray readSection(const QByteArray &name) override
    {
        cap();
        return InputLogFile::readSection(name);
    }
    bool openRecordSection(const QByteArray &name, bool onlyNew, unsigned int *recordSize,
                           unsigned int *recordCount) override
    {
        cap();
        return InputLogFile::openRecordSection(name, onlyNew, recordSize, recordCount);
    }

private:
    void cap()
    {
        if (capped || pages <= 0 || !DbQuery::NativeHandle())
            return;
        QSqlQuery query;
        capped = query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    }

    int pages;
    bool capped = false;
};

// Every table of a database, row by row, as text.
QStringList dump(const QString &path)
{
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dump"));
        db.setDatabaseName(path);
        if (!db.open())
            return {QStringLiteral("cannot open %1").arg(path)};
        QSqlQuery tables(db);
        tables.exec("SELECT name, sql FROM sqlite_master WHERE type IN ('table', 'index') ORDER BY name");
        while (tables.next()) {
            lines << tables.value(1).toString();
            if (tables.value(1).toString().startsWith("CREATE INDEX"))
                continue;
            QSqlQuery rows(db);
            rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tables.value(0).toString()));
            while (rows.next()) {
                QStringList cells;
                for (int i = 0; i < rows.record().count(); ++i)
                    cells << (rows.isNull(i) ? QStringLiteral("NULL") : rows.value(i).toString());
                lines << cells.join('|');
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dump"));
    return lines;
}

} // namespace

// A database that fills up at any point of a conversion: the run either ends with the complete
// archive or fails with the database's reason, leaving the previous archive as it was.
class TestFullDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QString log;
    QString target;
    LogFormatConverter *converter = nullptr;
    QStringList complete;
    int completePages = 0;

    struct Run
    {
        QString error;
        QString folder;
    };

    // Converts the log into the target through the worker, the database capped at `pages`.
    Run convert(int pages)
    {
        CappedInput input(pages);
        input.setFileName(log);
        if (!input.QFile::open(QIODevice::ReadOnly))
            return {QStringLiteral("cannot open the log"), QString()};
        OutputArchive archive;
        archive.outPath = target;
        if (!archive.prepare() || !archive.copyFile(log, QStringLiteral("source.zkt")))
            return {QStringLiteral("cannot prepare"), QString()};
        const QString folder = archive.tempDirPath();
        QuelvarThread worker(&input, &archive, converter);
        worker.start();
        worker.wait();
        return {worker.error, folder};
    }

    QStringList unpackedDump()
    {
        const QString folder = scratch.filePath("unpacked");
        QDir(folder).removeRecursively();
        if (JlCompress::extractDir(target, folder).isEmpty())
            return {QStringLiteral("not an archive")};
        return dump(folder + QStringLiteral("/records.sqlite3"));
    }

private slots:
    void initTestCase()
    {
        converter = new LogFormatConverter;
        QVERIFY(converter->SelectFormat(20, 2));
        log = scratch.filePath("20-2.zkt");
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SampleLog::of(*converter->CurrentFormat(), 3000));
        file.close();
        target = scratch.filePath("20-2.tmv4");

        // The complete conversion, with no cap: what every successful run must hold.
        const Run run = convert(0);
        QVERIFY2(run.error.isNull(), qPrintable(run.error));
        complete = unpackedDump();
        QVERIFY(complete.size() > 3000);
        for (const char *table : {"CREATE TABLE format", "CREATE TABLE basic_info", "CREATE TABLE tpchr",
                                  "CREATE INDEX tpchr_RecordDate"})
            QVERIFY2(!complete.filter(QLatin1String(table)).isEmpty(), table);
        completePages = int(QFileInfo(scratch.filePath("unpacked/records.sqlite3")).size() / 4096);
        QVERIFY(completePages > 50);
    }

    void cleanupTestCase() { delete converter; }

    void cappedDatabase_data()
    {
        QTest::addColumn<int>("pages");
        // From the first table through list rows, records, the index and the build sections
        // to the last page the complete database needs.
        for (int pages : {1, 2, 3, 4, 5, 6, 8, 10})
            QTest::addRow("%d pages", pages) << pages;
        for (int percent : {25, 50, 75, 90, 95, 98})
            QTest::addRow("%d%%", percent) << completePages * percent / 100;
        QTest::newRow("one page short") << completePages - 1;
        QTest::newRow("exactly enough") << completePages;
    }
    void cappedDatabase()
    {
        QFETCH(int, pages);
        QFile::remove(target);
        QFile older(target);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older archive");
        older.close();

        const Run run = convert(pages);

        QVERIFY2(LogConversion::tempFolders().isEmpty(), qPrintable(LogConversion::tempFolders().join(", ")));
        QCOMPARE(QDir(scratch.path()).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
        if (pages >= completePages)
            QVERIFY2(run.error.isNull(), qPrintable(run.error));
        if (run.error.isNull()) {
            QCOMPARE(unpackedDump(), complete);
            return;
        }
        QCOMPARE(run.error, QStringLiteral("Error writing the log database in %1: database or disk is full")
                                .arg(QDir::toNativeSeparators(run.folder)));
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older archive"));
    }
};

QTEST_GUILESS_MAIN(TestFullDatabase)
#include "tst_fulldatabase.moc"
