// The day and week frames of the time-frame view in a time zone whose clocks jump over midnight
// (America/Santiago: 2024-09-08 starts at 01:00) and in one without changes, and "All" over a
// log with a record whose date could not be decoded; day, week and period frames over the clock
// changes of Santiago and Beirut, for logs converted in those zones and in UTC.
#include "localzone.h"
#include "namedchild.h"
#include "packedstampwriter.h"
#include "recordlogs.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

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

// Stamps around the clock changes of 2024, written as the recorder's clock shows them:
//    1 03-30 12:00:00    8 09-07 12:00:00   15 09-09 00:00:00
//    2 04-06 12:00:00    9 09-07 23:59:59   16 10-26 22:30:00
//    3 04-06 22:30:00   10 09-08 00:00:00   17 10-26 23:30:00
//    4 04-06 23:00:00   11 09-08 00:30:00   18 10-26 23:59:59
//    5 04-06 23:30:00   12 09-08 00:59:59   19 10-27 00:00:00
//    6 04-06 23:59:59   13 09-08 01:00:00
//    7 04-07 00:00:00   14 09-08 23:59:59
// In Santiago 04-06 has 25 hours (at 04-07 00:00 the clocks go back to 04-06 23:00) and 09-08
// starts at 01:00; in Beirut 10-26 has 25 hours (at 10-27 00:00 back to 10-26 23:00). In every
// zone, every stamp is stored as written.
QByteArray clockChangeLog()
{
    const int stamps[][5] = {
        {3, 30, 12, 0, 0},   {4, 6, 12, 0, 0},    {4, 6, 22, 30, 0},    {4, 6, 23, 0, 0},   {4, 6, 23, 30, 0},
        {4, 6, 23, 59, 59},  {4, 7, 0, 0, 0},     {9, 7, 12, 0, 0},     {9, 7, 23, 59, 59}, {9, 8, 0, 0, 0},
        {9, 8, 0, 30, 0},    {9, 8, 0, 59, 59},   {9, 8, 1, 0, 0},      {9, 8, 23, 59, 59}, {9, 9, 0, 0, 0},
        {10, 26, 22, 30, 0}, {10, 26, 23, 30, 0}, {10, 26, 23, 59, 59}, {10, 27, 0, 0, 0}};
    QList<QByteArray> records;
    for (const auto &s : stamps)
        records << RecordLogs::record11(QDateTime(QDate(2024, s[0], s[1]), QTime(s[2], s[3], s[4]), Qt::UTC))
                       .data();
    return RecordLogs::log11(records);
}

} // namespace

Q_DECLARE_METATYPE(QList<uint>)

class TestTimeFrameViewDays : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    TimeFrameView *view = nullptr;
    // The clock-change log, opened in the same window after the tests above, and the zone it
    // was converted in.
    TimeFrameView *changeView = nullptr;
    QByteArray changeConvertedIn;

    template <class T> T *child(const char *name) const { return NamedChild::of<T>(view, name); }
    QAbstractItemModel *model() const { return child<QTableView>("tableView")->model(); }

private slots:
    void initTestCase()
    {
        LocalZone::use("America/Santiago");
        ViewerLogWindow::prepareApplication();
        logWindow = new ViewerLogWindow();
        QVERIFY(logWindow->waitForExposed());
        view = logWindow->open(septemberLog());
        QVERIFY(view);
    }
    void cleanupTestCase()
    {
        delete logWindow;
        LocalZone::use("UTC");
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
        LocalZone::use(zone);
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

    // Day, week and period frames select by the stored wall-clock texts, in every zone the
    // viewer runs in, for a log converted there or in UTC: a day is [D 00:00:00, D+1 00:00:00).
    void framesOverClockChanges_data()
    {
        QTest::addColumn<QByteArray>("convertedIn");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDateTime>("from"); // the day, or the period's start
        QTest::addColumn<QDateTime>("to");   // the period's end
        QTest::addColumn<QString>("until");  // the first text after the frame
        QTest::addColumn<QList<uint>>("expected");
        struct Case
        {
            const char *name;
            const char *button;
            QDate day;
            QTime start, end;
            const char *until;
            QList<uint> expected;
        };
        const QList<Case> cases{
            {"25-hour day",
             "dayRadioButton",
             QDate(2024, 4, 6),
             {},
             {},
             "2024-04-07T00:00:00",
             {2, 3, 4, 5, 6}},
            {"week ending on it",
             "weekRadioButton",
             QDate(2024, 3, 31),
             {},
             {},
             "2024-04-07T00:00:00",
             {2, 3, 4, 5, 6}},
            {"day after it", "dayRadioButton", QDate(2024, 4, 7), {}, {}, "2024-04-08T00:00:00", {7}},
            {"period over the repeated hour",
             "periodRadioButton",
             QDate(2024, 4, 6),
             QTime(23, 0),
             QTime(23, 59, 59),
             "2024-04-07T00:00:00",
             {4, 5, 6}},
            {"day before a missing midnight",
             "dayRadioButton",
             QDate(2024, 9, 7),
             {},
             {},
             "2024-09-08T00:00:00",
             {8, 9}},
            {"day without midnight",
             "dayRadioButton",
             QDate(2024, 9, 8),
             {},
             {},
             "2024-09-09T00:00:00",
             {10, 11, 12, 13, 14}},
            {"week ending on it",
             "weekRadioButton",
             QDate(2024, 9, 2),
             {},
             {},
             "2024-09-09T00:00:00",
             {8, 9, 10, 11, 12, 13, 14}},
            {"week from it",
             "weekRadioButton",
             QDate(2024, 9, 8),
             {},
             {},
             "2024-09-15T00:00:00",
             {10, 11, 12, 13, 14, 15}},
            {"25-hour day in Beirut",
             "dayRadioButton",
             QDate(2024, 10, 26),
             {},
             {},
             "2024-10-27T00:00:00",
             {16, 17, 18}},
            {"week ending on it",
             "weekRadioButton",
             QDate(2024, 10, 20),
             {},
             {},
             "2024-10-27T00:00:00",
             {16, 17, 18}},
            {"period over the repeated hour in Beirut",
             "periodRadioButton",
             QDate(2024, 10, 26),
             QTime(23, 0),
             QTime(23, 59, 59),
             "2024-10-27T00:00:00",
             {17, 18}},
        };
        for (const char *zone : {"America/Santiago", "Asia/Beirut", "UTC"}) {
            for (const char *convertedIn : {zone, "UTC"}) {
                if (convertedIn != zone && qstrcmp(zone, "UTC") == 0)
                    continue;
                for (const Case &c : cases) {
                    const QByteArray name = QByteArray(c.name) + " " +
                                            c.day.toString(Qt::ISODate).toLatin1() + ", in " + zone +
                                            ", converted in " + convertedIn;
                    // Date and time of the wall clock, whatever the zone while the rows are made.
                    const QDateTime from(c.day, c.start.isValid() ? c.start : QTime(0, 0), Qt::UTC);
                    const QDateTime to(c.day, c.end, Qt::UTC);
                    // Stamps 10 to 12 name no moment of Santiago's clock; they are stored as
                    // written all the same.
                    QTest::newRow(name.constData()) << QByteArray(convertedIn) << QByteArray(zone) << c.button
                                                    << from << to << c.until << c.expected;
                }
            }
        }
    }
    void framesOverClockChanges()
    {
        QFETCH(QByteArray, convertedIn);
        QFETCH(QByteArray, zone);
        QFETCH(QString, button);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, until);
        QFETCH(QList<uint>, expected);
        if (changeConvertedIn != convertedIn) {
            LocalZone::use(convertedIn);
            changeView = logWindow->open(clockChangeLog());
            QVERIFY(changeView);
            changeConvertedIn = convertedIn;
        }
        LocalZone::use(zone);
        auto part = [this](const char *name) { return NamedChild::of<QWidget>(changeView, name); };
        if (button == "periodRadioButton") {
            // The edits hold readings of the recorder's clock.
            qobject_cast<QDateTimeEdit *>(part("startDateTimeEdit"))->setDateTime(from);
            qobject_cast<QDateTimeEdit *>(part("endDateTimeEdit"))->setDateTime(to);
        } else {
            qobject_cast<QCalendarWidget *>(part("calendarWidget"))->setSelectedDate(from.date());
        }
        qobject_cast<QRadioButton *>(part(button.toLatin1().constData()))->click();
        qobject_cast<QPushButton *>(part("refreshTimeButton"))->click();
        QAbstractItemModel *shown = NamedChild::of<QTableView>(changeView, "tableView")->model();
        QCOMPARE(shownIds(shown), expected);
        // What SQL finds by the stored texts.
        QCOMPARE(idsByText(from.toString("yyyy-MM-ddTHH:mm:ss"), until), expected);
    }
};

QTEST_MAIN(TestTimeFrameViewDays)
#include "tst_timeframeview_days.moc"
