#include "dbquery.h"
#include "recordsfilter.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Filters travel through the data tables as their constructor arguments.
struct FilterArgs
{
    QString column;
    QString label;
    int type = RecordsFilter::Range;
    QString a; // min, or the pattern
    QString b; // max
    RecordsFilter make() const
    {
        if (type == RecordsFilter::Range)
            return RecordsFilter(column, label, a, b);
        return RecordsFilter(column, label, a, RecordsFilter::FilterType(type));
    }
};
Q_DECLARE_METATYPE(FilterArgs)

class TestRecordsFilter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/recordsfilter_XXXXXX")};

    static FilterArgs range(const QString &column, const QString &min, const QString &max,
                            const QString &label = QStringLiteral("Label"))
    {
        return FilterArgs{column, label, RecordsFilter::Range, min, max};
    }
    static FilterArgs bits(const QString &column, const QString &pattern,
                           const QString &label = QStringLiteral("Label"))
    {
        return FilterArgs{column, label, RecordsFilter::BitPattern, pattern, QString()};
    }
    static FilterArgs text(const QString &column, const QString &value,
                           const QString &label = QStringLiteral("Label"))
    {
        return FilterArgs{column, label, RecordsFilter::Text, value, QString()};
    }
    static FilterArgs other(int type, const QString &label = QStringLiteral("Label"))
    {
        return FilterArgs{QStringLiteral("Mz"), label, type, QStringLiteral("1"), QString()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("records.sqlite3"))));
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, Mz, Flags, Remark)")));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO t (id, Mz, Flags, Remark) VALUES (?, ?, ?, ?)")));
        const QList<QStringList> rows{
            {"1", "10", "100", "Overload"},     {"2", "20", "101", "it's"},
            {"3", "20.5", "001", "say \"hi\""}, {"4", "-3", "1" + QString(31, QLatin1Char('0')), "a%b"},
            {"5", "abc", "", QString()},
        };
        for (const QStringList &row : rows) {
            for (const QString &v : row)
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    }

    void cleanupTestCase() { DbQuery::CloseDatabase(); }

    void constructors()
    {
        const RecordsFilter r(QStringLiteral("Mz"), QStringLiteral("Load"), QStringLiteral("1"),
                              QStringLiteral("2"));
        QCOMPARE(r.column, QStringLiteral("Mz"));
        QCOMPARE(r.label, QStringLiteral("Load"));
        QCOMPARE(r.type, RecordsFilter::Range);
        QCOMPARE(r.min, QStringLiteral("1"));
        QCOMPARE(r.max, QStringLiteral("2"));
        QVERIFY(r.value.isEmpty());

        const RecordsFilter b(QStringLiteral("Flags"), QStringLiteral("State"), QStringLiteral("1x"),
                              RecordsFilter::BitPattern);
        QCOMPARE(b.type, RecordsFilter::BitPattern);
        QCOMPARE(b.value, QStringLiteral("1x"));
        QVERIFY(b.min.isEmpty() && b.max.isEmpty());
        QCOMPARE(int(RecordsFilter::BitPattern), 0);
        QCOMPARE(int(RecordsFilter::Range), 1);
        QCOMPARE(int(RecordsFilter::Text), 2);
        QCOMPARE(sizeof(RecordsFilter::FilterType), size_t(4));
    }

    void toText_data()
    {
        QTest::addColumn<FilterArgs>("args");
        QTest::addColumn<QString>("description");

        QTest::newRow("range") << range("Mz", "10", "20", "Load") << "Load = [10..20]";
        QTest::newRow("range keeps its texts") << range("Mz", "5.0", "x", "Load") << "Load = [5.0..x]";
        QTest::newRow("text") << text("Remark", "Over%", "Remark") << "Remark = \"Over%\"";
        QTest::newRow("bits") << bits("Flags", "1x0", "State") << "State = 1x0";
        QTest::newRow("one pass") << range("Mz", "%1", "%3", "%2 %1") << "%2 %1 = [%1..%3]";
        QTest::newRow("one pass text") << text("Remark", "%1", "%2") << "%2 = \"%1\"";
        QTest::newRow("other type") << other(7, "Load") << "";
    }

    void toText()
    {
        QFETCH(FilterArgs, args);
        const RecordsFilter filter = args.make();
        QFETCH(QString, description);
        QCOMPARE(filter.ToString(), description);
    }

    void query_data()
    {
        QTest::addColumn<FilterArgs>("args");
        QTest::addColumn<QString>("sql");

        const QString rangeSql = QStringLiteral("(CAST(Mz as float) >= %1 AND CAST(Mz as float) <= %2)");
        QTest::newRow("range") << range("Mz", "10", "20") << rangeSql.arg("10", "20");
        QTest::newRow("range decimals") << range("Mz", "-1.5", ".25") << rangeSql.arg("-1.5", "0.25");
        QTest::newRow("range written as number") << range("Mz", "5.0", "1e3") << rangeSql.arg("5", "1000");
        QTest::newRow("range blanks") << range("Mz", " 7", "8 ") << rangeSql.arg("7", "8");
        QTest::newRow("range not a number") << range("Mz", "1", "2) OR (1=1") << "(0)";
        QTest::newRow("range comment") << range("Mz", "1--", "2") << "(0)";
        QTest::newRow("range empty") << range("Mz", "", "2") << "(0)";
        QTest::newRow("range infinite") << range("Mz", "-inf", "inf") << "(0)";
        QTest::newRow("range nan") << range("Mz", "nan", "1") << "(0)";

        QTest::newRow("text") << text("Remark", "Over%") << "(Remark LIKE 'Over%')";
        QTest::newRow("text quotes") << text("Remark", "it's \"x\"") << "(Remark LIKE 'it''s \"x\"')";

        const QString bitSql = QStringLiteral("((num_to_bits(Flags) & %1) = %2)");
        QTest::newRow("1x0") << bits("Flags", "1x0") << bitSql.arg(5).arg(4);
        QTest::newRow("x1") << bits("Flags", "x1") << bitSql.arg(1).arg(1);
        QTest::newRow("xx") << bits("Flags", "xx") << bitSql.arg(0).arg(0);
        QTest::newRow("empty") << bits("Flags", "") << bitSql.arg(0).arg(0);
        QTest::newRow("capital X is free") << bits("Flags", "X10") << bitSql.arg(3).arg(2);
        QTest::newRow("bit 31") << bits("Flags", "1" + QString(30, 'x') + "0")
                                << bitSql.arg(QStringLiteral("2147483649"), QStringLiteral("2147483648"));
        QTest::newRow("all 32 set") << bits("Flags", QString(32, '1'))
                                    << bitSql.arg(QStringLiteral("4294967295"), QStringLiteral("4294967295"));
        // Characters before the last 32 have no bit of their own.
        QTest::newRow("33 characters") << bits("Flags", "10" + QString(31, 'x'))
                                       << bitSql.arg(QStringLiteral("2147483648"), QStringLiteral("0"));
        QTest::newRow("40 characters")
            << bits("Flags", QString(39, '1') + "0")
            << bitSql.arg(QStringLiteral("4294967295"), QStringLiteral("4294967294"));
        QTest::newRow("other type") << other(3) << "";
    }

    void query()
    {
        QFETCH(FilterArgs, args);
        const RecordsFilter filter = args.make();
        QFETCH(QString, sql);
        QCOMPARE(filter.GetQuery(), sql);
    }

    void rowsMatched_data()
    {
        QTest::addColumn<FilterArgs>("args");
        QTest::addColumn<QList<int>>("ids");

        QTest::newRow("range inclusive") << range("Mz", "10", "20") << QList<int>{1, 2};
        QTest::newRow("text counts as 0") << range("Mz", "-5", "0") << QList<int>{4, 5};
        QTest::newRow("range injection") << range("Mz", "0", "100) OR (1=1") << QList<int>{};
        QTest::newRow("range comment") << range("Mz", "-100", "100 --") << QList<int>{};
        QTest::newRow("text case") << text("Remark", "overload") << QList<int>{1};
        QTest::newRow("text wildcard") << text("Remark", "Over%") << QList<int>{1};
        QTest::newRow("single quote") << text("Remark", "it's") << QList<int>{2};
        QTest::newRow("double quote") << text("Remark", "say \"hi\"") << QList<int>{3};
        QTest::newRow("text injection") << text("Remark", "' OR '1'='1") << QList<int>{};
        QTest::newRow("text closing") << text("Remark", "x') OR ('1'='1") << QList<int>{};
        QTest::newRow("1x0") << bits("Flags", "1x0") << QList<int>{1};
        QTest::newRow("x1") << bits("Flags", "x1") << QList<int>{2, 3};
        QTest::newRow("xx") << bits("Flags", "xx") << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("bit 31 set") << bits("Flags", "1" + QString(31, 'x')) << QList<int>{4};
        QTest::newRow("bit 31 clear") << bits("Flags", "0" + QString(31, 'x')) << QList<int>{1, 2, 3, 5};
    }

    void rowsMatched()
    {
        QFETCH(FilterArgs, args);
        const RecordsFilter filter = args.make();
        QFETCH(QList<int>, ids);
        QSqlQuery q;
        QVERIFY2(q.exec(QStringLiteral("SELECT id FROM t WHERE %1 ORDER BY id").arg(filter.GetQuery())),
                 qPrintable(q.lastError().text()));
        QList<int> found;
        while (q.next())
            found << q.value(0).toInt();
        QCOMPARE(found, ids);
        // Nothing in a filter can drop the table or add statements.
        QSqlQuery count;
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && count.next());
        QCOMPARE(count.value(0).toInt(), 5);
    }

    // SQLite ends a statement at a zero character: such a text fails the
    // statement as a whole and never reaches past its literal.
    void zeroCharacterInText()
    {
        const QString hostile = QStringLiteral("x") + QChar(0) + QStringLiteral("') OR ('1'='1");
        const RecordsFilter filter(QStringLiteral("Remark"), QStringLiteral("Remark"), hostile,
                                   RecordsFilter::Text);
        QSqlQuery q;
        const bool ran = q.exec(QStringLiteral("SELECT id FROM t WHERE %1").arg(filter.GetQuery()));
        QVERIFY(!ran || !q.next());
        QSqlQuery count;
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && count.next());
        QCOMPARE(count.value(0).toInt(), 5);
    }

    void compare_data()
    {
        QTest::addColumn<FilterArgs>("first");
        QTest::addColumn<FilterArgs>("second");
        QTest::addColumn<bool>("same");

        QTest::newRow("same range") << range("Mz", "5", "10") << range("Mz", "5", "10") << true;
        QTest::newRow("label ignored") << range("Mz", "5", "10") << range("Mz", "5", "10", "Other") << true;
        QTest::newRow("texts as stored") << range("Mz", "5", "10") << range("Mz", "5.0", "10") << false;
        QTest::newRow("other max") << range("Mz", "5", "10") << range("Mz", "5", "11") << false;
        QTest::newRow("other column") << range("Mz", "5", "10") << range("Lz", "5", "10") << false;
        QTest::newRow("column case") << range("Mz", "5", "10") << range("mz", "5", "10") << false;
        QTest::newRow("same bits") << bits("Flags", "1x") << bits("Flags", "1x") << true;
        QTest::newRow("bits case") << bits("Flags", "1x") << bits("Flags", "1X") << false;
        QTest::newRow("text and bits") << text("Flags", "1x") << bits("Flags", "1x") << false;
        QTest::newRow("same text") << text("Remark", "a") << text("Remark", "a") << true;
    }

    void compare()
    {
        QFETCH(FilterArgs, first);
        QFETCH(FilterArgs, second);
        const RecordsFilter a = first.make();
        const RecordsFilter b = second.make();
        QFETCH(bool, same);
        QCOMPARE(RecordsFilter::Compare(a, b), same);
        QCOMPARE(RecordsFilter::Compare(b, a), same);
    }
};

QTEST_GUILESS_MAIN(TestRecordsFilter)
#include "tst_recordsfilter.moc"
