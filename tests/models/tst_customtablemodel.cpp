/*
 * Tests CustomTableModel against a temporary SQLite database: initTestCase opens it through
 * DbQuery and creates table tp with two rows, init rebuilds the two fields before each test, and
 * cleanupTestCase closes the database. Each test builds a model over "tp" with a pointer to items,
 * so the fields' visibility when the model is built or rebuilt decides the SELECT it runs. The
 * checks cover the query text, headers, rounding by precision, the background colour of a value
 * and the UserRole + 1 text.
 */
#include "customtablemodel.h"
#include "dbquery.h"
#include "recorditem.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestCustomTableModel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/customtable_XXXXXX")};
    // The model is given a pointer to this list, so a change to it shows in the model's next
    // RebuildQuery.
    QList<RecordItem> items;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("records.sqlite3"))));
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE tp (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, R, Q)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tp (R, Q) VALUES ('12.34', '5'), ('3', '25.5')")));
    }

    void init()
    {
        // Radius has precision 1 and Capacity precision 3; under Capacity's three numbers,
        // columnsAndFormats expects the stored 25.5 on a red background.
        items = {RecordItem(RecordItem::Number, QStringLiteral("R"), QStringLiteral("Radius"),
                            QStringLiteral("m"), 1, nullptr, RecordItem::Shown),
                 RecordItem(RecordItem::Number, QStringLiteral("Q"), QStringLiteral("Capacity"),
                            QStringLiteral("t"), 3, 0.0, 20.0, 25.0, nullptr, RecordItem::Shown)};
    }

    void cleanupTestCase() { DbQuery::CloseDatabase(); }

    void columnsAndFormats()
    {
        CustomTableModel model(QStringLiteral("tp"), &items);
        // The id column always comes first, then each shown field in list order.
        QCOMPARE(model.query().lastQuery(), QStringLiteral("SELECT id, R, Q FROM tp"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Id"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Radius"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Capacity"));
        QCOMPARE(model.data(model.index(0, 0)).toInt(), 1);
        // '12.34' at precision 1 shows "12.3"; '5' at precision 3 shows "5.000".
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("12.3"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("5.000"));
        QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("25.500"));
        QCOMPARE(model.data(model.index(1, 2), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(model.data(model.index(0, 2), Qt::UserRole + 1).toString(),
                 QStringLiteral("Capacity = 5.000 t"));
        QCOMPARE(QString::fromLatin1(model.metaObject()->className()), QStringLiteral("CustomTableModel"));
    }

    void sections()
    {
        // Hiding R drops it from the SELECT, leaving id and Q as columns 0 and 1.
        items[0].visibility = RecordItem::Hidden;
        CustomTableModel model(QStringLiteral("tp"), &items);
        QCOMPARE(model.query().lastQuery(), QStringLiteral("SELECT id, Q FROM tp"));
        QCOMPARE(model.GetSection(0).name, QStringLiteral("Id"));
        QCOMPARE(int(model.GetSection(0).type), 1);
        QCOMPARE(model.GetSection(1).name, QStringLiteral("Q"));
        QCOMPARE(int(model.GetSection(2).type), 3);
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("5.000"));

        // Through the base pointer: the time-table query, which needs RecordDate.
        TableModel *base = &model;
        // With a time frame from now to now, the base class's query yields no row, and
        // CustomTableModel's own RebuildQuery brings both rows back.
        base->SetTimeFrame(QDateTime::currentDateTime(), QDateTime::currentDateTime());
        QVERIFY(base->RebuildQuery());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.rowCount(), 2);
    }

    void parentOnly()
    {
        // A default-built model still has a non-null, empty item list and no rows.
        CustomTableModel model;
        QVERIFY(model.items && model.items->isEmpty());
        QCOMPARE(model.rowCount(), 0);
    }

    void itemModelContract()
    {
        CustomTableModel model(QStringLiteral("tp"), &items);
        // The tester is attached before the rebuild so it checks the signals sent as the column
        // count drops from 3 to 2.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        items[1].visibility = RecordItem::Hidden;
        QVERIFY(model.RebuildQuery());
        QCOMPARE(model.columnCount(), 2);
    }
};

QTEST_MAIN(TestCustomTableModel)
#include "tst_customtablemodel.moc"
