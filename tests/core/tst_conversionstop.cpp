#include "dbquery.h"
#include "inputlogfile.h"
#include "logconversion.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"
#include "recordlogs.h"
#include "tempconverteroutput.h"

#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// The container reader that asks its thread to stop when the conversion reads record `stopAt`,
// and counts the records read after that.
class StoppingInput : public InputLogFile
{
public:
    explicit StoppingInput(int stopAt) : stopAt(stopAt) {}

    QByteArray readNextRecord() override
    {
        if (++read == stopAt)
            QThread::currentThread()->requestInterruption();
        else if (read > stopAt)
            ++readAfterStop;
        return InputLogFile::readNextRecord();
    }

    int stopAt;
    int read = 0;
    std::atomic<int> readAfterStop{0};
};

} // namespace

// A conversion asked to stop (QThread::requestInterruption) ends where it is: between records,
// inside a statement, between the packed blocks; it leaves nothing and no archive replaces the
// previous one.
class TestConversionStop : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void cleanup()
    {
        DbQuery::CloseDatabase();
        QVERIFY2(LogConversion::tempFolders().isEmpty(), qPrintable(LogConversion::tempFolders().join(", ")));
    }

    void stopBetweenRecords()
    {
        const QString log = scratch.filePath("records.zkt");
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray record = RecordLogs::record99(QDateTime(QDate(2015, 2, 1), QTime(10, 0)), 0);
        file.write(RecordLogs::log99(QVector<QByteArray>(2000, record).toList()));
        file.close();
        const QString target = scratch.filePath("records.tmv4");
        QFile older(target);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older archive");
        older.close();

        StoppingInput input(700);
        input.setFileName(log);
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        OutputArchive archive;
        archive.outPath = target + QStringLiteral(".test.part");
        QVERIFY(archive.prepare());
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.start();
        QVERIFY(worker.wait(120000));

        QCOMPARE(worker.error, QStringLiteral("Conversion stopped"));
        QVERIFY(converter.Stopped());
        QVERIFY(!converter.DatabaseFailed());
        QCOMPARE(input.readAfterStop.load(), 0);
        QVERIFY(!QFile::exists(archive.outPath));
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older archive"));
    }

    void stopWhilePacking()
    {
        OutputArchive archive;
        archive.outPath = scratch.filePath("packed.tmv4");
        QVERIFY(archive.prepare());
        QFile big(archive.getAbsoluteFileName(QStringLiteral("records.sqlite3")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(8 << 20));
        big.close();
        bool packed = true;
        QThread *thread = QThread::create([&] {
            QThread::currentThread()->requestInterruption();
            packed = archive.finalize();
        });
        thread->start();
        QVERIFY(thread->wait(120000));
        delete thread;
        QVERIFY(!packed);
        QVERIFY(!QFile::exists(archive.outPath));
    }

    // A long statement (an index, the event pass) is cut short by a stop of the conversion's
    // thread and by the stop of every query a stop signal sets; a stop is no database fault. The
    // latter lasts for the rest of the process: the last row of the last test.
    void stopInsideStatement_data()
    {
        QTest::addColumn<bool>("signalled");
        QTest::newRow("the thread asked to stop") << false;
        QTest::newRow("every query stopped") << true;
    }
    void stopInsideStatement()
    {
        QFETCH(bool, signalled);
        TempConverterOutput output;
        QVERIFY(output.prepare());
        bool executed = true;
        QString fault = QStringLiteral("not run");
        QThread *thread = QThread::create([&] {
            LogFormatConverter converter;
            converter.output = &output;
            if (!converter.ConversionStep())
                return;
            if (signalled)
                DbQuery::StopQueries();
            else
                QThread::currentThread()->requestInterruption();
            executed = DbQuery::Exec(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                                    "FROM c WHERE x < 20000000) SELECT count(*) FROM c"));
            fault = DbQuery::Fault();
            DbQuery::CloseDatabase();
        });
        thread->start();
        QVERIFY(thread->wait(120000));
        delete thread;
        QVERIFY(!executed);
        QCOMPARE(fault, QString());
        output.finalize();
    }
};

QTEST_GUILESS_MAIN(TestConversionStop)
#include "tst_conversionstop.moc"
