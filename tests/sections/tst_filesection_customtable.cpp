/*
 * Checks the custom-table section base. Its Process asks the subclass's GetRowValues for rows 0,
 * 1, 2 and so on, and inserts each returned list as a table row with an id column plus one column
 * per item. Two local subclasses drive it: PointTable derives rows from the 16-bit radii in the
 * payload, and PresetTable returns fixed rows. The slots check that rows end at the first list
 * whose size does not match the items, that a failed insert does not stop later rows but fails the
 * section, that a failed commit leaves no rows and no open transaction, and the report and model
 * built from the table.
 */
#include "containerwriter.h"
#include "customtablemodel.h"
#include "filesection_customtable.h"
#include "sectiontestdb.h"

#include <QSqlRecord>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Three items, with the third marked Hidden so the report leaves it out while GetQuery selects it.
QList<RecordItem> pointItems()
{
    return {RecordItem(RecordItem::Number, "R", "Radius", "m", 1, nullptr),
            RecordItem(RecordItem::Text, "Q", "Name", "", nullptr),
            RecordItem(RecordItem::Integer, "H", "Index", "", nullptr, RecordItem::Hidden)};
}

// A load chart: one row per uint16 of the payload (radius in hundredths).
// `oversizedRow` returns one text too many for that row.
class PointTable : public FileSection_CustomTable
{
public:
    PointTable() : FileSection_CustomTable(true)
    {
        fileName = "points";
        table = "points";
        description = "Points";
        items = pointItems();
    }
    QStringList GetRowValues(const QByteArray &data, int row) override
    {
        // Past the end of the data an empty list is returned, which ends the rows. With three
        // radii (6 bytes), row 3 would need 8 bytes.
        if (row < 0 || (row + 1) * 2 > data.size())
            return {};
        const quint16 radius = qFromLittleEndian<quint16>(data.constData() + row * 2);
        // A radius of 250 hundredths becomes "2.5". The name is "P" followed by the row, and the
        // hidden index is the row itself.
        QStringList texts{QString::number(radius / 100.0), QStringLiteral("P%1").arg(row),
                          QString::number(row)};
        if (row == oversizedRow)
            texts << "extra";
        return texts;
    }
    // A value of -1 means no row gets the extra text.
    int oversizedRow = -1;
};

QByteArray radii(const QList<quint16> &values)
{
    Bytes b(values.size() * 2);
    for (int i = 0; i < values.size(); ++i)
        b.u16(i * 2, values.at(i));
    return b;
}

// Rows given as they stand, for the report.
class PresetTable : public FileSection_CustomTable
{
public:
    PresetTable(QList<RecordItem> list, QList<QStringList> rows)
        : FileSection_CustomTable("preset", "Preset", &list, true), rows(rows)
    {
    }
    // QList::value returns an empty list past the last row, which ends the rows.
    QStringList GetRowValues(const QByteArray &, int row) override { return rows.value(row); }
    QList<QStringList> rows;
};

} // namespace

class TestFileSectionCustomTable : public QObject
{
    Q_OBJECT

private slots:
    void constructors();
    void processWritesProducedRows();
    void noRowCreatesEmptyTable();
    void rowOfWrongSizeEndsTheRows();
    void secondProcessAppends();
    void noTransactionRemainsOpen();
    void tableThatCannotBeCreated();
    void failedInsertKeepsGoing();
    void failedCommitFailsTheSection();
    void getQuerySelectsHiddenFields();
    void report();
    void modelIsCustomTableModel();
};

void TestFileSectionCustomTable::constructors()
{
    PointTable plain;
    // Both constructors give the same section type code. The named one also sets the file name to
    // "EmptySection".
    QCOMPARE(int(plain.type), 0x142);
    QList<RecordItem> list = pointItems();
    PresetTable named(list, {});
    QCOMPARE(int(named.type), 0x142);
    QCOMPARE(named.table, QStringLiteral("preset"));
    QCOMPARE(named.description, QStringLiteral("Preset"));
    QCOMPARE(named.fileName, QStringLiteral("EmptySection"));
    QCOMPARE(named.GetItemsNames(), QStringList({"R", "Q", "H"}));
}

void TestFileSectionCustomTable::processWritesProducedRows()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    QVERIFY(section.Process(radii({250, 1000, 5})));
    QCOMPARE(CommonSectionDb::columns("points"), QStringList({"id", "R", "Q", "H"}));
    // The id column auto-increments from 1, and each number is stored as the text the subclass
    // produced.
    const QList<QStringList> expected{
        {"1", "2.5", "P0", "0"}, {"2", "10", "P1", "1"}, {"3", "0.05", "P2", "2"}};
    QCOMPARE(tableRows("points"), expected);
}

void TestFileSectionCustomTable::noRowCreatesEmptyTable()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    QVERIFY(section.Process(QByteArray()));
    QVERIFY(DbQuery::TableExist("points"));
    QVERIFY(tableRows("points").isEmpty());
}

void TestFileSectionCustomTable::rowOfWrongSizeEndsTheRows()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    // Row 1 returns four texts for three items, so the rows end there. Row 2 is never stored, even
    // though it is well formed, and Process still succeeds.
    section.oversizedRow = 1;
    QVERIFY(section.Process(radii({100, 200, 300})));
    const QList<QStringList> expected{{"1", "1", "P0", "0"}};
    QCOMPARE(tableRows("points"), expected);
}

void TestFileSectionCustomTable::secondProcessAppends()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    QVERIFY(section.Process(radii({100, 200})));
    // A second Process appends to the existing table, so the ids continue at 3 and the row numbers
    // restart at 0.
    QVERIFY(section.Process(radii({300})));
    const QList<QStringList> rows = tableRows("points");
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2), QStringList({"3", "3", "P0", "0"}));
}

void TestFileSectionCustomTable::noTransactionRemainsOpen()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    QVERIFY(section.Process(radii({100})));
    // Starting a new transaction fails if Process left its own transaction open.
    QVERIFY(DbQuery::Transaction());
    QVERIFY(DbQuery::Commit());
}

void TestFileSectionCustomTable::tableThatCannotBeCreated()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // With no items and one empty row, no table can be created. Process returns false and leaves
    // no transaction open.
    PresetTable section({}, {{}});
    QVERIFY(!section.Process(QByteArray(4, '\0')));
    QVERIFY(!DbQuery::TableExist("preset"));
    QVERIFY(DbQuery::Transaction());
    QVERIFY(DbQuery::Commit());
}

void TestFileSectionCustomTable::failedInsertKeepsGoing()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // The CHECK constraint rejects the row named "P1". The rows before and after it are still
    // inserted, but Process returns false.
    QVERIFY(execSql("CREATE TABLE points (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, R, "
                    "Q CHECK (Q <> 'P1'), H)"));
    PointTable section;
    QVERIFY(!section.Process(radii({100, 200, 300})));
    QList<QString> names;
    for (const QStringList &row : tableRows("points"))
        names << row.at(2);
    QCOMPARE(names, QList<QString>({"P0", "P2"}));
}

void TestFileSectionCustomTable::failedCommitFailsTheSection()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // A deferred foreign key lets the insert succeed but makes the commit fail. Process then
    // returns false, no rows remain, and no transaction is left open.
    QVERIFY(execSql("PRAGMA foreign_keys = ON"));
    QVERIFY(execSql("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
    QVERIFY(execSql("CREATE TABLE points (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, "
                    "R REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED, Q, H)"));
    PointTable section;
    QVERIFY(!section.Process(radii({100})));
    QVERIFY(DbQuery::Transaction());
    QVERIFY(DbQuery::Commit());
    QVERIFY(tableRows("points").isEmpty());
}

void TestFileSectionCustomTable::getQuerySelectsHiddenFields()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    QVERIFY(section.Process(radii({100, 200})));
    // GetQuery selects only the hidden field, so each record has one column holding the row index:
    // "0", then "1".
    QSqlQuery query = section.GetQuery("points");
    QVERIFY(query.isActive());
    QStringList got;
    while (query.next()) {
        QCOMPARE(query.record().count(), 1);
        got << query.value(0).toString();
    }
    QCOMPARE(got, QStringList({"0", "1"}));
}

void TestFileSectionCustomTable::report()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // The report leaves out the hidden column. "3.14159" prints as "3.14" and "2" as "2.00", and
    // dates print as "26 Jun 2015". Cell text is escaped, but the "<Note>" caption in the header
    // row is not.
    const QList<RecordItem> list{
        RecordItem(RecordItem::Number, "V", "Value", "t", 4, nullptr),
        RecordItem(RecordItem::Integer, "Hid", "Hidden", "", nullptr, RecordItem::Hidden),
        RecordItem(RecordItem::Date, "D", "Day", "", nullptr),
        RecordItem(RecordItem::Time, "T", "At", "", nullptr),
        RecordItem(RecordItem::Text, "S", "<Note>", "", nullptr)};
    PresetTable section(list, {{"3.14159", "7", "2015-06-26T10:39:30", "10:39:30", "a<b"},
                               {"2", "8", "2016-01-02T00:00:00", "23:59:59", QString()}});
    // PresetTable ignores the payload, so one byte is enough.
    QVERIFY(section.Process(QByteArray(1, '\0')));
    QStringList expected("<H2 ALIGN=CENTER>Preset</H2>");
    expected << tableStartLine() << alignedRowLines("CENTER", {"Value", "Day", "At", "<Note>"})
             << plainRowLines({"3.14", "26 Jun 2015", "10:39:30", "a&lt;b"}, 1)
             << plainRowLines({"2.00", "02 Jan 2016", "23:59:59", ""}, 1) << "</TABLE>";
    QCOMPARE(section.GetReport(ReportParams()), expected);
}

void TestFileSectionCustomTable::modelIsCustomTableModel()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    PointTable section;
    QVERIFY(section.Process(radii({100, 200})));
    // The model has no parent, so the caller owns it. Its items pointer is the section's own list.
    std::unique_ptr<QSqlQueryModel> model(section.GetModel());
    auto *custom = qobject_cast<CustomTableModel *>(model.get());
    QVERIFY(custom);
    QVERIFY(!custom->parent());
    QCOMPARE(custom->table, QStringLiteral("points"));
    QCOMPARE(custom->items, &section.items);
    QCOMPARE(custom->rowCount(), 2);
}

QTEST_MAIN(TestFileSectionCustomTable)
#include "tst_filesection_customtable.moc"
