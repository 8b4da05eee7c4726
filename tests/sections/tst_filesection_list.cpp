/*
 * Checks how FileSection_List stores one fixed-size parameter record as rows of an id, param,
 * value table, copies such rows between tables, and turns them into report lines and a list model.
 * TestList gives the section a list of fields with decoders over an 8-byte record, and sends
 * Process through FillTableParamValue, which checks the size before writing anything. Each test
 * opens its own CommonSectionDb and stops early if it did not open. It then calls Process, the
 * static CopyTableParamValue, GetReport or GetModel, and compares the database rows or the lines
 * built with the sectiontestdb helpers.
 */
#include "filesection_list.h"
#include "htmlbuilder.h"
#include "listmodel.h"
#include "sectiontestdb.h"

#include <QSqlQuery>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Takes the first two bytes in little-endian order whatever the host's byte order, so A is stored
// as the same value on every platform.
QVariant decodeU16At0(const void *record)
{
    return uint(qFromLittleEndian<quint16>(static_cast<const uchar *>(record)));
}

QVariant decodeFloatAt2(const void *record)
{
    float v;
    // Copying into a local float avoids an unaligned, type-punned read at offset 2; the bytes are
    // used in host order, so B reads 12.5 on a little-endian host.
    memcpy(&v, static_cast<const char *>(record) + 2, 4);
    return double(v);
}

// Reads four bytes at offset 8: past the end of the 8-byte payload.
QVariant decodeU32At8(const void *record)
{
    return uint(qFromLittleEndian<quint32>(static_cast<const uchar *>(record) + 8));
}

// Its field is marked Hidden: Process still stores it as row H, but the report and the list model
// leave it out.
QVariant decodeHiddenByte(const void *record)
{
    return uint(static_cast<const uchar *>(record)[6]);
}

// An 8-byte parameter record: A uint16 at 0, B float at 2, C without decoder,
// H a hidden byte at 6, and Far, which reads beyond the payload.
class TestList : public FileSection_List
{
public:
    // The section is shown; reach 12 is the end of the Far decoder's four bytes, which start at
    // offset 8.
    TestList() : FileSection_List(true)
    {
        table = QStringLiteral("params");
        description = QStringLiteral("Test parameters");
        reach = 12;
        // Row order follows this list, so A to Far get ids 1 to 5 on the first fill; C has no
        // decoder, and its value is stored as NULL.
        items << RecordItem(RecordItem::Integer, "A", "Alpha", "t", decodeU16At0)
              << RecordItem(RecordItem::Number, "B", "Beta", "m", 2, decodeFloatAt2)
              << RecordItem(RecordItem::Text, "C", "Gamma", QString(), nullptr)
              << RecordItem(RecordItem::Integer, "H", "Hidden", QString(), decodeHiddenByte,
                            RecordItem::Hidden)
              << RecordItem(RecordItem::Integer, "Far", "Far", QString(), decodeU32At8);
    }
    // 8 is the exact payload size that FillTableParamValue requires: any other size returns false
    // before a table is created.
    bool Process(const QByteArray &data) override { return FillTableParamValue(data, 8); }
};

QByteArray payload()
{
    // A = 0x0102 = 258, B = 12.5f (0x41480000), H = 7, last byte 0x55.
    return QByteArray::fromHex("0201000048410755");
}

} // namespace

// QtTest runs each private slot as one test, and runs a slot that has a _data twin once per row
// added there, fetching the row with QFETCH.
class TestFileSectionList : public QObject
{
    Q_OBJECT

private slots:
    void constructedWithShowFlag();
    void namedConstructorCopiesList();
    void baseProcessStoresNothing();
    void fillWritesOneTextRowPerField();
    void wrongPayloadSizeWritesNothing_data();
    void wrongPayloadSizeWritesNothing();
    void secondFillAppendsRows();
    void copyTableParamValue_data();
    void copyTableParamValue();
    void copyFromMissingSourceCreatesNothing();
    void copyingSameRowsTwiceFails();
    void reportFormatsNumbersAndSkipsHidden();
    void reportsShowZeroWithoutMinus();
    void reportEscapesStoredValues();
    void modelIsListModelOverTheTable();
};

// The one-argument constructor gives no table name: fileName and table are both EmptySection, and
// only the show flag differs between the two objects.
void TestFileSectionList::constructedWithShowFlag()
{
    FileSection_List shown(true);
    QCOMPARE(int(shown.type), 0x12);
    QCOMPARE(shown.fileName, QStringLiteral("EmptySection"));
    QCOMPARE(shown.table, QStringLiteral("EmptySection"));
    QVERIFY(shown.description.isEmpty());
    QVERIFY(shown.items.isEmpty());
    QVERIFY(shown.show);
    FileSection_List hidden(false);
    QVERIFY(!hidden.show);
}

// The section keeps its own copy of the list passed by pointer: changing the copy's caption leaves
// the caller's item as X.
void TestFileSectionList::namedConstructorCopiesList()
{
    QList<RecordItem> list{RecordItem(RecordItem::Text, "X", nullptr)};
    FileSection_List section("tbl", "Desc", &list, false);
    QCOMPARE(section.table, QStringLiteral("tbl"));
    QCOMPARE(section.description, QStringLiteral("Desc"));
    QCOMPARE(section.fileName, QStringLiteral("EmptySection"));
    QCOMPARE(int(section.type), 0x12);
    QCOMPARE(section.items.size(), 1);
    section.items[0].caption = "changed";
    QCOMPARE(list.at(0).caption, QStringLiteral("X"));
}

// Only a subclass that calls FillTableParamValue writes rows; the base Process returns false for
// these bytes and leaves the database without the table.
void TestFileSectionList::baseProcessStoresNothing()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QList<RecordItem> list{RecordItem(RecordItem::Text, "X", nullptr)};
    FileSection_List section("tbl", "Desc", &list, true);
    QVERIFY(!section.Process(QByteArray(4, '\0')));
    QVERIFY(!DbQuery::TableExist("tbl"));
}

// The layout is fixed whatever the fields are: columns id, param and value, one row per field in
// list order, and every value as text; Far is expected as 0.
void TestFileSectionList::fillWritesOneTextRowPerField()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestList section;
    QVERIFY(section.Process(payload()));
    QCOMPARE(CommonSectionDb::columns("params"), QStringList({"id", "param", "value"}));
    const QList<QStringList> expected{
        {"1", "A", "258"}, {"2", "B", "12.5"}, {"3", "C", "NULL"}, {"4", "H", "7"}, {"5", "Far", "0"}};
    QCOMPARE(tableRows("params"), expected);
}

// Each row is a payload size that misses the exact 8 bytes by one either way, or is empty.
void TestFileSectionList::wrongPayloadSizeWritesNothing_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one byte short") << 7;
    QTest::newRow("one byte long") << 9;
    QTest::newRow("empty") << 0;
}

void TestFileSectionList::wrongPayloadSizeWritesNothing()
{
    QFETCH(int, size);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestList section;
    // Bytes of 0x01 decode without trouble, so only the size can make Process fail here.
    QVERIFY(!section.Process(QByteArray(size, '\x01')));
    QVERIFY(!DbQuery::TableExist("params"));
}

// A second fill appends rather than replacing: there are ten rows, and the ids carry on at 6 for
// the second copy of A.
void TestFileSectionList::secondFillAppendsRows()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestList section;
    QVERIFY(section.Process(payload()));
    QVERIFY(section.Process(payload()));
    const QList<QStringList> rows = tableRows("params");
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.at(5), QStringList({"6", "A", "258"}));
}

// Each row gives the names to copy, whether dst exists beforehand, and the rows dst should then
// hold. An empty name list copies every row. Named rows come in source order with their source
// ids, whatever order they are named in. Names the source lacks copy nothing, but the call still
// succeeds.
void TestFileSectionList::copyTableParamValue_data()
{
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QList<QStringList>>("expected");

    const QList<QStringList> all{{"1", "A", "1"}, {"2", "B", "two"}, {"3", "C", "NULL"}};
    QTest::newRow("empty list copies all") << QStringList() << false << all;
    QTest::newRow("names in source order")
        << QStringList({"C", "A"}) << false << QList<QStringList>{{"1", "A", "1"}, {"3", "C", "NULL"}};
    QTest::newRow("unknown names") << QStringList({"Q"}) << false << QList<QStringList>();
    QTest::newRow("into existing table")
        << QStringList({"B"}) << true << QList<QStringList>{{"2", "B", "two"}};
}

void TestFileSectionList::copyTableParamValue()
{
    QFETCH(QStringList, params);
    QFETCH(bool, targetExists);
    QFETCH(QList<QStringList>, expected);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // C's null QString is stored as NULL and copied as NULL.
    QVERIFY(makeParamTable("src", {{"A", "1"}, {"B", "two"}, {"C", QString()}}));
    if (targetExists)
        QVERIFY(makeParamTable("dst", {}));
    QVERIFY(FileSection_List::CopyTableParamValue("src", "dst", params));
    // dst has the same three columns whether the copy created it or it already existed.
    QCOMPARE(CommonSectionDb::columns("dst"), QStringList({"id", "param", "value"}));
    QCOMPARE(tableRows("dst"), expected);
}

// A missing source makes the copy fail before dst is created.
void TestFileSectionList::copyFromMissingSourceCreatesNothing()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(!FileSection_List::CopyTableParamValue("nosuch", "dst", {"A"}));
    QVERIFY(!DbQuery::TableExist("dst"));
}

// The copied row keeps its source id 1, and a second copy of the same row fails, so dst still
// holds a single row.
void TestFileSectionList::copyingSameRowsTwiceFails()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("src", {{"A", "1"}}));
    QVERIFY(FileSection_List::CopyTableParamValue("src", "dst", {"A"}));
    QVERIFY(!FileSection_List::CopyTableParamValue("src", "dst", {"A"}));
    QCOMPARE(tableRows("dst").size(), 1);
}

// The report is an H2 heading with the description, then a caption/value pair for each field not
// marked Hidden, in field order. Stored numbers are trimmed and rounded to the number given after
// the unit: ' 12.5 ' with 2 gives 12.50, and 0.1 with 9 gives 0.100000001, the digits of the float
// nearest 0.1. Text values are trimmed too.
void TestFileSectionList::reportFormatsNumbersAndSkipsHidden()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("rep", {{"N1", " 12.5 "}, {"N3", "0.1"}, {"T", "  text  "}, {"H", "x"}}));
    QList<RecordItem> list{RecordItem(RecordItem::Number, "N1", "Num one", "t", 2, nullptr),
                           RecordItem(RecordItem::Number, "N2", "Missing", "t", 2, nullptr),
                           RecordItem(RecordItem::Number, "N3", "Fine", "", 9, nullptr),
                           RecordItem(RecordItem::Text, "T", "Text", "", nullptr),
                           RecordItem(RecordItem::Text, "H", "Hidden", "", nullptr, RecordItem::Hidden),
                           RecordItem(RecordItem::Integer, "Absent", "Absent", "", nullptr)};
    FileSection_List section("rep", "Report title", &list, true);

    QStringList expected("<H2 ALIGN=CENTER>Report title</H2>");
    // A parameter the table lacks has no value: empty, as a NULL is, never zero.
    expected << pairLines("Num one", "12.50") << pairLines("Missing", "") << pairLines("Fine", "0.100000001")
             << pairLines("Text", "text") << pairLines("Absent", "");
    QCOMPARE(section.GetReport(ReportParams()), expected);
}

// A number that rounds to zero shows no minus sign, in a list's report and in the rows of a
// records report alike.
void TestFileSectionList::reportsShowZeroWithoutMinus()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // X, with 2 decimals, rounds -0.004 to -0.00, which the report shows as 0.00.
    QVERIFY(makeParamTable("rep", {{"X", "-0.004"}, {"Y", "-0.4"}}));
    QList<RecordItem> list{RecordItem(RecordItem::Number, "X", "Kren X", "", 2, nullptr),
                           RecordItem(RecordItem::Number, "Y", "Kren Y", "", 0, nullptr)};
    FileSection_List section("rep", "Title", &list, true);
    QStringList expected("<H2 ALIGN=CENTER>Title</H2>");
    // -0.4 written without decimals is "-0": shown as "0".
    expected << pairLines("Kren X", "0.00") << pairLines("Kren Y", "0");
    QCOMPARE(section.GetReport(ReportParams()), expected);

    QSqlQuery row;
    row.setForwardOnly(true);
    // A SELECT of three literals gives one row of three text columns. -0.006 rounds to -0.01 and
    // keeps its sign, while -0.004 and -0.0 both give 0.00; the callback accepts every chunk.
    QVERIFY(row.exec("SELECT '-0.004', '-0.006', '-0.0'"));
    const RecordItem number(RecordItem::Number, "N", "N", "", 2, nullptr);
    HtmlBuilder html;
    QVERIFY(FileSection::WriteReportRows(html, row, {number, number, number},
                                         [](const QStringList &) { return true; }));
    QCOMPARE(html.lines, (QStringList{"<TR>", "<TD>0.00</TD>", "<TD>-0.01</TD>", "<TD>0.00</TD>", "</TR>"}));
}

// Stored values are HTML-escaped, while captions are written as given, so <i>Cap</i> stays markup.
void TestFileSectionList::reportEscapesStoredValues()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("rep", {{"T", "<b>A&B</b>"}}));
    QList<RecordItem> list{RecordItem(RecordItem::Text, "T", "<i>Cap</i>", "", nullptr)};
    FileSection_List section("rep", "Title", &list, true);
    QStringList expected("<H2 ALIGN=CENTER>Title</H2>");
    expected << pairLines("<i>Cap</i>", "&lt;b&gt;A&amp;B&lt;/b&gt;");
    QCOMPARE(section.GetReport(ReportParams()), expected);
}

// GetModel returns a ListModel with no parent, so the unique_ptr is its only owner; the model
// points at the section's own items list rather than at a copy.
void TestFileSectionList::modelIsListModelOverTheTable()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestList section;
    QVERIFY(section.Process(payload()));
    std::unique_ptr<QSqlQueryModel> model(section.GetModel());
    QVERIFY(model);
    QVERIFY(!model->parent());
    auto *list = qobject_cast<ListModel *>(model.get());
    QVERIFY(list);
    QCOMPARE(list->table, QStringLiteral("params"));
    QCOMPARE(list->items, &section.items);
    // Four shown fields, one row each; the hidden field has no row.
    QCOMPARE(list->rowCount(), 4);
}

QTEST_MAIN(TestFileSectionList)
#include "tst_filesection_list.moc"
