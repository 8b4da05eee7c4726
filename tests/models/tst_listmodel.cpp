/*
 * Tests ListModel, ListModelBuild and DiagramModel over param/value tables in a temporary SQLite
 * database. initTestCase creates basic_info, gaps, kran_optime and cycles; init restores the three
 * fields of info before each test; and some tests add tables of their own. ListModel reads one
 * table and shows the rows whose param names a shown field, under that field's caption and rounded
 * to its precision. ListModelBuild joins one SELECT per field, each from the table at the same
 * index of its table list. DiagramModel also keeps axis titles and a hue range.
 */
#include "dbquery.h"
#include "diagrammodel.h"
#include "listmodel.h"
#include "listmodelbuild.h"
#include "recorditem.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the statement on the default connection; on failure it prints the SQL with the database's
// error, so a failing QVERIFY shows why.
bool exec(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning() << sql << q.lastError().text();
        return false;
    }
    return true;
}

// Builds a field with an empty unit; the tests only vary type, key, caption, precision and
// visibility.
RecordItem field(RecordItem::RecordType type, const QString &name, const QString &caption,
                 unsigned precision = 0, RecordItem::FieldVisibility visibility = RecordItem::Shown)
{
    return RecordItem(type, name, caption, QString(), precision, nullptr, visibility);
}

// Reads every row of column c in one role as text, so an invalid value comes back as an empty
// string.
QStringList column(const QAbstractItemModel &model, int c, int role = Qt::DisplayRole)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, c), role).toString();
    return out;
}

} // namespace

class TestListModel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/listmodel_XXXXXX")};
    // Reset by init, so a test may change visibility without affecting the next one.
    QList<RecordItem> info;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("records.sqlite3"))));
        QVERIFY(exec("CREATE TABLE basic_info (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        // The 'Extra' row matches no field, which lets the tests show when unmatched rows are left
        // out and when they are kept.
        QVERIFY(exec("INSERT INTO basic_info (param, value) VALUES ('CraneModel', 'KS-45717'), "
                     "('CraneSN', '1234'), ('Hours', '12.34'), ('Extra', 'x')"));
        QVERIFY(exec("CREATE TABLE gaps (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        // CraneModel appears twice and CraneSN not at all, for pairedByKey.
        QVERIFY(exec("INSERT INTO gaps (param, value) VALUES ('CraneModel', 'A'), ('CraneModel', 'B'), "
                     "('Hours', '7')"));
        QVERIFY(exec("CREATE TABLE kran_optime (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        // kran_optime also holds a CraneModel, 'other', so buildSameKeyTwice can tell which table
        // a row came from.
        QVERIFY(exec("INSERT INTO kran_optime (param, value) VALUES ('MotoHours', '1.005'), "
                     "('CraneModel', 'other')"));
        QVERIFY(exec("CREATE TABLE cycles (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        QVERIFY(exec("INSERT INTO cycles (param, value) VALUES ('c1', '17'), ('c2', '3')"));
    }

    void init()
    {
        info = {field(RecordItem::Text, "CraneModel", "Crane model"),
                field(RecordItem::Integer, "CraneSN", "Serial number"),
                field(RecordItem::Number, "Hours", "Operating hours", 1)};
    }

    void cleanupTestCase() { DbQuery::CloseDatabase(); }

    void listQuery()
    {
        // Hiding the third field removes its OR term; the keys are quoted with double quotes.
        info[2].visibility = RecordItem::Hidden;
        ListModel model(QStringLiteral("basic_info"), &info);
        QCOMPARE(model.query().lastQuery(),
                 QStringLiteral("SELECT param, value FROM basic_info WHERE param = \"CraneModel\" OR "
                                "param = \"CraneSN\""));
        QCOMPARE(column(model, 0), (QStringList{"Crane model", "Serial number"}));
        QCOMPARE(column(model, 1), (QStringList{"KS-45717", "1234"}));
        QCOMPARE(QString::fromLatin1(model.metaObject()->className()), QStringLiteral("ListModel"));
        // A ListModel sets no time frame and no filters.
        QVERIFY(model.from.isNull() && model.filters.isEmpty());
    }

    void noShownField()
    {
        // With no field shown there is no WHERE clause, and every row, Extra included, shows its
        // stored key and raw value.
        for (RecordItem &item : info)
            item.visibility = RecordItem::Hidden;
        ListModel model(QStringLiteral("basic_info"), &info);
        QCOMPARE(model.query().lastQuery(), QStringLiteral("SELECT param, value FROM basic_info"));
        // Every row, with the stored keys and values.
        QCOMPARE(column(model, 0), (QStringList{"CraneModel", "CraneSN", "Hours", "Extra"}));
        QCOMPARE(column(model, 1), (QStringList{"KS-45717", "1234", "12.34", "x"}));
    }

    void captionsAndPrecision()
    {
        ListModel model(QStringLiteral("basic_info"), &info);
        // Three rows from four stored: Extra names no field.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(column(model, 0), (QStringList{"Crane model", "Serial number", "Operating hours"}));
        QCOMPARE(column(model, 1), (QStringList{"KS-45717", "1234", "12.3"}));
        // Other roles: the base model's answer.
        QCOMPARE(model.data(model.index(2, 1), Qt::EditRole).toString(), QStringLiteral("12.34"));
        QVERIFY(!model.data(model.index(2, 1), Qt::UserRole).isValid());
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    }

    // A number that rounds to zero shows no minus sign.
    void zeroWithoutMinus()
    {
        QVERIFY(
            exec("CREATE TABLE IF NOT EXISTS tilt (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        QVERIFY(exec("INSERT INTO tilt (param, value) VALUES ('X', '-0.004'), ('Y', '-0.006'), ('Z', '-0')"));
        QList<RecordItem> list{field(RecordItem::Number, "X", "Kren X", 2),
                               field(RecordItem::Number, "Y", "Kren Y", 2),
                               field(RecordItem::Number, "Z", "Kren Z", 0)};
        ListModel model(QStringLiteral("tilt"), &list);
        // -0.004 rounds to -0.00 at two places and shows "0.00"; -0.006 shows "-0.01"; '-0' at
        // precision 0 shows "0".
        QCOMPARE(column(model, 1), (QStringList{"0.00", "-0.01", "0"}));
    }

    // A stored value of a number field that shows no text is marked "?", as the bar chart marks it;
    // a blob in any field shows its bytes in hex; a text field shows the text it holds, NULL stays
    // empty.
    void unreadableNumbers()
    {
        QVERIFY(
            exec("CREATE TABLE IF NOT EXISTS odd (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)"));
        QVERIFY(exec("INSERT INTO odd (param, value) VALUES ('A', X'00FF'), ('B', ''), ('C', X'3132'), "
                     "('D', NULL), ('E', X'00FF'), ('F', '')"));
        QList<RecordItem> list{
            field(RecordItem::Integer, "A", "Count A", 0), field(RecordItem::Number, "B", "Weight B", 2),
            field(RecordItem::Integer, "C", "Count C", 0), field(RecordItem::Integer, "D", "Count D", 0),
            field(RecordItem::Text, "E", "Text E", 0),     field(RecordItem::Text, "F", "Text F", 0)};
        ListModel model(QStringLiteral("odd"), &list);
        // A and E are blobs shown in hex whatever their type, C as well though it is an integer
        // field; B's empty text in a number field shows "?"; D's NULL and F's empty text stay
        // empty.
        QCOMPARE(column(model, 1), (QStringList{"X'00FF'", "?", "X'3132'", "", "X'00FF'", ""}));
    }

    void hiddenMiddleField()
    {
        // The remaining rows keep their own captions rather than shifting up into the hidden
        // field's place.
        info[1].visibility = RecordItem::Hidden;
        ListModel model(QStringLiteral("basic_info"), &info);
        QCOMPARE(column(model, 0), (QStringList{"Crane model", "Operating hours"}));
        QCOMPARE(column(model, 1), (QStringList{"KS-45717", "12.3"}));
    }

    // Rows pair with fields by key: a missing row shifts nothing, a repeated one keeps its field.
    void pairedByKey()
    {
        ListModel model(QStringLiteral("gaps"), &info);
        QCOMPARE(column(model, 0), (QStringList{"Crane model", "Crane model", "Operating hours"}));
        // Both CraneModel rows take its caption, and the missing CraneSN row does not move '7'
        // under "Serial number"; '7' at precision 1 shows "7.0".
        QCOMPARE(column(model, 1), (QStringList{"A", "B", "7.0"}));
    }

    void rebuildFollowsVisibility()
    {
        ListModel model(QStringLiteral("basic_info"), &info);
        QCOMPARE(model.rowCount(), 3);
        // The visibility change is made after construction; RebuildQuery reads it again through
        // the pointer.
        info[0].visibility = RecordItem::Hidden;
        QVERIFY(model.RebuildQuery());
        QCOMPARE(column(model, 0), (QStringList{"Serial number", "Operating hours"}));
        QCOMPARE(column(model, 1), (QStringList{"1234", "12.3"}));
    }

    void headers()
    {
        ListModel model(QStringLiteral("basic_info"), &info);
        // The headers are fixed texts, the same in DisplayRole and EditRole.
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ParamName"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("ParamValue"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("ParamName"));
    }

    void missingTable()
    {
        // An unknown table gives an empty model with its error kept in lastError.
        ListModel model(QStringLiteral("no_such_table"), &info);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.lastError().isValid());
    }

    void parentOnly()
    {
        // Default-built models: ListModel has an empty item list, ListModelBuild has no table list
        // and refuses to rebuild, DiagramModel has no titles and a hue range of (0, 0).
        ListModel list;
        QVERIFY(list.items && list.items->isEmpty());
        QCOMPARE(list.rowCount(), 0);
        ListModelBuild build;
        QVERIFY(build.tables == nullptr);
        QVERIFY(!build.RebuildQuery());
        QCOMPARE(build.rowCount(), 0);
        DiagramModel diagram;
        QVERIFY(diagram.titles.isEmpty());
        QCOMPARE(diagram.hueRange, qMakePair(0.0, 0.0));
    }

    void buildQuery()
    {
        QList<RecordItem> fields{
            field(RecordItem::Text, "CraneModel", "Crane model"),
            field(RecordItem::Number, "MotoHours", "Engine hours", 2, RecordItem::Hidden)};
        // Field i is read from tables[i], and the pieces are joined with "union all".
        QStringList tables{"basic_info", "kran_optime"};
        ListModelBuild model(&fields, &tables);
        QCOMPARE(model.tables, &tables);
        QCOMPARE(model.query().lastQuery(),
                 QStringLiteral("SELECT param, value FROM basic_info WHERE param = \"CraneModel\" union all "
                                "SELECT param, value FROM kran_optime WHERE param = \"MotoHours\""));
        // Hidden fields count too: one piece per field.
        QCOMPARE(column(model, 0), (QStringList{"Crane model", "Engine hours"}));
        // '1.005' at precision 2 shows "1.00", since the double nearest 1.005 lies just below it.
        QCOMPARE(column(model, 1), (QStringList{"KS-45717", "1.00"}));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ParamName"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("ParamValue"));
        QCOMPARE(QString::fromLatin1(model.metaObject()->className()), QStringLiteral("ListModelBuild"));
    }

    void buildSameKeyTwice()
    {
        // The same key read from two tables keeps each piece's own caption: 'KS-45717' from
        // basic_info, 'other' from kran_optime.
        QList<RecordItem> fields{field(RecordItem::Text, "CraneModel", "Model (info)"),
                                 field(RecordItem::Number, "MotoHours", "Engine hours", 1),
                                 field(RecordItem::Text, "CraneModel", "Model (optime)")};
        QStringList tables{"basic_info", "kran_optime", "kran_optime"};
        ListModelBuild model(&fields, &tables);
        QCOMPARE(column(model, 0), (QStringList{"Model (info)", "Engine hours", "Model (optime)"}));
        QCOMPARE(column(model, 1), (QStringList{"KS-45717", "1.0", "other"}));
    }

    void buildMissingRow()
    {
        // Absent has no row, so its piece adds nothing and the other rows keep their captions.
        QList<RecordItem> fields{field(RecordItem::Integer, "CraneSN", "Serial number"),
                                 field(RecordItem::Text, "Absent", "Absent"),
                                 field(RecordItem::Number, "MotoHours", "Engine hours", 1)};
        QStringList tables{"basic_info", "basic_info", "kran_optime"};
        ListModelBuild model(&fields, &tables);
        QCOMPARE(column(model, 0), (QStringList{"Serial number", "Engine hours"}));
        QCOMPARE(column(model, 1), (QStringList{"1234", "1.0"}));
    }

    void buildRefuses()
    {
        QList<RecordItem> fields{field(RecordItem::Text, "CraneModel", "Crane model"),
                                 field(RecordItem::Text, "CraneSN", "Serial number")};
        // With fewer tables than fields, RebuildQuery returns false and leaves no rows and no
        // query text.
        QStringList shorter{"basic_info"};
        ListModelBuild model(&fields, &shorter);
        QVERIFY(!model.RebuildQuery());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.query().lastQuery().isEmpty());

        QList<RecordItem> none;
        QStringList noTables;
        // The constructor and RebuildQuery each log this message once; each ignoreMessage must
        // come before the call that logs it, or the test fails.
        QTest::ignoreMessage(QtDebugMsg, "BuildModel table params count = 0");
        ListModelBuild empty(&none, &noTables);
        QTest::ignoreMessage(QtDebugMsg, "BuildModel table params count = 0");
        QVERIFY(!empty.RebuildQuery());
        QCOMPARE(empty.rowCount(), 0);
    }

    void buildMissingTable()
    {
        QList<RecordItem> fields{field(RecordItem::Text, "CraneModel", "Crane model"),
                                 field(RecordItem::Text, "X", "X")};
        // One missing table makes the whole union fail, so even CraneModel's row is lost.
        QStringList tables{"basic_info", "no_such_table"};
        ListModelBuild model(&fields, &tables);
        QCOMPARE(model.rowCount(), 0);
    }

    void diagram()
    {
        QList<RecordItem> counters{field(RecordItem::Number, "c1", "Class 1", 2),
                                   field(RecordItem::Number, "c2", "Class 2", 2)};
        const QList<QPair<TitlePosition, QString>> titles{{TitleLeft, "Cycle count"},
                                                          {TitleBottom, "Load %"}};
        // The titles and the hue range are kept as given.
        DiagramModel model(QStringLiteral("cycles"), &counters, titles, qMakePair(0.1, 0.7));
        QCOMPARE(model.titles, titles);
        QCOMPARE(model.hueRange, qMakePair(0.1, 0.7));
        // The numeric values of the title positions are fixed by these checks.
        QCOMPARE(int(TitleRight), 1);
        QCOMPARE(int(TitleTop), 2);
        QCOMPARE(int(TitleBottom), 3);
        QCOMPARE(model.rowCount(), 2);
        // Column 0 gives the stored key ("c1"), not the caption ("Class 1"), in both UserRole and
        // DisplayRole.
        QCOMPARE(column(model, 0, Qt::UserRole), (QStringList{"c1", "c2"}));
        QCOMPARE(column(model, 0, Qt::UserRole), column(model, 0, Qt::DisplayRole));
        QCOMPARE(column(model, 1, Qt::UserRole + 1), (QStringList{"17", "3"}));
        QCOMPARE(column(model, 1, Qt::UserRole), (QStringList{"17", "3"}));
        // Column 1 gives the same stored text in all three roles; precision 2 does not turn "17"
        // into "17.00".
        QCOMPARE(column(model, 1, Qt::DisplayRole), (QStringList{"17", "3"}));
        QVERIFY(!model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ParamName"));
        QCOMPARE(QString::fromLatin1(model.metaObject()->className()), QStringLiteral("DiagramModel"));

        // Hiding c2 after construction drops its row on the next rebuild.
        counters[1].visibility = RecordItem::Hidden;
        QVERIFY(model.RebuildQuery());
        QCOMPARE(column(model, 0, Qt::UserRole), (QStringList{"c1"}));
    }

    void itemModelContract()
    {
        ListModel list(QStringLiteral("basic_info"), &info);
        // The tester watches the list model while a field is hidden and the query is rebuilt, and
        // then ListModelBuild through its own rebuild.
        QAbstractItemModelTester listTester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        info[1].visibility = RecordItem::Hidden;
        QVERIFY(list.RebuildQuery());

        QList<RecordItem> fields{field(RecordItem::Text, "CraneModel", "Crane model")};
        QStringList tables{"basic_info"};
        ListModelBuild build(&fields, &tables);
        QAbstractItemModelTester buildTester(&build, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(build.RebuildQuery());
    }
};

QTEST_MAIN(TestListModel)
#include "tst_listmodel.moc"
