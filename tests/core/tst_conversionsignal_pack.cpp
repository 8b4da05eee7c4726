#include "dbquery.h"
#include "inputlogfile.h"
#include "logconversion.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"
#include "recordlogs.h"

#include <QDir>
#include <QThread>
#include <QtTest>

namespace {

// The archive that stops every query, as the viewer's signal handler does, as packing begins,
// once the conversion itself is done.
class SignalledArchive : public OutputArchive
{
public:
    bool finalize() override
    {
        DbQuery::StopQueries();
        return OutputArchive::finalize();
    }
};

// A log of 99-0 records in the scratch folder.
QString writeLog(const QTemporaryDir &scratch, const QString &name, int records)
{
    const QString log = scratch.filePath(name);
    QFile file(log);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray record = RecordLogs::record99(QDateTime(QDate(2015, 2, 1), QTime(10, 0)), 0);
    file.write(RecordLogs::log99(QVector<QByteArray>(records, record).toList()));
    return log;
}

} // namespace

// A stop signal that comes after the records were converted, while the log is copied or the
// archive packed, stops those too, as a stop of the worker's thread does: every step of a
// conversion asks the one stop check (LogFormatConverter::StopAsked), never the thread's own flag
// alone. A program of its own: the stop of every query lasts for the rest of the process, so the
// test that needs the queries running comes first.
class TestConversionSignalPack : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void cleanup() { DbQuery::CloseDatabase(); }

    // Stopped while packing: no archive and no partial one, and the run says it was stopped.
    void packingStopped()
    {
        const QString log = writeLog(scratch, QStringLiteral("packed.zkt"), 50);
        QVERIFY(!log.isEmpty());
        InputLogFile input;
        input.setFileName(log);
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        SignalledArchive archive;
        archive.outPath = scratch.filePath(QStringLiteral("packed.tmv4"));
        QVERIFY(archive.prepare());
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.start();
        QVERIFY(worker.wait(120000));
        QVERIFY(DbQuery::QueriesStopped());
        QCOMPARE(worker.error, QStringLiteral("Conversion stopped"));
        // A stop, no failure of the folder.
        QCOMPARE(archive.errorString(), QString());
        QCOMPARE(QDir(scratch.path()).entryList({QStringLiteral("packed*")}, QDir::Files | QDir::Hidden),
                 QStringList{"packed.zkt"});
        QCOMPARE(LogConversion::tempFolders(), QStringList());
    }

    // Every query stopped from here on. The log's copy into the archive's folder stops, saying
    // nothing went wrong; the worker that makes it says the run was stopped, and leaves nothing.
    void copyStopped()
    {
        DbQuery::StopQueries();
        const QString log = writeLog(scratch, QStringLiteral("copied.zkt"), 50);
        QVERIFY(!log.isEmpty());
        {
            OutputArchive archive;
            archive.outPath = scratch.filePath(QStringLiteral("direct.tmv4"));
            QVERIFY(archive.prepare());
            QFile source(log);
            QVERIFY(source.open(QIODevice::ReadOnly));
            bool copied = true;
            QThread *thread =
                QThread::create([&] { copied = archive.copyFile(source, source.size(), "source.zkt"); });
            thread->start();
            QVERIFY(thread->wait(120000));
            delete thread;
            QVERIFY(!copied);
            QCOMPARE(archive.errorString(), QString());
            QVERIFY(!QFile::exists(archive.getAbsoluteFileName(QStringLiteral("source.zkt"))));
            QuelvarThread::DiscardOutput(&archive);
        }

        QFile source(log);
        QVERIFY(source.open(QIODevice::ReadOnly));
        InputLogFile input;
        input.setFileName(log);
        OutputArchive archive;
        archive.outPath = scratch.filePath(QStringLiteral("copied.tmv4"));
        QVERIFY(archive.prepare());
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.source = &source;
        worker.sourceSize = source.size();
        worker.start();
        QVERIFY(worker.wait(120000));
        QCOMPARE(worker.error, QStringLiteral("Conversion stopped"));
        QCOMPARE(QDir(scratch.path()).entryList({QStringLiteral("copied*")}, QDir::Files | QDir::Hidden),
                 QStringList{"copied.zkt"});
        QCOMPARE(LogConversion::tempFolders(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestConversionSignalPack)
#include "tst_conversionsignal_pack.moc"
