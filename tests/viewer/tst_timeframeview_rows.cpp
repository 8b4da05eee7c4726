#include "customtablemodel.h"
#include "namedchild.h"
#include "recordlogs.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

namespace {

// A 99-0 log of `count` records four seconds apart, all within its last two hours; ids 1..count.
QByteArray manyRecords(int count)
{
    const QDateTime first(QDate(2015, 2, 1), QTime(8, 0, 0));
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i)
        records << RecordLogs::record99(first.addSecs(4 * i), 0).data();
    return RecordLogs::log99(records);
}

} // namespace

// The records table as rows arrive and go: column widths, the field information, text filters.
class TestTimeFrameViewRows : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    TimeFrameView *view = nullptr;

    template <class T> T *child(const char *name) const { return NamedChild::of<T>(view, name); }
    QTableView *table() const { return child<QTableView>("tableView"); }

    // Selects the field of that caption for filtering.
    void chooseField(const QString &caption)
    {
        auto *params = child<QComboBox>("comboBoxParams");
        const int row = params->findText(caption);
        QVERIFY2(row >= 0, qPrintable(caption));
        params->setCurrentIndex(row);
    }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        logWindow = new ViewerLogWindow();
        logWindow->window->resize(950, 572);
        view = logWindow->open(manyRecords(1500));
        QVERIFY(view);
        logWindow->window->findChild<QAction *>("actionShowShortTermInfo")->trigger();
        logWindow->window->recordsTabWidget()->setCurrentIndex(0);
        QVERIFY(view->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(logWindow->window));
    }
    void cleanupTestCase() { delete logWindow; }
    void cleanup()
    {
        child<QPushButton>("buttonFilterClear")->click();
        child<QRadioButton>("last2HoursRadioButton")->click();
        child<QPushButton>("refreshTimeButton")->click();
    }

    // Scrolled to the four-digit ids, the id column is wide enough for them.
    void idColumnGrowsWithFetchedRows()
    {
        QTableView *records = table();
        QAbstractItemModel *model = records->model();
        // Scrolling as a user does to the last rows (the model may fetch them as it goes).
        while (model->canFetchMore(QModelIndex()) ||
               records->verticalScrollBar()->value() < records->verticalScrollBar()->maximum()) {
            records->verticalScrollBar()->setValue(records->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(model->rowCount(), 1500);
        QCOMPARE(model->index(1499, 0).data().toString(), QString("1500"));
        QCoreApplication::processEvents();

        const QModelIndex last = model->index(1499, 0);
        QVERIFY(records->viewport()->rect().intersects(records->visualRect(last)));
        const QString text = last.data().toString();
        const int needed = records->fontMetrics().horizontalAdvance(text);
        const int width = records->horizontalHeader()->sectionSize(0);
        QVERIFY2(width >= static_cast<QAbstractItemView *>(records)->sizeHintForColumn(0),
                 qPrintable(QStringLiteral("%1 < %2").arg(width).arg(
                     static_cast<QAbstractItemView *>(records)->sizeHintForColumn(0))));
        QVERIFY(width > needed);
    }

    // A custom table fetches its rows in batches; a wider row in a later batch widens its column
    // as the batch arrives, with the scroll bar still.
    void columnGrowsWithFetchedBatch()
    {
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE batches_test (id INTEGER PRIMARY KEY, name TEXT)"));
        // Ids 1..600 named "a", but for id 261.
        const QString wide = QString(60, QLatin1Char('W'));
        QVERIFY(q.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                           "INSERT INTO batches_test (id, name) "
                           "SELECT i, CASE i WHEN 261 THEN '%1' ELSE 'a' END FROM n")
                .arg(wide)));
        QList<RecordItem> items{RecordItem(RecordItem::Text, "name", "Name", QString(), nullptr)};
        TimeFrameView custom;
        custom.setModel(new CustomTableModel("batches_test", &items));
        custom.resize(800, 600);
        custom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&custom));
        auto *records = custom.findChild<QTableView *>("tableView");
        QAbstractItemModel *model = records->model();
        QVERIFY(model->canFetchMore(QModelIndex()));
        QVERIFY(model->rowCount() <= 260);

        // The last rows fetched just below the screen: the view fetches no more by itself.
        const int fetched = model->rowCount();
        records->scrollTo(model->index(fetched - 3, 0), QAbstractItemView::PositionAtBottom);
        QCoreApplication::processEvents();
        QCOMPARE(model->rowCount(), fetched);
        QScrollBar *bar = records->verticalScrollBar();
        QVERIFY(bar->value() > 0);
        QHeaderView *header = records->horizontalHeader();
        const int needed = records->fontMetrics().horizontalAdvance(wide);
        QVERIFY(header->sectionSize(1) < needed);

        QSignalSpy scrolled(bar, &QScrollBar::valueChanged);
        model->fetchMore(QModelIndex());
        QCoreApplication::processEvents();
        QVERIFY(model->rowCount() > 260);
        QCOMPARE(model->index(260, 1).data().toString(), wide);
        QCOMPARE(scrolled.count(), 0);
        const int width = header->sectionSize(1);
        const int hint = static_cast<QAbstractItemView *>(records)->sizeHintForColumn(1);
        QVERIFY2(width >= hint, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(hint)));
        QVERIFY2(width > needed, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(needed)));
        // The rows not fetched yet hold the table.
        custom.tableModel()->clear();
        QVERIFY(q.exec("DROP TABLE batches_test"));
    }

    // A refresh or a filter that removes the current row leaves the field information empty.
    void fieldInformationFollowsTheRows_data()
    {
        QTest::addColumn<bool>("byFilter");
        QTest::newRow("refresh") << false;
        QTest::newRow("filter") << true;
    }
    void fieldInformationFollowsTheRows()
    {
        QFETCH(bool, byFilter);
        QTableView *records = table();
        const QModelIndex fourth = records->model()->index(3, 1);
        records->setCurrentIndex(fourth);
        QCOMPARE(child<QLineEdit>("fieldValueLineEdit")->text(), fourth.data(Qt::UserRole + 1).toString());
        QVERIFY(!child<QLineEdit>("fieldValueLineEdit")->text().isEmpty());
        QSignalSpy announced(view, &TimeFrameView::selectedSampleId);

        if (byFilter) {
            QString number;
            for (const RecordItem &item : *view->tableModel()->items) {
                if (number.isEmpty() && (item.type == RecordItem::Number || item.type == RecordItem::Integer))
                    number = item.caption;
            }
            chooseField(number);
            // A range that no record of the log reaches.
            child<QLineEdit>("lineEditAnalogMin")->setText("100000");
            child<QLineEdit>("lineEditAnalogMax")->setText("200000");
            child<QPushButton>("buttonAddFilterValue")->click();
        } else {
            child<QRadioButton>("dayRadioButton")->click();
            child<QPushButton>("refreshTimeButton")->click();
        }
        QVERIFY(!records->currentIndex().isValid());
        QCOMPARE(child<QLineEdit>("fieldValueLineEdit")->text(), QString());
        QCOMPARE(child<QTextEdit>("fieldInfoTextEdit")->toPlainText(), QString());
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().at(0).toUInt(), 0u);
    }

    // A text field without a single stored value offers nothing, and nothing can be added.
    void emptyTextFieldOffersNothing()
    {
        QVERIFY(view->tableModel()->items);
        QStringList texts;
        for (const RecordItem &item : *view->tableModel()->items) {
            if (item.type == RecordItem::Text)
                texts << item.caption;
        }
        QVERIFY(texts.contains("Remark"));
        chooseField("Remark");
        auto *values = child<QComboBox>("comboBoxStringFilter");
        QVERIFY(!values->isHidden());
        QCOMPARE(values->count(), 0);

        const int rows = table()->model()->rowCount();
        child<QPushButton>("buttonAddFilterValue")->click();
        QCOMPARE(view->tableModel()->GetFiltersDesc(), QStringList());
        QCOMPARE(child<QListView>("listViewValueFilter")->model()->rowCount(), 0);
        QCOMPARE(table()->model()->rowCount(), rows);
    }
};

QTEST_MAIN(TestTimeFrameViewRows)
#include "tst_timeframeview_rows.moc"
