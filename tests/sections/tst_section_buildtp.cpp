/*
 * Tests Section_BuildTp, which reads the "tpchr" records table and copies into "tp" only the row
 * holding the load peak of each lift. Each test opens a CommonSectionDb, fills tpchr with
 * fillTpchr and runs Process. rowsOf then compares tp row by row with the chosen tpchr rows,
 * fetched by id. The data rows pin the rules: Q opening and closing a lift, a Mz peak of at least
 * 100, the one-hour cut, and a hook-weight search that needs the Psh field. The remaining tests
 * cover failures: a failed commit, an empty or missing tpchr, and missing fields.
 */
#include "commonsectiondb.h"

#include "dbquery.h"
#include "localzone.h"
#include "section_buildtp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

// Overload lines from "tpchr": rows are (seconds from the start, Q, Mz, Psh). The
// expected result names the "tpchr" rows (1-based) that the build copies, in order.

namespace {

// One tpchr row: an offset in seconds from the start stamp, plus Q, Mz and Psh stored as texts so
// that unreadable values can be tested.
struct Row
{
    int seconds;
    QString q;
    QString mz;
    QString psh;
};
using Rows = QList<Row>;

// Base stamp that each row's seconds are added to.
const QDateTime kStart(QDate(2015, 6, 26), QTime(10, 0, 0));

// RecordDate, Q and Mz are required: removing any one makes Process fail. Psh is optional, but
// without it the hook search never raises the 0.6 threshold.
QList<RecordItem> fields(bool withPsh)
{
    QList<RecordItem> items;
    items << RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr)
          << RecordItem(RecordItem::Number, "Q", "Load weight", "t", 2, nullptr)
          << RecordItem(RecordItem::Integer, "Mz", "Load", "%", nullptr);
    if (withPsh)
        items << RecordItem(RecordItem::Number, "Psh", "Rod pressure", "MPa", 2, nullptr);
    return items;
}

// Rows stamped from `start` on, each its seconds later on the clock the dates are stored in.
void fillTpchr(const Rows &rows, const QDateTime &start = kStart)
{
    // The autoincrement id makes tpchr ids 1-based in insert order, which is what the expected
    // lists in the data rows refer to. A failed QVERIFY here returns from this helper only, not
    // from the calling test.
    QSqlQuery q;
    QVERIFY(q.exec(
        "CREATE TABLE tpchr (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, RecordDate, Q, Mz, Psh, Remark)"));
    QVERIFY(q.prepare("INSERT INTO tpchr (RecordDate, Q, Mz, Psh, Remark) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        // Stamps are stored as text in "yyyy-MM-ddTHH:mm:ss" form, without a zone, in the time
        // spec of the start value.
        q.addBindValue(start.addSecs(r.seconds).toString("yyyy-MM-ddTHH:mm:ss"));
        q.addBindValue(r.q);
        q.addBindValue(r.mz);
        q.addBindValue(r.psh);
        // Every second row gets a remark text (rows 2, 4, ...), so the comparison also checks that
        // Remark is copied.
        q.addBindValue(i % 2 ? QString("remark %1").arg(i + 1) : QString());
        QVERIFY(q.exec());
    }
}

// Rows of a table without its id, as texts (NULL stays an invalid QVariant).
QList<QVariantList> rowsOf(const QString &table, const QStringList &columns, const QList<int> &ids = {})
{
    // For tp with no ids, returns the whole table in id order. Otherwise it returns one row per
    // id, in the order given. value(0) gives an empty row for an id that does not exist. With no
    // ids and a table other than tp, the result is empty, which matches an empty expectation.
    QList<QVariantList> result;
    if (ids.isEmpty() && table == "tp")
        return CommonSectionDb::rows(QString("SELECT %1 FROM tp ORDER BY id").arg(columns.join(", ")));
    for (int id : ids)
        result << CommonSectionDb::rows(
                      QString("SELECT %1 FROM %2 WHERE id = %3").arg(columns.join(", "), table).arg(id))
                      .value(0);
    return result;
}

// Rows 30 s apart whose first three show a quiet hook of 0.5 t; row 3 (Q 0.8) then
// stays below the raised threshold 0.9.
Rows quietHook(int spacing, const QString &psh1 = "1.0", const QString &mz2 = "5", const QString &q1 = "0.5")
{
    // Each parameter changes one value of the quiet stretch: psh1 and q1 on row 1, mz2 on row 2.
    // This lets the data rows test each hook condition alone.
    return Rows{{0, q1, "5", psh1},
                {spacing, "0.5", mz2, "1.0"},
                {2 * spacing, "0.8", "6", "1.0"},
                {3 * spacing, "0.9", "110", "5.0"},
                {4 * spacing, "0.95", "120", "5.0"},
                {5 * spacing, "0.9", "130", "5.0"},
                {6 * spacing, "0.1", "0", "0.0"}};
}

} // namespace

// Lets a QTest data column hold Rows.
Q_DECLARE_METATYPE(Rows)

class TestSectionBuildTp : public QObject
{
    Q_OBJECT

private slots:
    // The named constructor appends a Remark field to its own copy of the items, so the caller's
    // list keeps 4 entries. It does not add a second Remark when the list already has one. The
    // plain section has none of the required fields, so Process fails even with a filled tpchr.
    void constructors()
    {
        Section_BuildTp plain(true);
        QCOMPARE(int(plain.type), 0xA1);
        QCOMPARE(plain.table, QString("EmptySection"));
        QCOMPARE(plain.fileName, QString("EmptySection"));
        QVERIFY(plain.items.isEmpty());

        QList<RecordItem> items = fields(true);
        Section_BuildTp named("tp", "Overloads", &items, false);
        QCOMPARE(int(named.type), 0xA4);
        QCOMPARE(named.table, QString("tp"));
        QCOMPARE(named.fileName, QString("EmptySection"));
        QCOMPARE(named.description, QString("Overloads"));
        QCOMPARE(named.show, false);
        QCOMPARE(named.GetItemsNames(), (QStringList{"RecordDate", "Q", "Mz", "Psh", "Remark"}));
        QCOMPARE(items.size(), 4);

        items << RecordItem(RecordItem::Text, "Remark", nullptr);
        Section_BuildTp withRemark("tp", "Overloads", &items, true);
        QCOMPARE(withRemark.items.size(), 5);

        CommonSectionDb db;
        fillTpchr({{0, "1", "120", "0"}});
        QVERIFY(!plain.Process(QByteArray()));
    }

    // Traces with the default threshold of 0.6. In the first case, row 2 (Q 1.0) opens a lift,
    // rows 2 to 4 belong to it, row 5 (Q 0.2) closes it, and the peak Mz 105 is row 3.
    void lifts_data()
    {
        QTest::addColumn<bool>("withPsh");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("lift opens and closes") << false
                                               << Rows{{0, "0.1", "1", ""},
                                                       {10, "1.0", "50", ""},
                                                       {20, "2.0", "105", ""},
                                                       {30, "1.5", "101", ""},
                                                       {40, "0.2", "2", ""}}
                                               << QList<int>{3};
        QTest::newRow("peak of 99 is not written")
            << false << Rows{{0, "0.1", "1", ""}, {10, "1.0", "99", ""}, {20, "0.1", "1", ""}}
            << QList<int>{};
        QTest::newRow("peak of 100 is written")
            << false << Rows{{0, "0.1", "1", ""}, {10, "1.0", "100", ""}, {20, "0.1", "1", ""}}
            << QList<int>{2};
        // Rows 4 and 5 open a lift that no row closes, so only the first lift's row 2 is written.
        QTest::newRow("lift open at the end is dropped") << false
                                                         << Rows{{0, "0.1", "1", ""},
                                                                 {10, "1.0", "120", ""},
                                                                 {20, "0.1", "1", ""},
                                                                 {30, "1.0", "130", ""},
                                                                 {40, "2.0", "140", ""}}
                                                         << QList<int>{2};
        QTest::newRow("only a lift, never closed") << false << Rows{{0, "3.0", "150", ""}} << QList<int>{};
        // Row 1 opens a lift. Row 4, one hour later, cuts it and opens nothing, so its Mz of 130
        // is lost. Row 5 opens the next lift and is its peak.
        QTest::newRow("hour cut; the closing row opens nothing")
            << false << Rows{{0, "1.0", "110", ""},    {1800, "1.0", "105", ""}, {3599, "1.0", "108", ""},
                             {3600, "1.0", "130", ""}, {3610, "1.0", "115", ""}, {3620, "0.1", "1", ""}}
            << QList<int>{1, 5};
        // A Q of exactly 0.6 opens a lift at row 1, and row 2's 0.6 closes it. The closing row
        // neither joins nor opens a lift, so row 3 opens a second one, which row 4 closes.
        QTest::newRow("threshold itself opens and closes") << false
                                                           << Rows{{0, "0.6", "120", ""},
                                                                   {10, "0.6", "130", ""},
                                                                   {20, "0.6", "125", ""},
                                                                   {30, "0.5", "1", ""}}
                                                           << QList<int>{1, 3};
        // Q values of 300 and 250 do not open a lift, are not counted as peaks and do not close
        // one. Row 3's Mz of 200 is therefore passed over, and row 4 (112) wins.
        QTest::newRow("250 t neither opens nor peaks but keeps a lift") << false
                                                                        << Rows{{0, "300", "150", ""},
                                                                                {10, "1.0", "110", ""},
                                                                                {20, "250", "200", ""},
                                                                                {30, "1.0", "112", ""},
                                                                                {40, "0.1", "1", ""}}
                                                                        << QList<int>{4};
        QTest::newRow("equal load keeps the earlier row")
            << false << Rows{{0, "1.0", "105", ""}, {10, "2.0", "105", ""}, {20, "0.1", "1", ""}}
            << QList<int>{1};
        // Row 2's "x" reads as Q 0, which closes the first lift. Row 3's "7.5" fails as an integer
        // Mz and reads as 0, so row 4 becomes the peak of the second lift.
        QTest::newRow("unreadable numbers count as 0") << false
                                                       << Rows{{0, "1.0", "105", ""},
                                                               {10, "x", "200", ""},
                                                               {20, "1.0", "7.5", ""},
                                                               {30, "1.0", "106", ""},
                                                               {40, "0.1", "1", ""}}
                                                       << QList<int>{1, 4};

        // Hook weight: quiet rows 30 s apart raise the threshold to 0.9.
        QTest::newRow("hook found") << true << quietHook(30) << QList<int>{5};
        // With the threshold at 0.6, row 3 (Q 0.8) opens the lift, row 7 closes it, and the peak
        // is row 6 (130). With the raised 0.9, rows 4 and 5 form the lift, row 6 closes it, and
        // the peak is row 5.
        QTest::newRow("no Psh field: threshold stays 0.6") << false << quietHook(30) << QList<int>{6};
        // The paired cases pin each boundary of the quiet stretch: a spacing of 20 s fails and 21
        // s passes, Psh 3.5 fails and 3.0 passes, a Mz step of 4 fails and 3 passes. A first Q of
        // 0.6 also keeps the threshold at 0.6.
        QTest::newRow("rows 20 s apart") << true << quietHook(20) << QList<int>{6};
        QTest::newRow("rows 21 s apart") << true << quietHook(21) << QList<int>{5};
        QTest::newRow("Psh above 3") << true << quietHook(30, "3.5") << QList<int>{6};
        QTest::newRow("Psh of 3 passes") << true << quietHook(30, "3.0") << QList<int>{5};
        QTest::newRow("Mz step of 4") << true << quietHook(30, "1.0", "9") << QList<int>{6};
        QTest::newRow("Mz step of 3 passes") << true << quietHook(30, "1.0", "8") << QList<int>{5};
        QTest::newRow("oldest Q of 0.6") << true << quietHook(30, "1.0", "5", "0.6") << QList<int>{6};
        // Row 1 spoils every window that holds it (rows 3 and 4); found at row 5 from rows 2
        // to 5. Once found, a later quieter stretch does not lower the threshold again.
        QTest::newRow("tried again, then never again")
            << true << Rows{{0, "0.5", "5", "3.5"},     {30, "0.5", "5", "1.0"},  {60, "0.5", "5", "1.0"},
                            {90, "0.5", "5", "1.0"},    {120, "0.5", "5", "1.0"}, {150, "0.8", "130", "1.0"},
                            {180, "0.9", "120", "5.0"}, {210, "0.1", "0", "0.0"}, {240, "0.1", "5", "1.0"},
                            {270, "0.1", "5", "1.0"},   {300, "0.1", "5", "1.0"}, {330, "0.6", "140", "5.0"},
                            {360, "0.1", "0", "0.0"}}
            << QList<int>{7};
    }

    // Each run must log the count of copied lines. tp must consist of id followed by the section's
    // fields, and hold exactly the expected tpchr rows in order.
    void lifts()
    {
        QFETCH(bool, withPsh);
        QFETCH(Rows, rows);
        QFETCH(QList<int>, expected);
        CommonSectionDb db;
        fillTpchr(rows);
        QList<RecordItem> items = fields(withPsh);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QString("Add tp lines from tpchr, count %1").arg(expected.size())));
        QVERIFY(s.Process(QByteArray()));

        const QStringList columns = s.GetItemsNames();
        QCOMPARE(CommonSectionDb::columns("tp"), QStringList("id") + columns);
        QCOMPARE(rowsOf("tp", columns), rowsOf("tpchr", columns, expected));
    }

    // The hour of a lift is an hour of the recorder's clock, also over Berlin's skipped hour
    // (2024-03-31 02:00-02:59): from 01:30 the lift is cut at 02:30.
    void hourCutOnTheRecordersClock()
    {
        // The same rows as the "hour cut" data row, stamped in UTC from 01:30. The cut must still
        // fall at row 4, one stored hour after row 1, even though local time skips an hour.
        const QDateTime start(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC);
        const LocalZone berlin("Europe/Berlin");
        CommonSectionDb db;
        fillTpchr(Rows{{0, "1.0", "110", ""},
                       {1800, "1.0", "105", ""},
                       {3599, "1.0", "108", ""},
                       {3600, "1.0", "130", ""},
                       {3610, "1.0", "115", ""},
                       {3620, "0.1", "1", ""}},
                  start);
        QList<RecordItem> items = fields(false);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QTest::ignoreMessage(QtDebugMsg, "Add tp lines from tpchr, count 2");
        QVERIFY(s.Process(QByteArray()));
        const QStringList columns = s.GetItemsNames();
        QCOMPARE(rowsOf("tp", columns), rowsOf("tpchr", columns, {1, 5}));
    }

    // The hook weight found is logged; 0.5 is the Q of the quiet rows in quietHook.
    void hookMessage()
    {
        CommonSectionDb db;
        fillTpchr(quietHook(30));
        QList<RecordItem> items = fields(true);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QTest::ignoreMessage(QtDebugMsg, "mHook = 0.5");
        QTest::ignoreMessage(QtDebugMsg, "Add tp lines from tpchr, count 1");
        QVERIFY(s.Process(QByteArray()));
    }

    // Lines whose commit fails are lost: the build fails and leaves no transaction open.
    void failedCommitFailsTheBuild()
    {
        CommonSectionDb db;
        fillTpchr(quietHook(30));
        QSqlQuery q;
        // A deferred foreign key makes COMMIT itself fail, as a full disk would.
        QVERIFY(q.exec("PRAGMA foreign_keys = ON"));
        QVERIFY(q.exec("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
        QVERIFY(q.exec("CREATE TABLE tp (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, RecordDate, Q, "
                       "Mz REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED, Psh, Remark)"));
        QList<RecordItem> items = fields(true);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QVERIFY(!s.Process(QByteArray()));
        // A new transaction starting and committing shows that the failed build left none open,
        // and tp stays empty because its inserts were not kept.
        QVERIFY(DbQuery::Transaction());
        QVERIFY(DbQuery::Commit());
        QVERIFY(CommonSectionDb::rows("SELECT * FROM tp").isEmpty());
    }

    // Process fails for lack of rows, yet tp already exists, so the target table is created before
    // tpchr is read.
    void emptyTpchr()
    {
        CommonSectionDb db;
        fillTpchr({});
        QList<RecordItem> items = fields(true);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QVERIFY(!s.Process(QByteArray()));
        QVERIFY(CommonSectionDb::tableExists("tp"));
        QVERIFY(CommonSectionDb::rows("SELECT * FROM tp").isEmpty());
    }

    void missingTpchr()
    {
        CommonSectionDb db;
        QList<RecordItem> items = fields(false);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QVERIFY(!s.Process(QByteArray()));
    }

    void missingFields_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("Q") << "Q";
        QTest::newRow("Mz") << "Mz";
        QTest::newRow("RecordDate") << "RecordDate";
    }

    // Without any one of RecordDate, Q or Mz, Process fails before tp is created, unlike the
    // empty-tpchr case.
    void missingFields()
    {
        QFETCH(QString, missing);
        CommonSectionDb db;
        fillTpchr({{0, "1.0", "120", ""}, {10, "0.1", "1", ""}});
        QList<RecordItem> items = fields(true);
        RemoveItem(items, missing);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QVERIFY(!s.Process(QByteArray()));
        QVERIFY(!CommonSectionDb::tableExists("tp"));
    }

    // A field that "tpchr" lacks makes the selection fail.
    void columnMissingInTpchr()
    {
        CommonSectionDb db;
        fillTpchr({{0, "1.0", "120", ""}, {10, "0.1", "1", ""}});
        QList<RecordItem> items = fields(true);
        // "Extra" has no column in tpchr.
        items << RecordItem(RecordItem::Number, "Extra", nullptr);
        Section_BuildTp s("tp", "Overloads", &items, true);
        QVERIFY(!s.Process(QByteArray()));
    }
};

// Creates the application object before running the test slots.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestSectionBuildTp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_section_buildtp.moc"
