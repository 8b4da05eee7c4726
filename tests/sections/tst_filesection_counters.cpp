/*
 * Checks two counter sections: a load-cycle section with thirteen classes, and an overload section
 * with three classes plus their sum. Both read a fixed-size array of little-endian 32-bit counters
 * into a param/value table. Payloads are passed to Process either directly or after being wrapped
 * in a test container and pulled back out with readContainerSection. Further slots check that
 * wrong sizes leave no table, the HTML report with a values row above a captions row, the
 * DiagramModel that each GetModel call returns, and a subclass that fills its own table by copying
 * chosen rows from another table. main builds a QGuiApplication itself before running the slots.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"

#include "dbquery.h"
#include "diagrammodel.h"
#include "filesection_blocks.h"
#include "filesection_cycles13.h"

#include <QGuiApplication>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

using Rows = QList<QPair<QString, QVariant>>;

// These thirteen labels are both the item names and the captions of the cycle section, in payload
// order.
const QStringList kCycleClasses{"(5;15)",    "[15;25)",   "[25;35)", "[35;45)", "[45;55)",
                                "[55;65)",   "[65;75)",   "[75;85)", "[85;95)", "[95;105)",
                                "[105;115)", "[115;125)", ">125"};

// Packs each value as a 4-byte counter at offset i*4. For example, three values give a 12-byte
// array.
QByteArray counters(const QList<quint32> &values)
{
    Bytes b(values.size() * 4);
    for (int i = 0; i < values.size(); ++i)
        b.u32(i * 4, values.at(i));
    return b;
}

QByteArray container(const QByteArray &name, const QByteArray &payload)
{
    // Wraps the payload as a named section inside a container that begins with a format section,
    // so readContainerSection can extract it again.
    return ContainerWriter().formatSection("TEST", 9, 2).section(name, payload).bytes();
}

QString cell(const QString &text)
{
    // The markup of one report cell, matching what GetReport writes for both values and captions.
    return QString("<TD ALIGN=CENTER><font size=\"4\">%1</font></TD>").arg(text);
}

// A build section of another format, as the cycle-counter subclasses are made: its own
// table and classes, rows copied from another table.
class WorkCycles : public FileSection_Cycles13
{
public:
    // Keeps the inherited description but swaps in its own table, an empty file name, another type
    // code, and two integer items in place of the thirteen classes.
    WorkCycles() : FileSection_Cycles13(true)
    {
        table = "work_cycles";
        fileName = "";
        type = FileSection::SectionType(0x11C);
        items.clear();
        items << RecordItem(RecordItem::Integer, "light", "Light", QString(), nullptr)
              << RecordItem(RecordItem::Integer, "heavy", "Heavy", QString(), nullptr);
    }
    bool Process(const QByteArray &) override
    {
        // Ignores the payload and copies only the "light" and "heavy" rows from "raw_cycles" into
        // this section's table.
        return CopyTableParamValue("raw_cycles", table, {"light", "heavy"});
    }
};

} // namespace

class TestCounters : public QObject
{
    Q_OBJECT

private slots:
    void settings()
    {
        FileSection_Cycles13 cycles(true);
        QCOMPARE(cycles.fileName, QString("cycles"));
        QCOMPARE(cycles.table, QString("cycles"));
        QCOMPARE(cycles.description, QString("Load cycles"));
        QCOMPARE(int(cycles.type), 0x11A);
        QCOMPARE(cycles.GetItemsNames(), kCycleClasses);
        QCOMPARE(cycles.GetItemsCaptions(), kCycleClasses);

        FileSection_Blocks blocks(false);
        QCOMPARE(blocks.show, false);
        QCOMPARE(blocks.fileName, QString("blocks"));
        QCOMPARE(blocks.table, QString("blocks"));
        QCOMPARE(blocks.description, QString("Overload cycles"));
        QCOMPARE(int(blocks.type), 0x11A);
        // Blocks has a fourth item, summOvrCycles, whose caption differs from its name, unlike the
        // class labels.
        QCOMPARE(blocks.GetItemsNames(), (QStringList{"(100;110]", "(110;125]", ">125", "summOvrCycles"}));
        QCOMPARE(blocks.GetItemsCaptions(),
                 (QStringList{"(100;110]", "(110;125]", ">125", "Summary overload cycles"}));

        QList<RecordItem> all = cycles.items + blocks.items;
        // Every counter item in both sections is checked to have item type 1, no unit, precision
        // 0, visibility 0 and a max of 0.
        for (const RecordItem &item : all) {
            QCOMPARE(int(item.type), 1);
            QVERIFY(item.unit.isEmpty());
            QCOMPARE(item.precision, 0u);
            QCOMPARE(int(item.visibility), 0);
            QCOMPARE(item.max, 0.0);
        }
    }

    void blocksPayload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("values");
        // Twelve bytes hold three counters, and the fourth row is their sum. In the "sum wraps"
        // row, 0xFFFFFFFF + 1 + 0 wraps modulo 2^32 to 0. In the little-endian row, 256 + 16777216
        // + 10 gives 16777482.
        QTest::newRow("1 2 3") << QByteArray::fromHex("010000000200000003000000")
                               << QStringList{"1", "2", "3", "6"};
        QTest::newRow("sum wraps") << QByteArray::fromHex("FFFFFFFF0100000000000000")
                                   << QStringList{"4294967295", "1", "0", "0"};
        QTest::newRow("little-endian") << QByteArray::fromHex("00010000000000010A000000")
                                       << QStringList{"256", "16777216", "10", "16777482"};
    }

    void blocksPayload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, values);
        CommonSectionDb db;
        FileSection_Blocks s(true);
        // The payload makes a round trip through a container, so the section parses exactly the
        // bytes that readContainerSection extracts.
        QVERIFY(s.Process(CommonSectionDb::readContainerSection(container("blocks", payload), "blocks")));
        const Rows expected{{"(100;110]", values.at(0)},
                            {"(110;125]", values.at(1)},
                            {">125", values.at(2)},
                            {"summOvrCycles", values.at(3)}};
        QCOMPARE(CommonSectionDb::paramRows("blocks"), expected);
    }

    void cyclesPayload()
    {
        QList<quint32> counts;
        // The values (i+1)*1000+i run from 1000 to 12011, so each counter is distinct and a
        // shifted or reordered read would show.
        for (quint32 i = 0; i < 12; ++i)
            counts << (i + 1) * 1000 + i;
        counts << 10; // last four bytes 0A 00 00 00
        const QByteArray payload = counters(counts);
        QCOMPARE(payload.right(4), QByteArray::fromHex("0A000000"));
        CommonSectionDb db;
        FileSection_Cycles13 s(true);
        QVERIFY(s.Process(CommonSectionDb::readContainerSection(container("cycles", payload), "cycles")));
        const Rows rows = CommonSectionDb::paramRows("cycles");
        QCOMPARE(rows.size(), 13);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(rows.at(i), qMakePair(kCycleClasses.at(i), QVariant(QString::number(counts.at(i)))));
        QCOMPARE(rows.last().second, QVariant("10"));
    }

    void wrongSizes_data()
    {
        QTest::addColumn<bool>("isBlocks");
        QTest::addColumn<int>("size");
        // Each listed size is rejected. For cycles this includes one counter too few (48), one too
        // many (56) and a size that is not a whole number of counters (51). For blocks it includes
        // 11, 13, the cycle size 52 and an empty payload.
        QTest::newRow("cycles 48") << false << 48;
        QTest::newRow("cycles 51") << false << 51;
        QTest::newRow("cycles 56") << false << 56;
        QTest::newRow("cycles 12") << false << 12;
        QTest::newRow("blocks 11") << true << 11;
        QTest::newRow("blocks 13") << true << 13;
        QTest::newRow("blocks 52") << true << 52;
        QTest::newRow("blocks 0") << true << 0;
    }

    void wrongSizes()
    {
        QFETCH(bool, isBlocks);
        QFETCH(int, size);
        CommonSectionDb db;
        std::unique_ptr<FileSection> s;
        if (isBlocks)
            s.reset(new FileSection_Blocks(true));
        else
            s.reset(new FileSection_Cycles13(true));
        QVERIFY(!s->Process(QByteArray(size, '\x01')));
        // A rejected payload must not leave behind a table, not even an empty one.
        QVERIFY(!CommonSectionDb::tableExists(s->table));
    }

    void blocksReport()
    {
        CommonSectionDb db;
        FileSection_Blocks s(true);
        QVERIFY(s.Process(QByteArray::fromHex("010000000200000003000000")));
        // The report is a heading, the table start, a row of values (including the sum), a row of
        // captions, and the table end.
        const QStringList expected{"<H2 ALIGN=CENTER>Overload cycles</H2>",
                                   "<TABLE ALIGN=CENTER  CELLPADDING=5 CELLSPACING=0>",
                                   "<TR>",
                                   cell("1"),
                                   cell("2"),
                                   cell("3"),
                                   cell("6"),
                                   "</TR>",
                                   "<TR>",
                                   cell("(100;110]"),
                                   cell("(110;125]"),
                                   cell(">125"),
                                   cell("Summary overload cycles"),
                                   "</TR>",
                                   "</TABLE>"};
        QCOMPARE(s.GetReport(ReportParams()), expected);
    }

    void cyclesReport()
    {
        CommonSectionDb db;
        FileSection_Cycles13 s(true);
        QList<quint32> counts;
        for (quint32 i = 0; i < 13; ++i)
            counts << i * 7;
        QVERIFY(s.Process(counters(counts)));
        const QStringList report = s.GetReport(ReportParams());
        // The expected size is 2 header lines, plus two rows each made of <TR>, 13 cells and
        // </TR>, plus </TABLE>: 33 lines in all. So values sit at indexes 3–15 and captions at
        // 18–30.
        QCOMPARE(report.size(), 2 + 2 * (13 + 2) + 1);
        QCOMPARE(report.at(0), QString("<H2 ALIGN=CENTER>Load cycles</H2>"));
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(report.at(3 + i), cell(QString::number(i * 7)));
            QCOMPARE(report.at(18 + i), cell(kCycleClasses.at(i)));
        }
    }

    // Without the table: empty value cells, then the classes.
    void reportWithoutTable()
    {
        CommonSectionDb db;
        FileSection_Blocks s(true);
        const QStringList report = s.GetReport(ReportParams());
        // Without a table the layout is the same 15 lines. Index 3 is the first value cell, index
        // 6 is the sum cell, and index 12 is the last caption.
        QCOMPARE(report.size(), 15);
        QCOMPARE(report.at(3), cell(""));
        QCOMPARE(report.at(6), cell(""));
        QCOMPARE(report.at(12), cell("Summary overload cycles"));
    }

    // Stored values come from a log file and are escaped; ordinary counts are unchanged.
    void reportEscapesStoredValues()
    {
        CommonSectionDb db;
        FileSection_Blocks s(true);
        // The table is built by hand with only the first class row, and that row's value contains
        // raw markup.
        QVERIFY(DbQuery::AddTable("blocks", {"param", "value"}));
        QVERIFY(DbQuery::AddRow("blocks", {"param", "value"}, {"(100;110]", "<b>1</b>"}));
        QCOMPARE(s.GetReport(ReportParams()).at(3), cell("&lt;b&gt;1&lt;/b&gt;"));
    }

    void blocksChart()
    {
        CommonSectionDb db;
        FileSection_Blocks s(true);
        QVERIFY(s.Process(QByteArray::fromHex("010000000200000003000000")));
        // The chart has only the three class rows; the sum is left out. Its items list is a
        // separate three-entry list, while the section keeps all four. Column 0 carries the key
        // under Qt::UserRole, and column 1 carries the value under Qt::UserRole + 1.
        std::unique_ptr<DiagramModel> model(s.GetModel());
        QVERIFY(model);
        QCOMPARE(model->table, QString("blocks"));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->items->size(), 3);
        QVERIFY(model->items != &s.items);
        QCOMPARE(s.items.size(), 4);
        QCOMPARE(model->hueRange, qMakePair(0.6, 0.7));
        const QList<QPair<TitlePosition, QString>> titles{{TitleLeft, "Cycle count"},
                                                          {TitleBottom, "Load %"}};
        QCOMPARE(model->titles, titles);
        const QStringList keys{"(100;110]", "(110;125]", ">125"};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(model->index(row, 0).data(Qt::UserRole).toString(), keys.at(row));
            QCOMPARE(model->index(row, 1).data(Qt::UserRole + 1).toString(), QString::number(row + 1));
        }

        // Each call gives a model of its own over a field list that outlives it.
        std::unique_ptr<DiagramModel> second(s.GetModel());
        // After the first model and fifty more are destroyed, the second model must still rebuild
        // its query and read its own field list.
        model.reset();
        for (int i = 0; i < 50; ++i)
            delete s.GetModel();
        QVERIFY(second->RebuildQuery());
        QCOMPARE(second->rowCount(), 3);
        QCOMPARE(second->index(2, 0).data(Qt::UserRole).toString(), QString(">125"));
    }

    void cyclesChart()
    {
        CommonSectionDb db;
        FileSection_Cycles13 s(true);
        // Fifty-two zero bytes form a valid cycles payload of thirteen zero counters.
        QVERIFY(s.Process(QByteArray(52, '\0')));
        std::unique_ptr<DiagramModel> model(s.GetModel());
        QCOMPARE(model->table, QString("cycles"));
        QCOMPARE(model->rowCount(), 13);
        // Unlike blocks, the cycles model uses the section's own items list and a hue range of 0
        // to 0.
        QVERIFY(model->items == &s.items);
        QCOMPARE(model->hueRange, qMakePair(0.0, 0.0));
        const QList<QPair<TitlePosition, QString>> titles{{TitleLeft, "Cycle count"},
                                                          {TitleBottom, "Load %"}};
        QCOMPARE(model->titles, titles);
        QCOMPARE(model->index(12, 0).data(Qt::UserRole).toString(), QString(">125"));
        QCOMPARE(model->index(12, 1).data(Qt::UserRole + 1).toString(), QString("0"));
    }

    void derivedBuildSection()
    {
        CommonSectionDb db;
        // "raw_cycles" holds an extra "other" row between the two wanted ones. The copy skips it
        // and keeps the order light, heavy.
        QVERIFY(DbQuery::AddTable("raw_cycles", {"param", "value"}));
        QVERIFY(DbQuery::AddRow("raw_cycles", {"param", "value"}, {"light", "5"}));
        QVERIFY(DbQuery::AddRow("raw_cycles", {"param", "value"}, {"other", "9"}));
        QVERIFY(DbQuery::AddRow("raw_cycles", {"param", "value"}, {"heavy", "2"}));
        WorkCycles s;
        QVERIFY(s.Process(QByteArray()));

        const QStringList report = s.GetReport(ReportParams());
        // The heading still uses the inherited "Load cycles" description, while the captions come
        // from the replaced items.
        const QStringList expected{"<H2 ALIGN=CENTER>Load cycles</H2>",
                                   "<TABLE ALIGN=CENTER  CELLPADDING=5 CELLSPACING=0>",
                                   "<TR>",
                                   cell("5"),
                                   cell("2"),
                                   "</TR>",
                                   "<TR>",
                                   cell("Light"),
                                   cell("Heavy"),
                                   "</TR>",
                                   "</TABLE>"};
        QCOMPARE(report, expected);

        std::unique_ptr<DiagramModel> model(s.GetModel());
        QCOMPARE(model->table, QString("work_cycles"));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data(Qt::UserRole).toString(), QString("light"));
        QCOMPARE(model->index(1, 1).data(Qt::UserRole + 1).toString(), QString("2"));
    }
};

int main(int argc, char **argv)
{
    // The GUI application is created before qExec runs the slots.
    QGuiApplication app(argc, argv);
    TestCounters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesection_counters.moc"
