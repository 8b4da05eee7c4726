#include "fittedtableview.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<int>)

// The tables of the side pane: their columns share the view's width, and a text cut at its
// column's end ends with "…" and is read whole in its tool tip.
class TestFittedTableView : public QObject
{
    Q_OBJECT

private slots:
    void shareWidths_data();
    void shareWidths();
    void cutValueHasToolTip();
    void columnsTakeTheirTexts_data();
    void columnsTakeTheirTexts();
};

void TestFittedTableView::shareWidths_data()
{
    QTest::addColumn<QVector<int>>("wanted");
    QTest::addColumn<int>("room");
    QTest::addColumn<QVector<int>>("widths");
    // Room to spare: each keeps its width, the last takes the rest.
    QTest::newRow("room to spare") << QVector<int>{100, 50} << 300 << QVector<int>{100, 200};
    QTest::newRow("exactly") << QVector<int>{100, 50} << 150 << QVector<int>{100, 50};
    // Too little: the narrow one keeps its 60, the wide ones share 240 - 60 equally.
    QTest::newRow("two wide, one narrow") << QVector<int>{300, 60, 200} << 240 << QVector<int>{90, 60, 90};
    // A long name beside a value of 80: the value keeps its width, the name has the rest.
    QTest::newRow("long name, short value") << QVector<int>{400, 80} << 250 << QVector<int>{170, 80};
    // Both wider than half: half each.
    QTest::newRow("both wide") << QVector<int>{400, 300} << 250 << QVector<int>{125, 125};
    QTest::newRow("no room") << QVector<int>{40, 30} << 0 << QVector<int>{0, 0};
}

void TestFittedTableView::shareWidths()
{
    QFETCH(QVector<int>, wanted);
    QFETCH(int, room);
    QFETCH(QVector<int>, widths);
    QCOMPARE(FittedTableView::shareWidths(wanted, room), widths);
}

void TestFittedTableView::cutValueHasToolTip()
{
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"ParamName", "ParamValue"});
    model.setItem(0, 0, new QStandardItem("Total operating hours of the slewing gear"));
    model.setItem(0, 1, new QStandardItem("12345.6"));
    model.setItem(1, 0, new QStandardItem("Cycles"));
    model.setItem(1, 1, new QStandardItem("98765"));
    FittedTableView view;
    view.setModel(&model);
    view.resize(180, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    // Both columns within the view, the value column no narrower than its values need.
    QHeaderView *header = view.horizontalHeader();
    QCOMPARE(header->sectionViewportPosition(1) + header->sectionSize(1), view.viewport()->width());
    QVERIFY(header->sectionSize(1) >= view.fontMetrics().horizontalAdvance("12345.6"));

    auto toolTipAt = [&](int row, int column) {
        QToolTip::hideText();
        const QRect cell = view.visualRect(model.index(row, column));
        QHelpEvent event(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A name or value that fits has no tool tip; the long name is cut and has its tool tip.
    QCOMPARE(toolTipAt(1, 0), QString());
    QCOMPARE(toolTipAt(0, 1), QString());
    QCOMPARE(toolTipAt(0, 0), QStringLiteral("Total operating hours of the slewing gear"));
    // Narrower still, the value is cut too and read in its tool tip.
    view.resize(100, 200);
    QCoreApplication::processEvents();
    QVERIFY(header->sectionSize(1) < view.fontMetrics().horizontalAdvance("12345.6"));
    QCOMPARE(toolTipAt(0, 1), QStringLiteral("12345.6"));
}

// Where the view has room, every column is as wide as its widest text, not only its header; so
// too after rows wider than the first ones arrive.
void TestFittedTableView::columnsTakeTheirTexts_data()
{
    QTest::addColumn<bool>("inserted");
    QTest::newRow("texts of the first rows") << false;
    QTest::newRow("a wider row inserted later") << true;
}

void TestFittedTableView::columnsTakeTheirTexts()
{
    QFETCH(bool, inserted);
    const QString wide = QStringLiteral("Slewing gear hours 12345.6");
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({"Id", "Text"});
    model.setItem(0, 0, new QStandardItem(inserted ? QStringLiteral("1") : wide));
    model.setItem(0, 1, new QStandardItem("x"));
    FittedTableView view;
    view.setModel(&model);
    view.resize(600, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    if (inserted) {
        model.appendRow({new QStandardItem(wide), new QStandardItem("y")});
        QCoreApplication::processEvents();
    }
    // The header of the first column is far narrower than its text; the room is far wider.
    QHeaderView *header = view.horizontalHeader();
    QVERIFY(header->sectionSizeHint(0) < view.fontMetrics().horizontalAdvance(wide));
    QVERIFY(view.viewport()->width() > 2 * view.fontMetrics().horizontalAdvance(wide));
    QVERIFY2(header->sectionSize(0) >= view.fontMetrics().horizontalAdvance(wide),
             qPrintable(QString::number(header->sectionSize(0))));
    // The text shows whole: no tool tip.
    QToolTip::hideText();
    const QModelIndex index = model.index(inserted ? 1 : 0, 0);
    const QRect cell = view.visualRect(index);
    QHelpEvent event(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(view.viewport(), &event);
    QVERIFY(!QToolTip::isVisible());
    // The last column takes the rest.
    QCOMPARE(header->sectionViewportPosition(1) + header->sectionSize(1), view.viewport()->width());
}

QTEST_MAIN(TestFittedTableView)
#include "tst_fittedtableview.moc"
