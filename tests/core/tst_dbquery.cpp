/*
 * Tests for DbQuery against a fresh SQLite file for each test. init opens records<counter>.sqlite3
 * in the scratch folder as the default connection, and cleanup closes it again, so no table
 * carries over from one test to the next. The helpers below run raw SQL on that default connection
 * so each test can read back what DbQuery wrote. Tests that reopen the database rebuild the same
 * file name from counter without raising it. MessageCapture lets a test look into the messages
 * DbQuery logs, such as the statements it runs and its errors.
 */
#include "dbquery.h"
#include "messagecapture.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the statement on the default connection and hands back the query without checking it;
// callers look at isActive or step through the rows themselves.
QSqlQuery run(const QString &sql)
{
    // A default-constructed query is bound to the default connection, the one init opened.
    QSqlQuery query;
    query.exec(sql);
    return query;
}

// All rows of a table as "v1|v2|..." texts, NULL shown as <null>.
QStringList rows(const QString &sql)
{
    QStringList out;
    QSqlQuery query = run(sql);
    while (query.next()) {
        QStringList cells;
        // NULL is tested before toString so it reads differently from empty text: a row with 12,
        // NULL and "" shows as "1|12|<null>|".
        for (int i = 0; i < query.record().count(); ++i)
            cells << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        out << cells.join('|');
    }
    return out;
}

// Returns the first column of the first row, or a null QString when the query yields no row or
// fails.
QString typeOf(const QString &sql)
{
    QSqlQuery query = run(sql);
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace

// Lets DbQuery::TableState be a QTest data column, so addColumn, QFETCH and QTEST can use it.
Q_DECLARE_METATYPE(DbQuery::TableState)

class TestDbQuery : public QObject
{
    Q_OBJECT

private:
    // Holds every database file of the run; it is removed with its contents when the test object
    // goes.
    QTemporaryDir scratch;
    // Numbers the files, so each test gets a file that no earlier test has touched.
    int counter = 0;

private slots:
    void init()
    {
        QVERIFY(scratch.isValid());
        // Raised before use, so the first test works on records1.sqlite3.
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath(QStringLiteral("records%1.sqlite3").arg(++counter))));
    }
    // Runs after every test, including tests that closed the connection already;
    // closeRemovesTheConnection shows that a second close still returns true.
    void cleanup() { DbQuery::CloseDatabase(); }

    void openCreatesTheFile()
    {
        // Uses counter without raising it, which gives the same name init just opened.
        QVERIFY(QFileInfo::exists(scratch.filePath(QStringLiteral("records%1.sqlite3").arg(counter))));
        QVERIFY(QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        QCOMPARE(QSqlDatabase::database().driverName(), QString("QSQLITE"));
    }

    void openFails()
    {
        // Closes init's connection first, so only the failing open is tested. The folder in the
        // path does not exist, so the open must fail and log a message starting with "SQL Error:
        // ".
        DbQuery::CloseDatabase();
        MessageCapture log;
        QVERIFY(!DbQuery::OpenDatabase(scratch.filePath("missing/folder/records.sqlite3")));
        QVERIFY(log.contains("SQL Error: "));
    }

    void closeRemovesTheConnection()
    {
        QVERIFY(DbQuery::CloseDatabase());
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        // Closing when no connection exists still counts as success.
        QVERIFY(DbQuery::CloseDatabase());
    }

    // Reopening replaces the default connection and registers the function again.
    void reopen()
    {
        // Opens a second file without closing the first. num_to_bits('11') gives 3 on the new
        // connection, so the function was registered for it.
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath("again.sqlite3")));
        QCOMPARE(typeOf("SELECT num_to_bits('11')"), QString("3"));
    }

    // The expected values read the leading run of digits as binary, with the last digit at bit 0
    // and each digit adding its whole value at its place. "21" gives 2·2 + 1 = 5, and "30" gives
    // 3·2 = 6. The run ends at the first character that is not a digit: "1x1" reads only "1",
    // which gives 1.
    void numToBits_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("result");
        QTest::newRow("101") << QVariant("101") << 5;
        QTest::newRow("0110") << QVariant("0110") << 6;
        QTest::newRow("1x1 stops at x") << QVariant("1x1") << 1;
        QTest::newRow("x") << QVariant("x") << 0;
        QTest::newRow("empty") << QVariant("") << 0;
        // A null string variant is bound as SQL NULL, and the function answers 0.
        QTest::newRow("NULL") << QVariant(QVariant::String) << 0;
        QTest::newRow("21 adds the whole digit") << QVariant("21") << 5;
        QTest::newRow("3 at bit 1") << QVariant("30") << 6;
        // The integer 101 gives the same 5 as the text "101".
        QTest::newRow("number argument") << QVariant(101) << 5;
        // Thirty-one zeros put the 1 at bit 31, which toInt reads as the lowest int.
        QTest::newRow("bit 31 is negative") << QVariant("1" + QString(31, '0')) << int(0x80000000u);
        // All 32 bits set, read as a signed int, give -1.
        QTest::newRow("32 ones") << QVariant(QString(32, '1')) << -1;
        // The leading 1 stands at place 32; the expected 1 means the place wraps modulo 32, so 32
        // becomes bit 0.
        QTest::newRow("33rd digit wraps to bit 0") << QVariant("1" + QString(32, '0')) << 1;
        // U+0663 counts as a digit, but its value is its code point minus '0' (0x663 − 48), not 3.
        QTest::newRow("arabic-indic three") << QVariant(QString::fromUtf8("\u0663")) << (0x663 - 48);
        // é ends the run as x does, so only the first 1 is read.
        QTest::newRow("non-ascii non-digit stops") << QVariant(QString::fromUtf8("1\u00e91")) << 1;
    }
    void numToBits()
    {
        QFETCH(QVariant, argument);
        QSqlQuery query;
        // The argument is bound rather than written into the SQL, so its type (text or integer)
        // reaches SQLite as the row gives it.
        QVERIFY(query.prepare("SELECT num_to_bits(?)"));
        query.addBindValue(argument);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QTEST(query.value(0).toInt(), "result");
    }

    void numToBitsInConditions()
    {
        // AddTable adds an autoincrement id column, so the three rows get ids 1, 2 and 3.
        QVERIFY(DbQuery::AddTable("tpchr", {"States"}));
        for (const char *v : {"0101", "1000", "0001"})
            QVERIFY(DbQuery::AddRow("tpchr", {"States"}, {QString::fromLatin1(v)}));
        // "0101" gives 5 and "0001" gives 1, both with bit 0 set; "1000" gives 8, so ids 1 and 3
        // match.
        QCOMPARE(rows("SELECT id FROM tpchr WHERE (num_to_bits(States) & 1) = 1"), (QStringList{"1", "3"}));
    }

    // A value as tables, lists and reports show it; one that rounds to zero has no minus sign.
    void shownNumber_data()
    {
        // The columns are value, decimals, the expected text and an optional locale name. -0.004
        // at two decimals rounds to 0.00 and is shown without its sign, while -0.01 keeps it.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("locale");
        QTest::newRow("padded") << 89.9 << 2 << "89.90" << QString();
        QTest::newRow("negative") << -0.5 << 2 << "-0.50" << QString();
        QTest::newRow("negative, one in the last place") << -0.01 << 2 << "-0.01" << QString();
        QTest::newRow("negative rounding to zero") << -0.004 << 2 << "0.00" << QString();
        QTest::newRow("negative zero") << -0.0 << 2 << "0.00" << QString();
        QTest::newRow("negative zero, no decimals") << -0.0 << 0 << "0" << QString();
        QTest::newRow("negative rounding to zero, no decimals") << -0.4 << 0 << "0" << QString();
        // -1e-300 is far below the last of three places, so it prints as 0.000.
        QTest::newRow("tiny negative, three decimals") << -1e-300 << 3 << "0.000" << QString();
        // Infinity never rounds to zero, so its minus sign stays.
        QTest::newRow("negative infinity keeps its sign") << -qInf() << 2 << "-inf" << QString();
        // In a locale's own form, where a caller asks for one.
        QTest::newRow("Russian, rounding to zero") << -0.004 << 2 << "0,00"
                                                   << "ru_RU";
        QTest::newRow("Russian, one in the last place") << -0.01 << 2 << "-0,01"
                                                        << "ru_RU";
        // Russian groups thousands with a no-break space (U+00A0), and the sign still leads.
        QTest::newRow("Russian, thousands") << -1000.0 << 0 << QString::fromUtf8("-1\u00a0000") << "ru_RU";
        QTest::newRow("Russian, four decimals rounding to zero") << -0.00001 << 4 << "0,0000"
                                                                 << "ru_RU";
        QTest::newRow("English, thousands") << -1234.5 << 1 << "-1,234.5"
                                            << "en_US";
    }
    void shownNumber()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, locale);
        // An empty locale column tests the two-argument overload, so its default form is checked
        // apart from an explicit QLocale.
        if (locale.isEmpty())
            QTEST(DbQuery::ShownNumber(value, decimals), "shown");
        else
            QTEST(DbQuery::ShownNumber(value, decimals, QLocale(locale)), "shown");
    }

    // The tables the viewer reads: a view or a virtual table in the place of one, or a trigger on
    // one, is named; names compare as SQLite compares them, ASCII letters without case. A table is
    // virtual by its definition, whatever page the schema gives it. Then a table SQLite cannot
    // read is named with SQLite's reason. The schema is edited as a hostile author would, and the
    // database opened again as the viewer opens it.
    void checkTables_data()
    {
        // statements run after tp and tpchr have been created with AddTable; tables is the list
        // handed to CheckTables; named and reason are what it writes back.
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<DbQuery::TableState>("state");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("reason");
        const QStringList both{"tp", "tpchr"};
        const auto usable = DbQuery::TableState::Usable;
        const auto notPlain = DbQuery::TableState::NotPlain;
        const auto unreadable = DbQuery::TableState::Unreadable;
        // Lets the UPDATEs below rewrite sqlite_master rows, building schemas that normal DDL
        // would refuse.
        const QString edit = "PRAGMA writable_schema = ON";
        QTest::newRow("plain tables") << QStringList() << both << usable << ""
                                      << "";
        // A listed table that does not exist is not reported: the state is Usable and nothing is
        // named.
        QTest::newRow("a missing table") << QStringList() << QStringList{"gone", "tp"} << usable << ""
                                         << "";
        QTest::newRow("a view") << QStringList{"DROP TABLE tpchr", "CREATE VIEW tpchr AS SELECT * FROM tp"}
                                << both << notPlain << "tpchr"
                                << "";
        // The view is created as TP, but the check still names it by the listed spelling, tp.
        QTest::newRow("a view in capitals")
            << QStringList{"DROP TABLE tp", "CREATE VIEW TP AS SELECT * FROM tpchr"} << both << notPlain
            << "tp"
            << "";
        QTest::newRow("a virtual table")
            << QStringList{"DROP TABLE tp", "CREATE VIRTUAL TABLE tp USING fts4(a)"} << both << notPlain
            << "tp"
            << "";
        // Rootpage 2 makes the row look like a stored table; NotPlain is still expected, so the
        // check goes by the sql text.
        QTest::newRow("a virtual table whose page was edited")
            << QStringList{"DROP TABLE tp", "CREATE VIRTUAL TABLE tp USING fts5(a)", edit,
                           "UPDATE sqlite_master SET rootpage = 2 WHERE name = 'tp'"}
            << both << notPlain << "tp"
            << "";
        // Comments between CREATE, VIRTUAL and TABLE must be skipped when the check reads the
        // keywords.
        QTest::newRow("a virtual table defined across comments")
            << QStringList{"DROP TABLE tp", "CREATE VIRTUAL TABLE tp USING fts5(a)", edit,
                           "UPDATE sqlite_master SET rootpage = 2, sql = 'CREATE/* a */VIRTUAL -- b\n"
                           "TABLE tp USING fts5(a)' WHERE name = 'tp'"}
            << both << notPlain << "tp"
            << "";
        // The mirror case: comments before TABLE do not make a plain table count as virtual.
        QTest::newRow("a plain table defined across comments")
            << QStringList{edit, "UPDATE sqlite_master SET sql = 'CREATE -- a\n/* b */TABLE tp (a)' "
                                 "WHERE name = 'tp'"}
            << both << usable << ""
            << "";
        QTest::newRow("a trigger")
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON tpchr BEGIN SELECT 1; END"} << both << notPlain
            << "tpchr"
            << "";
        QTest::newRow("a trigger on a table in capitals")
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON TPCHR BEGIN SELECT 1; END"} << both << notPlain
            << "tpchr"
            << "";
        // Both tables have a problem; tp is named because the check reports the first one it finds
        // in the given order.
        QTest::newRow("the first of two")
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON tpchr BEGIN SELECT 1; END", "DROP TABLE tp",
                           "CREATE VIEW tp AS SELECT 1"}
            << both << notPlain << "tp"
            << "";
        // Objects under other names, such as this view or the index below, do not make a listed
        // table anything but plain.
        QTest::newRow("a view of another name")
            << QStringList{"CREATE VIEW other AS SELECT * FROM tp"} << both << usable << ""
            << "";
        QTest::newRow("an index") << QStringList{"CREATE INDEX tp_a ON tp (a)"} << both << usable << ""
                                  << "";
        // Only ASCII letters fold, so a view named É does not match the listed é.
        QTest::newRow("a non-ASCII letter is not folded")
            << QStringList{"CREATE VIEW \"\u00c9t\" AS SELECT 1"} << QStringList{"\u00e9t"} << usable << ""
            << "";
        // An unreadable table is named with SQLite's own message as the reason.
        QTest::newRow("a collation SQLite does not know")
            << QStringList{edit, "UPDATE sqlite_master SET sql = 'CREATE TABLE tpchr (id, a COLLATE nosuch)' "
                                 "WHERE name = 'tpchr'"}
            << both << unreadable << "tpchr"
            << "no such collation sequence: nosuch";
        QTest::newRow("a function SQLite does not know")
            << QStringList{edit, "UPDATE sqlite_master SET sql = 'CREATE TABLE tp (id, a AS (nosuch(id)))' "
                                 "WHERE name = 'tp'"}
            << both << unreadable << "tp"
            << "unknown function: nosuch()";
        // tp is unreadable and listed first, yet the trigger on tpchr is reported, so every
        // table's kind is checked before any table is read.
        QTest::newRow("not plain comes first")
            << QStringList{edit,
                           "UPDATE sqlite_master SET sql = 'CREATE TABLE tp (id, a COLLATE nosuch)' WHERE "
                           "name = 'tp'",
                           "CREATE TRIGGER t AFTER INSERT ON tpchr BEGIN SELECT 1; END"}
            << both << notPlain << "tpchr"
            << "";
        // tpchr cannot be read but is not in the list, so the result is Usable.
        QTest::newRow("an unreadable table the reader does not read")
            << QStringList{edit, "UPDATE sqlite_master SET sql = 'CREATE TABLE tpchr (id, a COLLATE nosuch)' "
                                 "WHERE name = 'tpchr'"}
            << QStringList{"tp"} << usable << ""
            << "";
    }
    void checkTables()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, tables);
        QVERIFY(DbQuery::AddTable("tp", {"a"}));
        QVERIFY(DbQuery::AddTable("tpchr", {"a"}));
        for (const QString &sql : statements)
            QVERIFY2(DbQuery::Exec(sql), qPrintable(sql));
        DbQuery::CloseDatabase();
        // Opens the file again so the edited sqlite_master is parsed afresh, as it is when the
        // viewer opens a file.
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath(QStringLiteral("records%1.sqlite3").arg(counter))));
        // The "before" values show that CheckTables overwrites both outputs, down to empty text
        // when nothing is named.
        QString table = "before";
        QString reason = "before";
        QTEST(DbQuery::CheckTables(tables, &table, &reason), "state");
        QTEST(table, "named");
        QTEST(reason, "reason");
    }

    // A check that cannot read the schema says so, with SQLite's reason: its tables are not taken
    // for plain ones.
    void checkTablesFails()
    {
        QVERIFY(DbQuery::AddTable("tp", {"a"}));
        // With no busy wait, the lock below makes the check fail at once instead of blocking.
        QVERIFY(DbQuery::Exec("PRAGMA busy_timeout = 0"));
        QString table;
        QString reason;
        {
            // A second connection to the same file; its exclusive transaction keeps the default
            // connection from reading the schema.
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(scratch.filePath(QStringLiteral("records%1.sqlite3").arg(counter)));
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
            // When the schema cannot be read the state is Unchecked, not Usable, with no table
            // named and SQLite's message as the reason.
            QCOMPARE(DbQuery::CheckTables({"tp"}, &table, &reason), DbQuery::TableState::Unchecked);
            QCOMPARE(table, QString());
            QCOMPARE(reason, QString("database is locked"));
            QVERIFY(lock.exec("ROLLBACK"));
        }
        // Runs after the block, once the QSqlDatabase and QSqlQuery that use "locker" are gone, so
        // Qt does not warn about a connection still in use.
        QSqlDatabase::removeDatabase("locker");
        // After the rollback the same check reads the schema and the table is usable.
        QCOMPARE(DbQuery::CheckTables({"tp"}, &table, &reason), DbQuery::TableState::Usable);
    }

    void customFunctionsNeedAnOpenSqliteHandle()
    {
        // Both an invalid database handle and a connection that was never opened are refused; only
        // the open default connection succeeds.
        QVERIFY(!DbQuery::AddCustomFunctions(QSqlDatabase()));
        {
            QSqlDatabase closed = QSqlDatabase::addDatabase("QSQLITE", "unopened");
            QVERIFY(!DbQuery::AddCustomFunctions(closed));
        }
        QSqlDatabase::removeDatabase("unopened");
        QVERIFY(DbQuery::AddCustomFunctions(QSqlDatabase::database()));
    }

    void tableExistIsCaseSensitive()
    {
        QVERIFY(!DbQuery::TableExist("tpchr"));
        QVERIFY(DbQuery::AddTable("tpchr", {"a"}));
        QVERIFY(DbQuery::TableExist("tpchr"));
        // The name is compared with its case, so TPCHR is not found.
        QVERIFY(!DbQuery::TableExist("TPCHR"));
        // Temporary tables count, views do not.
        QSqlQuery query;
        QVERIFY(query.exec("CREATE VIEW frames AS SELECT a FROM tpchr"));
        QVERIFY(query.exec("CREATE TEMP TABLE scratch (b)"));
        QVERIFY(!DbQuery::TableExist("frames"));
        QVERIFY(DbQuery::TableExist("scratch"));
        // A name holding a quote and a comment marker is only looked up as a name and matches no
        // table.
        QVERIFY(!DbQuery::TableExist("tpchr'; --"));
    }

    void addTableLayout()
    {
        MessageCapture log;
        QVERIFY(DbQuery::AddTable("basic_info", {"param", "value"}));
        // The statement logged shows the layout: an autoincrement id first, then the given columns
        // with no declared types.
        QVERIFY(
            log.contains("CREATE TABLE basic_info (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        QSqlRecord record = QSqlDatabase::database().record("basic_info");
        // Three fields: id plus the two columns asked for.
        QCOMPARE(record.count(), 3);
        QCOMPARE(record.fieldName(0), QString("id"));
        QCOMPARE(record.fieldName(2), QString("value"));
    }

    void addTableOnExistingTableRunsNothing()
    {
        QVERIFY(DbQuery::AddTable("t", {"a"}));
        MessageCapture log;
        // The table already exists, so the new column list is ignored: no CREATE is logged and the
        // table keeps id and a.
        QVERIFY(DbQuery::AddTable("t", {"x", "y", "z"}));
        QVERIFY(!log.contains("CREATE TABLE"));
        QCOMPARE(QSqlDatabase::database().record("t").count(), 2);
    }

    void addTableWithoutColumnsFails()
    {
        MessageCapture log;
        QVERIFY(!DbQuery::AddTable("empty", {}));
        // An empty column list still builds a statement, with a trailing ", )" that SQLite
        // rejects, so no table is made.
        QVERIFY(log.contains("CREATE TABLE empty (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, )"));
        QVERIFY(!DbQuery::TableExist("empty"));
    }

    void rowsHoldTextOrNull()
    {
        QVERIFY(DbQuery::AddTable("t", {"a", "b", "c"}));
        // QString() is stored as NULL and "" as empty text; "12" stays text and is not turned into
        // a number.
        QVERIFY(DbQuery::AddRow("t", {"a", "b", "c"}, {"12", QString(), ""}));
        QCOMPARE(rows("SELECT * FROM t"), QStringList{"1|12|<null>|"});
        QCOMPARE(typeOf("SELECT typeof(a) FROM t"), QString("text"));
        QCOMPARE(typeOf("SELECT typeof(b) FROM t"), QString("null"));
        QCOMPARE(typeOf("SELECT typeof(c) FROM t"), QString("text"));
    }

    void preparedOnceBoundPerRow()
    {
        QVERIFY(DbQuery::AddTable("t", {"a", "b"}));
        // The INSERT is prepared once with one placeholder per column; RowBindValues binds and
        // runs it for each row, here inside one transaction.
        QSqlQuery insert = DbQuery::RowPrepare("t", {"a", "b"});
        QCOMPARE(insert.lastQuery(), QString("INSERT INTO t (a, b) VALUES (?, ?)"));
        QVERIFY(DbQuery::Transaction());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(DbQuery::RowBindValues({QString::number(i), QString::number(i * 10)}, insert));
        QVERIFY(DbQuery::Commit());
        QCOMPARE(rows("SELECT * FROM t"), (QStringList{"1|1|10", "2|2|20", "3|3|30"}));
    }

    void failedInsert()
    {
        MessageCapture log;
        // Inserting into a missing table fails and logs "SQL ERROR ".
        QVERIFY(!DbQuery::AddRow("missing", {"a"}, {"1"}));
        QVERIFY(log.contains("SQL ERROR "));
        QVERIFY(DbQuery::AddTable("t", {"a"}));
        log.clear();
        // Two values for one column fail too, and no row is written.
        QVERIFY(!DbQuery::AddRow("t", {"a"}, {"1", "2"}));
        QVERIFY(log.contains("SQL ERROR "));
        QVERIFY(rows("SELECT * FROM t").isEmpty());
    }

    // Values are bound: quotes stay text, and a text equal to a column name is not that column.
    void updateRow_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Overload";
        QTest::newRow("double quotes") << "Limit \"A\" reached";
        QTest::newRow("single quote") << "Operator's cab";
        QTest::newRow("column name") << "Mz";
        QTest::newRow("sql") << "x\"; DROP TABLE t; --";
        QTest::newRow("empty") << "";
    }
    void updateRow()
    {
        QFETCH(QString, value);
        QVERIFY(DbQuery::AddTable("t", {"Mz", "Remark"}));
        QVERIFY(DbQuery::AddRow("t", {"Mz", "Remark"}, {"17", QString()}));
        QVERIFY(DbQuery::AddRow("t", {"Mz", "Remark"}, {"18", QString()}));
        // Only id 2 changes; row 1 keeps its NULL.
        QVERIFY(DbQuery::UpdateRow("t", 2, "Remark", value));
        QCOMPARE(rows("SELECT * FROM t"), (QStringList{"1|17|<null>", "2|18|" + value}));
        // Even the empty value is stored as text, not NULL.
        QCOMPARE(typeOf("SELECT typeof(Remark) FROM t WHERE id = 2"), QString("text"));
    }

    void updateRowFailures()
    {
        QVERIFY(!DbQuery::UpdateRow("missing", 1, "a", "x"));
        QVERIFY(DbQuery::AddTable("t", {"a"}));
        QVERIFY(!DbQuery::UpdateRow("t", 1, "nope", "x"));
        // No row of that id: the statement runs and changes nothing.
        QVERIFY(DbQuery::UpdateRow("t", 9, "a", "x"));
    }

    void updateRowLists_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("result");
        // Each row expects the table to read "1|0|0" after any failure, so a failed update leaves
        // no column changed.
        QTest::addColumn<QString>("row");
        QTest::newRow("two columns") << QStringList{"a", "b"} << QStringList{"x\"1", "b"} << true
                                     << "1|x\"1|b";
        QTest::newRow("empty lists") << QStringList{} << QStringList{} << false << "1|0|0";
        QTest::newRow("lengths differ") << QStringList{"a", "b"} << QStringList{"x"} << false << "1|0|0";
        QTest::newRow("unknown column") << QStringList{"zz"} << QStringList{"x"} << false << "1|0|0";
    }
    void updateRowLists()
    {
        QFETCH(QStringList, columns);
        QFETCH(QStringList, values);
        QVERIFY(DbQuery::AddTable("t", {"a", "b"}));
        QVERIFY(DbQuery::AddRow("t", {"a", "b"}, {"0", "0"}));
        QTEST(DbQuery::UpdateRow("t", 1, columns, values), "result");
        QTEST(rows("SELECT * FROM t").value(0), "row");
    }

    void updateBatch()
    {
        QVERIFY(DbQuery::AddTable("t", {"Remark"}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(DbQuery::AddRow("t", {"Remark"}, {QString()}));
        // Prepared once with the value first and the id second; UpdateRowBind runs it for each
        // (id, value) pair, and ids not listed keep NULL.
        QSqlQuery update = DbQuery::UpdateRowPrepare("t", "Remark");
        QCOMPARE(update.lastQuery(), QString("UPDATE t SET Remark = ? WHERE id = ?"));
        const QList<QPair<int, QString>> remarks{{2, "second"}, {4, "fourth \"q\""}};
        QVERIFY(DbQuery::UpdateRowBind(remarks, update));
        QCOMPARE(rows("SELECT * FROM t"),
                 (QStringList{"1|<null>", "2|second", "3|<null>", "4|fourth \"q\""}));
    }

    void updateBatchOnMissingTable()
    {
        MessageCapture log;
        // Preparing against a missing table logs an error, and binding that query then fails.
        QSqlQuery update = DbQuery::UpdateRowPrepare("missing", "Remark");
        QVERIFY(log.contains("SQL ERROR "));
        QVERIFY(!DbQuery::UpdateRowBind({{1, "x"}}, update));
    }

    void transactions()
    {
        QVERIFY(DbQuery::AddTable("t", {"a"}));
        QVERIFY(DbQuery::Transaction());
        QVERIFY(DbQuery::AddRow("t", {"a"}, {"1"}));
        QVERIFY(DbQuery::Commit());
        // A second commit with no transaction open returns false.
        QVERIFY(!DbQuery::Commit());
        QCOMPARE(rows("SELECT a FROM t"), QStringList{"1"});
    }

    void getParamValue_data()
    {
        // GetParamValue looks up the value column of the row whose param equals the name. A found
        // NULL gives a valid null variant; a missing name or table gives an invalid one.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("found") << "basic_info"
                               << "Serial" << QVariant("1234");
        // "Twice" is in two rows; the first inserted row wins.
        QTest::newRow("first of two") << "basic_info"
                                      << "Twice" << QVariant("first");
        QTest::newRow("null value") << "basic_info"
                                    << "Nothing" << QVariant(QVariant::String);
        QTest::newRow("missing name") << "basic_info"
                                      << "Absent" << QVariant();
        QTest::newRow("missing table") << "nope"
                                       << "Serial" << QVariant();
        // "value" is a column name but no param holds it, so nothing is found: the name is
        // compared as a value.
        QTest::newRow("name equal to a column") << "basic_info"
                                                << "value" << QVariant();
        QTest::newRow("quote in name") << "basic_info"
                                       << "a\"b" << QVariant("quoted");
    }
    void getParamValue()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QVERIFY(DbQuery::AddTable("basic_info", {"param", "value"}));
        const QList<QStringList> data{{"Serial", "1234"},
                                      {"Twice", "first"},
                                      {"Twice", "second"},
                                      {"Nothing", QString()},
                                      {"a\"b", "quoted"}};
        for (const QStringList &row : data)
            QVERIFY(DbQuery::AddRow("basic_info", {"param", "value"}, row));
        const QVariant result = DbQuery::GetParamValue(table, name);
        // Validity, nullness and text are compared one by one, which tells an invalid variant
        // apart from a null string variant.
        QCOMPARE(result.isValid(), value.isValid());
        QCOMPARE(result.isNull(), value.isNull());
        QCOMPARE(result.toString(), value.toString());
    }

    void getParamValueOtherColumns()
    {
        QVERIFY(DbQuery::AddTable("format", {"SystemModel", "FormatVersion"}));
        QVERIFY(DbQuery::AddRow("format", {"SystemModel", "FormatVersion"}, {"OHM", "022-03"}));
        // The four-argument form takes the key column, the key value and the column to read.
        QCOMPARE(DbQuery::GetParamValue("format", "SystemModel", "OHM", "FormatVersion").toString(),
                 QString("022-03"));
        // An unknown column to read gives an invalid variant.
        QVERIFY(!DbQuery::GetParamValue("format", "SystemModel", "OHM", "nope").isValid());
    }

    void columnsAndValues()
    {
        QVERIFY(DbQuery::AddTable("t", {"a"}));
        QVERIFY(DbQuery::ColumnExist("t", "a"));
        QVERIFY(!DbQuery::ColumnExist("t", "b"));
        QVERIFY(DbQuery::AddColumn("t", "b"));
        QVERIFY(DbQuery::ColumnExist("t", "b"));
        // Adding a column that already exists fails.
        QVERIFY(!DbQuery::AddColumn("t", "b"));
        QVERIFY(!DbQuery::ValueExist("t", "a", "x"));
        QVERIFY(DbQuery::AddRow("t", {"a", "b"}, {"x\"y", "1"}));
        QVERIFY(DbQuery::ValueExist("t", "a", "x\"y"));
        QVERIFY(!DbQuery::ValueExist("t", "a", "b"));
        QVERIFY(!DbQuery::ValueExist("missing", "a", "x"));
        QVERIFY(DbQuery::GetTable());
    }

    void longTermTables()
    {
        // Without the long-term tables the lookup answers -1.
        QCOMPARE(DbQuery::GetLongTermInfoTable("k"), -1);
        QVERIFY(run("CREATE TABLE long_term_tables (id INTEGER PRIMARY KEY, key, name, view)").isActive());
        QVERIFY(run("CREATE TABLE long_term_data (key, name, value, table_id)").isActive());
        QCOMPARE(DbQuery::GetLongTermInfoTable("k"), -1);
        // Inserting a record under a key that has no table fails.
        QVERIFY(!DbQuery::InsertOrUpdateInfoRecord("k", "a", "b", "c"));
        const int id = DbQuery::CreateLongTermInfoTable("k", "Name", "View");
        QCOMPARE(id, 1);
        // A key that already exists returns its id, and its name and view keep their first values,
        // as the last check shows.
        QCOMPARE(DbQuery::CreateLongTermInfoTable("k", "Other", "Other"), 1);
        QCOMPARE(DbQuery::CreateLongTermInfoTable("k2", "Second", "V"), 2);
        QCOMPARE(DbQuery::GetLongTermInfoTable("k2"), 2);
        QVERIFY(DbQuery::InsertOrUpdateInfoRecord("k2", "key1", "name1", "v1"));
        // The same key and name with a new value adds a second row, and the first is not replaced.
        QVERIFY(DbQuery::InsertOrUpdateInfoRecord("k2", "key1", "name1", "v2"));
        QCOMPARE(rows("SELECT * FROM long_term_data"), (QStringList{"key1|name1|v1|2", "key1|name1|v2|2"}));
        QCOMPARE(rows("SELECT * FROM long_term_tables"), (QStringList{"1|k|Name|View", "2|k2|Second|V"}));
    }

    // Creating when the long-term tables are missing gives -1.
    void longTermTablesMissing() { QCOMPARE(DbQuery::CreateLongTermInfoTable("k", "n", "v"), -1); }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDbQuery)
#include "tst_dbquery.moc"
