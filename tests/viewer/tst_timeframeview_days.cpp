// The day and week frames of the time-frame view in a time zone whose clocks jump over midnight
// (America/Santiago: 2024-09-08 starts at 01:00) and in one without changes, and "All" over a
// log with a record whose date could not be decoded.
#include "namedchild.h"
#include "packedstampwriter.h"
#include "recordlogs.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <ctime>

namespace {

void useZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Ten 1-1 records:
//   1 2024-09-06 12:00:00    6 2024-09-08 23:59:59
//   2 2024-09-07 00:00:00    7 2024-09-09 00:00:00
//   3 2024-09-07 23:59:59    8 2024-09-14 23:59:59
//   4 2024-09-08 01:00:00    9 2024-09-15 00:00:00
//   5 2024-09-08 12:00:00   10 "30 February 2024", stored without a date
QByteArray septemberLog()
{
    const int stamps[][4] = {{6, 12, 0, 0},   {7, 0, 0, 0}, {7, 23, 59, 59},  {8, 1, 0, 0}, {8, 12, 0, 0},
                             {8, 23, 59, 59}, {9, 0, 0, 0}, {14, 23, 59, 59}, {15, 0, 0, 0}};
    QList<QByteArray> records;
    for (const auto &s : stamps)
        records << RecordLogs::record11(QDateTime(QDate(2024, 9, s[0]), QTime(s[1], s[2], s[3]))).data();
    Bytes impossible(26);
    impossible.put(0, packedStampBytes(2024, 2, 30, 10, 0, 0));
    records << impossible.data();
    return RecordLogs::log11(records);
}

} // namespace

Q_DECLARE_METATYPE(QList<uint>)

class TestTimeFrameViewDays : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    TimeFrameView *view = nullptr;

    template <class T> T *child(const char *name) const { return NamedChild::of<T>(view, name); }
    QAbstractItemModel *model() const { return child<QTableView>("tableView")->model(); }

private slots:
    void initTestCase()
    {
        useZone("America/Santiago");
        ViewerLogWindow::prepareApplication();
        logWindow = new ViewerLogWindow();
        QVERIFY(logWindow->waitForExposed());
        view = logWindow->open(septemberLog());
        QVERIFY(view);
    }
    void cleanupTestCase()
    {
        delete logWindow;
        useZone("UTC");
    }

    void frames_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<uint>>("expected");
        const QDate gapDay(2024, 9, 8);
        for (const char *zone : {"America/Santiago", "UTC"}) {
            const QByteArray in = QByteArray(" in ") + zone;
            QTest::newRow(("day that starts at 01:00" + in).constData())
                << QByteArray(zone) << "dayRadioButton" << gapDay << QList<uint>{4, 5, 6};
            QTest::newRow(("day before it" + in).constData())
                << QByteArray(zone) << "dayRadioButton" << QDate(2024, 9, 7) << QList<uint>{2, 3};
            QTest::newRow(("week from it" + in).constData())
                << QByteArray(zone) << "weekRadioButton" << gapDay << QList<uint>{4, 5, 6, 7, 8};
            QTest::newRow(("week over it" + in).constData())
                << QByteArray(zone) << "weekRadioButton" << QDate(2024, 9, 6)
                << QList<uint>{1, 2, 3, 4, 5, 6, 7};
            QTest::newRow(("all, the record without a date too" + in).constData())
                << QByteArray(zone) << "allDatesRadioButton" << QDate()
                << QList<uint>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        }
    }
    void frames()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, button);
        QFETCH(QDate, day);
        QFETCH(QList<uint>, expected);
        useZone(zone);
        if (day.isValid())
            child<QCalendarWidget>("calendarWidget")->setSelectedDate(day);
        child<QRadioButton>(button.toLatin1().constData())->click();
        child<QPushButton>("refreshTimeButton")->click();
        QCOMPARE(shownIds(model()), expected);
    }

    // The record without a date shows an empty date beside its time.
    void recordWithoutDateShown()
    {
        child<QRadioButton>("allDatesRadioButton")->click();
        child<QPushButton>("refreshTimeButton")->click();
        QCOMPARE(model()->rowCount(), 10);
        QCOMPARE(model()->index(9, 0).data().toUInt(), 10u);
        QCOMPARE(model()->index(9, 1).data().toString(), QString());
        QCOMPARE(model()->index(9, 2).data().toString(), QStringLiteral("10:00:00"));
        QCOMPARE(model()->index(0, 1).data().toString(), QStringLiteral("06 Sep 2024"));
    }
};

QTEST_MAIN(TestTimeFrameViewDays)
#include "tst_timeframeview_days.moc"
