/*
 * Checks QSqlXmlNodeModel, which XQuery reads as a tree: a "database" root, table elements with a
 * name attribute, and record elements whose children are column values. initTestCase builds one
 * SQLite database on the default connection, and later tests read it. Tests that add rows delete
 * them again before comparing, so a failed comparison does not leave rows behind for the next
 * test. The query rows cover time ranges per table, rounding and visibility taken from
 * record_descriptions, date display, node identity and document order. missingDescriptions is the
 * last slot in declaration order, which is the order QtTest runs them, and it switches the default
 * connection to a database without descriptions.
 */
#include "localzone.h"
#include "messagecapture.h"
#include "qsqlxmlnodemodel.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QXmlItem>
#include <QXmlNamePool>
#include <QXmlQuery>
#include <QXmlResultItems>
#include <QtTest>

namespace {

// Runs the statements in order on the default connection and stops at the first failure, after a
// warning that names the statement and the error. Statements that already ran stay applied.
bool execAll(const QStringList &statements)
{
    QSqlQuery query;
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

// The old handle lives in its own braces so it is gone before removeDatabase; Qt warns when a
// connection is removed while a handle is still in use. Removing the file means every open starts
// with an empty database.
bool openDatabase(const QString &file)
{
    {
        QSqlDatabase old = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        if (old.isValid())
            old.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QFile::remove(file);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(file);
    return db.open();
}

// Binds the model's root, taken from a null index, as $db and returns each result as a string. A
// failure comes back as a marker string, so the QCOMPARE output shows which step failed.
QStringList evaluate(const QXmlNamePool &pool, QSqlXmlNodeModel &model, const QString &text)
{
    QXmlQuery query(pool);
    query.bindVariable("db", QXmlItem(model.root(QXmlNodeModelIndex())));
    query.setQuery(text);
    if (!query.isValid())
        return {"<invalid query>"};
    QStringList result;
    if (!query.evaluateTo(&result))
        return {"<evaluation failed>"};
    return result;
}

} // namespace

class TestXmlNodeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(openDatabase(QDir::temp().filePath("xmlmodel.sqlite3")));
        // Description 3 makes Hidden invisible. Descriptions 1 and 4 both name Q, and
        // selected_columns ties 1 to tpchr and 4 to tp. Row 5's digits look like SQL and are
        // checked by nothingWrittenByHostileDigits.
        QVERIFY(execAll({
            "CREATE TABLE tpchr (id INTEGER PRIMARY KEY, RecordDate TEXT, Q TEXT, Name TEXT, Hidden TEXT)",
            "INSERT INTO tpchr VALUES (1, '2015-03-05T10:00:00', '3.14159', 'a', 'h1')",
            "INSERT INTO tpchr VALUES (2, '2015-03-05T11:00:00', '2.71828', 'b', 'h2')",
            "INSERT INTO tpchr VALUES (3, '2015-03-06T12:00:00', '1.5', 'c', 'h3')",
            "CREATE TABLE tp (id INTEGER PRIMARY KEY, RecordDate TEXT, Q TEXT)",
            "INSERT INTO tp VALUES (1, '2015-03-01T08:00:00', '10.456')",
            "CREATE TABLE events_log (id INTEGER PRIMARY KEY, new_state_id INTEGER, text TEXT)",
            "INSERT INTO events_log VALUES (1, 2, 'Overload')",
            "CREATE TABLE record_descriptions (id INTEGER PRIMARY KEY, name TEXT, type INTEGER, digits TEXT, "
            "visible INTEGER)",
            "INSERT INTO record_descriptions VALUES (1, 'Q', 0, '2', 1)",
            "INSERT INTO record_descriptions VALUES (2, 'Name', 2, '0', 1)",
            "INSERT INTO record_descriptions VALUES (3, 'Hidden', 2, '0', 0)",
            "INSERT INTO record_descriptions VALUES (4, 'Q', 1, '1', 1)",
            // Digits that are not a number count as 0, never as SQL text.
            "INSERT INTO record_descriptions VALUES (5, 'Q', 0, '1) as Q, (SELECT count(*) FROM notes', 1)",
            "CREATE TABLE selected_columns (red_id INTEGER, table_name TEXT)",
            "INSERT INTO selected_columns VALUES (1, 'tpchr')",
            "INSERT INTO selected_columns VALUES (2, 'tpchr')",
            "INSERT INTO selected_columns VALUES (3, 'tpchr')",
            "INSERT INTO selected_columns VALUES (4, 'tp')",
            "INSERT INTO selected_columns VALUES (5, 'events_log')",
            "CREATE TABLE notes (id INTEGER PRIMARY KEY, stamp TEXT, word TEXT)",
            "INSERT INTO notes VALUES (1, '2015-06-26T10:00:00', 'plain')",
            "CREATE TABLE \"we\"\"ird\" (v TEXT)",
            "INSERT INTO \"we\"\"ird\" VALUES ('odd')",
        }));
    }

    void queries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // After the six real tables and the quoted one, the model lists a records-descriptions
        // table for each of tp, tpchr and events_log.
        QTest::newRow("tables") << "$db/table/string(@name)"
                                << QStringList({"tpchr", "tp", "events_log", "record_descriptions",
                                                "selected_columns", "notes", "we\"ird",
                                                "tp_record_descriptions", "tpchr_record_descriptions",
                                                "events_log_record_descriptions"});
        QTest::newRow("root") << "local-name($db)" << QStringList({"database"});
        // SQLite names an unaliased column as the table declares it.
        QTest::newRow("columns of a time table")
            << "$db/table[@name='tpchr']/record[1]/*/local-name()"
            << QStringList({"id", "RecordDate", "RecordDate", "Q", "Name"});
        // The range from 10:30 on 5 Mar to 12:00 on 6 Mar drops record 1 and keeps 2 and 3. With
        // two digits, 2.71828 becomes "2.72", while 1.5 stays "1.5" and is not padded to two
        // places.
        QTest::newRow("records in the time range, rounded")
            << "$db/table[@name='tpchr']/record/string(Q)" << QStringList({"2.72", "1.5"});
        // RecordDate appears twice among a record's children: the second child shows the date and
        // the third the time.
        QTest::newRow("date and time columns")
            << "$db/table[@name='tpchr']/record/*[position() = 2 or position() = 3]/string()"
            << QStringList({"05 Mar 2015", "11:00:00", "06 Mar 2015", "12:00:00"});
        QTest::newRow("text column unrounded")
            << "$db/table[@name='tpchr']/record/string(Name)" << QStringList({"b", "c"});
        // tp has no range, so its single record shows. Description 4 gives digits 1, so 10.456
        // becomes "10.5".
        QTest::newRow("table without range, whole number type")
            << "$db/table[@name='tp']/record/*/string()"
            << QStringList({"1", "01 Mar 2015", "08:00:00", "10.5"});
        QTest::newRow("events joined to their records")
            << "$db/table[@name='events_log']/record/*/string()"
            << QStringList({"1", "05 Mar 2015", "11:00:00", "Overload", "3"});
        QTest::newRow("visible descriptions of tpchr")
            << "$db/table[@name='tpchr_record_descriptions']/record/string(name)"
            << QStringList({"Q", "Name"});
        // Of the descriptions, only 4 is tied to tp, so a single digits value shows.
        QTest::newRow("visible descriptions of tp")
            << "$db/table[@name='tp_record_descriptions']/record/string(digits)" << QStringList({"1"});
        // Without a description, notes' stamp text is still shown as a date, but as one value
        // holding date and time together.
        QTest::newRow("plain table, text read as a date")
            << "$db/table[@name='notes']/record/*/string()"
            << QStringList({"1", "26 Jun 2015 10:00:00", "plain"});
        QTest::newRow("quoted table name")
            << "$db/table[@name='we\"ird']/record/string(v)" << QStringList({"odd"});
        QTest::newRow("record count")
            << "string(count($db/table[@name='tpchr']/record))" << QStringList({"2"});
        // Table 2 and record 2 of table 1 share a number, yet the union counts two nodes.
        QTest::newRow("table and record of equal numbers are two nodes")
            << "string(count($db/table[2] | $db/table[1]/record[2]))" << QStringList({"2"});
        QTest::newRow("nodes with the same data word are distinct")
            << "string(count($db/table[1] | $db/table[1]/@name | $db/table[1]/record[1] | "
               "$db/table[1]/record[1]/*[1] | $db/table[1]/record[1]/*[1]/text()))"
            << QStringList({"5"});
        // The union returns nodes in document order: table 1, record 1's second child, record 2's
        // first child, then table 2.
        QTest::newRow("document order") << "for $n in ($db/table[1]/record[2]/*[1] | $db/table[2] | "
                                           "$db/table[1]/record[1]/*[2] | $db/table[1]) "
                                           "return local-name($n)"
                                        << QStringList({"table", "RecordDate", "id", "table"});
    }

    void queries()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QXmlNamePool pool;
        // Only tpchr gets a range; the other tables show all their records.
        QSqlXmlNodeModel::TimeRanges ranges;
        ranges.insert("tpchr", qMakePair(QDateTime(QDate(2015, 3, 5), QTime(10, 30)),
                                         QDateTime(QDate(2015, 3, 6), QTime(12, 0))));
        QSqlXmlNodeModel model(pool, ranges);
        QCOMPARE(evaluate(pool, model, query), expected);
    }

    // A report selects a frame as the time-frame view does: the last second whole (a record stored
    // with milliseconds stays in), and a bound that carries an offset by its wall-clock time, the
    // form the dates are stored in.
    void rangeIsTimeFrame_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        const QDate day(2015, 3, 1);
        QTest::newRow("local bounds") << QDateTime(day, QTime(8, 0)) << QDateTime(day, QTime(9, 0));
        // The same wall-clock bounds with a +3h offset must select the same records as the local
        // bounds.
        QTest::newRow("bounds three hours east of UTC")
            << QDateTime(day, QTime(8, 0), Qt::OffsetFromUTC, 3 * 3600)
            << QDateTime(day, QTime(9, 0), Qt::OffsetFromUTC, 3 * 3600);
    }

    void rangeIsTimeFrame()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        // With a 09:00 upper bound, record 2 at 09:00:00.500 falls inside the last whole second
        // and stays. Record 3 at 09:00:01 is excluded.
        QVERIFY(execAll({"INSERT INTO tp VALUES (2, '2015-03-01T09:00:00.500', '1')",
                         "INSERT INTO tp VALUES (3, '2015-03-01T09:00:01', '2')"}));
        QXmlNamePool pool;
        QSqlXmlNodeModel::TimeRanges ranges;
        ranges.insert("tp", qMakePair(from, to));
        QStringList ids;
        {
            QSqlXmlNodeModel model(pool, ranges);
            ids = evaluate(pool, model, "$db/table[@name='tp']/record/string(id)");
        }
        // The rows are deleted before QCOMPARE, because a failing QCOMPARE returns at once and
        // would skip the cleanup.
        QVERIFY(execAll({"DELETE FROM tp WHERE id > 1"}));
        QCOMPARE(ids, QStringList({"1", "2"}));
    }

    // Stored dates are readings of the recorder's clock, shown as stored also where the viewing
    // zone skips them (Berlin 2024-03-31 02:00-02:59, Apia 2011-12-30).
    void readingsTheZoneSkips_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("date and time of a time table")
            << QByteArray("Europe/Berlin")
            << "$db/table[@name='tp']/record[string(id) = '4']/*[position() = 2 or "
               "position() = 3]/string()"
            << QStringList({"31 Mar 2024", "02:30:00"});
        QTest::newRow("text read as a date")
            << QByteArray("Pacific/Apia") << "$db/table[@name='notes']/record[string(id) = '2']/*/string()"
            << QStringList({"2", "30 Dec 2011 12:00:00", "skipped"});
    }
    void readingsTheZoneSkips()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QVERIFY(execAll({"INSERT INTO tp VALUES (4, '2024-03-31T02:30:00', '1')",
                         "INSERT INTO notes VALUES (2, '2011-12-30T12:00:00', 'skipped')"}));
        QXmlNamePool pool;
        QStringList shown;
        {
            // The zone applies only inside the braces, while the model is built and evaluated. The
            // rows are removed after the braces end.
            const LocalZone viewing(zone);
            QSqlXmlNodeModel model(pool, {});
            shown = evaluate(pool, model, query);
        }
        QVERIFY(execAll({"DELETE FROM tp WHERE id > 1", "DELETE FROM notes WHERE id > 1"}));
        QCOMPARE(shown, expected);
    }

    void nothingWrittenByHostileDigits()
    {
        QSqlQuery query("SELECT count(*) FROM record_descriptions");
        QVERIFY(query.next());
        // Still five rows: row 5's digits text added and changed nothing.
        QCOMPARE(query.value(0).toInt(), 5);
    }

    void documentUri()
    {
        QXmlNamePool pool;
        QSqlXmlNodeModel model(pool, {});
        MessageCapture messages;
        QCOMPARE(model.documentUri(model.root(QXmlNodeModelIndex())), QUrl("sql:///"));
        QVERIFY(messages.contains(
            "virtual QUrl QSqlXmlNodeModel::documentUri(const QXmlNodeModelIndex&) const call"));
    }

    void missingDescriptions()
    {
        // A new empty file holds only tpchr, with no record_descriptions or selected_columns, so
        // building the model logs "RED Query fault".
        QVERIFY(openDatabase(QDir::temp().filePath("xmlplain.sqlite3")));
        QVERIFY(execAll({"CREATE TABLE tpchr (id INTEGER PRIMARY KEY, RecordDate TEXT, Q TEXT)",
                         "INSERT INTO tpchr VALUES (1, '2015-03-05T10:00:00', '3')"}));
        MessageCapture messages;
        QXmlNamePool pool;
        QSqlXmlNodeModel model(pool, {});
        QVERIFY(messages.contains("RED Query fault"));
        // The first record and value exist without data; the table has nothing more.
        QCOMPARE(evaluate(pool, model, "string(count($db/table[@name='tpchr']/record))"), QStringList({"1"}));
        // The single record has one child whose string is empty, and evaluating it logs both query
        // messages.
        QCOMPARE(evaluate(pool, model, "$db/table[@name='tpchr']/record/*/string()"), QStringList({""}));
        QVERIFY(messages.contains("Query execution"));
        QVERIFY(messages.contains("Query for tpchr inactive?"));
    }
};

QTEST_MAIN(TestXmlNodeModel)
#include "tst_xmlnodemodel.moc"
