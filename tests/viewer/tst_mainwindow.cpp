/*
 * Qt Test suite that checks the main window's starting layout, the text, shortcut, state and
 * placement of each of its actions, its menus and toolbar, and what its commands do with no log
 * open. A fresh MainWindow is built and shown before every test function (and every data row) and
 * deleted after it, so no state carries from one test to the next. The small helpers look up child
 * objects by object name, so every check depends on the names the window gives its actions, tab
 * widgets and stacked widget. Tests that expect dialogs construct a ModalDriver first and then
 * read what it recorded.
 */
#include "mainwindow.h"
#include "modaldriver.h"
#include "quelvar4.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

// The main window as it starts, its commands and the state of its actions.
class TestMainWindow : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;

    // findChild returns null when no child of that type carries the name, so a renamed object
    // makes the tests that dereference these results crash instead of failing with a message.
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    QTabWidget *tabs(const char *name) const { return window->findChild<QTabWidget *>(QLatin1String(name)); }
    // Page 0 of this stack is the long-term page and page 1 holds the records tab widget, as
    // startState and pagesFollowActions check.
    QStackedWidget *stack() const { return window->findChild<QStackedWidget *>("stackedWidget"); }

    // Turns a menu's or toolbar's actions into one list of object names, with "-" for each
    // separator, so order and separators compare in one QCOMPARE; the File menu, for example,
    // gives ..., "actionOpenReportsFolder", "-", "actionExit".
    static QStringList entries(const QList<QAction *> &actions)
    {
        QStringList list;
        for (QAction *a : actions)
            list << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return list;
    }

private slots:
    // Runs once before any test function, unlike init, which runs before each one.
    void initTestCase() { ViewerLogWindow::prepareApplication(); }

    // Waiting for exposure makes visibility and keyboard checks see a mapped window instead of one
    // still being shown.
    void init()
    {
        window = new MainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Resetting the pointer keeps a later helper call from reaching a deleted window.
    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    void startState()
    {
        QCOMPARE(window->windowTitle(), QString("Tessaron4 v2.6.1"));
        QCOMPARE(window->objectName(), QString("MainWindow"));
        QCOMPARE(window->minimumSize(), QSize(950, 572));
        // The static instance() must point at the window just built, since static helpers such as
        // showStatusMessage reach the window through it.
        QCOMPARE(MainWindow::instance(), window);
        QCOMPARE(stack()->currentIndex(), 0);
        QCOMPARE(stack()->currentWidget()->objectName(), QString("page"));
        QVERIFY(action("actionShowLongTermInfo")->isChecked());
        QVERIFY(!action("actionShowShortTermInfo")->isChecked());
        // Each tab widget must exist (QVERIFY2 prints the missing name) and hold no tabs before a
        // log is opened.
        for (const char *name : {"longTermCentralTabWidget", "longTermUpperRightTabWidget",
                                 "longTermDownRightTabWidget", "recordsTabWidget"}) {
            QVERIFY2(tabs(name), name);
            QCOMPARE(tabs(name)->count(), 0);
        }
        QCOMPARE(window->recordsTabWidget(), tabs("recordsTabWidget"));
        // The records tab widget lives on page_2, the stack's second page.
        QCOMPARE(tabs("recordsTabWidget")->parentWidget()->objectName(), QString("page_2"));
        QCOMPARE(tabs("longTermUpperRightTabWidget")->minimumWidth(), 260);
        QCOMPARE(tabs("longTermDownRightTabWidget")->minimumWidth(), 260);
        QVERIFY(!window->isLogOpen());
        QVERIFY(!window->isBusy());
        // Because the facade's parent is the window, Qt deletes it when cleanup deletes the
        // window.
        QVERIFY(window->facade());
        QCOMPARE(window->facade()->parent(), window);
    }

    // One row per action, named after its object name; placedIn lists the menus and toolbars that
    // must show it.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("placedIn");
        // QTest takes the values by position, so the order of the lambda's stream must match the
        // order of addColumn above.
        auto row = [](const char *name, const char *text, const char *shortcut, bool checkable, bool enabled,
                      bool visible, QStringList placed) {
            QTest::newRow(name) << name << text << shortcut << checkable << enabled << visible << placed;
        };
        // An empty list ("nowhere") means the action sits in no menu and no toolbar.
        const QStringList file{"menuFile"}, nowhere, tabsAndBar{"menuTabs", "mainToolBar"}, help{"menuHelp"},
            table{"menuTable"};
        row("actionOpen", "Open..", "Ctrl+O", false, true, true, file);
        row("actionClose", "Close", "Ctrl+W", false, true, true, file);
        row("actionExit", "Exit", "Ctrl+Q", false, true, true, file);
        // An empty shortcut text builds an empty QKeySequence, so these rows require the action to
        // have no shortcut.
        row("actionPrint_Preview", "Print Preview..", "", false, true, true, nowhere);
        row("actionPrint", "Print..", "", false, true, true, nowhere);
        row("actionPrint_parameters", "Print parameters..", "", false, true, true, nowhere);
        row("actionShowLongTermInfo", "Long-term info", "Ctrl+R", true, true, true, tabsAndBar);
        row("actionShowShortTermInfo", "Short-term info", "Ctrl+T", true, true, true, tabsAndBar);
        row("actionWork_cycles_distribution", "Work cycles distribution", "", false, true, true, nowhere);
        row("actionOverloadCycles", "Overload cycles", "", false, true, true, nowhere);
        row("actionLast_work_records", "Last work records", "", false, true, true, nowhere);
        row("actionOverload_records", "Overload records", "", false, true, true, nowhere);
        row("actionGraphs", "Graph", "", false, true, true, nowhere);
        row("actionCreateReport", "Create Report..", "Ctrl+N", false, true, true, file);
        row("actionOpenReportsFolder", "Open Reports Folder..", "", false, true, true, file);
        row("actionAbout", "About", "", false, true, true, help);
        row("actionHelp", "Help", "F1", false, true, true, help);
        row("actionLiveMode", "Live mode", "", false, true, true, nowhere);
        // This action is in the File menu yet is expected hidden and disabled.
        row("actionOpenRemoteData", "Open remote data..", "", false, false, false, file);
        row("actionReport_Generation", "Report Generation..", "", false, true, true, nowhere);
        // Qt reports a hidden action as disabled.
        row("actionNimbral_Connection", "Nimbral Connection..", "", false, false, false, nowhere);
        row("actionCheckForUpdates", "Check for updates", "", false, true, true, help);
        row("actionTest_Button", "Test Button", "", false, true, true, nowhere);
        row("actionShow_all_columns", "Show all columns", "", false, true, true, table);
        row("actionSelect_columns", "Select columns", "", false, true, true, table);
    }
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(QStringList, placedIn);
        auto *a = window->findChild<QAction *>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        // The expected shortcut is parsed from text such as "Ctrl+O" and compared as a key
        // sequence.
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
        QCOMPARE(a->isCheckable(), checkable);
        QCOMPARE(a->isEnabled(), enabled);
        QCOMPARE(a->isVisible(), visible);
        QStringList placed;
        // associatedWidgets can include widgets other than menus and toolbars, so only those two
        // kinds are kept; both lists are sorted because the order of the associated widgets is not
        // being tested.
        for (QWidget *w : a->associatedWidgets()) {
            if (qobject_cast<QMenu *>(w) || qobject_cast<QToolBar *>(w))
                placed << w->objectName();
        }
        placed.sort();
        placedIn.sort();
        QCOMPARE(placed, placedIn);
    }

    // Only direct children are counted, so actions owned by menus or views are left out;
    // findChildren gives them in the order they were added, which fixes the first and last names.
    void actionOrder()
    {
        QStringList names;
        for (QAction *a : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (a->objectName().startsWith("action"))
                names << a->objectName();
        }
        // 25 matches the number of rows in actions_data.
        QCOMPARE(names.size(), 25);
        QCOMPARE(names.first(), QString("actionOpen"));
        QCOMPARE(names.last(), QString("actionSelect_columns"));
    }

    void menus()
    {
        // Each entry joins the menu's object name with its title, e.g. "menuFile=File", so both
        // name and text are checked in bar order.
        QMenuBar *bar = window->menuBar();
        QStringList titles;
        for (QAction *a : bar->actions())
            titles << a->menu()->objectName() + "=" + a->text();
        QCOMPARE(titles, QStringList({"menuFile=File", "menuTabs=Tabs", "menuTable=Table", "menuHelp=Help"}));
        QCOMPARE(entries(window->findChild<QMenu *>("menuFile")->actions()),
                 QStringList({"actionOpen", "actionOpenRemoteData", "actionClose", "actionCreateReport",
                              "actionOpenReportsFolder", "-", "actionExit"}));
        QCOMPARE(entries(window->findChild<QMenu *>("menuTabs")->actions()),
                 QStringList({"actionShowLongTermInfo", "actionShowShortTermInfo"}));
        QCOMPARE(entries(window->findChild<QMenu *>("menuTable")->actions()),
                 QStringList({"actionSelect_columns", "actionShow_all_columns"}));
        QCOMPARE(entries(window->findChild<QMenu *>("menuHelp")->actions()),
                 QStringList({"actionHelp", "actionAbout", "actionCheckForUpdates"}));
        auto *toolbar = window->findChild<QToolBar *>("mainToolBar");
        QVERIFY(toolbar);
        QCOMPARE(window->toolBarArea(toolbar), Qt::TopToolBarArea);
        QCOMPARE(entries(toolbar->actions()),
                 QStringList({"actionShowLongTermInfo", "actionShowShortTermInfo"}));
        QCOMPARE(window->statusBar()->objectName(), QString("statusBar"));
    }

    // Both page actions share one exclusive group, so checking one unchecks the other, and
    // triggering the one already checked leaves it checked and the page unchanged.
    void pagesFollowActions()
    {
        QAction *longTerm = action("actionShowLongTermInfo");
        QAction *shortTerm = action("actionShowShortTermInfo");
        QVERIFY(longTerm->actionGroup() && longTerm->actionGroup() == shortTerm->actionGroup());
        QVERIFY(longTerm->actionGroup()->isExclusive());

        shortTerm->trigger();
        QCOMPARE(stack()->currentIndex(), 1);
        QVERIFY(shortTerm->isChecked() && !longTerm->isChecked());
        // Triggering the checked action again must not uncheck it or change the page.
        shortTerm->trigger();
        QCOMPARE(stack()->currentIndex(), 1);
        QVERIFY(shortTerm->isChecked());
        longTerm->trigger();
        QCOMPARE(stack()->currentIndex(), 0);
        QVERIFY(longTerm->isChecked() && !shortTerm->isChecked());
        longTerm->trigger();
        QVERIFY(longTerm->isChecked());
    }

    void shortcutsSwitchPages()
    {
        // Shortcuts only reach an active window; on platforms that never activate windows the test
        // is skipped, since trigger() already covers these actions.
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            QSKIP("The platform does not activate windows; the actions are tested by trigger()");
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(stack()->currentIndex(), 1);
        QVERIFY(action("actionShowShortTermInfo")->isChecked());
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(stack()->currentIndex(), 0);
        QVERIFY(action("actionShowLongTermInfo")->isChecked());
    }

    // With no log open, Create Report shows a modal warning each time, both at the start and after
    // closeFile, which must work when nothing is open.
    void createReportWithoutLog()
    {
        ModalDriver catcher;
        action("actionCreateReport")->trigger();
        window->closeFile();
        action("actionCreateReport")->trigger();
        QCOMPARE(catcher.boxes.size(), 2);
        for (const ModalDriver::Box &box : catcher.boxes) {
            QCOMPARE(box.title, QString("Warning"));
            QCOMPARE(box.text, QString("Open registrator file for generate report"));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QVERIFY(box.modal);
        }
    }

    // The About text has exactly four lines; the second is only required to be non-empty.
    void about()
    {
        ModalDriver catcher;
        action("actionAbout")->trigger();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().title, "About " + qAppName());
        const QStringList lines = catcher.boxes.first().text.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QString("Tessaron4 version 2.6.1"));
        QVERIFY(!lines.at(1).isEmpty());
        QCOMPARE(lines.at(2), QString("built with Qt library version %1").arg(qVersion()));
        QCOMPARE(lines.at(3), QString("Quelvar version 2.1.18"));
    }

    void help()
    {
        // Help windows are found among the top-level widgets, since the test holds no pointer to
        // them.
        auto helpWindows = [] {
            QList<QTextBrowser *> list;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *b = qobject_cast<QTextBrowser *>(w))
                    list << b;
            }
            return list;
        };
        QVERIFY(helpWindows().isEmpty());
        action("actionHelp")->trigger();
        QCOMPARE(helpWindows().size(), 1);
        QTextBrowser *browser = helpWindows().first();
        QVERIFY(browser->isVisible());
        QVERIFY(browser->isMaximized());
        QCOMPARE(browser->windowTitle(), QString("Tessaron4 - Help"));
        // The help page is loaded from the resource path given as a local-file URL.
        QCOMPARE(browser->source(), QUrl::fromLocalFile(":/help/index.html"));
        QCOMPARE(browser->documentTitle(), QString("Help"));
        const QString text = browser->toPlainText();
        for (const char *s :
             {"Main window", "Records tab", "Graph tab", "Ctrl+O", "Ctrl+W", "Ctrl+N", "Ctrl+Q", "Ctrl+R",
              "Ctrl+T", "Last 2 hours", "1 day", "Period", "Shift + wheel", "Ctrl + wheel", "Show All"})
            QVERIFY2(text.contains(QLatin1String(s)), s);
        // The three pictures are found in the resources.
        const QString html = browser->toHtml();
        // Each picture must be referenced in the page's HTML and also exist in the resources.
        for (const char *img :
             {"images/main_long_term_info.png", "images/time_frame_view.png", "images/graph_view.png"}) {
            QVERIFY2(html.contains(QLatin1String(img)), img);
            QVERIFY(QFile::exists(QStringLiteral(":/help/") + QLatin1String(img)));
        }

        // After the browser is closed, Help must show that same browser again instead of creating
        // a second one.
        browser->close();
        QVERIFY(!browser->isVisible());
        action("actionHelp")->trigger();
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(helpWindows().first(), browser);
        QVERIFY(browser->isVisible());
        browser->close();
    }

    // Exit must hide the window; cleanup still deletes it.
    void exitClosesWindow()
    {
        QVERIFY(window->isVisible());
        action("actionExit")->trigger();
        QVERIFY(!window->isVisible());
    }

    // showStatusMessage is static and writes to this window's status bar; the second message
    // replaces the first straight away, whatever its timeout.
    void statusMessage()
    {
        MainWindow::showStatusMessage("Done", 0);
        QCOMPARE(window->statusBar()->currentMessage(), QString("Done"));
        MainWindow::showStatusMessage("Loading", 5000);
        QCOMPARE(window->statusBar()->currentMessage(), QString("Loading"));
    }

    // With no time-frame view on the records page, both column commands must open no dialog and no
    // message box, even after a plain tab is added; closeFile then removes that added tab too.
    void columnCommandsWithoutTimeTable()
    {
        ModalDriver catcher;
        action("actionShowShortTermInfo")->trigger();
        action("actionSelect_columns")->trigger();
        action("actionShow_all_columns")->trigger();
        // A records tab that is not a time-frame view: nothing happens either.
        window->recordsTabWidget()->addTab(new QWidget, "Graph");
        action("actionSelect_columns")->trigger();
        action("actionShow_all_columns")->trigger();
        QCOMPARE(catcher.otherDialogs, 0);
        QVERIFY(catcher.boxes.isEmpty());
        window->closeFile();
        QCOMPARE(window->recordsTabWidget()->count(), 0);
    }

    // The test command shows a box only on the short-term page when the current records tab is not
    // the first; the box text is the single character whose code equals the child count taken just
    // before the trigger, e.g. 5 children give QChar(5).
    void testButton()
    {
        ModalDriver catcher;
        QTabWidget *records = window->recordsTabWidget();
        records->addTab(new QWidget, "a");
        records->addTab(new QWidget, "b");
        records->setCurrentIndex(1);
        action("actionTest_Button")->trigger(); // long-term page: nothing
        QVERIFY(catcher.boxes.isEmpty());
        action("actionShowShortTermInfo")->trigger();
        records->setCurrentIndex(0);
        action("actionTest_Button")->trigger(); // first tab: nothing
        QVERIFY(catcher.boxes.isEmpty());
        records->setCurrentIndex(1);
        // Counted before triggering, because the expected text is built from the count at that
        // moment.
        const int children = records->children().size();
        action("actionTest_Button")->trigger();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().title, QString("title"));
        QCOMPARE(catcher.boxes.first().text, QString(QChar(children)));
    }

    // recordsTabIndexOf maps a widget to the index of the records tab that contains it, walking up
    // its parents: deeper goes to nested, then second, which is tab 1.
    void recordsTabIndexOf()
    {
        QTabWidget *records = window->recordsTabWidget();
        auto *first = new QWidget;
        auto *second = new QWidget;
        auto *nested = new QWidget(second);
        auto *deeper = new QWidget(nested);
        new QVBoxLayout(second);
        records->addTab(first, "first");
        records->addTab(second, "second");
        QCOMPARE(window->recordsTabIndexOf(first), 0);
        QCOMPARE(window->recordsTabIndexOf(deeper), 1);
        QCOMPARE(window->recordsTabIndexOf(nested), 1);
        // Null, widgets in other tab widgets and the window itself all give -1.
        QCOMPARE(window->recordsTabIndexOf(nullptr), -1);
        auto *longTermPage = new QWidget;
        tabs("longTermCentralTabWidget")->addTab(longTermPage, "centre");
        QCOMPARE(window->recordsTabIndexOf(longTermPage), -1);
        QCOMPARE(window->recordsTabIndexOf(window), -1);
        // closeFile empties the long-term central and records tab widgets, including tabs added by
        // hand.
        window->closeFile();
        for (const char *name : {"longTermCentralTabWidget", "recordsTabWidget"})
            QCOMPARE(tabs(name)->count(), 0);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because this Q_OBJECT class is declared in
// the .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
