// Frames over readings of the recorder's clock that the viewing zone skips or shows twice: "Last
// 2 hours" counts elapsed time back from the last reading where the local clock shows it, and two
// hours of the reading itself where it does not; the period editors and the report wizard's
// editors take any reading typed key by key, and the view and the report hold the rows SQL finds
// by the stored texts. Each log is converted and viewed in the zone of its row.
#include "localzone.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "namedchild.h"
#include "recordlogs.h"
#include "reportoptionswizard.h"
#include "timeframeview.h"
#include "urlopener.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A 1-1 log of records stamped every `step` seconds of the recorder's clock, from `first` up to
// `last`.
QByteArray steppedLog(const QDateTime &first, const QDateTime &last, int step)
{
    QList<QByteArray> records;
    for (QDateTime at = first; at <= last; at = at.addSecs(step))
        records << RecordLogs::record11(at).data();
    return RecordLogs::log11(records);
}

QDateTime reading(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

QString lastStoredDate()
{
    QSqlQuery query("SELECT MAX(RecordDate) FROM tpchr");
    return query.next() ? query.value(0).toString() : QString();
}

// Types into a date-time editor as a user does: the first section selected, then each key, a
// tab moving on to the next section where the section would take more digits.
void typeInto(QDateTimeEdit *edit, const QString &keys)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->setSelectedSection(edit->sectionAt(0));
    for (const QChar key : keys) {
        if (key == QLatin1Char('\t'))
            QTest::keyClick(edit, Qt::Key_Tab);
        else
            QTest::keyClick(edit, key.toLatin1());
    }
}

// The ids of the rows of the records table "Последние часы работы" in a report.
QList<uint> reportedIds(const QString &html)
{
    const QString heading = QStringLiteral("<H2 ALIGN=CENTER>Последние часы работы</H2>");
    const int from = html.indexOf(heading);
    if (from < 0)
        return {};
    const int next = html.indexOf(QLatin1String("<H2 "), from + heading.size());
    const QString part = html.mid(from, next < 0 ? -1 : next - from);
    QList<uint> ids;
    QRegularExpressionMatchIterator rows = QRegularExpression("<TR>\n<TD>(\\d+)</TD>").globalMatch(part);
    while (rows.hasNext())
        ids << rows.next().captured(1).toUInt();
    return ids;
}

} // namespace

Q_DECLARE_METATYPE(QList<uint>)

class TestClockFrames : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    QTemporaryDir scratch;

    template <class T> static T *child(QObject *parent, const char *name)
    {
        return NamedChild::of<T>(parent, name);
    }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        UrlOpener::setTestHook([](const QUrl &) { return true; });
        logWindow = new ViewerLogWindow();
        QVERIFY(logWindow->waitForExposed());
    }
    void cleanupTestCase()
    {
        delete logWindow;
        UrlOpener::setTestHook(nullptr);
        LocalZone::use("UTC");
    }

    // Records every 15 minutes of the clock over the four hours up to the last one; the view
    // opens on "Last 2 hours".
    void lastTwoHours_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("until"); // the second after the last
        QTest::addColumn<int>("count");

        // Berlin 2024-03-31: 02:00 CET is followed by 03:00 CEST. 02:30 never shows: two hours of
        // the clock. 03:30 CEST is 01:30 UTC; two hours before, 23:30 UTC, is 00:30 CET.
        QTest::newRow("Berlin, end in the skipped hour")
            << QByteArray("Europe/Berlin") << reading(2024, 3, 31, 2, 30) << "2024-03-31T00:30:00"
            << "2024-03-31T02:30:01" << 9;
        QTest::newRow("Berlin, end after the skipped hour")
            << QByteArray("Europe/Berlin") << reading(2024, 3, 31, 3, 30) << "2024-03-31T00:30:00"
            << "2024-03-31T03:30:01" << 13;
        // Berlin 2024-10-27: 03:00 CEST is followed by 02:00 CET. 02:30 first shows as CEST,
        // 00:30 UTC; two hours before, 22:30 UTC, is 00:30 CEST. 03:30 CET is 02:30 UTC; two
        // hours before, 00:30 UTC, is 02:30 CEST.
        QTest::newRow("Berlin, end in the repeated hour")
            << QByteArray("Europe/Berlin") << reading(2024, 10, 27, 2, 30) << "2024-10-27T00:30:00"
            << "2024-10-27T02:30:01" << 9;
        QTest::newRow("Berlin, end after the repeated hour")
            << QByteArray("Europe/Berlin") << reading(2024, 10, 27, 3, 30) << "2024-10-27T02:30:00"
            << "2024-10-27T03:30:01" << 5;
        QTest::newRow("Berlin, a plain hour")
            << QByteArray("Europe/Berlin") << reading(2024, 6, 15, 12, 0) << "2024-06-15T10:00:00"
            << "2024-06-15T12:00:01" << 9;
        // Santiago 2024-09-08 starts at 01:00 (-03); 01:30 is 04:30 UTC, two hours before that
        // 02:30 UTC, 22:30 (-04) of the 7th.
        QTest::newRow("Santiago, end in the skipped midnight")
            << QByteArray("America/Santiago") << reading(2024, 9, 8, 0, 40) << "2024-09-07T22:40:00"
            << "2024-09-08T00:40:01" << 9;
        QTest::newRow("Santiago, end after the skipped midnight")
            << QByteArray("America/Santiago") << reading(2024, 9, 8, 1, 30) << "2024-09-07T22:30:00"
            << "2024-09-08T01:30:01" << 13;
        // Apia skipped 2011-12-30 whole.
        QTest::newRow("Apia, end in the skipped day")
            << QByteArray("Pacific/Apia") << reading(2011, 12, 30, 12, 0) << "2011-12-30T10:00:00"
            << "2011-12-30T12:00:01" << 9;
        QTest::newRow("UTC, a plain hour")
            << QByteArray("UTC") << reading(2024, 6, 15, 12, 0) << "2024-06-15T10:00:00"
            << "2024-06-15T12:00:01" << 9;
    }
    void lastTwoHours()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, end);
        QFETCH(QString, from);
        QFETCH(QString, until);
        QFETCH(int, count);
        LocalZone::use(zone);
        TimeFrameView *view = logWindow->open(steppedLog(end.addSecs(-4 * 3600), end, 15 * 60));
        QVERIFY(view);
        const QString last = end.toString("yyyy-MM-ddTHH:mm:ss");
        QCOMPARE(lastStoredDate(), last);
        QVERIFY(child<QRadioButton>(view, "last2HoursRadioButton")->isChecked());
        const QList<uint> expected = idsByText(from, until);
        QCOMPARE(expected.size(), count);
        QCOMPARE(shownIds(child<QTableView>(view, "tableView")->model()), expected);
    }

    // Two hours of elapsed time to the second: records one second before the start, at it and one
    // second after it, and the last one. The starts were worked out with Python's zoneinfo from
    // the system's tzdata.
    void lastTwoHoursToTheSecond_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("from");
        // 2014-10-26 02:00 +04 became 01:00 +03: 02:30 +03 is 23:30 UTC, 21:30 UTC was 01:30 +04.
        QTest::newRow("Moscow 2014, after the repeated hour")
            << QByteArray("Europe/Moscow") << reading(2014, 10, 26, 2, 30) << reading(2014, 10, 26, 1, 30);
        QTest::newRow("Moscow 2014, in the repeated hour")
            << QByteArray("Europe/Moscow") << reading(2014, 10, 26, 1, 30) << reading(2014, 10, 25, 23, 30);
        // 2011-03-27 02:00 +03 became 03:00 +04.
        QTest::newRow("Moscow 2011, after the skipped hour")
            << QByteArray("Europe/Moscow") << reading(2011, 3, 27, 3, 30) << reading(2011, 3, 27, 0, 30);
        QTest::newRow("Berlin, after the repeated hour")
            << QByteArray("Europe/Berlin") << reading(2024, 10, 27, 3, 30) << reading(2024, 10, 27, 2, 30);
        QTest::newRow("Santiago, after the repeated hour")
            << QByteArray("America/Santiago") << reading(2024, 4, 7, 0, 30) << reading(2024, 4, 6, 23, 30);
        // 2024-04-07 02:00 +11 became 01:30 +10:30; 2024-10-06 02:00 +10:30 became 02:30 +11.
        QTest::newRow("Lord Howe, after the repeated half hour")
            << QByteArray("Australia/Lord_Howe") << reading(2024, 4, 7, 2, 10) << reading(2024, 4, 7, 0, 40);
        QTest::newRow("Lord Howe, after the skipped half hour")
            << QByteArray("Australia/Lord_Howe") << reading(2024, 10, 6, 3, 0) << reading(2024, 10, 6, 0, 30);
        QTest::newRow("Apia, after the skipped day")
            << QByteArray("Pacific/Apia") << reading(2011, 12, 31, 1, 0) << reading(2011, 12, 29, 23, 0);
        QTest::newRow("UTC") << QByteArray("UTC") << reading(2024, 6, 15, 12, 0)
                             << reading(2024, 6, 15, 10, 0);
    }
    void lastTwoHoursToTheSecond()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, from);
        LocalZone::use(zone);
        QList<QByteArray> records;
        for (const QDateTime &at : {from.addSecs(-1), from, from.addSecs(1), end})
            records << RecordLogs::record11(at).data();
        TimeFrameView *view = logWindow->open(RecordLogs::log11(records));
        QVERIFY(view);
        QVERIFY(child<QRadioButton>(view, "last2HoursRadioButton")->isChecked());
        const QList<uint> expected =
            idsByText(from.toString("yyyy-MM-ddTHH:mm:ss"), end.addSecs(1).toString("yyyy-MM-ddTHH:mm:ss"));
        QCOMPARE(expected, (QList<uint>{2, 3, 4}));
        QCOMPARE(shownIds(child<QTableView>(view, "tableView")->model()), expected);
    }

    // The period is typed into the view's editors and into the wizard's, which both take the
    // readings the local clock never shows.
    void typedFrames_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("first"); // the log: a record every `step` seconds
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("startKeys");
        QTest::addColumn<QString>("endKeys");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("until"); // the second after the end
        QTest::addColumn<QList<uint>>("expected");

        // Records 1 to 13: 2024-09-07 22:00 to 2024-09-08 02:00; 7 to 9 are 00:00, 00:20, 00:40.
        QTest::newRow("Santiago, the hour after the skipped midnight")
            << QByteArray("America/Santiago") << reading(2024, 9, 7, 22, 0) << reading(2024, 9, 8, 2, 0)
            << 1200 << "08Sep20240\t0000"
            << "08Sep20240\t5959" << reading(2024, 9, 8, 0, 0) << reading(2024, 9, 8, 0, 59, 59)
            << "2024-09-08T01:00:00" << QList<uint>{7, 8, 9};
        // Records 1 to 15: 2011-12-29 22:00 to 2011-12-31 02:00; 2 to 13 are the 30th's 00:00 to
        // 22:00.
        QTest::newRow("Apia, the skipped day")
            << QByteArray("Pacific/Apia") << reading(2011, 12, 29, 22, 0) << reading(2011, 12, 31, 2, 0)
            << 7200 << "30Dec20110\t0000"
            << "30Dec2011235959" << reading(2011, 12, 30, 0, 0) << reading(2011, 12, 30, 23, 59, 59)
            << "2011-12-31T00:00:00" << QList<uint>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    }
    void typedFrames()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, last);
        QFETCH(int, step);
        QFETCH(QString, startKeys);
        QFETCH(QString, endKeys);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, until);
        QFETCH(QList<uint>, expected);
        LocalZone::use(zone);
        TimeFrameView *view = logWindow->open(steppedLog(first, last, step));
        QVERIFY(view);
        QCOMPARE(idsByText(start.toString("yyyy-MM-ddTHH:mm:ss"), until), expected);

        auto *startEdit = child<QDateTimeEdit>(view, "startDateTimeEdit");
        auto *endEdit = child<QDateTimeEdit>(view, "endDateTimeEdit");
        typeInto(startEdit, startKeys);
        typeInto(endEdit, endKeys);
        QCOMPARE(startEdit->dateTime(), start);
        QCOMPARE(endEdit->dateTime(), end);
        child<QRadioButton>(view, "periodRadioButton")->click();
        child<QPushButton>(view, "refreshTimeButton")->click();
        QCOMPARE(shownIds(child<QTableView>(view, "tableView")->model()), expected);

        const QString name = QString::fromLatin1(QTest::currentDataTag()).section(',', 0, 0);
        QSettings().setValue("ReportDir", scratch.path());
        ModalDriver driver;
        QPair<QDateTime, QDateTime> typed;
        driver.onDialog = [&](QDialog *dialog) {
            auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog);
            if (!wizard) {
                dialog->reject();
                return;
            }
            child<QRadioButton>(wizard, "selectedTimeFrameRadioButton")->click();
            typeInto(child<QDateTimeEdit>(wizard, "fromDateTimeEdit"), startKeys);
            typeInto(child<QDateTimeEdit>(wizard, "toDateTimeEdit"), endKeys);
            typed = wizard->timeRange("tpchr");
            child<QLineEdit>(wizard, "outputReportNameLineEdit")->setText(name);
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        };
        logWindow->window->findChild<QAction *>("actionCreateReport")->trigger();
        QCOMPARE(typed, qMakePair(start, end));
        QFile html(scratch.filePath(name + ".html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(reportedIds(QString::fromUtf8(html.readAll())), expected);
    }

    // A report over a period that ends in the last second of 9999, the wizard's last, holds the
    // records of that second too, those with milliseconds among them: the rows SQL finds by the
    // stored texts. The log's dates are set to texts late in 9999, one to a text that is none.
    void reportToTheLastSecondOf9999_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char *zone : {"UTC", "America/Santiago"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    void reportToTheLastSecondOf9999()
    {
        QFETCH(QByteArray, zone);
        LocalZone::use(zone);
        TimeFrameView *view =
            logWindow->open(steppedLog(reading(2024, 6, 15, 10, 0), reading(2024, 6, 15, 12, 0), 15 * 60));
        QVERIFY(view);
        const QStringList dates = {"9999-12-24T23:59:59",
                                   "9999-12-25T00:00:00",
                                   "9999-12-31T00:00:00",
                                   "9999-12-31T23:59:58.999",
                                   "9999-12-31T23:59:59",
                                   "9999-12-31T23:59:59.500",
                                   "x",
                                   "9999-12-31T23:59:59.999",
                                   "2024-06-15T12:00:00"};
        for (int id = 1; id <= dates.size(); ++id) {
            QSqlQuery update;
            update.prepare("UPDATE tpchr SET RecordDate = ? WHERE id = ?");
            update.addBindValue(dates.at(id - 1));
            update.addBindValue(id);
            QVERIFY(update.exec());
            QCOMPARE(update.numRowsAffected(), 1);
        }
        const QList<uint> expected = idsByText("9999-12-25T00:00:00", "9999-12-32");
        QCOMPARE(expected, (QList<uint>{2, 3, 4, 5, 6, 8}));

        const QString name = QStringLiteral("late-%1").arg(QString::fromLatin1(zone).replace('/', '-'));
        QSettings().setValue("ReportDir", scratch.path());
        ModalDriver driver;
        QPair<QDateTime, QDateTime> chosen;
        driver.onDialog = [&](QDialog *dialog) {
            auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog);
            if (!wizard) {
                dialog->reject();
                return;
            }
            child<QRadioButton>(wizard, "selectedTimeFrameRadioButton")->click();
            child<QDateTimeEdit>(wizard, "fromDateTimeEdit")->setDateTime(reading(9999, 12, 25, 0, 0));
            auto *to = child<QDateTimeEdit>(wizard, "toDateTimeEdit");
            to->setDateTime(to->maximumDateTime());
            chosen = wizard->timeRange("tpchr");
            child<QLineEdit>(wizard, "outputReportNameLineEdit")->setText(name);
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        };
        logWindow->window->findChild<QAction *>("actionCreateReport")->trigger();
        QCOMPARE(chosen.first, reading(9999, 12, 25, 0, 0));
        QCOMPARE(chosen.second.toString("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("9999-12-31T23:59:59"));
        QFile html(scratch.filePath(name + ".html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(reportedIds(QString::fromUtf8(html.readAll())), expected);
    }
};

QTEST_MAIN(TestClockFrames)
#include "tst_clockframes.moc"
