/*
 * Tests TimeFrameView over a crane log that `craneLog` builds and `initTestCase` opens once in a
 * ViewerLogWindow. Each slot drives the shared view only through its named children (radio
 * buttons, Refresh, table, combos, actions), then checks the ids, cells, colours and signals it
 * gets. That view keeps its frame between slots, so each slot chooses a frame with `refreshWith`
 * first. `cleanup` shows every column again and clears the value filter. Some slots build their
 * own TimeFrameView over a table made by SQL and drop that table at the end.
 */
#include "columnsselectiondialog.h"
#include "customtablemodel.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "namedchild.h"
#include "recordlogs.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

namespace {

// A reading of the recorder's clock (a date-time of spec UTC).
QDateTime march(int day, int h, int m, int s)
{
    // The spec is UTC, so a stamp names the same instant whatever zone the test runs in, and the
    // frame boundaries below fall where the expected ids say.
    return QDateTime(QDate(2015, 3, day), QTime(h, m, s), Qt::UTC);
}

// Eight records of a 1-1 log, ids 1..8. Boom angle 25.00 deg, boom length 10.00 m and load
// 1.00 t unless said otherwise:
//   3: load 3.00 t
//   7: load 2.50 t, boom length 61.00 m (at or above max 60: red), outputs "10"
//   8: load 5.00 t, boom length 20.50 m, boom angle raw 110.0 -> -18.00 deg (below min -10: red),
//      outputs "01"
QByteArray craneLog()
{
    // The stamps sit at the edges of the frames. Record 1 is a second before 5 March and record 4
    // a second before 12 March, so day 5 March keeps {2, 3} and the week from 5 March keeps {2, 3,
    // 4} but not 5. Record 6 (7:59:59) and record 7 (8:00) straddle the start of the two hours
    // before the last record at 10:00, so that frame keeps {7, 8}.
    const QDateTime stamps[] = {march(4, 23, 59, 59),  march(5, 0, 0, 0),  march(5, 12, 0, 0),
                                march(11, 23, 59, 59), march(12, 0, 0, 0), march(12, 7, 59, 59),
                                march(12, 8, 0, 0),    march(12, 10, 0, 0)};
    // Collects the raw records, one per stamp, in id order.
    QList<QByteArray> records;
    for (int i = 0; i < 8; ++i) {
        // Every record starts with the common values of the list above; `i` is one less than the
        // id, so `i == 2` is record 3, `i == 6` record 7 and `i == 7` record 8.
        Bytes r = RecordLogs::record11(stamps[i]);
        r.u16(4, 0x1900).u16(6, 0x0A00).u16(14, 0x0100);
        if (i == 2)
            r.u16(14, 0x0300);
        if (i == 6)
            r.u16(14, 0x0280).u16(6, 0x3D00).u8(9, 0x80).u8(24, 0x10);
        if (i == 7)
            r.u16(14, 0x0500).u16(6, 0x1480).u16(4, 0x6E00).u8(9, 0x40);
        records << r.data();
    }
    // The whole log as bytes, which `initTestCase` hands to `logWindow->open`.
    return RecordLogs::log11(records);
}

// Share of the pixels inside a cell that are pure red.
double redShare(const QImage &image, const QRect &cell)
{
    // Counts pixels whose colour equals pure red exactly, so blended edge pixels and the cell's
    // text do not count.
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            red += QColor(image.pixel(x, y)) == QColor(Qt::red) ? 1 : 0;
    }
    // An empty rectangle yields 0 rather than dividing by a zero area.
    return cell.isEmpty() ? 0.0 : double(red) / (cell.width() * cell.height());
}

// A double click as a user makes it: press and release, then the second press.
void doubleClick(QTableView *table, const QModelIndex &index)
{
    // The centre of the cell's rectangle in viewport coordinates, so the cell must be scrolled
    // into view before this is called.
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    // The click before gives the press and release that precede the second press of a real double
    // click.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

// The margin an item view keeps on either side of a cell's text.
int cellMargin(const QWidget *view)
{
    // `longTextsBounded` allows four of these margins on top of the text's advance as the most a
    // column may take.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

} // namespace

// Model columns of the 1-1 records: 0 id, 1 date, 2 time, 3 boom angle, 4 boom length, 10 load,
// 18 outputs, 19 remark.
class TestTimeFrameView : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    // The view opened from the crane log, shared by every slot that does not build its own view.
    TimeFrameView *view = nullptr;

    // Looks up named children of the shared view only; slots with a view of their own call
    // `findChild` on it.
    template <class T> T *child(const char *name) const { return NamedChild::of<T>(view, name); }
    QTableView *table() const { return child<QTableView>("tableView"); }
    QAbstractItemModel *model() const { return table()->model(); }

    // Both steps are needed: `frameWaitsForRefresh` shows that choosing a frame alone leaves the
    // rows as they were.
    void refreshWith(const char *button)
    {
        child<QRadioButton>(button)->click();
        child<QPushButton>("refreshTimeButton")->click();
    }

private slots:
    void initTestCase()
    {
        // Runs before any window is made.
        ViewerLogWindow::prepareApplication();
        logWindow = new ViewerLogWindow();
        QVERIFY(logWindow->waitForExposed());
        view = logWindow->open(craneLog());
        QVERIFY(view);
        // Shows the short-term info and makes the first records tab current. After that the view
        // must be visible, which `limitColours` and `hideColumns` need to grab pixels and click at
        // cell positions.
        logWindow->window->findChild<QAction *>("actionShowShortTermInfo")->trigger();
        logWindow->window->recordsTabWidget()->setCurrentIndex(0);
        QVERIFY(view->isVisible());
    }
    // Slots that made their own views or tables free those themselves.
    void cleanupTestCase() { delete logWindow; }
    // Runs after each slot, undoing the column hiding and value filters a slot may leave behind,
    // so the next slot sees all 20 columns and every row of its frame.
    void cleanup()
    {
        view->showAllColumns();
        child<QPushButton>("buttonFilterClear")->click();
    }

    void freshForm()
    {
        // A view never bound to a model, so none of the shared view's state reaches these checks.
        TimeFrameView fresh;
        QCOMPARE(fresh.size(), QSize(956, 463));
        QVERIFY(!fresh.tableModel());
        auto *id = fresh.findChild<QAction *>("actionShowGraphId");
        auto *time = fresh.findChild<QAction *>("actionShowGraphTime");
        QCOMPARE(id->text(), QString("Show Graph (Id)"));
        QCOMPARE(time->text(), QString("Show Graph (Time)"));
        // With no model the graph commands are disabled; `binding` shows them enabled once a model
        // is set.
        QVERIFY(!id->isEnabled() && !time->isEnabled());
        auto *tableView = fresh.findChild<QTableView *>("tableView");
        QCOMPARE(tableView->actions(), (QList<QAction *>{id, time}));
        QCOMPARE(tableView->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(tableView->verticalHeader()->isHidden());
        auto *tabs = fresh.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QString("Date filter"));
        QCOMPARE(tabs->tabText(1), QString("Value filter"));
        QVERIFY(fresh.findChild<QRadioButton *>("last2HoursRadioButton")->isChecked());
        QCOMPARE(fresh.findChild<QDateTimeEdit *>("startDateTimeEdit")->displayFormat(),
                 QString("dd MMM yyyy H:mm:ss"));
        QCOMPARE(fresh.findChild<QGroupBox *>("groupBoxTimeFrame")->title(), QString("Field info"));
        QCOMPARE(fresh.findChild<QLabel *>("labelAnalogMin")->text(), QString("Минимум"));
        QVERIFY(fresh.findChild<QTextEdit *>("fieldInfoTextEdit")->isReadOnly());
        QVERIFY(fresh.findChild<QLineEdit *>("lineEditDiscrMask")->isReadOnly());
    }

    // Right after binding: the last two hours before the last record, both ends included.
    void binding()
    {
        // The view parents its model, so the model goes when the view goes.
        QCOMPARE(view->tableModel()->parent(), view);
        QVERIFY(child<QRadioButton>("last2HoursRadioButton")->isChecked());
        // The last record is at 10:00, so the frame runs from 8:00 to 10:00. Record 7 at 8:00
        // exactly is in it and record 6 at 7:59:59 is not.
        QCOMPARE(shownIds(model()), (QList<uint>{7, 8}));
        QCOMPARE(model()->columnCount(), 20);
        QCOMPARE(table()->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
        // The calendar spans the dates of the first and the last record, and the period edits
        // start at their exact stamps.
        QCOMPARE(child<QCalendarWidget>("calendarWidget")->minimumDate(), QDate(2015, 3, 4));
        QCOMPARE(child<QCalendarWidget>("calendarWidget")->maximumDate(), QDate(2015, 3, 12));
        QCOMPARE(child<QDateTimeEdit>("startDateTimeEdit")->dateTime(), march(4, 23, 59, 59));
        QCOMPARE(child<QDateTimeEdit>("endDateTimeEdit")->dateTime(), march(12, 10, 0, 0));
        QVERIFY(child<QAction>("actionShowGraphId")->isEnabled());
        QVERIFY(child<QAction>("actionShowGraphTime")->isEnabled());

        // Numbers, whole numbers, bit sets and texts are offered; date and time are not.
        auto *params = child<QComboBox>("comboBoxParams");
        // All 20 model columns except id, date and time: 20 − 3 = 17. Entry k is model column k +
        // 3, so entry 7 is load (column 10), 15 outputs (column 18) and 16 remark (column 19).
        QCOMPARE(params->count(), 17);
        QCOMPARE(params->itemText(0), QString("Boom angle"));
        QCOMPARE(params->itemText(7), QString("Load weight"));
        QCOMPARE(params->itemText(15), QString("Outputs"));
        QCOMPARE(params->itemText(16), QString("Remark"));
        QCOMPARE(params->currentIndex(), 0);
        // Boom angle, the first entry, is a number, so the analog group with its limits shows and
        // the bit and text controls stay hidden.
        QVERIFY(!child<QGroupBox>("groupBoxAnalogParam")->isHidden());
        QVERIFY(child<QGroupBox>("groupBoxDiscreteParam")->isHidden());
        QVERIFY(child<QComboBox>("comboBoxStringFilter")->isHidden());
        QCOMPARE(child<QLineEdit>("lineEditAnalogMin")->text(), QString("-10"));
        QCOMPARE(child<QLineEdit>("lineEditAnalogMax")->text(), QString("110"));
    }

    void frames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QList<uint>>("expected");
        // Null values mark a row that does not use the day or the period; `frames` sets a widget
        // only when its value is valid.
        const QDate none;
        const QDateTime unused;
        QTest::newRow("all, last record included")
            << "allDatesRadioButton" << none << unused << unused << QList<uint>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("last 2 hours")
            << "last2HoursRadioButton" << none << unused << unused << QList<uint>{7, 8};
        QTest::newRow("day 5 March") << "dayRadioButton" << QDate(2015, 3, 5) << unused << unused
                                     << QList<uint>{2, 3};
        QTest::newRow("day 12 March")
            << "dayRadioButton" << QDate(2015, 3, 12) << unused << unused << QList<uint>{5, 6, 7, 8};
        QTest::newRow("week from 5 March")
            << "weekRadioButton" << QDate(2015, 3, 5) << unused << unused << QList<uint>{2, 3, 4};
        // Both ends are kept: record 3 at 5 March 12:00 and record 5 at 12 March 0:00 fall exactly
        // on them.
        QTest::newRow("period") << "periodRadioButton" << none << march(5, 12, 0, 0) << march(12, 0, 0, 0)
                                << QList<uint>{3, 4, 5};
        // A start after the end keeps no record at all; the ends are not swapped.
        QTest::newRow("period reversed")
            << "periodRadioButton" << none << march(12, 0, 0, 0) << march(5, 12, 0, 0) << QList<uint>{};
    }
    void frames()
    {
        QFETCH(QString, button);
        QFETCH(QDate, day);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QList<uint>, expected);
        // The day and the period edits are set before Refresh, since Refresh reads them when it
        // builds the frame.
        if (day.isValid())
            child<QCalendarWidget>("calendarWidget")->setSelectedDate(day);
        if (start.isValid()) {
            child<QDateTimeEdit>("startDateTimeEdit")->setDateTime(start);
            child<QDateTimeEdit>("endDateTimeEdit")->setDateTime(end);
        }
        // The temporary byte array lives to the end of this statement, long enough for the name
        // lookups inside `refreshWith`.
        refreshWith(button.toLatin1().constData());
        QCOMPARE(shownIds(model()), expected);
    }

    // Choosing a frame does nothing until Refresh; filters stay in force across refreshes.
    void frameWaitsForRefresh()
    {
        refreshWith("last2HoursRadioButton");
        child<QRadioButton>("allDatesRadioButton")->click();
        // Clicking another frame changed nothing yet: still the last two hours.
        QCOMPARE(shownIds(model()), (QList<uint>{7, 8}));
        child<QPushButton>("refreshTimeButton")->click();
        QCOMPARE(shownIds(model()).size(), 8);
    }

    void fieldInfo()
    {
        refreshWith("allDatesRadioButton");
        QSignalSpy sample(view, &TimeFrameView::selectedSampleId);
        QSignalSpy row(view, &TimeFrameView::currentModelRowChanged);
        // Under all dates, row 7 is id 8 and column 10 its load of 5.00 t.
        table()->setCurrentIndex(model()->index(7, 10));
        QCOMPARE(child<QTextEdit>("fieldInfoTextEdit")->toPlainText(),
                 QString("min: 0.00\tmax:256.00\twarn: 255.00"));
        QCOMPARE(child<QLineEdit>("fieldValueLineEdit")->text(), QString("Load weight = 5.00 t"));
        // One change of current cell emits the sample id (8) and the model row (7) once each.
        QCOMPARE(sample.size(), 1);
        QCOMPARE(sample.first().first().toUInt(), 8u);
        QCOMPARE(row.first().first().toUInt(), 7u);

        // A bit set: its states and the explanation of its bits.
        table()->setCurrentIndex(model()->index(6, 18));
        QCOMPARE(child<QLineEdit>("fieldValueLineEdit")->text(), QString("Outputs = 10"));
        const QString info = child<QTextEdit>("fieldInfoTextEdit")->toPlainText();
        QVERIFY2(info.contains("Bit descriptions:") && info.contains("out2 = 1") && info.contains("out1 = 0"),
                 qPrintable(info));
        QVERIFY2(info.contains("1 = On"), qPrintable(info));
        QCOMPARE(sample.last().first().toUInt(), 7u);
    }

    // The graph's choice of a record makes it current; an unknown id leaves no cell current.
    void selectSample()
    {
        refreshWith("allDatesRadioButton");
        QSignalSpy sample(view, &TimeFrameView::selectedSampleId);
        QSignalSpy row(view, &TimeFrameView::currentModelRowChanged);
        // Under all dates, id 5 is row 4. Only its id cell becomes current and selected.
        view->setSelectedSampleId(5);
        QCOMPARE(table()->currentIndex(), model()->index(4, 0));
        QCOMPARE(table()->selectionModel()->selectedIndexes(), QModelIndexList{model()->index(4, 0)});
        QCOMPARE(sample.size(), 1);
        QCOMPARE(sample.first().first().toUInt(), 5u);
        QCOMPARE(row.first().first().toUInt(), 4u);
        QCOMPARE(child<QLineEdit>("fieldValueLineEdit")->text(), QString("Id = 5 "));

        // Choosing the id that is already current emits nothing more.
        view->setSelectedSampleId(5);
        QCOMPARE(sample.size(), 1);

        // An id no row holds clears the current cell. The view signals id 0 and row 4294967295,
        // the largest 32-bit unsigned value, for no row.
        view->setSelectedSampleId(99);
        QVERIFY(!table()->currentIndex().isValid());
        QCOMPARE(sample.last().first().toUInt(), 0u);
        QCOMPARE(row.last().first().toUInt(), 4294967295u);
    }

    void limitColours()
    {
        // Row 0 is id 7, whose boom length 61.00 is at or above the maximum 60. Row 1 is id 8,
        // whose boom angle −18.00 is below the minimum −10. Each of those cells alone is red.
        refreshWith("last2HoursRadioButton");
        QCOMPARE(shownIds(model()), (QList<uint>{7, 8}));
        const QColor red(Qt::red);
        QCOMPARE(model()->index(0, 4).data(Qt::BackgroundRole).value<QBrush>().color(), red);
        QVERIFY(!model()->index(1, 4).data(Qt::BackgroundRole).isValid());
        QCOMPARE(model()->index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(), red);
        QCOMPARE(model()->index(1, 3).data().toString(), QString("-18.00"));
        QVERIFY(!model()->index(0, 3).data(Qt::BackgroundRole).isValid());

        // What the table paints: the red cell, and a plain one beside it.
        table()->clearSelection();
        table()->setCurrentIndex(QModelIndex());
        const QImage shot = table()->viewport()->grab().toImage();
        const QRect redCell = table()->visualRect(model()->index(0, 4));
        const QRect plainCell = table()->visualRect(model()->index(1, 4));
        // More than half red leaves room for the cell's text and grid line inside its rectangle.
        QVERIFY(redShare(shot, redCell) > 0.5);
        QCOMPARE(redShare(shot, plainCell), 0.0);

        // A warning level below the maximum colours yellow.
        QList<RecordItem> items{RecordItem(RecordItem::Number, "LStr", "Boom length", "m", 2, 0.0, 15.0, 60.0,
                                           nullptr, RecordItem::Shown)};
        TimeFrameView warned;
        // Reads the same `tpchr` records the crane log filled; a fresh view starts at the last two
        // hours, hence ids {7, 8}.
        warned.setModel(new TableModel("tpchr", &items));
        QAbstractItemModel *m = warned.tableModel();
        QCOMPARE(shownIds(m), (QList<uint>{7, 8}));
        QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), red);
        QCOMPARE(m->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    }

    void hideColumns()
    {
        refreshWith("last2HoursRadioButton");
        // Fits the columns so the centres of the cells to be clicked lie inside the viewport.
        table()->resizeColumnsToContents();
        // The id column hides nothing.
        doubleClick(table(), model()->index(0, 0));
        QCOMPARE(model()->columnCount(), 20);

        // Hides boom angle, so every later column moves one to the left and boom length becomes
        // column 3; the rows stay.
        doubleClick(table(), model()->index(0, 3));
        QCOMPARE(model()->columnCount(), 19);
        QCOMPARE(model()->headerData(3, Qt::Horizontal).toString(), QString("Boom length"));
        QCOMPARE(shownIds(model()), (QList<uint>{7, 8}));

        // The choice lives in the section's field list: a column dialog or another model over the
        // same list (the report's and the graph's) sees the same fields.
        QList<RecordItem> *items = view->tableModel()->items;
        // Item 2 is model column 3, since the model puts the id column before the items.
        QCOMPARE(items->at(2).name, QString("UgStr"));
        QCOMPARE(items->at(2).visibility, RecordItem::Hidden);
        ColumnsSelectionDialog dialog(*items);
        QVERIFY(!dialog.selectedColumns().contains("UgStr"));
        QVERIFY(dialog.selectedColumns().contains("LStr"));
        // A second model over the same list, once its query is rebuilt, leaves out the hidden
        // field too.
        TableModel other("tpchr", items);
        other.RebuildQuery();
        QCOMPARE(other.columnCount(), 19);

        view->showAllColumns();
        QCOMPARE(model()->columnCount(), 20);
        QCOMPARE(model()->headerData(3, Qt::Horizontal).toString(), QString("Boom angle"));
        QCOMPARE(items->at(2).visibility, RecordItem::Shown);
    }

    // A custom table has no record dates: it is shown whole and its filters and graphs stay inert.
    void customTable()
    {
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE areas_test (id INTEGER PRIMARY KEY, name TEXT, corners TEXT)"));
        QVERIFY(q.exec("INSERT INTO areas_test (name, corners) VALUES ('Area-1', '(1, 2), (3, 4)'), "
                       "('Area-2', '(5, 6), (7, 8)')"));
        QList<RecordItem> items{RecordItem(RecordItem::Text, "name", "Name", QString(), nullptr),
                                RecordItem(RecordItem::Text, "corners", "Corners", QString(), nullptr)};
        // Collects the messages logged while the custom view works, for the check at the end.
        MessageCapture messages;
        TimeFrameView custom;
        // Column 0 is the id, 1 the name and 2 the corners.
        custom.setModel(new CustomTableModel("areas_test", &items));
        QAbstractItemModel *m = custom.tableModel();
        QCOMPARE(shownIds(m), (QList<uint>{1, 2}));
        QCOMPARE(m->index(1, 1).data().toString(), QString("Area-2"));
        QVERIFY(!custom.findChild<QTabWidget *>("tabWidget")->isEnabled());
        QVERIFY(!custom.findChild<QAction *>("actionShowGraphId")->isEnabled());
        QVERIFY(!custom.findChild<QAction *>("actionShowGraphTime")->isEnabled());
        // Refresh on a table without dates leaves the rows as they are.
        custom.findChild<QPushButton *>("refreshTimeButton")->click();
        QCOMPARE(shownIds(m), (QList<uint>{1, 2}));

        auto *customTable = custom.findChild<QTableView *>("tableView");
        custom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&custom));
        // Hides the name column, so column 1 now holds the corners.
        doubleClick(customTable, m->index(0, 1));
        QCOMPARE(m->columnCount(), 2);
        QCOMPARE(m->index(0, 1).data().toString(), QString("(1, 2), (3, 4)"));
        custom.showAllColumns();
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(shownIds(m), (QList<uint>{1, 2}));
        // Hiding and showing columns of a custom table must not log a failed query.
        QVERIFY2(!messages.contains("Error executing query"), qPrintable(messages.messages().join("\n")));
        QVERIFY(q.exec("DROP TABLE areas_test"));
    }

    // Twenty texts of a million characters each: a cell shows, and the column is sized for, what
    // a printed cell holds, never the whole text.
    void longTextsBounded()
    {
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE long_test (id INTEGER PRIMARY KEY, RecordDate, Remark)"));
        // `hex(zeroblob(500000))` gives 500000 × 2 = 1000000 zero digits; `replace` turns them
        // into 1000000 'w', one such text for each of the ids 1 to 20.
        QVERIFY(q.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                       "INSERT INTO long_test SELECT i, '2020-01-01T00:00:00', "
                       "replace(hex(zeroblob(500000)), '0', 'w') FROM n"));
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Text, "Remark", "Remark", QString(), nullptr)};
        TimeFrameView texts;
        texts.setModel(new TableModel("long_test", &items));
        // The rows carry a date of 2020, outside the default last two hours of the empty frame, so
        // the frame is widened to all dates first.
        texts.findChild<QRadioButton *>("allDatesRadioButton")->click();
        texts.findChild<QPushButton *>("refreshTimeButton")->click();
        texts.show();
        QVERIFY(QTest::qWaitForWindowExposed(&texts));
        QAbstractItemModel *m = texts.tableModel();
        QCOMPARE(m->rowCount(), 20);
        // A cell keeps the first 3000 characters, then an ellipsis and the full length.
        const QString shown = QString(3000, QLatin1Char('w')) + QStringLiteral("… (1000000 characters)");
        for (int row = 0; row < 20; ++row) {
            QCOMPARE(m->index(row, 2).data().toString(), shown);
            // The user role gives the same reading with a leading space.
            QCOMPARE(m->index(row, 2).data(Qt::UserRole).toString(), QLatin1Char(' ') + shown);
        }
        auto *table = texts.findChild<QTableView *>("tableView");
        // The advance of the shown reading plus four margins; neither the view's size hint nor the
        // header's section may be wider, so no column is sized for a million characters.
        const int widest = table->fontMetrics().horizontalAdvance(shown) + 4 * cellMargin(table);
        const int hint = static_cast<QAbstractItemView *>(table)->sizeHintForColumn(2);
        QVERIFY2(hint <= widest, qPrintable(QString::number(hint)));
        QVERIFY(table->horizontalHeader()->sectionSize(2) <= widest);
        // The filter's list shows the text so too, and keeps the whole text to filter by.
        auto *values = texts.findChild<QComboBox *>("comboBoxStringFilter");
        // The 20 texts are equal, so the list holds one entry, whose data is the whole text for
        // filtering.
        QCOMPARE(values->count(), 1);
        QCOMPARE(values->itemText(0), shown);
        QCOMPARE(values->itemData(0).toString(), QString(1000000, QLatin1Char('w')));
        QVERIFY(q.exec("DROP TABLE long_test"));
    }

    // Texts that are alike in the characters a cell shows: the filter's list shows them alike,
    // and applied, each keeps the rows of its whole text, never those of the text shown.
    void textFilterByTheWholeText()
    {
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE alike_test (id INTEGER PRIMARY KEY, RecordDate, Remark)"));
        const QString alike(3000, QLatin1Char('w'));
        QVERIFY(q.prepare("INSERT INTO alike_test VALUES (?, '2020-01-01T00:00:00', ?)"));
        for (int id = 1; id <= 5; ++id) {
            q.addBindValue(id);
            // Ids 1 to 3 end in 1000 'a' and ids 4 and 5 in 1000 'b'. Each text is 4000
            // characters, and the two differ only past the 3000 a cell shows.
            q.addBindValue(alike + QString(1000, QLatin1Char(id <= 3 ? 'a' : 'b')));
            QVERIFY(q.exec());
        }
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Text, "Remark", "Remark", QString(), nullptr)};
        TimeFrameView texts;
        texts.setModel(new TableModel("alike_test", &items));
        texts.findChild<QRadioButton *>("allDatesRadioButton")->click();
        texts.findChild<QPushButton *>("refreshTimeButton")->click();
        QCOMPARE(texts.tableModel()->rowCount(), 5);
        auto *values = texts.findChild<QComboBox *>("comboBoxStringFilter");
        // Two distinct whole texts give two entries, shown alike as the first 3000 characters
        // followed by "… (4000 characters)".
        QCOMPARE(values->count(), 2);
        const QString shown = alike + QStringLiteral("… (4000 characters)");
        QCOMPARE(values->itemText(0), shown);
        QCOMPARE(values->itemText(1), shown);
        // Finds the entry by its whole text, since the shown texts cannot tell the two apart.
        const int b = values->findData(alike + QString(1000, QLatin1Char('b')));
        QVERIFY(b >= 0);
        values->setCurrentIndex(b);
        texts.findChild<QPushButton *>("buttonAddFilterValue")->click();
        QAbstractItemModel *m = texts.tableModel();
        // The filter keeps ids 4 and 5, the rows of the whole 'b' text, and not the 'a' rows that
        // show the same.
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 0).data().toInt(), 4);
        QCOMPARE(m->index(1, 0).data().toInt(), 5);
        QVERIFY(q.exec("DROP TABLE alike_test"));
    }

    // An empty table has no full interval: the calendar and the period keep what they had.
    void emptyTable()
    {
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE empty_test (id INTEGER PRIMARY KEY, RecordDate, Q)"));
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Number, "Q", "Load weight", "t", 2, nullptr)};
        TimeFrameView empty;
        auto *calendar = empty.findChild<QCalendarWidget *>("calendarWidget");
        auto *start = empty.findChild<QDateTimeEdit *>("startDateTimeEdit");
        // Read before binding, so the checks after it can tell that an empty table moved neither
        // the calendar nor the period.
        const QDate minimum = calendar->minimumDate();
        const QDateTime startBefore = start->dateTime();
        empty.setModel(new TableModel("empty_test", &items));
        QCOMPARE(calendar->minimumDate(), minimum);
        QCOMPARE(start->dateTime(), startBefore);
        // Each of these frames on an empty table gives no rows rather than failing.
        for (const char *button : {"allDatesRadioButton", "dayRadioButton", "weekRadioButton"}) {
            empty.findChild<QRadioButton *>(button)->click();
            empty.findChild<QPushButton *>("refreshTimeButton")->click();
            QCOMPARE(empty.tableModel()->rowCount(), 0);
        }
        QVERIFY(q.exec("DROP TABLE empty_test"));
    }

    void graphCommands()
    {
        refreshWith("last2HoursRadioButton");
        QTabWidget *records = logWindow->window->recordsTabWidget();
        const int tabs = records->count();
        records->setCurrentIndex(0);
        // Adds the id graph as a new tab after the existing ones, titled with the section's tab
        // name, while the table's tab stays current.
        child<QAction>("actionShowGraphId")->trigger();
        QCOMPARE(records->count(), tabs + 1);
        QCOMPARE(records->tabText(tabs), records->tabText(0) + " - Graph Id");
        QCOMPARE(records->currentIndex(), 0);
        child<QAction>("actionShowGraphTime")->trigger();
        // The time graph takes the id graph's place, so one extra tab remains.
        QTRY_COMPARE(records->count(), tabs + 1);
        QCOMPARE(records->tabText(tabs), records->tabText(0) + " - Graph Time");
        QVERIFY(view->graph());

        // The graph's choice of a record reaches the table.
        QVERIFY(QMetaObject::invokeMethod(view->graph(), "selectedSampleId", Q_ARG(uint, 8u)));
        QCOMPARE(table()->currentIndex(), model()->index(1, 0));
        QCOMPARE(child<QLineEdit>("fieldValueLineEdit")->text(), QString("Id = 8 "));

        // Refresh closes the open graph and its tab; QTRY_COMPARE waits in case the tab goes only
        // once events run.
        child<QPushButton>("refreshTimeButton")->click();
        QTRY_COMPARE(records->count(), tabs);
        QVERIFY(!view->graph());

        // A view outside the records tab widget titles its graph without a section name.
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Number, "Q", "Load weight", "t", 2, nullptr)};
        TimeFrameView centre;
        centre.setModel(new TableModel("tpchr", &items));
        // This view sits in no records tab widget, yet its graph still opens as a tab there, with
        // an empty section name before " - Graph Id".
        centre.showGraph(0);
        QCOMPARE(records->count(), tabs + 1);
        QCOMPARE(records->tabText(tabs), QString(" - Graph Id"));
        centre.closeGraph();
        QTRY_COMPARE(records->count(), tabs);

        // A view that goes takes its graph along, since the graph reads the view's model.
        auto *gone = new TimeFrameView();
        gone->setModel(new TableModel("tpchr", &items));
        gone->showGraph(1);
        QCOMPARE(records->count(), tabs + 1);
        QPointer<QWidget> graph = gone->graph();
        // Deleting the view deletes its graph too, which clears the QPointer and removes the
        // graph's tab.
        delete gone;
        QVERIFY(!graph);
        QCOMPARE(records->count(), tabs);
    }
};

QTEST_MAIN(TestTimeFrameView)
#include "tst_timeframeview.moc"
