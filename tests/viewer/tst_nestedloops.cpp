#include "mainwindow.h"
#include "modaldriver.h"
#include "recordstimeplot.h"
#include "reportlog.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Commands that close the open log, arriving while a view runs a loop of its own: the view,
// its models and the database go only once that loop has ended, and the command has the same
// result as anywhere else.
class TestNestedLoops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ViewerLogWindow::prepareApplication(); }

    // The records table and the graph's details list show their actions in a menu run by
    // QMenu::exec on a menu of their own. The key that closes the menu and Ctrl+W or Ctrl+O come
    // in one batch, as they do after a pause of the program, so the shortcut is handled before
    // exec has returned.
    void closeFromInsideContextMenu_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::addColumn<int>("key");
        QTest::newRow("records table, Ctrl+W") << false << int(Qt::Key_W);
        QTest::newRow("records table, Ctrl+O") << false << int(Qt::Key_O);
        QTest::newRow("details list, Ctrl+W") << true << int(Qt::Key_W);
        QTest::newRow("details list, Ctrl+O") << true << int(Qt::Key_O);
    }

    void closeFromInsideContextMenu()
    {
        QFETCH(bool, graph);
        QFETCH(int, key);

        ViewerLogWindow viewer;
        MainWindow *window = viewer.window;
        QVERIFY(viewer.waitForExposed());
        QPointer<TimeFrameView> view = viewer.open(ReportLog::container());
        QVERIFY(view);
        const QString archive = window->fileName();
        window->findChild<QAction *>("actionShowShortTermInfo")->trigger();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QTabWidget *records = window->recordsTabWidget();
        QPointer<QWidget> page = view.data();
        QTableView *list = view->findChild<QTableView *>("tableView");
        if (graph) {
            view->findChild<QAction *>("actionShowGraphId")->trigger();
            auto *plot = qobject_cast<RecordsTimePlot *>(records->widget(records->count() - 1));
            QVERIFY(plot);
            records->setCurrentWidget(plot);
            page = plot;
            list = plot->findChild<QTableView *>("frameDataView");
        } else {
            records->setCurrentWidget(view);
        }
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);

        ModalDriver driver;
        // Ctrl+O opens the same archive again.
        driver.fileAnswers << archive;
        QSignalSpy commands(window->findChild<QAction *>(key == Qt::Key_W ? "actionClose" : "actionOpen"),
                            &QAction::triggered);
        QPointer<QMenu> menu;
        QTimer::singleShot(0, this, [&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QTest::keyClick(menu, Qt::Key_Escape);
            QTest::keyClick(window, Qt::Key(key), Qt::ControlModifier);
            // What the menu's loop does with the rest of the batch before exec returns.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        const QPoint at = list->viewport()->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &request);

        QVERIFY(menu.isNull());
        QCOMPARE(commands.count(), 1);
        // The pages of the log closed go once the loop has returned.
        QTRY_VERIFY(page.isNull());
        QVERIFY(view.isNull());
        if (key == Qt::Key_W) {
            QVERIFY(!window->isLogOpen());
            QCOMPARE(records->count(), 0);
        } else {
            QVERIFY(window->isLogOpen());
            QCOMPARE(window->fileName(), archive);
            QVERIFY(qobject_cast<TimeFrameView *>(records->widget(0)));
        }
        QVERIFY(driver.modalBoxes().isEmpty());
    }

    // The graph's Save dialog runs a loop of its own. A command handled in it that closes the log
    // or the graph (the table's refresh) leaves the graph standing until the dialog has returned;
    // a closed log's pages take no more input and their models hold no query meanwhile.
    void closeFromInsideSaveDialog_data()
    {
        QTest::addColumn<bool>("closeLog");
        QTest::newRow("Close") << true;
        QTest::newRow("table refreshed") << false;
    }

    void closeFromInsideSaveDialog()
    {
        QFETCH(bool, closeLog);

        ViewerLogWindow viewer;
        MainWindow *window = viewer.window;
        QVERIFY(viewer.waitForExposed());
        QPointer<TimeFrameView> view = viewer.open(ReportLog::container());
        QVERIFY(view);
        window->findChild<QAction *>("actionShowShortTermInfo")->trigger();
        QTabWidget *records = window->recordsTabWidget();
        view->findChild<QAction *>("actionShowGraphId")->trigger();
        QPointer<RecordsTimePlot> plot =
            qobject_cast<RecordsTimePlot *>(records->widget(records->count() - 1));
        QVERIFY(plot);
        records->setCurrentWidget(plot);
        QVERIFY(QTest::qWaitForWindowExposed(plot->window()));

        bool ran = false;
        bool standing = false;
        bool disabled = false;
        bool queriesLet = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            ran = true;
            const QList<QWidget *> pages{view.data(), plot.data()};
            if (closeLog)
                window->findChild<QAction *>("actionClose")->trigger();
            else
                view->findChild<QPushButton *>("refreshTimeButton")->click();
            // What the dialog's loop does with the events that follow.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            standing = !plot.isNull() && !view.isNull();
            if (standing && closeLog) {
                disabled = !view->isEnabled() && !plot->isEnabled();
                queriesLet = true;
                for (QWidget *page : pages) {
                    for (QSqlQueryModel *model : page->findChildren<QSqlQueryModel *>())
                        queriesLet = queriesLet && !model->query().driver() && model->columnCount() == 0;
                }
            }
            dialog->reject();
        });
        poll.start();
        plot->findChild<QToolButton *>("saveToolButton")->click();
        QVERIFY(ran);
        QVERIFY(standing);
        if (closeLog) {
            QVERIFY(disabled);
            QVERIFY(queriesLet);
        }
        // Once the dialog has returned the graph goes, and with a closed log the page too.
        QTRY_VERIFY(plot.isNull());
        QCOMPARE(view.isNull(), closeLog);
        QCOMPARE(window->isLogOpen(), !closeLog);
    }
};

QTEST_MAIN(TestNestedLoops)
#include "tst_nestedloops.moc"
