// A stop signal ends a query of the viewer's database that would otherwise run without end: the
// GUI thread is inside SQLite then and does not read the signal until the query has returned.
#include "dbquery.h"
#include "stopsignals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

// SQLite's code of a statement ended by its progress handler (SQLITE_INTERRUPT).
const QString kInterrupted = QStringLiteral("9");

// A query that never ends by itself.
const char *const kEndless =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n";

} // namespace

class TestStopQueries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A signal ignored by whatever started the test would stay ignored.
        std::signal(SIGTERM, SIG_DFL);
    }

    void signalEndsRunningQuery()
    {
        QTemporaryDir dir(QDir::tempPath() + "/stopqueries_XXXXXX");
        QVERIFY(dir.isValid());
        QVERIFY(DbQuery::OpenDatabase(dir.filePath("records.sqlite3")));
        StopSignals stopSignals;
        QVERIFY(stopSignals.isActive());
        QSignalSpy received(&stopSignals, &StopSignals::received);

        // The signal comes while the query runs; a query still running a minute later ends the
        // test as failed instead of holding it.
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        std::thread sender([&] {
            std::unique_lock<std::mutex> guard(lock);
            if (done.wait_for(guard, std::chrono::milliseconds(300), [&] { return finished; }))
                return;
            ::kill(::getpid(), SIGTERM);
            if (!done.wait_for(guard, std::chrono::seconds(60), [&] { return finished; }))
                qFatal("The query still runs a minute after the stop signal");
        });
        QElapsedTimer clock;
        clock.start();
        QSqlQuery query;
        const bool ran = query.exec(kEndless);
        const qint64 took = clock.elapsed();
        {
            std::lock_guard<std::mutex> guard(lock);
            finished = true;
        }
        done.notify_one();
        sender.join();

        QVERIFY(!ran);
        QCOMPARE(query.lastError().nativeErrorCode(), kInterrupted);
        // A bound to tell an end from a hang, far above the moment the signal came.
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        // Once the query has returned, the event loop hears of the signal.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toInt(), int(SIGTERM));
        // The process is ending: a query begun after the signal ends as well.
        QSqlQuery later;
        QVERIFY(!later.exec(kEndless));
        QCOMPARE(later.lastError().nativeErrorCode(), kInterrupted);
        query.finish();
        later.finish();
        DbQuery::CloseDatabase();
    }
};

QTEST_MAIN(TestStopQueries)
#include "tst_stopqueries.moc"
