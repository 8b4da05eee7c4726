#include "dbquery.h"
#include "rowinserter.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A text that needs pages of its own (overflow pages) wherever it is stored.
const QString kLarge(20000, QLatin1Char('x'));

struct Write
{
    const char *name;
    std::function<bool()> run;
};

// Every way the library writes to the log database; each writes a value that needs new pages.
const QList<Write> &writes()
{
    static const QList<Write> all = {
        {"AddTable", [] { return DbQuery::AddTable(QStringLiteral("fresh"), {QStringLiteral("a")}); }},
        {"Exec",
         [] { return DbQuery::Exec(QStringLiteral("INSERT INTO t (a) VALUES (randomblob(20000))")); }},
        {"index", [] { return DbQuery::Exec(QStringLiteral("CREATE INDEX t_b ON t (b)")); }},
        {"AddColumn", [] { return DbQuery::AddColumn(QStringLiteral("t"), QStringLiteral("c") + kLarge); }},
        {"RowPrepare and RowBindValues",
         [] {
             QSqlQuery insert = DbQuery::RowPrepare(QStringLiteral("t"), {QStringLiteral("a")});
             return DbQuery::RowBindValues({kLarge}, insert);
         }},
        {"AddRow", [] { return DbQuery::AddRow(QStringLiteral("t"), {QStringLiteral("a")}, {kLarge}); }},
        {"InsertRows",
         [] {
             return DbQuery::InsertRows(QStringLiteral("t"), {QStringLiteral("a")}, {{"small"}, {kLarge}});
         }},
        {"UpdateRow", [] { return DbQuery::UpdateRow(QStringLiteral("t"), 1, QStringLiteral("a"), kLarge); }},
        {"UpdateRow of columns",
         [] {
             return DbQuery::UpdateRow(QStringLiteral("t"), 1, {QStringLiteral("a"), QStringLiteral("b")},
                                       {kLarge, kLarge});
         }},
        {"UpdateRowPrepare and UpdateRowBind",
         [] {
             QSqlQuery update = DbQuery::UpdateRowPrepare(QStringLiteral("t"), QStringLiteral("a"));
             return DbQuery::UpdateRowBind({{1, kLarge}}, update);
         }},
        {"CreateLongTermInfoTable",
         [] {
             return DbQuery::CreateLongTermInfoTable(QStringLiteral("new"), kLarge, QStringLiteral("v")) >= 0;
         }},
        {"InsertOrUpdateInfoRecord",
         [] {
             return DbQuery::InsertOrUpdateInfoRecord(QStringLiteral("known"), QStringLiteral("k"),
                                                      QStringLiteral("n"), kLarge);
         }},
        {"RowInserter",
         [] {
             RowInserter inserter;
             return inserter.prepare(QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b")}) &&
                    inserter.insert({kLarge, QString()});
         }},
    };
    return all;
}

} // namespace

// Each write of the library to the log database notes the database's failure in DbQuery::Fault():
// the converter judges a run by that note alone, so a write that fails unnoticed would pass a
// full disk off as a shorter log. The database is as full as a disk when it may not grow
// (max_page_count at its size); with room, the same write succeeds and notes nothing.
class TestDbWriteFaults : public QObject
{
    Q_OBJECT

private slots:
    void writeOnFullDatabase_data()
    {
        QTest::addColumn<int>("write");
        QTest::addColumn<bool>("full");
        for (int i = 0; i < writes().size(); ++i) {
            QTest::addRow("%s, full", writes().at(i).name) << i << true;
            QTest::addRow("%s, with room", writes().at(i).name) << i << false;
        }
    }
    void writeOnFullDatabase()
    {
        QFETCH(int, write);
        QFETCH(bool, full);
        QTemporaryDir folder;
        QVERIFY(DbQuery::OpenDatabase(folder.filePath(QStringLiteral("records.sqlite3"))));
        {
            QSqlQuery query;
            for (const char *sql :
                 {"CREATE TABLE t (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, a, b)",
                  "INSERT INTO t (a) VALUES (1)",
                  "CREATE TABLE long_term_tables (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, key, name, view)",
                  "CREATE TABLE long_term_data (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, key, name, value, "
                  "table_id)",
                  "INSERT INTO long_term_tables (key, name, view) VALUES ('known', 'Known', 'v')"})
                QVERIFY2(query.exec(QLatin1String(sql)), sql);
            if (full) {
                QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
                const int pages = query.value(0).toInt();
                QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)) && query.next());
                QCOMPARE(query.value(0).toInt(), pages);
            }
        }
        QVERIFY(DbQuery::Fault().isEmpty());

        const bool written = writes().at(write).run();

        QCOMPARE(written, !full);
        QCOMPARE(DbQuery::Fault(), full ? QStringLiteral("database or disk is full") : QString());
        DbQuery::CloseDatabase();
    }
};

QTEST_GUILESS_MAIN(TestDbWriteFaults)
#include "tst_dbwritefaults.moc"
