// The bounds of the frames: the full interval, "Last 2 hours" and the report wizard's default
// frame come from the stored texts that read as dates, whatever else a damaged archive holds in
// RecordDate (a text, an impossible date, a blob, a long text, a number, a zone); the rows with
// such a date stay under "All". And the frames reach the last second of 9999: a record at its
// last millisecond is inside "Last 2 hours", the day, the week and a period ending there, in any
// zone, with the period editors limited to the same digits everywhere. Expected rows come from
// SQL over the texts.
#include "localzone.h"
#include "modaldriver.h"
#include "namedchild.h"
#include "recordlogs.h"
#include "reportoptionswizard.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

QDateTime reading(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// The ids an SQL statement selects, in id order.
QList<uint> idsOf(const QString &sql)
{
    QList<uint> ids;
    QSqlQuery query;
    if (query.exec(sql)) {
        while (query.next())
            ids << query.value(0).toUInt();
    }
    return ids;
}

QString firstValue(const QString &sql)
{
    QSqlQuery query;
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

// The texts of "tpchr" that are dates to the second: the form, and SQLite's own calendar
// writing the same digits back from the day number.
const char *const kValidDates =
    "typeof(RecordDate) = 'text' AND RecordDate GLOB "
    "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]' AND "
    "strftime('%Y-%m-%dT%H:%M:%S', julianday(RecordDate)) = RecordDate";

// A reading from the text SQLite returns.
QDateTime readingOf(const QString &text)
{
    QDateTime at = QDateTime::fromString(text, "yyyy-MM-ddTHH:mm:ss");
    at.setTimeSpec(Qt::UTC);
    return QDateTime(at.date(), at.time(), Qt::UTC);
}

} // namespace

Q_DECLARE_METATYPE(QList<uint>)

class TestFrameBounds : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        logWindow = new ViewerLogWindow();
        QVERIFY(logWindow->waitForExposed());
    }
    void cleanupTestCase()
    {
        delete logWindow;
        LocalZone::use("UTC");
    }

    // Records every 15 minutes from 2024-06-15T08:00 to 12:00, ids 1 to 17; one of them gets a
    // stored date that reads as none.
    void oneBadDate_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a text") << 17 << QVariant(QStringLiteral("x"));
        QTest::newRow("an impossible date") << 17 << QVariant(QStringLiteral("2024-02-30T10:00:00"));
        QTest::newRow("an impossible date last") << 17 << QVariant(QStringLiteral("2024-06-31T10:00:00"));
        QTest::newRow("a blob") << 17 << QVariant(QByteArray("\x00\xff\x32\x30", 4));
        QTest::newRow("a long text") << 17 << QVariant(QString(1 << 20, QLatin1Char('y')));
        QTest::newRow("a long text after a date")
            << 17 << QVariant(QStringLiteral("2024-06-15T13:00:00") + QString(1 << 20, QLatin1Char('y')));
        QTest::newRow("a date with a zone") << 17 << QVariant(QStringLiteral("2024-06-15T13:00:00+03:00"));
        QTest::newRow("a number first") << 1 << QVariant(20240615);
        QTest::newRow("a text first") << 1 << QVariant(QStringLiteral("0000-00-00T00:00:00"));
    }
    void oneBadDate()
    {
        QFETCH(int, id);
        QFETCH(QVariant, stored);
        LocalZone::use("Europe/Berlin");
        QList<QByteArray> records;
        for (QDateTime at = reading(2024, 6, 15, 8, 0); at <= reading(2024, 6, 15, 12, 0);
             at = at.addSecs(900))
            records << RecordLogs::record11(at).data();
        TimeFrameView *opened = logWindow->open(RecordLogs::log11(records));
        QVERIFY(opened);
        QSqlQuery update;
        update.prepare("UPDATE tpchr SET RecordDate = ? WHERE id = ?");
        update.addBindValue(stored);
        update.addBindValue(id);
        QVERIFY(update.exec());

        const QString first =
            firstValue(QStringLiteral("SELECT MIN(RecordDate) FROM tpchr WHERE %1").arg(kValidDates));
        const QString last =
            firstValue(QStringLiteral("SELECT MAX(RecordDate) FROM tpchr WHERE %1").arg(kValidDates));
        QCOMPARE(first, id == 1 ? "2024-06-15T08:15:00" : "2024-06-15T08:00:00");
        QCOMPARE(last, id == 1 ? "2024-06-15T12:00:00" : "2024-06-15T11:45:00");

        // A view opened on the table as it is now.
        TimeFrameView view;
        view.setModel(new TableModel("tpchr", opened->tableModel()->items));
        auto *table = NamedChild::of<QTableView>(&view, "tableView");
        QCOMPARE(NamedChild::of<QDateTimeEdit>(&view, "startDateTimeEdit")->dateTime(), readingOf(first));
        QCOMPARE(NamedChild::of<QDateTimeEdit>(&view, "endDateTimeEdit")->dateTime(), readingOf(last));
        const QString twoHoursBefore = readingOf(last).addSecs(-7200).toString("yyyy-MM-ddTHH:mm:ss");
        const QList<uint> lastTwoHours =
            idsOf(QStringLiteral("SELECT id FROM tpchr WHERE %1 AND RecordDate >= '%2' ORDER BY id")
                      .arg(kValidDates, twoHoursBefore));
        QCOMPARE(lastTwoHours.size(), 9);
        QCOMPARE(shownIds(table->model()), lastTwoHours);
        NamedChild::of<QRadioButton>(&view, "allDatesRadioButton")->click();
        NamedChild::of<QPushButton>(&view, "refreshTimeButton")->click();
        QCOMPARE(shownIds(table->model()).size(), 17);

        // The wizard's default frame.
        QSettings().setValue("ReportDir", scratch.path());
        ModalDriver driver;
        QPair<QDateTime, QDateTime> defaults;
        driver.onDialog = [&](QDialog *dialog) {
            if (auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog)) {
                defaults = qMakePair(NamedChild::of<QDateTimeEdit>(wizard, "fromDateTimeEdit")->dateTime(),
                                     NamedChild::of<QDateTimeEdit>(wizard, "toDateTimeEdit")->dateTime());
            }
            dialog->reject();
        };
        logWindow->window->findChild<QAction *>("actionCreateReport")->trigger();
        QCOMPARE(defaults, qMakePair(readingOf(first), readingOf(last)));
    }

    // Records near the end of 9999, one dated 'x'; viewed in a zone behind UTC, UTC and one
    // ahead of it.
    void lastMillisecondOf9999_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char *zone : {"UTC", "Europe/Berlin", "America/Santiago"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    void lastMillisecondOf9999()
    {
        QFETCH(QByteArray, zone);
        LocalZone::use(zone);
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE late_test (id INTEGER PRIMARY KEY, RecordDate, Q)"));
        const auto drop = qScopeGuard([] { QSqlQuery("DROP TABLE late_test"); });
        QVERIFY(q.exec("CREATE INDEX late_test_RecordDate ON late_test (RecordDate)"));
        const QStringList dates = {"9999-12-24T23:59:59",     "9999-12-25T00:00:00",
                                   "9999-12-31T00:00:00",     "9999-12-31T21:59:58.999",
                                   "9999-12-31T21:59:59.999", "9999-12-31T22:00:00",
                                   "9999-12-31T23:59:59",     "x",
                                   "9999-12-31T23:59:59.999"};
        for (const QString &date : dates) {
            q.prepare("INSERT INTO late_test (RecordDate, Q) VALUES (?, 1)");
            q.addBindValue(date);
            QVERIFY(q.exec());
        }
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Number, "Q", "Load weight", "t", 2, nullptr)};
        {
            TimeFrameView view;
            view.setModel(new TableModel("late_test", &items));
            auto *table = NamedChild::of<QTableView>(&view, "tableView");
            auto *start = NamedChild::of<QDateTimeEdit>(&view, "startDateTimeEdit");
            auto *end = NamedChild::of<QDateTimeEdit>(&view, "endDateTimeEdit");
            auto select = [&](const char *button) {
                NamedChild::of<QRadioButton>(&view, button)->click();
                NamedChild::of<QPushButton>(&view, "refreshTimeButton")->click();
                return shownIds(table->model());
            };
            // The same limits in every zone.
            for (QDateTimeEdit *edit : {start, end}) {
                QCOMPARE(edit->minimumDateTime(), reading(1752, 9, 14, 0, 0));
                QCOMPARE(edit->maximumDateTime(), reading(9999, 12, 31, 23, 59, 59, 999));
                QCOMPARE(edit->maximumDateTime().toString(edit->displayFormat()),
                         QStringLiteral("31 Dec 9999 23:59:59"));
            }
            QCOMPARE(end->dateTime(), reading(9999, 12, 31, 23, 59, 59, 999));

            // Two hours back from the last millisecond: 21:59:59.999 on.
            QCOMPARE(shownIds(table->model()),
                     idsOf("SELECT id FROM late_test WHERE RecordDate >= '9999-12-31T21:59:59.999' AND "
                           "RecordDate < '9999-12-32' ORDER BY id"));
            QCOMPARE(shownIds(table->model()), (QList<uint>{5, 6, 7, 9}));

            const QList<uint> lastWeek =
                idsOf("SELECT id FROM late_test WHERE RecordDate >= '9999-12-25' AND "
                      "RecordDate < '9999-12-32' ORDER BY id");
            QCOMPARE(lastWeek, (QList<uint>{2, 3, 4, 5, 6, 7, 9}));
            start->setDateTime(reading(9999, 12, 25, 0, 0));
            end->setDateTime(reading(9999, 12, 31, 23, 59, 59));
            QCOMPARE(select("periodRadioButton"), lastWeek);
            // Up to the editor's end, a step past it stays there.
            end->setDateTime(reading(9999, 12, 31, 23, 59, 58));
            end->setSelectedSection(QDateTimeEdit::SecondSection);
            end->stepBy(2);
            QCOMPARE(end->text(), QStringLiteral("31 Dec 9999 23:59:59"));
            QCOMPARE(select("periodRadioButton"), lastWeek);
            auto *calendar = NamedChild::of<QCalendarWidget>(&view, "calendarWidget");
            calendar->setSelectedDate(QDate(9999, 12, 25));
            QCOMPARE(select("weekRadioButton"), lastWeek);
            calendar->setSelectedDate(QDate(9999, 12, 31));
            QCOMPARE(select("dayRadioButton"),
                     idsOf("SELECT id FROM late_test WHERE RecordDate >= '9999-12-31' AND RecordDate < "
                           "'9999-12-32' ORDER BY id"));
            QCOMPARE(select("allDatesRadioButton").size(), dates.size());
        }
    }

    // Not one readable date: no frame bound, nothing in "Last 2 hours", every row under "All".
    void noReadableDate()
    {
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE bad_test (id INTEGER PRIMARY KEY, RecordDate, Q)"));
        const auto drop = qScopeGuard([] { QSqlQuery("DROP TABLE bad_test"); });
        QVERIFY(q.exec("CREATE INDEX bad_test_RecordDate ON bad_test (RecordDate)"));
        QVERIFY(q.exec("INSERT INTO bad_test (RecordDate, Q) VALUES ('x', 1), ('2024-02-30T10:00:00', 2), "
                       "(X'00ff', 3), (5, 4), (NULL, 5)"));
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Number, "Q", "Load weight", "t", 2, nullptr)};
        {
            TimeFrameView view;
            auto *start = NamedChild::of<QDateTimeEdit>(&view, "startDateTimeEdit");
            const QDateTime before = start->dateTime();
            auto *model = new TableModel("bad_test", &items);
            const QPair<QDateTime, QDateTime> full = model->GetFullTimeInterval();
            QVERIFY(!full.first.isValid() && !full.second.isValid());
            view.setModel(model);
            QCOMPARE(start->dateTime(), before);
            auto *table = NamedChild::of<QTableView>(&view, "tableView");
            QCOMPARE(shownIds(table->model()), QList<uint>());
            NamedChild::of<QRadioButton>(&view, "allDatesRadioButton")->click();
            NamedChild::of<QPushButton>(&view, "refreshTimeButton")->click();
            QCOMPARE(shownIds(table->model()), (QList<uint>{1, 2, 3, 4, 5}));
        }
    }
};

QTEST_MAIN(TestFrameBounds)
#include "tst_framebounds.moc"
