/*
 * Checks a table model that reads one SQLite table through Qt SQL. Each test builds a model from a
 * table name and a list of RecordItem column descriptions, sets a time frame and calls
 * RebuildQuery before reading. A model only holds a pointer to that list, so later edits to it can
 * change what the model shows with or without a rebuild. initTestCase creates the shared tables
 * once in a temporary directory, and init refills `items` before every test and every data row.
 * Some tests also check that ListModel and the two report sections read stored values the same way
 * the table does.
 */
#include "dbquery.h"
#include "filesection_list.h"
#include "filesection_records.h"
#include "listmodel.h"
#include "localzone.h"
#include "oddstoredvalues.h"
#include "recorditem.h"
#include "tablemodel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Date-time text without zone or milliseconds. It parses the test stamps and prints the current
// clock in fullTimeInterval, so both sides of that comparison lose their milliseconds.
const QString kDateTime = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// A reading of the recorder's clock: its digits in a date-time of spec UTC.
QDateTime at(const QString &text)
{
    QDateTime reading = QDateTime::fromString(text, kDateTime);
    // setTimeSpec relabels the parsed local date-time as UTC and keeps its digits; converting with
    // toUTC would shift them by the local offset. For example, 10:20:30 stays 10:20:30.
    reading.setTimeSpec(Qt::UTC);
    return reading;
}

// Runs one statement on the default connection that DbQuery::OpenDatabase opened. On failure it
// prints the statement with the driver's error and returns false, so a failing QVERIFY shows why.
bool exec(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning() << sql << q.lastError().text();
        return false;
    }
    return true;
}

// Builds the HTML expected from a state column's tool tip: the title, then one TR per row and one
// TD per cell. Tool tips are compared as exact strings, so the double blank before CELLPADDING and
// the attribute spelling must match the model's output character for character.
QString tableLines(const QString &title, const QList<QStringList> &rows)
{
    QString html = title + QStringLiteral("<TABLE ALIGN=LEFT  CELLPADDING=5 CELLSPACING=0>");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<TR>");
        for (const QString &cell : row)
            html += QStringLiteral("<TD ALIGN=LEFT>") + cell + QStringLiteral("</TD>");
        html += QStringLiteral("</TR>");
    }
    return html + QStringLiteral("</TABLE>");
}

} // namespace

// Test slots run in declaration order against one database file. Several tests rewrite rows of
// tpchr or create their own tables, then restore or drop them so later tests see the rows
// initTestCase made.
class TestTableModel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/tablemodel_XXXXXX")};
    // Column list handed to most models by pointer. init refills it before each test, so a test
    // that changes visibility, caption, type, precision, limits or state texts affects only
    // itself.
    QList<RecordItem> items;

    // RecordDate, RecordTime, Mz (load, limits 0 / warn 90 / max 100), Flags (states a, b, c), Remark
    static QList<RecordItem> tpchrItems()
    {
        // The order follows tpchr's columns after id. Model column 0 is id, so while all items are
        // shown, item i is model column i + 1; for example, Mz is item 2 and model column 3.
        return {
            RecordItem(RecordItem::Date, QStringLiteral("RecordDate"), QStringLiteral("Date"), QString(),
                       nullptr, RecordItem::Shown),
            RecordItem(RecordItem::Time, QStringLiteral("RecordTime"), QStringLiteral("Time"), QString(),
                       nullptr, RecordItem::Shown),
            RecordItem(RecordItem::Number, QStringLiteral("Mz"), QStringLiteral("Load"), QStringLiteral("t"),
                       2, 0.0, 90.0, 100.0, nullptr, RecordItem::Shown),
            RecordItem(RecordItem::StateDigits, QStringLiteral("Flags"), QStringLiteral("State"),
                       QStringList{QStringLiteral("1 = On"), QStringLiteral("0 = Off")},
                       QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, nullptr,
                       RecordItem::Shown),
            RecordItem(RecordItem::Text, QStringLiteral("Remark"), QStringLiteral("Remark"), QString(),
                       nullptr, RecordItem::Shown),
        };
    }

    // Drains canFetchMore first so no row is missed however the model fetches, then reads column 0
    // of each row as an int. A frame that holds no record gives an empty list.
    static QList<int> ids(TableModel &model)
    {
        while (model.canFetchMore())
            model.fetchMore();
        QList<int> out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.data(model.index(row, 0)).toInt();
        return out;
    }

    // Sets a frame from tpchr's first record to its last, both inclusive, and rebuilds. A failing
    // QVERIFY returns only from this helper; the failure is still recorded for the test.
    void fullFrame(TableModel &model)
    {
        model.SetTimeFrame(at("2014-03-05T10:20:30"), at("2014-03-07T12:00:00"));
        QVERIFY(model.RebuildQuery());
    }

private slots:
    // Runs once before all tests. The tables created here are shared by every test, so tests that
    // change them must put them back.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("records.sqlite3"))));
        // The columns have no declared types, so SQLite keeps each value in the storage class it
        // was inserted with (text here). AUTOINCREMENT gives ids 1 to 6 in insert order.
        QVERIFY(exec("CREATE TABLE tpchr (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, RecordDate, RecordTime, "
                     "Mz, Flags, Remark)"));
        // Row 3 and row 5 carry milliseconds, as Qt writes date-times by default.
        QVERIFY(exec("INSERT INTO tpchr (RecordDate, RecordTime, Mz, Flags, Remark) VALUES "
                     "('2014-03-05T10:20:30', '10:20:30', '89.9', '101', NULL),"
                     "('2014-03-05T10:20:31', '10:20:31', '90', '000', 'A, B'),"
                     "('2014-03-05T10:20:32.000', '10:20:32', '99.99', '111', 'Overload'),"
                     "('2014-03-06T00:00:00', '00:00:00', '100', '010', NULL),"
                     "('2014-03-06T00:00:05.000', '00:00:05', '-0.5', '001', NULL),"
                     "('2014-03-07T12:00:00', '12:00:00', '12.346', '100', NULL)"));
        // A table with no rows, used to check that GetFullTimeInterval gives an invalid pair.
        QVERIFY(exec("CREATE TABLE empty_t (id INTEGER PRIMARY KEY, RecordDate)"));
        // Holds 300 rows with the same date, for the paging and id-filter tests.
        QVERIFY(exec("CREATE TABLE big (id INTEGER PRIMARY KEY, RecordDate)"));
        // The recursive common table expression counts i from 1 to 300, so big gets ids 1 to 300,
        // each with the same date text.
        QVERIFY(exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                     "INSERT INTO big SELECT i, '2020-01-01T00:00:00' FROM n"));
    }

    // Runs before each test function and before each data row, so edits to items never carry over.
    void init() { items = tpchrItems(); }

    // Runs after all tests; the temporary directory and its database file go when the test object
    // is destroyed.
    void cleanupTestCase() { DbQuery::CloseDatabase(); }

    // Right after construction the model holds the table name and list pointer, has no frame and
    // no filters, and has no rows because no query has run.
    void construction()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        QCOMPARE(model.table, QStringLiteral("tpchr"));
        QCOMPARE(model.items, &items);
        QVERIFY(!model.from.isValid() && !model.to.isValid());
        QVERIFY(model.filters.isEmpty());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(QString::fromLatin1(model.metaObject()->className()), QStringLiteral("TableModel"));

        // A default-built model still owns a list (empty, not null), and VisibleColumnCount counts
        // the id column, giving 1.
        TableModel bare;
        QVERIFY(bare.items != nullptr);
        QVERIFY(bare.items->isEmpty());
        QVERIFY(bare.table.isEmpty());
        QCOMPARE(bare.VisibleColumnCount(), 1);
    }

    // SetTimeFrame only stores the two ends; the row count stays 0 until RebuildQuery runs a
    // query.
    void timeFrame()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        model.SetTimeFrame(at("2014-03-05T10:20:30"), at("2014-03-06T00:00:00"));
        QCOMPARE(model.GetTimeFrame().first, at("2014-03-05T10:20:30"));
        QCOMPARE(model.GetTimeFrame().second, at("2014-03-06T00:00:00"));
        QCOMPARE(model.rowCount(), 0); // no query until RebuildQuery
    }

    // The full interval runs from the smallest to the largest stored RecordDate, read as readings
    // with spec UTC.
    void fullTimeInterval()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        const auto range = model.GetFullTimeInterval();
        QCOMPARE(range.first, at("2014-03-05T10:20:30"));
        QCOMPARE(range.second, at("2014-03-07T12:00:00"));

        // A table without rows gives two invalid date-times.
        TableModel none(QStringLiteral("empty_t"), &items);
        const auto empty = none.GetFullTimeInterval();
        QVERIFY(!empty.first.isValid());
        QVERIFY(!empty.second.isValid());

        // The local clock's present, as a reading.
        TableModel missing(QStringLiteral("no_such_table"), &items);
        // The call is bracketed by two clock readings. Each is passed through kDateTime to drop
        // milliseconds and zone, then relabelled UTC, and one second of slack is allowed above the
        // later one.
        const QDateTime before = QDateTime::currentDateTime();
        const auto now = missing.GetFullTimeInterval();
        const QDateTime after = QDateTime::currentDateTime();
        // Even from the local clock, the reading carries spec UTC, like every value made by at().
        QCOMPARE(now.first.timeSpec(), Qt::UTC);
        QVERIFY(now.first >= at(before.toString(kDateTime)) &&
                now.first <= at(after.toString(kDateTime)).addSecs(1));
        // For a missing table both ends are the same instant.
        QCOMPARE(now.second, now.first);
    }

    // Both frame ends are inclusive at whole seconds. In "last second with milliseconds", row 3 is
    // stored as 10:20:32.000, which sorts after 10:20:32 as text, yet the frame ending at 10:20:32
    // still holds it. "next second excluded" ends where it starts and keeps only row 1; a reversed
    // frame holds nothing.
    void rowsInFrame_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("rows");

        QTest::newRow("whole table, last record included")
            << "2014-03-05T10:20:30"
            << "2014-03-07T12:00:00" << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("last second with milliseconds") << "2014-03-05T10:20:30"
                                                       << "2014-03-05T10:20:32" << QList<int>{1, 2, 3};
        QTest::newRow("both ends inclusive") << "2014-03-05T10:20:31"
                                             << "2014-03-06T00:00:05" << QList<int>{2, 3, 4, 5};
        QTest::newRow("one second") << "2014-03-06T00:00:00"
                                    << "2014-03-06T00:00:00" << QList<int>{4};
        QTest::newRow("next second excluded") << "2014-03-05T10:20:30"
                                              << "2014-03-05T10:20:30" << QList<int>{1};
        QTest::newRow("empty frame") << "2015-01-01T00:00:00"
                                     << "2015-01-02T00:00:00" << QList<int>{};
        QTest::newRow("reversed") << "2014-03-07T00:00:00"
                                  << "2014-03-05T00:00:00" << QList<int>{};
    }

    // Each data row builds a new model, since init has just refilled items.
    void rowsInFrame()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, rows);
        TableModel model(QStringLiteral("tpchr"), &items);
        model.SetTimeFrame(at(from), at(to));
        QVERIFY(model.RebuildQuery());
        QCOMPARE(ids(model), rows);
    }

    // The frame's end is the second after `to` on the wall clock, as the dates are stored: a day
    // given by local times whose last hour comes twice (Santiago 2024-04-06, Beirut 2024-10-26)
    // still ends at the next day's 00:00:00.
    void frameEndsOnTheWallClock_data()
    {
        // The same clock table serves every zone. Each frame runs from a day's 00:00:00 to
        // 23:59:59 local time, so the record at the next day's 00:00:00 (id 4 or id 6) is left out
        // and only that day's records stay.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("Santiago, 25 hours")
            << QByteArray("America/Santiago") << QDate(2024, 4, 6) << QList<int>{1, 2, 3};
        QTest::newRow("Beirut, 25 hours")
            << QByteArray("Asia/Beirut") << QDate(2024, 10, 26) << QList<int>{5};
        QTest::newRow("UTC") << QByteArray("UTC") << QDate(2024, 4, 6) << QList<int>{1, 2, 3};
    }
    void frameEndsOnTheWallClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QList<int>, rows);
        // The table outlives each data row, so it is created if needed and emptied, then filled
        // with the same six rows every time.
        QVERIFY(exec("CREATE TABLE IF NOT EXISTS clock (id INTEGER PRIMARY KEY, RecordDate)"));
        QVERIFY(exec("DELETE FROM clock"));
        QVERIFY(exec("INSERT INTO clock (id, RecordDate) VALUES (1, '2024-04-06T22:30:00'), "
                     "(2, '2024-04-06T23:30:00'), (3, '2024-04-06T23:59:59'), (4, '2024-04-07T00:00:00'), "
                     "(5, '2024-10-26T23:30:00'), (6, '2024-10-27T00:00:00')"));
        QList<RecordItem> list{
            RecordItem(RecordItem::Date, QStringLiteral("RecordDate"), nullptr, RecordItem::Shown)};
        // A local const, so it lasts through the frame's setting, the rebuild and the reads below.
        const LocalZone viewing(zone);
        TableModel model(QStringLiteral("clock"), &list);
        // These date-times have local spec, unlike at(); the frame's end is one second after
        // 23:59:59 on the wall clock, which is the next day's 00:00:00.
        model.SetTimeFrame(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)));
        QVERIFY(model.RebuildQuery());
        QCOMPARE(ids(model), rows);
    }

    // The frame starts 400 ms into 10:20:30 and ends at 10:20:31.999, yet rows 1 and 2 are found
    // and row 3 (10:20:32) is not, so both ends count by whole seconds.
    void frameWithMilliseconds()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        QDateTime end = at("2014-03-05T10:20:31");
        end = end.addMSecs(999);
        model.SetTimeFrame(at("2014-03-05T10:20:30").addMSecs(400), end);
        QVERIFY(model.RebuildQuery());
        QCOMPARE(ids(model), (QList<int>{1, 2}));
    }

    // Before a frame is set the query holds no record; the frame of every record has no date
    // condition.
    void noFrameNoRecord()
    {
        // With no frame the query runs and holds no record, but its columns are already known: id
        // plus five items gives 6.
        TableModel model(QStringLiteral("tpchr"), &items);
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 6);
        // DbQuery::EveryRecord gives the frame without a date condition, which holds all six tpchr
        // rows.
        const QPair<QDateTime, QDateTime> every = DbQuery::EveryRecord();
        model.SetTimeFrame(every.first, every.second);
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.rowCount(), 6);
    }

    // Record 2 has no date (its stamp could not be decoded); only the frame without a date
    // condition holds it, and it shows an empty date.
    void recordWithoutDate_data()
    {
        // Only the every-record frame holds row 2, whose date is NULL. A frame with both ends
        // holds rows 1 and 3, and a frame with only one valid end holds nothing.
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("every record")
            << DbQuery::EveryRecord().first << DbQuery::EveryRecord().second << QList<int>{1, 2, 3};
        QTest::newRow("no frame") << QDateTime() << QDateTime() << QList<int>{};
        QTest::newRow("up to the last date") << QDateTime() << at("2014-03-06T10:00:00") << QList<int>{};
        QTest::newRow("first to last date")
            << at("2014-03-05T10:00:00") << at("2014-03-06T10:00:00") << QList<int>{1, 3};
        QTest::newRow("from the first date on") << at("2014-03-05T10:00:00") << QDateTime() << QList<int>{};
    }
    void recordWithoutDate()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QList<int>, rows);
        // A row that failed before leaves its table behind.
        QVERIFY(exec("DROP TABLE IF EXISTS undated"));
        QVERIFY(
            exec("CREATE TABLE undated (id INTEGER PRIMARY KEY, RecordDate, RecordTime, Mz, Flags, Remark)"));
        QVERIFY(exec(
            "INSERT INTO undated VALUES (1, '2014-03-05T10:00:00', '10:00:00', '1', '0', NULL), "
            "(2, NULL, '10:30:00', '2', '1', NULL), (3, '2014-03-06T10:00:00', '10:00:00', '3', '0', NULL)"));
        TableModel model(QStringLiteral("undated"), &items);
        // NULL dates are left out of the full interval, which spans rows 1 and 3.
        QCOMPARE(model.GetFullTimeInterval(),
                 qMakePair(at("2014-03-05T10:00:00"), at("2014-03-06T10:00:00")));
        model.SetTimeFrame(from, to);
        QVERIFY(model.RebuildQuery());
        QCOMPARE(ids(model), rows);
        // FindId gives an invalid index when id 2 is not in the result, so the cell checks run
        // only for the every-record frame.
        const QModelIndex undated = model.FindId(2);
        if (undated.isValid()) {
            // The undated row shows an empty date, its time as stored, and '2' padded to Mz's two
            // decimals as "2.00".
            QCOMPARE(model.index(undated.row(), 1).data().toString(), QString());
            QCOMPARE(model.index(undated.row(), 2).data().toString(), QStringLiteral("10:30:00"));
            QCOMPARE(model.index(undated.row(), 3).data().toString(), QStringLiteral("2.00"));
        }
        QVERIFY(exec("DROP TABLE undated"));
    }

    // Flags is removed and Mz hidden, so the query selects only id and the shown fields. The model
    // then has 4 columns: id, date, time and Remark.
    void columnMapping()
    {
        QList<RecordItem> list = tpchrItems();
        list.removeAt(3); // RecordDate, RecordTime, Mz, Remark
        list[2].visibility = RecordItem::Hidden;
        TableModel model(QStringLiteral("tpchr"), &list);
        fullFrame(model);
        QVERIFY(model.query().lastQuery().startsWith(
            QStringLiteral("SELECT id, RecordDate, RecordTime, Remark FROM tpchr WHERE ")));
        QCOMPARE(model.columnCount(), 4);
        // Counts id plus the three shown items.
        QCOMPARE(model.VisibleColumnCount(), 4);
        // VisibleIndex maps a model column to its item's index in the list: column 3 (Remark) is
        // list[3] and column 1 (date) is list[0]. The id column and columns outside the model give
        // -1.
        QCOMPARE(model.VisibleIndex(3), 3);
        QCOMPARE(model.VisibleIndex(1), 0);
        QCOMPARE(model.VisibleIndex(0), -1);
        QCOMPARE(model.VisibleIndex(-1), -1);
        QCOMPARE(model.VisibleIndex(4), -1);
        // Only numeric columns are drawable. Remark is Text, and neither the id column nor the
        // date column is drawable.
        QVERIFY(!model.IsFieldDrawable(3));
        QVERIFY(!model.IsFieldDrawable(0));
        QVERIFY(!model.IsFieldDrawable(1));

        // After Mz is shown and the query rebuilt, column 3 is Mz (drawable), column 4 is Remark
        // (not drawable) and column 5 lies beyond the last column.
        list[2].visibility = RecordItem::Shown;
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.VisibleColumnCount(), 5);
        QVERIFY(model.IsFieldDrawable(3));
        QVERIFY(!model.IsFieldDrawable(4));
        QVERIFY(!model.IsFieldDrawable(5));
        // The item's type is read from the list on each call, so switching it to Integer needs no
        // rebuild and Mz stays drawable.
        list[2].type = RecordItem::Integer;
        QVERIFY(model.IsFieldDrawable(3));
    }

    // With RecordTime hidden the model columns are id, date, Mz, Flags and Remark, so
    // GetSection(2) is Mz.
    void sections()
    {
        items[1].visibility = RecordItem::Hidden;
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        // Column 0 gives a made-up section for id, named and captioned "Id", with no unit and
        // equal min and max.
        const RecordItem id = model.GetSection(0);
        QCOMPARE(int(id.type), 1);
        QCOMPARE(id.name, QStringLiteral("Id"));
        QCOMPARE(id.caption, QStringLiteral("Id"));
        QVERIFY(id.unit.isEmpty());
        QCOMPARE(id.min, id.max);

        const RecordItem mz = model.GetSection(2);
        QCOMPARE(mz.name, QStringLiteral("Mz"));
        QCOMPARE(mz.caption, QStringLiteral("Load"));
        QCOMPARE(mz.precision, 2u);
        QCOMPARE(mz.max, 100.0);
        QCOMPARE(int(mz.visibility), 0);

        // Columns 5 and 6 are past the last column (4), and -1 is before the first, so each gives
        // an empty section.
        for (int column : {5, 6, -1}) {
            const RecordItem none = model.GetSection(column);
            QCOMPARE(int(none.type), 3);
            QVERIFY(none.name.isEmpty());
            QVERIFY(none.caption.isEmpty());
        }
        // GetItemsDescs lists the captions of all items, the hidden time item among them.
        QCOMPARE(model.GetItemsDescs(), (QStringList{"Date", "Time", "Load", "State", "Remark"}));
    }

    // Each case gives a row, a model column and the expected text. The date shows as day, short
    // month and year whether or not its stored text has milliseconds; numbers are padded or
    // rounded to two decimals, so 12.346 gives "12.35"; states and text are shown as stored.
    void display_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("shown");

        QTest::newRow("id") << 0 << 0 << QVariant(1);
        QTest::newRow("date") << 0 << 1 << QVariant("05 Mar 2014");
        QTest::newRow("date with milliseconds") << 2 << 1 << QVariant("05 Mar 2014");
        QTest::newRow("time") << 0 << 2 << QVariant("10:20:30");
        QTest::newRow("midnight") << 3 << 2 << QVariant("00:00:00");
        QTest::newRow("number padded") << 0 << 3 << QVariant("89.90");
        QTest::newRow("number rounded") << 5 << 3 << QVariant("12.35");
        QTest::newRow("negative number") << 4 << 3 << QVariant("-0.50");
        QTest::newRow("state as stored") << 0 << 4 << QVariant("101");
        QTest::newRow("text as stored") << 1 << 5 << QVariant("A, B");
    }

    // Compared as strings, so the id's int 1 matches "1".
    void display()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QVariant, shown);
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        const QVariant v = model.data(model.index(row, column));
        QCOMPARE(v.toString(), shown.toString());
    }

    // A value as the table shows it is the value a range filter compares (shown_number): a row
    // filtered by its own shown text stays; a value that rounds to zero shows no minus sign.
    void shownNumbers_data()
    {
        // The shown text and the one-line text must agree, and a range filter whose bounds are
        // that shown text must find the row. For example, -0.004 at two decimals shows "0.00", and
        // the filter [0.00..0.00] finds it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<uint>("precision");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("number"); // a range filter of the shown value finds it
        QTest::newRow("rounds to zero") << "-0.004" << 2u << "0.00" << true;
        QTest::newRow("negative zero") << "-0.0" << 2u << "0.00" << true;
        QTest::newRow("rounds to zero without decimals") << "-0.4" << 0u << "0" << true;
        QTest::newRow("one in the last place") << "-0.01" << 2u << "-0.01" << true;
        QTest::newRow("rounds away from zero")
            << "-0.005" << 2u << "-0.01" << true; // -0.00500000000000000010
        QTest::newRow("below the half in binary")
            << "2.675" << 2u << "2.67" << true;                               // 2.67499999999999982236
        QTest::newRow("three decimals") << "1.0005" << 3u << "1.000" << true; // 1.00049999999999994493
        // What is no number shows as stored, never as a number.
        QTest::newRow("not a number") << "n/a" << 1u << "n/a" << false;
    }
    void shownNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(uint, precision);
        QFETCH(QString, shown);
        QFETCH(bool, number);
        // Row 2 holds 99, outside every case's range, so a filter that finds only row 1 shows that
        // it does exclude.
        QVERIFY(exec("CREATE TABLE IF NOT EXISTS near (id INTEGER PRIMARY KEY, RecordDate, Tilt)"));
        QVERIFY(exec("DELETE FROM near"));
        QVERIFY(exec(QStringLiteral("INSERT INTO near VALUES (1, '2020-01-01T00:00:00', '%1'), "
                                    "(2, '2020-01-01T00:00:00', '99')")
                         .arg(stored)));
        // The limits are min -1, warn 0.5 and max 1, in the same argument order as Mz in
        // tpchrItems.
        QList<RecordItem> list{RecordItem(RecordItem::Number, QStringLiteral("Tilt"), QStringLiteral("Tilt"),
                                          QString(), precision, -1.0, 0.5, 1.0, nullptr, RecordItem::Shown)};
        TableModel model(QStringLiteral("near"), &list);
        model.SetTimeFrame(at("2020-01-01T00:00:00"), at("2020-01-01T00:00:00"));
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.index(0, 1).data().toString(), shown);
        // The one-line text is "caption = shown unit"; the unit is empty here, so the line ends
        // with a blank.
        QCOMPARE(model.data(model.index(0, 1), Qt::UserRole + 1).toString(), "Tilt = " + shown + " ");
        // Both bounds are the shown text, and the filter carries the column's precision.
        QVERIFY(model.AddFilter(
            RecordsFilter(QStringLiteral("Tilt"), QStringLiteral("Tilt"), shown, shown, int(precision))));
        QVERIFY(model.RebuildQuery());
        // What is no number lies in no range.
        QCOMPARE(ids(model), number ? QList<int>{1} : QList<int>());
    }

    // A stored value of a number column that shows no text is marked "?", as the bar chart marks
    // it, never an empty cell that reads as no value; a blob shows its bytes in hex; NULL stays
    // empty, a value with text as before.
    void unreadableNumbers_data()
    {
        // Each stored value is an SQL literal put into both Count and Weight. Blobs show as X'…'
        // in hex, empty or blank text shows "?", and NULL stays empty, in the Integer column and
        // the Number column alike.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("integer");
        QTest::addColumn<QString>("number");
        QTest::newRow("blob of no text") << "X'00FF'"
                                         << "X'00FF'"
                                         << "X'00FF'";
        QTest::newRow("blob of no byte") << "X''"
                                         << "X''"
                                         << "X''";
        QTest::newRow("empty text") << "''"
                                    << "?"
                                    << "?";
        QTest::newRow("blanks") << "'  '"
                                << "?"
                                << "?";
        // A blob is no number, whatever its bytes: shown as stored, and marked (below).
        QTest::newRow("blob of digits") << "X'3132'"
                                        << "X'3132'"
                                        << "X'3132'";
        QTest::newRow("NULL") << "NULL"
                              << ""
                              << "";
    }
    void unreadableNumbers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, integer);
        QFETCH(QString, number);
        // The table persists across data rows, so it is emptied before the single row is inserted.
        QVERIFY(exec("CREATE TABLE IF NOT EXISTS odd (id INTEGER PRIMARY KEY, RecordDate, Count, Weight)"));
        QVERIFY(exec("DELETE FROM odd"));
        // QString::arg replaces every %1, so both columns get the same literal.
        QVERIFY(
            exec(QStringLiteral("INSERT INTO odd VALUES (1, '2020-01-01T00:00:00', %1, %1)").arg(stored)));
        // Neither item has limits, so only the display text is checked.
        QList<RecordItem> list{RecordItem(RecordItem::Integer, QStringLiteral("Count"),
                                          QStringLiteral("Count"), QString(), nullptr, RecordItem::Shown),
                               RecordItem(RecordItem::Number, QStringLiteral("Weight"),
                                          QStringLiteral("Weight"), QStringLiteral("t"), 2, nullptr,
                                          RecordItem::Shown)};
        TableModel model(QStringLiteral("odd"), &list);
        model.SetTimeFrame(at("2020-01-01T00:00:00"), at("2020-01-01T00:00:00"));
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 1).data().toString(), integer);
        QCOMPARE(model.index(0, 2).data().toString(), number);
    }

    // One stored value reads alike in the time table (which the details pane and the graph's
    // tracker show), in a list and in both reports, in a column of every kind: NULL empty, a value
    // its column reads as that column shows it, anything else as stored and marked, a blob in hex,
    // cut where it is long. The row has no readable date and stays among every record.
    void oneReading_data()
    {
        // One data row per OddStoredValue entry, named by its tag; only its index is passed, and
        // the value is looked up again in the test.
        QTest::addColumn<int>("row");
        const QList<OddStoredValue> rows = OddStoredValue::all();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows.at(i).tag) << i;
    }
    void oneReading()
    {
        QFETCH(int, row);
        const OddStoredValue odd = OddStoredValue::all().at(row);
        const QVariant &stored = odd.stored;
        // The five value columns follow the order OddStoredValue uses for its columns. keptlist
        // holds one param/value pair per column, for ListModel.
        QVERIFY(exec("CREATE TABLE IF NOT EXISTS kept (id INTEGER PRIMARY KEY, Count, Weight, RecordDate, "
                     "RecordTime, Note)"));
        QVERIFY(exec("CREATE TABLE IF NOT EXISTS keptlist (id INTEGER PRIMARY KEY, param, value)"));
        QVERIFY(exec("DELETE FROM kept"));
        QVERIFY(exec("DELETE FROM keptlist"));
        // One prepared insert binds the same QVariant into all five columns, so every column kind
        // reads the same stored value.
        QSqlQuery insert;
        QVERIFY(insert.prepare("INSERT INTO kept VALUES (1, ?, ?, ?, ?, ?)"));
        for (int c = 0; c < OddStoredValue::Columns; ++c)
            insert.addBindValue(stored);
        QVERIFY(insert.exec());
        // The same query object is prepared again; the five bound values fill the five param rows.
        QVERIFY(insert.prepare("INSERT INTO keptlist (param, value) VALUES ('Count', ?), ('Weight', ?), "
                               "('RecordDate', ?), ('RecordTime', ?), ('Note', ?)"));
        for (int c = 0; c < OddStoredValue::Columns; ++c)
            insert.addBindValue(stored);
        QVERIFY(insert.exec());
        QSqlQuery type;
        // typeof shows the storage class the binding produced: null for a null variant, blob for a
        // byte array, integer for a LongLong and text otherwise, so each case really stores the
        // kind of value it names.
        QVERIFY(type.exec("SELECT typeof(Count) FROM kept"));
        QVERIFY(type.next());
        QCOMPARE(type.value(0).toString(), stored.isNull()                        ? QStringLiteral("null")
                                           : stored.type() == QVariant::ByteArray ? QStringLiteral("blob")
                                           : stored.type() == QVariant::LongLong  ? QStringLiteral("integer")
                                                                                  : QStringLiteral("text"));

        // Item c must have the type OddStoredValue::type(c), as checked in the loop; the Weight
        // limits 1, 2 and 3 give a value colour only when it is read as a number.
        QList<RecordItem> list{RecordItem(RecordItem::Integer, QStringLiteral("Count"),
                                          QStringLiteral("Count"), QString(), nullptr, RecordItem::Shown),
                               RecordItem(RecordItem::Number, QStringLiteral("Weight"),
                                          QStringLiteral("Weight"), QStringLiteral("t"), 2, 1.0, 2.0, 3.0,
                                          nullptr, RecordItem::Shown),
                               RecordItem(RecordItem::Date, QStringLiteral("RecordDate"),
                                          QStringLiteral("Date"), QString(), nullptr, RecordItem::Shown),
                               RecordItem(RecordItem::Time, QStringLiteral("RecordTime"),
                                          QStringLiteral("Time"), QString(), nullptr, RecordItem::Shown),
                               RecordItem(RecordItem::Text, QStringLiteral("Note"), QStringLiteral("Note"),
                                          QString(), nullptr, RecordItem::Shown)};
        // True only when the role gives a brush whose colour is red; an invalid variant cannot
        // convert, so it gives false.
        const auto red = [](const QVariant &brush) {
            return brush.canConvert<QBrush>() && brush.value<QBrush>().color() == QColor(Qt::red);
        };

        TableModel table(QStringLiteral("kept"), &list);
        table.SetTimeFrame(DbQuery::EveryRecord().first, DbQuery::EveryRecord().second);
        QVERIFY(table.RebuildQuery());
        QCOMPARE(table.rowCount(), 1);
        // ListModel shows one row per param, with its value in column 1.
        ListModel params(QStringLiteral("keptlist"), &list);
        QCOMPARE(params.rowCount(), OddStoredValue::Columns);
        // Item c is table column c + 1, after the id column.
        for (int c = 0; c < OddStoredValue::Columns; ++c) {
            QVERIFY(list.at(c).type == OddStoredValue::type(c));
            const QString shown = odd.shown[c];
            const bool marked = odd.marked[c];
            // None is an empty cell unmarked but a NULL (or a text of blanks, as stored).
            QVERIFY(stored.isNull() || marked || !shown.trimmed().isEmpty() || c == OddStoredValue::Text);
            // The table's text must match the case's expected text for this column.
            QCOMPARE(table.index(0, c + 1).data().toString(), shown);
            // A value is marked by a red foreground exactly when the case says so.
            QCOMPARE(red(table.index(0, c + 1).data(Qt::ForegroundRole)), marked);
            // What is no number is held against no limit (as 0 it would be below them).
            if (marked || stored.isNull())
                QVERIFY(!table.index(0, c + 1).data(Qt::BackgroundRole).canConvert<QBrush>());
            // A list shows a date or a time it reads as stored, anything else as the table does.
            const bool asStored =
                !marked && !stored.isNull() && (c == OddStoredValue::Date || c == OddStoredValue::Time);
            // ListModel keeps a readable date or time as stored, while the table formats it.
            QCOMPARE(params.index(c, 1).data().toString(), asStored ? stored.toString() : shown);
            QCOMPARE(red(params.index(c, 1).data(Qt::ForegroundRole)), marked);
        }
        // The one-line texts carry the shown value; Weight adds its unit "t", and the date line
        // has no unit.
        QCOMPARE(table.index(0, 2).data(Qt::UserRole + 1).toString(),
                 QStringLiteral("Weight = %1 t").arg(odd.shown[OddStoredValue::Number]));
        QCOMPARE(table.index(0, 3).data(Qt::UserRole + 1).toString(),
                 QStringLiteral("Date = %1").arg(odd.shown[OddStoredValue::Date]));

        // On paper the whole text goes to the printer, which cuts it as a view does.
        const auto whole = [&](int c) {
            // A shown text ending in " characters)" has been cut; the report gets the whole value
            // instead, a blob as X' followed by upper-case hex.
            if (!odd.shown[c].endsWith(QStringLiteral(" characters)")))
                return odd.shown[c];
            return stored.type() == QVariant::ByteArray ? QStringLiteral("X'%1'").arg(QString::fromLatin1(
                                                              stored.toByteArray().toHex().toUpper()))
                                                        : stored.toString();
        };
        const QStringList names{"Count", "Weight", "RecordDate", "RecordTime", "Note"};
        // GetReport returns the report as a list of HTML lines; the frame is every record and the
        // names select the columns, in list order.
        FileSection_Records records(QStringLiteral("kept"), QStringLiteral("Kept"), &list, true);
        const QStringList report = records.GetReport(ReportParams(DbQuery::EveryRecord(), names));
        // The list section's report uses default parameters.
        const QStringList listReport =
            FileSection_List(QStringLiteral("keptlist"), QStringLiteral("Kept"), &list, true)
                .GetReport(ReportParams());
        // The row's cells follow its id, each whole; a date on one line.
        const int id = report.indexOf(QStringLiteral("<TD>1</TD>"));
        // The id must not be the first line, and there must be room for the five cells after it.
        QVERIFY(id > 0 && id + OddStoredValue::Columns < report.size());
        for (int c = 0; c < OddStoredValue::Columns; ++c) {
            // The date cell is NOWRAP and the others are plain TD; each value is HTML-escaped.
            QCOMPARE(report.at(id + 1 + c),
                     (c == OddStoredValue::Date ? QStringLiteral("<TD NOWRAP>") : QStringLiteral("<TD>")) +
                         whole(c).toHtmlEscaped() + QStringLiteral("</TD>"));
            // A list's report as the list reads it, trimmed.
            const bool asStored = !odd.marked[c] && !stored.isNull() &&
                                  (c == OddStoredValue::Date || c == OddStoredValue::Time);
            // The list report trims the text and puts it in a line with fixed indentation and font
            // size, which must match exactly.
            const QString listed = (asStored ? stored.toString() : whole(c)).trimmed();
            QVERIFY2(
                listReport.contains(QStringLiteral("       <TD ALIGN=RIGHT><font size=\"4\">%1</font></TD>")
                                        .arg(listed.toHtmlEscaped())),
                qPrintable(names.at(c)));
        }
    }

    // Limits in the tool tip are shown numbers too.
    void limitsShownWithoutMinusOnZero()
    {
        // Precision 1 and min -0.04: the min rounds to -0.0, so it must show "0.0" without a minus
        // sign.
        QList<RecordItem> list{RecordItem(RecordItem::Number, QStringLiteral("Mz"), QStringLiteral("Load"),
                                          QString(), 1, -0.04, 0.5, 1.0, nullptr, RecordItem::Shown)};
        TableModel model(QStringLiteral("tpchr"), &list);
        fullFrame(model);
        // The limits text puts a blank after "min:" and "warn:" but none after "max:", separated
        // by tabs, in the order min, max, warn.
        QCOMPARE(model.data(model.index(0, 1), Qt::UserRole).toString(),
                 QStringLiteral("min: 0.0\tmax:1.0\twarn: 0.5"));
    }

    void precisionZero()
    {
        // With no decimals 12.346 shows "12", while the stored-value role (UserRole + 2) still
        // gives "12.346".
        items[2].precision = 0;
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        QCOMPARE(model.data(model.index(5, 3)).toString(), QStringLiteral("12"));
        QCOMPARE(model.data(model.index(5, 3), Qt::UserRole + 2).toString(), QStringLiteral("12.346"));
    }

    // With min 0, warn 90 and max 100, 89.9 gets no colour, 90 and 99.99 are yellow, 100 reaches
    // the max and is red, -0.5 is below the min and red, and 12.346 gets none.
    void background_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("colour"); // 0 none, 1 yellow, 2 red

        QTest::newRow("89.9") << 0 << 0;
        QTest::newRow("90") << 1 << 1;
        QTest::newRow("99.99") << 2 << 1;
        QTest::newRow("100") << 3 << 2;
        QTest::newRow("-0.5") << 4 << 2;
        QTest::newRow("12.346") << 5 << 0;
    }

    void background()
    {
        QFETCH(int, row);
        QFETCH(int, colour);
        // The colours must be the same whether Mz is a Number or an Integer column; a new model is
        // built for each type.
        for (RecordItem::RecordType type : {RecordItem::Number, RecordItem::Integer}) {
            items[2].type = type;
            TableModel model(QStringLiteral("tpchr"), &items);
            fullFrame(model);
            const QVariant v = model.data(model.index(row, 3), Qt::BackgroundRole);
            if (colour == 0) {
                QVERIFY(!v.isValid());
            } else {
                QVERIFY(v.canConvert<QBrush>());
                const QBrush brush = v.value<QBrush>();
                QCOMPARE(brush.style(), Qt::SolidPattern);
                QCOMPARE(brush.color(), QColor(colour == 1 ? Qt::yellow : Qt::red));
            }
        }
    }

    void noLimits()
    {
        // With all three limits zero, no value is coloured and no limits tool tip is given.
        items[2].min = items[2].max = items[2].warn = 0;
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        for (int row = 0; row < 6; ++row) {
            QVERIFY(!model.data(model.index(row, 3), Qt::BackgroundRole).isValid());
            QVERIFY(!model.data(model.index(row, 3), Qt::UserRole).isValid());
        }
        // Other columns are never coloured.
        QVERIFY(!model.data(model.index(3, 1), Qt::BackgroundRole).isValid());
        QVERIFY(!model.data(model.index(3, 0), Qt::BackgroundRole).isValid());
    }

    // UserRole gives a tool tip text for each kind of column. A number gives its limits at the
    // column's precision; a remark gets a leading blank with each comma made a line break, so "A,
    // B" gives " A\n B" and NULL gives " ". Date and time give an empty string, and id gives an
    // invalid value.
    void toolTips()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        QCOMPARE(model.data(model.index(0, 3), Qt::UserRole).toString(),
                 QStringLiteral("min: 0.00\tmax:100.00\twarn: 90.00"));
        QCOMPARE(model.data(model.index(1, 5), Qt::UserRole).toString(), QStringLiteral(" A\n B"));
        QCOMPARE(model.data(model.index(0, 5), Qt::UserRole).toString(), QStringLiteral(" "));
        QCOMPARE(model.data(model.index(0, 1), Qt::UserRole), QVariant(QString()));
        QCOMPARE(model.data(model.index(0, 2), Qt::UserRole), QVariant(QString()));
        QVERIFY(!model.data(model.index(0, 0), Qt::UserRole).isValid()); // id: no limits

        // A state tip shows the value texts in one row of two cells, then pairs each bit name with
        // the stored digit in the same place: "101" gives a = 1, b = 0 and c = 1.
        const QString general = tableLines(QStringLiteral("General desctiptions:"), {{"1 = On", "0 = Off"}});
        QCOMPARE(model.data(model.index(0, 4), Qt::UserRole).toString(),
                 general + tableLines(QStringLiteral("Bit descriptions:"), {{"a = 1", "b = 0", "c = 1"}}));
    }

    void stateExplanationLayout()
    {
        // Four names of 40 characters: "<name> = d" has 44, so two columns
        // (44 < 100 / 2 - 2) and the last row is padded to two cells.
        QStringList names;
        // Three names of 40 characters each; the expected table has two cells per row, so the
        // third name's row is padded with an empty cell.
        for (char c : {'p', 'q', 'r'})
            names << QString(40, QLatin1Char(c));
        items[3].bitNames = names;
        // With no value texts, only the bit table is shown.
        items[3].valueTexts.clear();
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        QCOMPARE(model.data(model.index(0, 4), Qt::UserRole).toString(),
                 tableLines(QStringLiteral("Bit descriptions:"),
                            {{names[0] + " = 1", names[1] + " = 0"}, {names[2] + " = 1", ""}}));

        // A value shorter than the names leaves their states empty; one text
        // of 98 characters or more keeps a single column.
        items[3].bitNames = QStringList{"a", "b"};
        // A 98-character text forces one cell per row, so "w" gets its own row.
        items[3].valueTexts = QStringList{QString(98, QLatin1Char('v')), "w"};
        // Row 1's state is set to a single digit, so only the first bit name gets a state and "b =
        // " is left empty.
        QVERIFY(exec("UPDATE tpchr SET Flags = '1' WHERE id = 1"));
        // The same model re-reads the changed row; the changed bit names are taken from the shared
        // list.
        QVERIFY(model.RebuildQuery());
        const QString html = model.data(model.index(0, 4), Qt::UserRole).toString();
        // Restored before the comparison, so a failing comparison cannot leave tpchr changed for
        // later tests.
        QVERIFY(exec("UPDATE tpchr SET Flags = '101' WHERE id = 1"));
        QCOMPARE(html, tableLines(QStringLiteral("General desctiptions:"), {{QString(98, 'v')}, {"w"}}) +
                           tableLines(QStringLiteral("Bit descriptions:"), {{"a = 1", "b = "}}));
    }

    void stateValueEscaped()
    {
        // Clearing the value texts leaves only the bit table.
        items[3].valueTexts.clear();
        // Each character of '<&1' is paired with a bit name, so '<' and '&' must come out escaped
        // as &lt; and &amp;.
        QVERIFY(exec("UPDATE tpchr SET Flags = '<&1' WHERE id = 1"));
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        const QString html = model.data(model.index(0, 4), Qt::UserRole).toString();
        // Restored before comparing, as in stateExplanationLayout.
        QVERIFY(exec("UPDATE tpchr SET Flags = '101' WHERE id = 1"));
        QCOMPARE(html, tableLines(QStringLiteral("Bit descriptions:"), {{"a = &lt;", "b = &amp;", "c = 1"}}));
    }

    void oneLine()
    {
        // Without a caption, the one-line text of Remark uses the item's name and no value.
        items[4].caption.clear();
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        const auto line = [&](int row, int column) {
            return model.data(model.index(row, column), Qt::UserRole + 1).toString();
        };
        QCOMPARE(line(0, 3), QStringLiteral("Load = 89.90 t"));
        QCOMPARE(line(0, 0), QStringLiteral("Id = 1 "));
        QCOMPARE(line(0, 1), QStringLiteral("Date = 05 Mar 2014"));
        QCOMPARE(line(0, 2), QStringLiteral("Time = 10:20:30"));
        QCOMPARE(line(0, 4), QStringLiteral("State = 101"));
        QCOMPARE(line(1, 5), QStringLiteral("Remark")); // no caption: the name
        // The caption is read from the list at each call and used literally, so a "%1%2" caption
        // is not filled with the value.
        items[2].caption = QStringLiteral("%1%2");
        QCOMPARE(line(0, 3), QStringLiteral("%1%2 = 89.90 t"));
    }

    void storedValue()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        // UserRole + 2 gives the stored text untouched, milliseconds included.
        QCOMPARE(model.data(model.index(2, 1), Qt::UserRole + 2).toString(),
                 QStringLiteral("2014-03-05T10:20:32.000"));
        QCOMPARE(model.data(model.index(0, 3), Qt::UserRole + 2).toString(), QStringLiteral("89.9"));
        // A NULL remark gives a null variant here.
        QVERIFY(model.data(model.index(0, 5), Qt::UserRole + 2).isNull());
        // The model gives no ToolTipRole; tool tips use UserRole.
        QVERIFY(!model.data(model.index(0, 3), Qt::ToolTipRole).isValid());
        // An invalid index gives an invalid value.
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    // A caption of up to 16 characters stays on one line. Longer captions break at blanks, each
    // line before a break keeping its trailing blank, and a word longer than 16 characters stays
    // whole on its own line.
    void headers_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("header");

        QTest::newRow("short") << "Load"
                               << "Load";
        QTest::newRow("15 characters") << "Load on the jib"
                                       << "Load on the jib";
        QTest::newRow("16 without blank") << "abcdefghijklmnop"
                                          << "abcdefghijklmnop";
        QTest::newRow("five words") << "Maximum hook height above ground"
                                    << "Maximum hook \nheight above \nground";
        QTest::newRow("long word widens") << "Supercalifragilistic word"
                                          << "Supercalifragilistic \nword";
        QTest::newRow("fits in 16") << "Boom angle value"
                                    << "Boom angle value";
    }

    void headers()
    {
        QFETCH(QString, caption);
        QFETCH(QString, header);
        items[2].caption = caption;
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        // Model column 3 is Mz while all items are shown.
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), header);
    }

    void headerEdges()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Id"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
        // A section past the last column gives an empty string, not an invalid value.
        QCOMPARE(model.headerData(6, Qt::Horizontal), QVariant(QString()));
        // The vertical header and non-display roles are left to QSqlQueryModel unchanged.
        QCOMPARE(model.headerData(1, Qt::Vertical), model.QSqlQueryModel::headerData(1, Qt::Vertical));
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::EditRole),
                 model.QSqlQueryModel::headerData(3, Qt::Horizontal, Qt::EditRole));
    }

    // Another model hiding columns of the shared list must not relabel this one.
    void otherModelHidesColumns()
    {
        // Both models share items, so the second model's HideColumns changes visibilities that the
        // first model also reads.
        TableModel first(QStringLiteral("tpchr"), &items);
        fullFrame(first);
        TableModel second(QStringLiteral("tpchr"), &items);
        second.SetTimeFrame(first.from, first.to);
        // The names given are the ones left shown: id, date and state make 3 columns, with "State"
        // at column 2.
        QVERIFY(second.HideColumns({QStringLiteral("RecordDate"), QStringLiteral("Flags")}));
        QCOMPARE(second.columnCount(), 3);
        QCOMPARE(second.headerData(2, Qt::Horizontal).toString(), QStringLiteral("State"));

        // Until it is rebuilt, the first model keeps the columns, headers, values, colours and
        // sections of its last rebuild.
        QCOMPARE(first.columnCount(), 6);
        QCOMPARE(first.VisibleColumnCount(), 6);
        QCOMPARE(first.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Load"));
        QCOMPARE(first.data(first.index(0, 3)).toString(), QStringLiteral("89.90"));
        QCOMPARE(first.data(first.index(3, 3), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(first.GetSection(5).name, QStringLiteral("Remark"));
        // VisibleIndex still maps column 3 to item 2 (Mz) in the first model.
        QCOMPARE(first.VisibleIndex(3), 2);

        // Rebuilding picks up the shared visibilities, so the first model shows the same three
        // columns.
        QVERIFY(first.RebuildQuery());
        QCOMPARE(first.columnCount(), 3);
        QCOMPARE(first.headerData(2, Qt::Horizontal).toString(), QStringLiteral("State"));
    }

    void hiding()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        // Model column 3 is Mz; hiding it marks items[2] hidden and rebuilds at once, keeping all
        // six rows.
        QVERIFY(model.HideColumn(3)); // Mz
        QCOMPARE(int(items[2].visibility), 1);
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("State"));
        QCOMPARE(model.rowCount(), 6);

        // Hiding the id column or a column that does not exist succeeds and changes nothing.
        QVERIFY(model.HideColumn(0));
        QVERIFY(model.HideColumn(99));
        QCOMPARE(model.columnCount(), 5);

        // UnhideAll changes only the list; the column count changes after RebuildQuery.
        model.UnhideAll();
        QCOMPARE(int(items[2].visibility), 0);
        QCOMPARE(model.columnCount(), 5); // not rebuilt
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.columnCount(), 6);

        // Names are matched exactly: "mz" matches no item, so only id and Remark are left.
        QVERIFY(model.HideColumns({QStringLiteral("Remark"), QStringLiteral("mz")}));
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Remark"));

        // An empty list leaves only id in the query; the frame still holds all six rows.
        QVERIFY(model.HideColumns({}));
        QVERIFY(model.query().lastQuery().startsWith(QStringLiteral("SELECT id FROM tpchr WHERE ")));
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.VisibleColumnCount(), 1);
    }

    void filters()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        // Bounds are given as text; their description is "Load = [90..100]".
        const RecordsFilter load(QStringLiteral("Mz"), QStringLiteral("Load"), QStringLiteral("90"),
                                 QStringLiteral("100"));
        QVERIFY(model.AddFilter(load));
        // An equal filter is refused.
        QVERIFY(!model.AddFilter(load));
        // Another field with the same caption is a separate filter.
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Lz"), QStringLiteral("Load"),
                                              QStringLiteral("90"), QStringLiteral("100"))));
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                              QStringLiteral("1xx"), RecordsFilter::BitPattern)));
        // The same pattern again is refused.
        QVERIFY(!model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                               QStringLiteral("1xx"), RecordsFilter::BitPattern)));
        // A new bit pattern for Flags replaces the old one and is accepted, so the count does not
        // grow.
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                              QStringLiteral("x1x"), RecordsFilter::BitPattern)));
        // A text filter on Flags is a separate kind and is kept next to the pattern; it is
        // described in quotes.
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                              QStringLiteral("x1x"), RecordsFilter::Text)));
        QCOMPARE(model.filters.size(), 4);
        QCOMPARE(model.GetFiltersDesc(),
                 (QStringList{"Load = [90..100]", "Load = [90..100]", "State = x1x", "State = \"x1x\""}));
        model.ClearFilters();
        QVERIFY(model.filters.isEmpty());
        QVERIFY(model.GetFiltersDesc().isEmpty());
    }

    // All filters must hold at once, and range bounds are inclusive. Mz in [90..100] gives rows 2,
    // 3 and 4 (90, 99.99, 100); adding [-1..99.99] leaves 2 and 3. In a pattern, x matches any
    // digit, so 1xx keeps states 101, 111 and 100. "over%" finds "Overload" whatever the case. A
    // quote in the text, or a bound that reads like SQL, finds nothing and must raise no query
    // error.
    void filteredRows_data()
    {
        QTest::addColumn<QStringList>("ranges"); // Mz bounds, pairwise
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("rows");

        QTest::newRow("range") << QStringList{"90", "100"} << ""
                               << "" << QList<int>{2, 3, 4};
        QTest::newRow("two ranges") << QStringList{"90", "100", "-1", "99.99"} << ""
                                    << "" << QList<int>{2, 3};
        QTest::newRow("bits") << QStringList() << "1xx"
                              << "" << QList<int>{1, 3, 6};
        QTest::newRow("bits and range") << QStringList{"0", "95"} << "1x1"
                                        << "" << QList<int>{1};
        QTest::newRow("text") << QStringList() << ""
                              << "over%" << QList<int>{3};
        QTest::newRow("text with quote") << QStringList() << ""
                                         << "a'\"" << QList<int>{};
        QTest::newRow("hostile bound") << QStringList{"0", "1) OR (1=1"} << ""
                                       << "" << QList<int>{};
    }

    void filteredRows()
    {
        QFETCH(QStringList, ranges);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QList<int>, rows);
        TableModel model(QStringLiteral("tpchr"), &items);
        // Bounds are read in pairs; an odd one left over is ignored.
        for (int i = 0; i + 1 < ranges.size(); i += 2)
            QVERIFY(model.AddFilter(
                RecordsFilter(QStringLiteral("Mz"), QStringLiteral("Load"), ranges[i], ranges[i + 1])));
        if (!pattern.isEmpty())
            QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"), pattern,
                                                  RecordsFilter::BitPattern)));
        if (!text.isEmpty())
            QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Remark"), QStringLiteral("Remark"), text,
                                                  RecordsFilter::Text)));
        fullFrame(model);
        // A bound or text containing quotes must not break the statement.
        QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
        QCOMPARE(ids(model), rows);
    }

    // Only the later pattern x1x applies: states 111 and 010 give rows 3 and 4. Under 1xx, row 4
    // would be out.
    void replacedPatternApplies()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                              QStringLiteral("1xx"), RecordsFilter::BitPattern)));
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                              QStringLiteral("x1x"), RecordsFilter::BitPattern)));
        fullFrame(model);
        QCOMPARE(ids(model), (QList<int>{3, 4}));
    }

    // The frame holds one second and the Mz filter [0..1] matches no row, yet GetStringValues
    // lists each distinct Flags value of the whole table in id order, so neither frame nor filter
    // limits it.
    void stringValues()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        model.SetTimeFrame(at("2014-03-06T00:00:00"), at("2014-03-06T00:00:00"));
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Mz"), QStringLiteral("Load"),
                                              QStringLiteral("0"), QStringLiteral("1"))));
        QCOMPARE(model.GetStringValues(QStringLiteral("Flags")),
                 (QStringList{"101", "000", "111", "010", "001", "100"}));
        // Distinct values: NULL, "A, B" and "Overload".
        QCOMPARE(model.GetStringValues(QStringLiteral("Remark")).size(), 3); // NULL, "A, B", "Overload"
        // An unknown field gives an empty list.
        QVERIFY(model.GetStringValues(QStringLiteral("Nope")).isEmpty());
    }

    void findId()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        fullFrame(model);
        // Id 4 is in row 3; an id not in the result gives an invalid index.
        QCOMPARE(model.FindId(4), model.index(3, 0));
        QVERIFY(!model.FindId(99).isValid());
    }

    // The model knows all its rows from the start (the scroll bar and Ctrl+End reach the last
    // one) and reads their values a page at a time.
    void rowCountWithoutFetching()
    {
        // All 300 rows share one date, so a one-second frame holds them all.
        QList<RecordItem> list{
            RecordItem(RecordItem::Date, QStringLiteral("RecordDate"), nullptr, RecordItem::Shown)};
        TableModel model(QStringLiteral("big"), &list);
        model.SetTimeFrame(at("2020-01-01T00:00:00"), at("2020-01-01T00:00:00"));
        QVERIFY(model.RebuildQuery());
        // The count is known at once and nothing is left to fetch, so the first row, the last row
        // and rows in between read without fetchMore. A row past the end gives an invalid value.
        QCOMPARE(model.rowCount(), 300);
        QVERIFY(!model.canFetchMore());
        QCOMPARE(model.FindId(300), model.index(299, 0));
        QCOMPARE(model.index(299, 0).data().toInt(), 300);
        QCOMPARE(model.index(0, 0).data().toInt(), 1);
        QCOMPARE(model.index(256, 0).data().toInt(), 257);
        QCOMPARE(model.index(255, 0).data().toInt(), 256);
        QVERIFY(!model.index(300, 0).data().isValid());
    }

    // Through the date index the frame is found in date order; the rows stay in id order.
    void rowsInIdOrderWithTheDateIndex()
    {
        // Ids and dates are in different orders. By date the first day's records would read b, d,
        // a, c; the model must show a, b, c, d.
        QVERIFY(exec("CREATE TABLE back (id INTEGER PRIMARY KEY, RecordDate, Mz)"));
        QVERIFY(exec("INSERT INTO back (id, RecordDate, Mz) VALUES (1, '2020-01-01T00:00:05', 'a'), "
                     "(2, '2020-01-01T00:00:01', 'b'), (3, '2020-01-01T00:00:09', 'c'), "
                     "(4, '2020-01-01T00:00:03', 'd'), (5, '2020-01-02T00:00:00', 'e')"));
        // The index lets SQLite find the frame by date; the result must still follow id order.
        QVERIFY(exec("CREATE INDEX back_RecordDate ON back (RecordDate)"));
        QList<RecordItem> list{
            RecordItem(RecordItem::Date, QStringLiteral("RecordDate"), nullptr, RecordItem::Shown),
            RecordItem(RecordItem::Text, QStringLiteral("Mz"), nullptr, RecordItem::Shown)};
        TableModel model(QStringLiteral("back"), &list);
        // The full interval starts at id 2's date, the smallest, not at id 1's.
        QCOMPARE(model.GetFullTimeInterval(),
                 qMakePair(at("2020-01-01T00:00:01"), at("2020-01-02T00:00:00")));
        model.SetTimeFrame(at("2020-01-01T00:00:00"), at("2020-01-01T23:59:59"));
        QVERIFY(model.RebuildQuery());
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, 2).data().toString();
        QCOMPARE(texts, (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(model.FindId(4), model.index(3, 0));
        // Id 5 falls on the next day, outside the frame.
        QVERIFY(!model.FindId(5).isValid());
        // The rows query of a reader gives the same rows in the same order.
        QSqlQuery rows;
        // RowsQuery returns SQL text for the given columns; without filters there is nothing to
        // bind, so it runs directly.
        QVERIFY(rows.exec(model.RowsQuery({QStringLiteral("id"), QStringLiteral("Mz")})));
        QStringList streamed;
        while (rows.next())
            streamed << rows.value(1).toString();
        QCOMPARE(streamed, texts);
        // Dropped here, since the table is created without IF NOT EXISTS.
        QVERIFY(exec("DROP TABLE back"));
    }

    // The value filters' values are bound wherever the rows are read: the rows query of a reader,
    // the pages after the first and the rows streamed through SQLite's own interface.
    void filteredRowsEverywhere()
    {
        // Mz in [0..99.99] with two decimals and a state ending in 1 leave rows 1 (89.9, 101) and
        // 3 (99.99, 111); row 5 has state 001 but -0.5 is below the range.
        TableModel model(QStringLiteral("tpchr"), &items);
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Mz"), QStringLiteral("Load"),
                                              QStringLiteral("0"), QStringLiteral("99.99"), 2)));
        QVERIFY(model.AddFilter(RecordsFilter(QStringLiteral("Flags"), QStringLiteral("State"),
                                              QStringLiteral("xx1"), RecordsFilter::BitPattern)));
        fullFrame(model);
        QCOMPARE(ids(model), (QList<int>{1, 3}));

        QVariantList values;
        QSqlQuery rows;
        // RowsQuery also returns the values to bind, in placeholder order: the two bounds as
        // doubles, then the pattern. The caller binds them in that order.
        QVERIFY(rows.prepare(model.RowsQuery({QStringLiteral("id")}, &values)));
        QCOMPARE(values, (QVariantList{0.0, 99.99, QStringLiteral("xx1")}));
        for (const QVariant &value : values)
            rows.addBindValue(value);
        QVERIFY(rows.exec());
        QList<int> read;
        while (rows.next())
            read << rows.value(0).toInt();
        QCOMPARE(read, (QList<int>{1, 3}));

        QList<int> streamed;
        // ReadRows calls the callback once per row with the row's texts in column order; texts[0]
        // is the id. Returning true asks for more rows.
        QVERIFY(model.ReadRows({QStringLiteral("id"), QStringLiteral("Flags")}, [&](const QByteArray *texts) {
            streamed << texts[0].toInt();
            return true;
        }));
        QCOMPARE(streamed, (QList<int>{1, 3}));

        QList<RecordItem> list{
            RecordItem(RecordItem::Date, QStringLiteral("RecordDate"), nullptr, RecordItem::Shown)};
        // Filtering big's ids to [2..299] leaves 298 rows. The last row, 297, holds id 299, and
        // its date must read as formatted, so the filter values are bound for later pages too.
        TableModel big(QStringLiteral("big"), &list);
        big.SetTimeFrame(DbQuery::EveryRecord().first, DbQuery::EveryRecord().second);
        QVERIFY(big.AddFilter(RecordsFilter(QStringLiteral("id"), QStringLiteral("Id"), QStringLiteral("2"),
                                            QStringLiteral("299"))));
        QVERIFY(big.RebuildQuery());
        QCOMPARE(big.rowCount(), 298);
        QCOMPARE(big.index(297, 0).data().toInt(), 299);
        QCOMPARE(big.index(297, 1).data().toString(), QStringLiteral("01 Jan 2020"));
    }

    void itemModelContract()
    {
        TableModel model(QStringLiteral("tpchr"), &items);
        // The tester is attached before the first rebuild, so it watches the model's resets and
        // column changes through hiding, unhiding and rebuilding, and reports breaches as QtTest
        // failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fullFrame(model);
        QVERIFY(model.HideColumn(2));
        model.UnhideAll();
        QVERIFY(model.RebuildQuery());
    }
};

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
