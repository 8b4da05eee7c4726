/*
 * Checks how MainWindow::buildTabs places a format's sections: which of its four tab widgets gets
 * a section's tab and which view class shows its model. The choice depends on the section's type
 * bits, its shown flag and the kind of model the section returns. StubSection is a FileSection
 * with chosen type bits and model kind. It counts GetModel calls and keeps the last model in a
 * QPointer, so a test sees when closing deletes it. One MainWindow serves the whole test case.
 * Before each test init opens a scratch database holding the stub table; after it, cleanup closes
 * the file and runs deferred deletes so the next test starts with empty tab widgets.
 */
#include "barchartcyclesview.h"
#include "dbquery.h"
#include "diagrammodel.h"
#include "filesection.h"
#include "fittedtableview.h"
#include "logformat.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Which model StubSection::GetModel returns, so tests can give a view the model it expects,
// another kind, or none.
enum ModelKind
{
    NoModel,
    PlainModel,
    RecordsModel,
    ChartModel
};

// A section of any type bits whose model kind the test chooses; counts the models asked for.
class StubSection : public FileSection
{
public:
    StubSection(int typeBits, bool shown, ModelKind kind, const QString &title)
        : FileSection(shown), kind(kind)
    {
        type = FileSection::SectionType(typeBits);
        // The same table that init creates.
        table = QStringLiteral("stub");
        description = title;
        items << RecordItem(RecordItem::RecordType(1), QStringLiteral("a"), nullptr,
                            RecordItem::FieldVisibility(0));
    }
    bool Process(const QByteArray &) override { return true; }
    QStringList GetReport(ReportParams) override { return {}; }
    // A new model is made on every call. lastModel is a QPointer, so it turns null once whatever
    // took the model deletes it.
    QSqlQueryModel *GetModel() override
    {
        ++modelCalls;
        switch (kind) {
        case PlainModel:
            lastModel = new QSqlQueryModel();
            // Runs on the default connection that init opened.
            lastModel->setQuery(QStringLiteral("SELECT 1 AS x, 2 AS y"));
            break;
        case RecordsModel:
            lastModel = new TableModel(table, &items);
            break;
        case ChartModel:
            lastModel = new DiagramModel(table, &items, {}, qMakePair(0.0, 0.0));
            break;
        case NoModel:
            lastModel = nullptr;
            break;
        }
        return lastModel;
    }

    ModelKind kind;
    // placement expects 1 when the section gets a tab and 0 when it is skipped.
    int modelCalls = 0;
    QPointer<QSqlQueryModel> lastModel;
};
} // namespace

// Lets ModelKind be a column of test data.
Q_DECLARE_METATYPE(ModelKind)

// Which view and which tab widget each section's type bits choose.
class TestOpenLogTabs : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    // One folder for the whole test case; init reuses the database file in it.
    QTemporaryDir scratch;

    // Looks the tab widget up by object name; a missing name gives a null pointer.
    QTabWidget *tabs(const QString &name) const { return window->findChild<QTabWidget *>(name); }
    QStringList allTabWidgets() const
    {
        return {"longTermCentralTabWidget", "longTermUpperRightTabWidget", "longTermDownRightTabWidget",
                "recordsTabWidget"};
    }
    // Closes the log; its pages go once control is back in the event loop, here at once.
    void closeNow()
    {
        window->closeFile();
        // Without this the pages of the closed log would still count in the tab widgets of the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        window = new MainWindow();
    }

    // The stub's table is there: a section whose table is missing gets a page that says so.
    void init()
    {
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath("empty.sqlite3")));
        // IF NOT EXISTS because the same database file is opened again before every test.
        QVERIFY(QSqlQuery().exec("CREATE TABLE IF NOT EXISTS stub (id INTEGER PRIMARY KEY)"));
    }

    void cleanup() { closeNow(); }

    void cleanupTestCase() { delete window; }

    void placement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<ModelKind>("kind");
        QTest::addColumn<QString>("tabWidget");
        QTest::addColumn<QString>("view");
        const QString upper = "longTermUpperRightTabWidget", lower = "longTermDownRightTabWidget",
                      centre = "longTermCentralTabWidget", records = "recordsTabWidget", none;
        auto row = [](const char *name, int type, bool shown, ModelKind kind, const QString &widget,
                      const char *view) {
            QTest::newRow(name) << type << shown << kind << widget << QString(view);
        };
        // The rows show the high bits choosing the place: 0x400 upper right, 0x200 lower right,
        // 0x100 centre, 0x80 the records tab. A list with none of these bits (0x12), with two of
        // them (0x312) or with the records bit (0x92) gets no tab.
        row("list upper right 0x412", 0x412, true, RecordsModel, upper, "FittedTableView");
        row("list lower right 0x212", 0x212, true, RecordsModel, lower, "FittedTableView");
        row("list centre 0x112", 0x112, true, RecordsModel, centre, "FittedTableView");
        row("list without place 0x12", 0x12, true, RecordsModel, none, "");
        row("list two places 0x312", 0x312, true, RecordsModel, none, "");
        row("list records tab 0x92", 0x92, true, RecordsModel, none, "");
        row("list hidden", 0x412, false, RecordsModel, none, "");
        // A list with no model still gets its view, just empty.
        row("list null model", 0x212, true, NoModel, lower, "FittedTableView");
        row("bar chart 0x11A", 0x11A, true, ChartModel, centre, "BarChartCyclesView");
        // A bar chart with the centre bit stays in the centre even when the upper or records bit
        // is also set. With the upper bit alone (0x41A) it gets no tab.
        row("bar chart centre and upper 0x51A", 0x51A, true, ChartModel, centre, "BarChartCyclesView");
        row("bar chart centre and records 0x198", 0x198, true, ChartModel, centre, "BarChartCyclesView");
        row("bar chart upper 0x41A", 0x41A, true, ChartModel, none, "");
        row("bar chart hidden", 0x11A, false, ChartModel, none, "");
        row("time table records 0xA1", 0xA1, true, RecordsModel, records, "TimeFrameView");
        row("time table centre 0x121", 0x121, true, RecordsModel, centre, "TimeFrameView");
        row("custom table centre 0x142", 0x142, true, RecordsModel, centre, "TimeFrameView");
        row("custom table records 0xC2", 0xC2, true, RecordsModel, records, "TimeFrameView");
        // A time table with both the records and centre bits is placed nowhere.
        row("time table records and centre 0x1A1", 0x1A1, true, RecordsModel, none, "");
        row("time table lower right 0x2A1", 0x2A1, true, RecordsModel, none, "");
        row("time table upper right 0x521", 0x521, true, RecordsModel, none, "");
        row("time table without place 0x21", 0x21, true, RecordsModel, none, "");
        row("time table hidden", 0xA1, false, RecordsModel, none, "");
        // Kind bits that no view handles give no tab, whatever the place bits.
        row("kind 0x08", 0x108, true, RecordsModel, none, "");
        row("kind 0x28", 0x128, true, RecordsModel, none, "");
        row("kind 0x30", 0x130, true, RecordsModel, none, "");
        row("kind 0x38", 0x138, true, RecordsModel, none, "");
        row("kind 0x48", 0x148, true, RecordsModel, none, "");
        row("kind 0x60", 0x160, true, RecordsModel, none, "");
        row("no kind", 0x104, true, RecordsModel, none, "");
        // A view that needs a model of its own kind gets an empty table when the section has none.
        row("time table null model", 0xA1, true, NoModel, records, "QTableView");
        row("time table plain model", 0xA1, true, PlainModel, records, "QTableView");
        row("bar chart records model", 0x11A, true, RecordsModel, centre, "QTableView");
        row("bar chart null model", 0x11A, true, NoModel, centre, "QTableView");
    }
    void placement()
    {
        QFETCH(int, type);
        QFETCH(bool, shown);
        QFETCH(ModelKind, kind);
        QFETCH(QString, tabWidget);
        QFETCH(QString, view);

        StubSection section(type, shown, kind, "Stub title");
        LogFormat format;
        format.sections << &section;
        // Catches the messages buildTabs writes, so a mismatch warning can be checked.
        MessageCapture messages;
        window->buildTabs(&format);

        for (const QString &name : allTabWidgets())
            QCOMPARE(tabs(name)->count(), name == tabWidget ? 1 : 0);
        // GetModel is asked only for sections that get a tab, and only once.
        QCOMPARE(section.modelCalls, tabWidget.isEmpty() ? 0 : 1);
        if (tabWidget.isEmpty())
            return;

        QWidget *page = tabs(tabWidget)->widget(0);
        QCOMPARE(tabs(tabWidget)->tabText(0), QString("Stub title"));
        QCOMPARE(tabs(tabWidget)->currentIndex(), 0);
        QCOMPARE(QString(page->metaObject()->className()), view);
        // A page sits either directly in the tab widget's page stack, whose parent is the tab
        // widget, or has no parent.
        QVERIFY(!page->parentWidget() || page->parentWidget()->parentWidget() == tabs(tabWidget));

        // A mismatch is the plain QTableView shown for a section whose kind bits (mask 0x78) are
        // not the list's 0x10. For example 0x11A & 0x78 = 0x18 and 0xA1 & 0x78 = 0x20, while 0x412
        // & 0x78 = 0x10.
        const bool mismatch = view == "QTableView" && (type & 0x78) != 0x10;
        if (mismatch)
            QVERIFY(messages.contains("stub"));
        if (auto *table = qobject_cast<QTableView *>(page)) {
            QVERIFY(table->verticalHeader()->isHidden());
            // A mismatched view is left without a model rather than given one of the wrong kind.
            if (mismatch || kind == NoModel)
                QVERIFY(!table->model());
            else
                QCOMPARE(table->model(), section.lastModel.data());
        }
        if (auto *records = qobject_cast<TimeFrameView *>(page))
            QCOMPARE(records->tableModel(), section.lastModel.data());

        // Closing drops the view with its model, whatever model it had.
        const QPointer<QWidget> guard(page);
        // Closing must delete the page and the model it showed, and remove the default database
        // connection.
        closeNow();
        QVERIFY(guard.isNull());
        QVERIFY(section.lastModel.isNull());
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
    }

    void tabsFollowTheFormatOrder()
    {
        StubSection a(0x412, true, RecordsModel, "A");
        StubSection hidden(0x412, false, RecordsModel, "hidden");
        StubSection b(0x212, true, RecordsModel, "B");
        StubSection c(0x412, true, NoModel, "C");
        StubSection d(0xA1, true, RecordsModel, "D");
        StubSection e(0x11A, true, ChartModel, "E");
        StubSection f(0xA1, true, RecordsModel, "F");
        StubSection g(0x142, true, RecordsModel, "G");
        LogFormat format;
        // The hidden section gets no tab and C gets one despite its null model, so each widget
        // keeps the format's order of the remaining sections.
        format.sections << &a << &hidden << &b << &c << &d << &e << &f << &g;
        window->buildTabs(&format);
        auto titles = [this](const char *name) {
            QStringList list;
            for (int i = 0; i < tabs(name)->count(); ++i)
                list << tabs(name)->tabText(i);
            return list;
        };
        QCOMPARE(titles("longTermUpperRightTabWidget"), QStringList({"A", "C"}));
        QCOMPARE(titles("longTermDownRightTabWidget"), QStringList({"B"}));
        QCOMPARE(titles("longTermCentralTabWidget"), QStringList({"E", "G"}));
        QCOMPARE(titles("recordsTabWidget"), QStringList({"D", "F"}));
        for (const QString &name : allTabWidgets())
            QCOMPARE(tabs(name)->currentIndex(), 0);

        // A widget inside a records tab knows its tab; one on the long-term page does not.
        QWidget *inner = tabs("recordsTabWidget")->widget(1)->findChild<QWidget *>();
        QVERIFY(inner);
        QCOMPARE(window->recordsTabIndexOf(inner), 1);
        QCOMPARE(window->recordsTabIndexOf(tabs("recordsTabWidget")->widget(0)), 0);
        QCOMPARE(window->recordsTabIndexOf(tabs("longTermCentralTabWidget")->widget(1)), -1);
        closeNow(); // the views go before the sections they show
    }

    // The side pane shows every tab title of its sections whole where half the window allows, and
    // each title as its tab's tool tip; the records area keeps the rest.
    void sideTitlesWhole_data()
    {
        QTest::addColumn<QStringList>("upper");
        QTest::addColumn<QStringList>("lower");
        QTest::addColumn<bool>("whole");
        QTest::newRow("English") << QStringList{"Maximum crane parameters", "Operating counters"}
                                 << QStringList{"Crane passport", "Settings log"} << true;
        QTest::newRow("Russian") << QStringList{"Сведения об устройстве", "Сведения о кране"}
                                 << QStringList{"Максимальные параметры крана", "Наработка крана"} << true;
        QTest::newRow("wider than half the window")
            << QStringList{"A title as long as a sentence of several words",
                           "Another title of much the same length"}
            << QStringList{"Short"} << false;
    }

    void sideTitlesWhole()
    {
        QFETCH(QStringList, upper);
        QFETCH(QStringList, lower);
        QFETCH(bool, whole);
        // A desktop's usual font (the offscreen platform's own is larger).
        const QFont font = QApplication::font();
        // Tab widths are measured in this font so the expected fit does not depend on the
        // platform's default.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        std::vector<std::unique_ptr<StubSection>> sections;
        LogFormat format;
        for (const QString &title : upper)
            sections.emplace_back(new StubSection(0x412, true, RecordsModel, title));
        for (const QString &title : lower)
            sections.emplace_back(new StubSection(0x212, true, RecordsModel, title));
        for (const auto &section : sections)
            format.sections << section.get();
        window->buildTabs(&format);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        // The fit is checked against this window size; another size would change which titles fit.
        QCOMPARE(window->size(), QSize(950, 572));

        const QList<QPair<QString, QStringList>> sides = {{"longTermUpperRightTabWidget", upper},
                                                          {"longTermDownRightTabWidget", lower}};
        int cut = 0;
        for (const auto &side : sides) {
            QTabBar *bar = tabs(side.first)->tabBar();
            QCOMPARE(bar->count(), side.second.size());
            for (int i = 0; i < bar->count(); ++i) {
                // Each tab's tool tip is its full title, even when the tab text is elided.
                QCOMPARE(tabs(side.first)->tabToolTip(i), side.second.at(i));
                // Every tab is on the bar, none behind scroll arrows.
                QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(side.second.at(i)));
            }
            // The bar's hint has its tabs at their full widths.
            if (bar->tabRect(bar->count() - 1).right() + 1 < bar->sizeHint().width())
                ++cut;
        }
        QCOMPARE(cut == 0, whole);
        // The centre keeps at least half the window, less 20 pixels, however long the side titles
        // are.
        QVERIFY(tabs("longTermCentralTabWidget")->width() >= window->width() / 2 - 20);
        closeNow();
        window->hide();
        QApplication::setFont(font);
    }

    void createTableView()
    {
        StubSection section(0x412, true, PlainModel, "T");
        QTableView *view = window->createTableView(&section);
        QVERIFY(view);
        // The view comes back without a parent, so its caller owns it.
        QVERIFY(!view->parent());
        QCOMPARE(view->model(), section.lastModel.data());
        QVERIFY(view->verticalHeader()->isHidden());
        QCOMPARE(view->model()->columnCount(), 2);
        // The columns share the view's width (FittedTableView): no column behind its edge.
        QVERIFY(qobject_cast<FittedTableView *>(view));
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        delete view;
        // Deleting the view deletes the model it was given.
        QVERIFY(section.lastModel.isNull());
    }
};

QTEST_MAIN(TestOpenLogTabs)
#include "tst_openlog_tabs.moc"
