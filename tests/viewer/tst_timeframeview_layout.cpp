#include "logformat.h"
#include "namedchild.h"
#include "samplelog.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

namespace {

void dragHandle(QWidget *handle, int dy)
{
    const QPoint from(handle->width() / 2, handle->height() / 2);
    const QPoint to = from + QPoint(0, dy);
    QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
    QCoreApplication::processEvents();
}

} // namespace

// The records table of a time-frame view takes the height the window gains and loses; the field
// information below it keeps a few lines, and more when the user drags the splitter between them.
class TestTimeFrameViewLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ViewerLogWindow::prepareApplication(); }
    void cleanupTestCase() { ViewerLogWindow::useLanguage(QStringLiteral("English")); }
    void tableTakesTheHeight_data();
    void tableTakesTheHeight();
};

void TestTimeFrameViewLayout::tableTakesTheHeight_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Russian") << "Russian";
}

void TestTimeFrameViewLayout::tableTakesTheHeight()
{
    QFETCH(QString, language);
    ViewerLogWindow::useLanguage(language);
    // A desktop's usual font (the offscreen platform's own is larger).
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ViewerLogWindow log;
    QVERIFY(log.waitForExposed());
    QCOMPARE(log.window->size(), QSize(950, 572));
    TimeFrameView *view = log.open(SampleLog::ofVersion(22, 3, 16));
    QVERIFY(view);
    NamedChild::of<QAction>(log.window, "actionShowShortTermInfo")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(view->isVisible());

    auto *table = NamedChild::of<QTableView>(view, "tableView");
    auto *info = NamedChild::of<QGroupBox>(view, "groupBoxTimeFrame");
    auto *text = NamedChild::of<QTextEdit>(view, "fieldInfoTextEdit");
    auto *splitter = NamedChild::of<QSplitter>(view, "fieldInfoSplitter");
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->indexOf(table), 0);
    QCOMPARE(splitter->indexOf(info), 1);
    QVERIFY(!splitter->childrenCollapsible());
    QVERIFY(table->model()->rowCount() > 0);
    const int row = table->rowHeight(0);

    // At the default size: eight rows, and two lines of field information below its one-line value.
    QVERIFY2(table->viewport()->height() >= 8 * row,
             qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(table->viewport()->height()).arg(row)));
    const int lines = text->fontMetrics().lineSpacing();
    QVERIFY2(
        text->viewport()->height() >= 2 * lines,
        qPrintable(QStringLiteral("%1 px for lines of %2 px").arg(text->viewport()->height()).arg(lines)));
    const int infoHeight = info->height();
    const int tableHeight = table->height();

    // Larger, the table takes all the window gains; the information keeps its height.
    log.window->resize(1280, 800);
    QCoreApplication::processEvents();
    QCOMPARE(info->height(), infoHeight);
    QCOMPARE(table->height(),
             tableHeight + (splitter->height() - tableHeight - infoHeight - splitter->handleWidth()));
    QVERIFY(table->height() > tableHeight + 200);

    // The user gives the information 60 pixels more; it keeps them as the window changes size.
    dragHandle(splitter->handle(1), -60);
    QCOMPARE(info->height(), infoHeight + 60);
    log.window->resize(950, 572);
    QCoreApplication::processEvents();
    QCOMPARE(info->height(), infoHeight + 60);
    QCOMPARE(table->height(), tableHeight - 60);
    QApplication::setFont(font);
}

QTEST_MAIN(TestTimeFrameViewLayout)
#include "tst_timeframeview_layout.moc"
