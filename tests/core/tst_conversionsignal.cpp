#include "dbquery.h"
#include "inputlogfile.h"
#include "logconversion.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"
#include "recordlogs.h"

#include <QDir>
#include <QtTest>

namespace {

// The container reader that stops every query, as the viewer's signal handler does, when the
// conversion reads record `stopAt`; the conversion's thread itself is never asked to stop.
class SignalledInput : public InputLogFile
{
public:
    explicit SignalledInput(int stopAt) : stopAt(stopAt) {}

    QByteArray readNextRecord() override
    {
        if (++read == stopAt)
            DbQuery::StopQueries();
        else if (read > stopAt)
            ++readAfterStop;
        return InputLogFile::readNextRecord();
    }

    int stopAt;
    int read = 0;
    int readAfterStop = 0;
};

} // namespace

// A stop signal ends every statement at once (DbQuery::StopQueries, from the handler), before the
// GUI thread has read the signal and asked the conversion's thread to stop: the conversion is
// stopped all the same, and the log it cut short is never published as converted. A program of
// its own, as the stop of every query lasts for the rest of the process.
class TestConversionSignal : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void queriesStoppedBeforeTheThread()
    {
        const QString log = scratch.filePath("records.zkt");
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray record = RecordLogs::record99(QDateTime(QDate(2015, 2, 1), QTime(10, 0)), 0);
        file.write(RecordLogs::log99(QVector<QByteArray>(20000, record).toList()));
        file.close();

        SignalledInput input(700);
        input.setFileName(log);
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        OutputArchive archive;
        archive.outPath = scratch.filePath("records.tmv4");
        QVERIFY(archive.prepare());
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.start();
        QVERIFY(worker.wait());
        DbQuery::CloseDatabase();

        QCOMPARE(worker.error, QStringLiteral("Conversion stopped"));
        // The records after the stop are not read: the converter asks the one stop check between
        // records.
        QCOMPARE(input.readAfterStop, 0);
        // Nothing beside the log: no archive, no partial one.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"records.zkt"});
        QCOMPARE(LogConversion::tempFolders(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestConversionSignal)
#include "tst_conversionsignal.moc"
