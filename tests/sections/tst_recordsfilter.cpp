/*
 * Tests RecordsFilter: what its constructors store, the description from ToString, the SQL
 * condition and bound values from GetQuery and GetValues, the rows that condition selects in a
 * temporary SQLite database, and Compare. Data rows carry FilterArgs, from which make builds the
 * filter. initTestCase opens the database once and fills tables t, s and r, which all row tests
 * share; rowsMatched and zeroCharacterInText then check that t still holds its five rows. matching
 * pastes GetQuery into a WHERE clause and binds GetValues in order.
 */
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
    // An int rather than the enum, so rows can carry types outside it, such as 3 and 7.
    int type = RecordsFilter::Range;
    QString a; // min, or the pattern
    QString b; // max
    // -1 is the case the tests call "as stored"; 0 and above give the number of decimals shown.
    int precision = -1;
    // Range filters take min and max; every other type, even one outside the enum, goes through
    // the pattern constructor with a as its value.
    RecordsFilter make() const
    {
        if (type == RecordsFilter::Range)
            return RecordsFilter(column, label, a, b, precision);
        return RecordsFilter(column, label, a, RecordsFilter::FilterType(type));
    }
};
// Needed for QTest::addColumn<FilterArgs> and QFETCH.
Q_DECLARE_METATYPE(FilterArgs)

class TestRecordsFilter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/recordsfilter_XXXXXX")};

    static FilterArgs range(const QString &column, const QString &min, const QString &max,
                            const QString &label = QStringLiteral("Label"), int precision = -1)
    {
        return FilterArgs{column, label, RecordsFilter::Range, min, max, precision};
    }
    // A range over column V of table r, with the given number of decimals.
    static FilterArgs shown(int precision, const QString &min, const QString &max)
    {
        return range(QStringLiteral("V"), min, max, QStringLiteral("Label"), precision);
    }

    // The ids of table `table` whose rows meet the filter, its values bound.
    static QList<int> matching(const RecordsFilter &filter, const QString &table = QStringLiteral("t"))
    {
        QSqlQuery q;
        QList<int> found;
        // Only the condition text is pasted into the statement; every value reaches SQLite as a
        // bound parameter.
        if (!q.prepare(
                QStringLiteral("SELECT id FROM %1 WHERE %2 ORDER BY id").arg(table, filter.GetQuery()))) {
            qWarning() << q.lastError().text();
            // {-1} marks a failed prepare or exec and differs from any expected list of ids.
            return {-1};
        }
        for (const QVariant &value : filter.GetValues())
            q.addBindValue(value);
        if (!q.exec()) {
            qWarning() << q.lastError().text();
            return {-1};
        }
        while (q.next())
            found << q.value(0).toInt();
        return found;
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
    // Column, value and label are fixed; only the type varies.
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
        // The columns have no declared type, so values keep the text form they are bound in.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, Mz, Flags, Remark)")));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO t (id, Mz, Flags, Remark) VALUES (?, ?, ?, ?)")));
        // Row 4's flags are a 1 followed by 31 zeros, 32 places in all; row 5 has a Mz that is no
        // number and empty flags.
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
        // State strings with digits above 1, and values of single precision as they are stored.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE s (id INTEGER PRIMARY KEY, State)")));
        // The state strings carry digits above 1 and lengths from 1 to 14.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO s (State) VALUES ('2131021'), ('01230000000000'), "
                                      "('0101'), ('0131021'), ('3')")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE r (id INTEGER PRIMARY KEY, V)")));
        QVERIFY(
            q.exec(QStringLiteral("INSERT INTO r (V) VALUES ('40.20000076293945'), ('40.14999961853027'), "
                                  "('39.5000001'), ('12'), ('-0.004'), (NULL)")));
    }

    void cleanupTestCase() { DbQuery::CloseDatabase(); }

    // Each constructor leaves the fields of the other kind empty; the enum's values and its 4-byte
    // size are fixed by the test.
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

        // Range text is "label = [min..max]" with both bounds as written, not as parsed.
        QTest::newRow("range") << range("Mz", "10", "20", "Load") << "Load = [10..20]";
        QTest::newRow("range keeps its texts") << range("Mz", "5.0", "x", "Load") << "Load = [5.0..x]";
        // Text values are shown quoted, bit patterns bare.
        QTest::newRow("text") << text("Remark", "Over%", "Remark") << "Remark = \"Over%\"";
        QTest::newRow("bits") << bits("Flags", "1x0", "State") << "State = 1x0";
        // Label and values are filled in one pass, so a "%1" inside a value or label is not
        // replaced again.
        QTest::newRow("one pass") << range("Mz", "%1", "%3", "%2 %1") << "%2 %1 = [%1..%3]";
        QTest::newRow("one pass text") << text("Remark", "%1", "%2") << "%2 = \"%1\"";
        // A type outside the enum gives an empty description.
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
        QTest::addColumn<QVariantList>("values");

        // %1 takes the precision; both bounds are compared with shown_number of the column at that
        // precision.
        const QString rangeSql = QStringLiteral("(shown_number(Mz, %1) >= ? AND shown_number(Mz, %1) <= ?)");
        QTest::newRow("range") << range("Mz", "10", "20") << rangeSql.arg(-1) << QVariantList{10.0, 20.0};
        // Bounds are parsed into doubles: ".25" gives 0.25, "1e3" gives 1000, and blanks around a
        // number are ignored.
        QTest::newRow("range decimals")
            << range("Mz", "-1.5", ".25") << rangeSql.arg(-1) << QVariantList{-1.5, 0.25};
        QTest::newRow("range written as number")
            << range("Mz", "5.0", "1e3") << rangeSql.arg(-1) << QVariantList{5.0, 1000.0};
        QTest::newRow("range blanks")
            << range("Mz", " 7", "8 ") << rangeSql.arg(-1) << QVariantList{7.0, 8.0};
        QTest::newRow("range at shown precision")
            << range("Mz", "0", "40.2", "Load", 1) << rangeSql.arg(1) << QVariantList{0.0, 40.2};
        // Any bound that is not a finite number, such as text with SQL, an empty text, an infinity
        // or nan, turns the condition into "(0)" with nothing to bind, which matches no row.
        QTest::newRow("range not a number") << range("Mz", "1", "2) OR (1=1") << "(0)" << QVariantList{};
        QTest::newRow("range comment") << range("Mz", "1--", "2") << "(0)" << QVariantList{};
        QTest::newRow("range empty") << range("Mz", "", "2") << "(0)" << QVariantList{};
        QTest::newRow("range infinite") << range("Mz", "-inf", "inf") << "(0)" << QVariantList{};
        QTest::newRow("range nan") << range("Mz", "nan", "1") << "(0)" << QVariantList{};

        // Text goes to LIKE unchanged, so '%' stays a wildcard, and quotes need no escaping
        // because the value is bound.
        QTest::newRow("text") << text("Remark", "Over%") << "(Remark LIKE ?)" << QVariantList{"Over%"};
        QTest::newRow("text quotes") << text("Remark", "it's \"x\"") << "(Remark LIKE ?)"
                                     << QVariantList{"it's \"x\""};

        QTest::newRow("bits") << bits("Flags", "1x0") << "(states_match(Flags, ?) = 1)"
                              << QVariantList{"1x0"};
        // An empty pattern still produces a condition, with the empty string bound.
        QTest::newRow("empty pattern")
            << bits("Flags", "") << "(states_match(Flags, ?) = 1)" << QVariantList{""};
        // A type outside the enum gives an empty condition and no values.
        QTest::newRow("other type") << other(3) << "" << QVariantList{};
    }

    void query()
    {
        QFETCH(FilterArgs, args);
        const RecordsFilter filter = args.make();
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QCOMPARE(filter.GetQuery(), sql);
        QCOMPARE(filter.GetValues(), values);
    }

    void rowsMatched_data()
    {
        QTest::addColumn<FilterArgs>("args");
        QTest::addColumn<QList<int>>("ids");

        // Bounds are inclusive: 10 and 20 pass, while 20.5 does not.
        QTest::newRow("range inclusive") << range("Mz", "10", "20") << QList<int>{1, 2};
        // The text "abc" counts as 0 and so lies in [-5..0], together with -3.
        QTest::newRow("text counts as 0") << range("Mz", "-5", "0") << QList<int>{4, 5};
        QTest::newRow("range injection") << range("Mz", "0", "100) OR (1=1") << QList<int>{};
        QTest::newRow("range comment") << range("Mz", "-100", "100 --") << QList<int>{};
        // SQLite's LIKE ignores ASCII case, so "overload" finds "Overload".
        QTest::newRow("text case") << text("Remark", "overload") << QList<int>{1};
        QTest::newRow("text wildcard") << text("Remark", "Over%") << QList<int>{1};
        QTest::newRow("single quote") << text("Remark", "it's") << QList<int>{2};
        QTest::newRow("double quote") << text("Remark", "say \"hi\"") << QList<int>{3};
        // Injection texts are bound as values and only compared with remarks, so they match
        // nothing.
        QTest::newRow("text injection") << text("Remark", "' OR '1'='1") << QList<int>{};
        QTest::newRow("text closing") << text("Remark", "x') OR ('1'='1") << QList<int>{};
        // States of 0 and 1 keep the rows the packed bits kept: "100", "101", "001", 1 and 31
        // zeros, "" (which reads as zeros).
        QTest::newRow("1x0") << bits("Flags", "1x0") << QList<int>{1};
        // The rightmost place is 1 in "101" and "001".
        QTest::newRow("x1") << bits("Flags", "x1") << QList<int>{2, 3};
        QTest::newRow("xx") << bits("Flags", "xx") << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("empty pattern") << bits("Flags", "") << QList<int>{1, 2, 3, 4, 5};
        // The pattern is one place longer than the stored "001"; that extra place reads 0, so only
        // row 3 matches.
        QTest::newRow("longer than the state") << bits("Flags", "0001") << QList<int>{3};
        QTest::newRow("bit 31 set") << bits("Flags", "1" + QString(31, 'x')) << QList<int>{4};
        // The empty flags of row 5 read as zeros and so have bit 31 clear.
        QTest::newRow("bit 31 clear") << bits("Flags", "0" + QString(31, 'x')) << QList<int>{1, 2, 3, 5};
        QTest::newRow("pattern injection") << bits("Flags", "1') OR ('1'='1") << QList<int>{};
    }

    void rowsMatched()
    {
        QFETCH(FilterArgs, args);
        const RecordsFilter filter = args.make();
        QFETCH(QList<int>, ids);
        QCOMPARE(matching(filter), ids);
        // Nothing in a filter can drop the table or add statements.
        QSqlQuery count;
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && count.next());
        QCOMPARE(count.value(0).toInt(), 5);
    }

    // Each digit of the stored state is compared with the pattern's character at the same place,
    // both counted from the right; a place the stored digits do not reach holds 0. Stored:
    //   1 "2131021", 2 "01230000000000", 3 "0101", 4 "0131021", 5 "3".
    void stateDigits_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<int>>("ids");

        // Row 3's digits read from the right are 1, 0, 1, 0, so its third place from the right is
        // 1; the single digit of row 5 leaves that place 0.
        QTest::newRow("fifth of seven is 1") << "XXXX1XX" << QList<int>{3};
        QTest::newRow("fifth of seven is 0") << "XXXX0XX" << QList<int>{1, 2, 4, 5};
        // The second digit from the right is 2 in rows 1 and 4; digits above 1 are compared like
        // any other.
        QTest::newRow("sixth of seven is 2") << "XXXXX2X" << QList<int>{1, 4};
        QTest::newRow("first of seven is 2") << "2XXXXXX" << QList<int>{1};
        QTest::newRow("third of seven is 3") << "XX3XXXX" << QList<int>{1, 4};
        QTest::newRow("whole state") << "2131021" << QList<int>{1};
        QTest::newRow("whole state but one place") << "21X1021" << QList<int>{1};
        // Row 2 holds 2 at that place, and the shorter states hold 0 there, so no row has a 1.
        QTest::newRow("third of fourteen is 1") << "XX1XXXXXXXXXXX" << QList<int>{};
        QTest::newRow("third of fourteen is 2") << "XX2XXXXXXXXXXX" << QList<int>{2};
        QTest::newRow("fourth of fourteen is 3") << "XXX3XXXXXXXXXX" << QList<int>{2};
        // Only row 2 reaches that place, and it holds 1 there; every shorter state reads 0.
        QTest::newRow("second of fourteen is 0") << "X0XXXXXXXXXXXX" << QList<int>{1, 3, 4, 5};
        QTest::newRow("0101") << "0101" << QList<int>{3};
        QTest::newRow("last is 3") << "XXX3" << QList<int>{5};
        // The second digit from the right is 2 in rows 1 and 4, 0 in rows 2 and 3, and absent, so
        // 0, in row 5.
        QTest::newRow("third of four is 0") << "XX0X" << QList<int>{2, 3, 5};
        // Lower-case x is free just as upper-case X is.
        QTest::newRow("lower-case x is free") << "xx2x" << QList<int>{1, 4};
        QTest::newRow("all free") << "XXXX" << QList<int>{1, 2, 3, 4, 5};
    }

    void stateDigits()
    {
        QFETCH(QString, pattern);
        QFETCH(QList<int>, ids);
        QCOMPARE(matching(RecordsFilter("State", "State", pattern, RecordsFilter::BitPattern), "s"), ids);
    }

    // A bound equal to a value as the table shows it with the field's decimals takes that row.
    // Stored: 1 "40.20000076293945", 2 "40.14999961853027", 3 "39.5000001", 4 "12", 5 "-0.004",
    // 6 NULL (shown as 0 with decimals, like a text that is no number; empty as stored).
    void boundsAtShownPrecision_data()
    {
        QTest::addColumn<FilterArgs>("args");
        QTest::addColumn<QList<int>>("ids");

        // At one decimal 40.20000076… shows 40.2 and lies inside the range; -0.004 shows as -0.0,
        // which counts as 0, and NULL shows as 0.
        QTest::newRow("1: 40.2 inside [0..40.2]") << shown(1, "0", "40.2") << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("1: 40.2 outside [40.3..50]") << shown(1, "40.3", "50") << QList<int>{};
        QTest::newRow("1: [40.2..40.2]") << shown(1, "40.2", "40.2") << QList<int>{1};
        // At one decimal 40.14999961… shows 40.1, while at two decimals it shows 40.15.
        QTest::newRow("1: [40.1..40.1]") << shown(1, "40.1", "40.1") << QList<int>{2};
        QTest::newRow("1: -0.0 is 0") << shown(1, "0", "0") << QList<int>{5, 6};
        QTest::newRow("2: [40.15..40.2]") << shown(2, "40.15", "40.2") << QList<int>{1, 2};
        QTest::newRow("2: [39.5..39.5]") << shown(2, "39.5", "39.5") << QList<int>{3};
        QTest::newRow("2: -0.00 is 0") << shown(2, "0", "0") << QList<int>{5, 6};
        // With no decimals, 40.2, 40.15 and 39.5000001 all show 40.
        QTest::newRow("0: [40..40]") << shown(0, "40", "40") << QList<int>{1, 2, 3};
        QTest::newRow("0: [12..12]") << shown(0, "12", "12") << QList<int>{4};
        QTest::newRow("0: [0..39]") << shown(0, "0", "39") << QList<int>{4, 5, 6};
        // As stored, 40.20000076… exceeds 40.2, -0.004 lies below 0, and NULL lies within no
        // bounds.
        QTest::newRow("as stored: [0..40.2]") << shown(-1, "0", "40.2") << QList<int>{2, 3, 4};
    }

    void boundsAtShownPrecision()
    {
        QFETCH(FilterArgs, args);
        QFETCH(QList<int>, ids);
        QCOMPARE(matching(args.make(), "r"), ids);
    }

    // SQLite ends a statement at a zero character: such a text fails the
    // statement as a whole and never reaches past its literal.
    void zeroCharacterInText()
    {
        const QString hostile = QStringLiteral("x") + QChar(0) + QStringLiteral("') OR ('1'='1");
        const RecordsFilter filter(QStringLiteral("Remark"), QStringLiteral("Remark"), hostile,
                                   RecordsFilter::Text);
        QVERIFY(matching(filter).isEmpty());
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
        // Compare ignores the label but compares column, type and texts exactly, with case and not
        // as numbers, so "5" and "5.0" differ.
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
        // Checked both ways, so the result must not depend on the order of the arguments.
        QCOMPARE(RecordsFilter::Compare(a, b), same);
        QCOMPARE(RecordsFilter::Compare(b, a), same);
    }
};

// The tests need only the core application, not a GUI.
QTEST_GUILESS_MAIN(TestRecordsFilter)
#include "tst_recordsfilter.moc"
