/*
 * Tests a build section that gathers copies of fields from other sections and reports on the
 * values stored for them. AppendRecords copies fields from a FileSection_List source and records
 * that source's table once per copied field in the parallel tables list. GetQuery, GetReport and
 * GetModel then read those tables by parameter name. Tests that touch SQL first open
 * CommonSectionDb and create param/value tables with makeParamTable. The field-description section
 * is checked on its own: it copies its items, writes nothing on Process and renders state-digit
 * fields as an HTML table.
 */
#include "buildsection_fielddesc.h"
#include "filesection_list.h"
#include "listmodelbuild.h"
#include "section_build.h"
#include "sectiontestdb.h"

#include <QtTest>

#include <memory>

namespace {

// Builds a text-typed RecordItem from a name and a caption. The other arguments stay empty or
// null, because these tests only look at names and captions.
RecordItem field(const QString &name, const QString &caption)
{
    return RecordItem(RecordItem::Text, name, caption, "", nullptr);
}

} // namespace

class TestSectionBuild : public QObject
{
    Q_OBJECT

private slots:
    void settings();
    void appendAll();
    void appendByNames_data();
    void appendByNames();
    void appendRange_data();
    void appendRange();
    void nullSectionAppendsNothing();
    void processWritesNothing();
    void queryJoinsSourcesInFieldOrder();
    void reportPairsByName();
    void reportWithoutRows_data();
    void reportWithoutRows();
    void modelIsListModelBuild();
    void fieldDescSettings();
    void fieldDescReport();
    void fieldDescWithoutStateFields();
};

// Pins the state a fresh build section starts from. The later tests rely on items and tables being
// empty before AppendRecords runs.
void TestSectionBuild::settings()
{
    Section_Build section(true);
    QCOMPARE(section.table, QStringLiteral("build"));
    QCOMPARE(section.fileName, QStringLiteral("EmptySection"));
    QCOMPARE(int(section.type), 0x4);
    QVERIFY(section.items.isEmpty());
    QVERIFY(section.tables.isEmpty());
    QVERIFY(section.show);
}

// Appending the same source twice duplicates its fields rather than merging them. The tables list
// grows in step with items, so each copied field has its own source table entry.
void TestSectionBuild::appendAll()
{
    QList<RecordItem> list{field("A", "a"), field("B", "b")};
    FileSection_List source("t1", "One", &list, true);
    Section_Build section(true);
    section.AppendRecords(&source);
    section.AppendRecords(&source);
    QCOMPARE(section.GetItemsNames(), QStringList({"A", "B", "A", "B"}));
    QCOMPARE(section.tables, QStringList({"t1", "t1", "t1", "t1"}));
    // Copies: later changes of the source do not reach the build section.
    source.items[0].caption = "changed";
    QCOMPARE(section.items.at(0).caption, QStringLiteral("a"));
}

// Names missing from the source are skipped without error. The result follows the order of the
// names argument, not the source order. Matching is case-sensitive, so "cranesn" finds nothing.
void TestSectionBuild::appendByNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one of two present") << QStringList({"CraneSN", "LMCert"}) << QStringList("CraneSN");
    QTest::newRow("order of the names") << QStringList({"C", "CraneSN"}) << QStringList({"C", "CraneSN"});
    QTest::newRow("case-sensitive") << QStringList("cranesn") << QStringList();
    QTest::newRow("empty list") << QStringList() << QStringList();
}

void TestSectionBuild::appendByNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QList<RecordItem> list{field("CraneSN", "Serial"), field("B", "b"), field("C", "c")};
    FileSection_List source("basic_info", "Basic", &list, true);
    Section_Build section(true);
    section.AppendRecords(&source, names);
    QCOMPARE(section.GetItemsNames(), expected);
    // Expects one "basic_info" entry per matched field: one match gives {"basic_info"}, no match
    // gives an empty list.
    QCOMPARE(section.tables, QStringList(QVector<QString>(expected.size(), "basic_info").toList()));
}

// The range is inclusive at both ends, so 1..2 copies B and C. A bound that is out of range (first
// above last, last equal to the count of 4, or a negative first) copies nothing at all, rather
// than a clipped part.
void TestSectionBuild::appendRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("middle") << 1 << 2 << QStringList({"B", "C"});
    QTest::newRow("single") << 0 << 0 << QStringList("A");
    QTest::newRow("whole") << 0 << 3 << QStringList({"A", "B", "C", "D"});
    QTest::newRow("first above last") << 2 << 1 << QStringList();
    QTest::newRow("last equals count") << 0 << 4 << QStringList();
    QTest::newRow("negative first") << -1 << 1 << QStringList();
}

void TestSectionBuild::appendRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, expected);
    QList<RecordItem> list{field("A", "a"), field("B", "b"), field("C", "c"), field("D", "d")};
    FileSection_List source("src", "Src", &list, true);
    Section_Build section(true);
    section.AppendRecords(&source, first, last);
    QCOMPARE(section.GetItemsNames(), expected);
    QCOMPARE(section.tables.size(), expected.size());
}

// Each of the three AppendRecords overloads must ignore a null source and leave both items and
// tables untouched.
void TestSectionBuild::nullSectionAppendsNothing()
{
    Section_Build section(true);
    section.AppendRecords(nullptr);
    section.AppendRecords(nullptr, QStringList("A"));
    section.AppendRecords(nullptr, 0, 0);
    QVERIFY(section.items.isEmpty());
    QVERIFY(section.tables.isEmpty());
}

// Both build-style sections return true from Process but create no table, so they have nothing of
// their own to store during conversion.
void TestSectionBuild::processWritesNothing()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    Section_Build build(true);
    QList<RecordItem> list{field("A", "a")};
    BuildSection_FieldDesc desc(&list, true);
    QVERIFY(build.Process(QByteArray()));
    QVERIFY(desc.Process(QByteArray()));
    QVERIFY(QSqlDatabase::database().tables().isEmpty());
}

// GetQuery issues one SELECT per copied field against that field's source table and joins them
// with "union all" in append order. That is why t2's rows come before t1's. Each matching row is
// returned, so both B rows appear.
void TestSectionBuild::queryJoinsSourcesInFieldOrder()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("t1", {{"A", "1"}, {"X", "x"}}));
    QVERIFY(makeParamTable("t2", {{"B", "2"}, {"B", "2b"}}));
    QList<RecordItem> l1{field("A", "Alpha"), field("X", "Ex")};
    QList<RecordItem> l2{field("B", "Beta")};
    FileSection_List s1("t1", "", &l1, true);
    FileSection_List s2("t2", "", &l2, true);
    Section_Build section(true);
    section.AppendRecords(&s2, QStringList("B"));
    section.AppendRecords(&s1, QStringList("A"));
    QSqlQuery query = section.GetQuery();
    QVERIFY(query.isActive());
    // The exact SQL text is pinned: the parameter name sits in double quotes, and only the
    // appended names are selected, so X is absent.
    QCOMPARE(query.lastQuery(), QStringLiteral("SELECT param, value FROM t2 WHERE param = \"B\" union all "
                                               "SELECT param, value FROM t1 WHERE param = \"A\""));
    QStringList got;
    while (query.next())
        got << query.value(0).toString() + "=" + query.value(1).toString();
    QCOMPARE(got, QStringList({"B=2", "B=2b", "A=1"}));
}

// The report opens with the description as a centred heading, then one pair per row found,
// labelled with the field caption. Values are kept verbatim, so the spaces in " 1.50 " survive,
// but they are HTML-escaped. A field with no stored row ("Missing") produces no lines.
void TestSectionBuild::reportPairsByName()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("t1", {{"A", " 1.50 "}, {"C", "<x>"}}));
    QVERIFY(makeParamTable("t2", {{"B", "2"}}));
    QList<RecordItem> l1{field("A", "Alpha"), field("C", "Gamma"), field("Missing", "M")};
    QList<RecordItem> l2{field("B", "Beta")};
    FileSection_List s1("t1", "", &l1, true);
    FileSection_List s2("t2", "", &l2, true);
    Section_Build section(true);
    section.description = "Gathered";
    section.AppendRecords(&s1);
    section.AppendRecords(&s2);
    QStringList expected("<H2 ALIGN=CENTER>Gathered</H2>");
    expected << pairLines("Alpha", " 1.50 ") << pairLines("Gamma", "&lt;x&gt;") << pairLines("Beta", "2");
    QCOMPARE(section.GetReport(ReportParams()), expected);
}

// Both cases must yield only the heading: the first has no fields, the second has a source whose
// table does not exist.
void TestSectionBuild::reportWithoutRows_data()
{
    QTest::addColumn<bool>("withFields");
    QTest::newRow("no fields") << false;
    QTest::newRow("missing source table") << true;
}

void TestSectionBuild::reportWithoutRows()
{
    QFETCH(bool, withFields);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("t1", {{"A", "1"}}));
    QList<RecordItem> l1{field("A", "Alpha")};
    FileSection_List s1("t1", "", &l1, true);
    // Shares l1 with s1 but names a table that was never created.
    FileSection_List gone("nosuch", "", &l1, true);
    Section_Build section(true);
    section.description = "Gathered";
    if (withFields) {
        section.AppendRecords(&s1);
        section.AppendRecords(&gone);
    }
    // The missing table makes the whole union query fail. As a result, t1's existing A row is not
    // reported either, and only the heading remains.
    QCOMPARE(section.GetReport(ReportParams()), QStringList("<H2 ALIGN=CENTER>Gathered</H2>"));
}

// GetModel returns a new ListModelBuild with no parent, which points at the section's own items
// rather than a copy. Row 0, column 1 is "2" because B was appended before A.
void TestSectionBuild::modelIsListModelBuild()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QVERIFY(makeParamTable("t1", {{"A", "1"}, {"B", "2"}}));
    QList<RecordItem> l1{field("A", "Alpha"), field("B", "Beta")};
    FileSection_List s1("t1", "", &l1, true);
    Section_Build section(true);
    section.AppendRecords(&s1, QStringList({"B", "A"}));
    // The model has no parent, so the test owns it and unique_ptr deletes it.
    std::unique_ptr<QSqlQueryModel> model(section.GetModel());
    auto *build = qobject_cast<ListModelBuild *>(model.get());
    QVERIFY(build);
    QVERIFY(!build->parent());
    QCOMPARE(build->items, &section.items);
    QCOMPARE(build->rowCount(), 2);
    QCOMPARE(build->data(build->index(0, 1)).toString(), QStringLiteral("2"));
}

// The field-description section copies the given list into items, so renaming items[0] leaves the
// caller's list alone. Its tables list stays empty, show comes from the constructor, and it has no
// model.
void TestSectionBuild::fieldDescSettings()
{
    QList<RecordItem> list{field("A", "a")};
    BuildSection_FieldDesc section(&list, false);
    QCOMPARE(section.table, QStringLiteral("field_desc"));
    QCOMPARE(section.description, QStringLiteral("Field descriptions"));
    QCOMPARE(int(section.type), 0x4);
    QVERIFY(!section.show);
    QVERIFY(section.tables.isEmpty());
    QCOMPARE(section.GetItemsNames(), QStringList("A"));
    section.items[0].name = "changed";
    QCOMPARE(list.at(0).name, QStringLiteral("A"));
    QVERIFY(section.GetModel() == nullptr);
}

// Each state-digit field yields rows that pair its n-th state text with its n-th bit name. Bits
// are numbered from the highest down, so b1, b2, b3 become 3-b1, 2-b2 and 1-b3. The rows run to
// the longer of the two lists, with the caption on the first row only. A blank separator row
// follows each state-digit field. The Number field N adds nothing, and S3 with no states or bits
// adds only a separator.
void TestSectionBuild::fieldDescReport()
{
    QList<RecordItem> list{
        RecordItem(RecordItem::StateDigits, "S1", "Switches", {"1 = On", "0 = Off"}, {"b1", "b2", "b3"},
                   nullptr),
        RecordItem(RecordItem::Number, "N", "Number", "t", 1, nullptr),
        RecordItem(RecordItem::StateDigits, "S2", "Modes", {"0 = A", "1 = B", "2 = C"}, {"m"}, nullptr),
        RecordItem(RecordItem::StateDigits, "S3", "Bare", {}, {}, nullptr)};
    BuildSection_FieldDesc section(&list, true);

    // A separator is a row of three empty left-aligned cells; it appears after Modes and again for
    // the empty S3.
    const QStringList separator{"<TR>", "<TD ALIGN=LEFT></TD>", "<TD ALIGN=LEFT></TD>",
                                "<TD ALIGN=LEFT></TD>", "</TR>"};
    QStringList expected("<H2 ALIGN=CENTER>Field descriptions</H2>");
    expected << tableStartLine() << plainRowLines({"Field", "Possible values", "Bit/Description"})
             << alignedRowLines("LEFT", {"Switches", "1 = On", "3-b1"})
             << alignedRowLines("LEFT", {"", "0 = Off", "2-b2"}) << alignedRowLines("LEFT", {"", "", "1-b3"})
             << separator << alignedRowLines("LEFT", {"Modes", "0 = A", "1-m"})
             << alignedRowLines("LEFT", {"", "1 = B", ""}) << alignedRowLines("LEFT", {"", "2 = C", ""})
             << separator << separator << "</TABLE>";
    QCOMPARE(section.GetReport(ReportParams()), expected);
}

// With no state-digit fields, the table holds only its header row.
void TestSectionBuild::fieldDescWithoutStateFields()
{
    QList<RecordItem> list{field("A", "a")};
    BuildSection_FieldDesc section(&list, true);
    QStringList expected("<H2 ALIGN=CENTER>Field descriptions</H2>");
    expected << tableStartLine() << plainRowLines({"Field", "Possible values", "Bit/Description"})
             << "</TABLE>";
    QCOMPARE(section.GetReport(ReportParams()), expected);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSectionBuild)
#include "tst_section_build.moc"
