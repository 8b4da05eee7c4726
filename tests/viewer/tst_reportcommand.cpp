/*
 * Tests the main window's report commands on a real window with a log opened. The UrlOpener hook
 * collects URLs in place of the desktop, and settings are kept in the temp folder. Create Report
 * drives the options wizard through ModalDriver and checks the report's files. Open Reports Folder
 * checks which folder is handed over.
 */
#include "mainwindow.h"
#include "modaldriver.h"
#include "reportgenerator.h"
#include "reportlog.h"
#include "reportoptionswizard.h"
#include "urlopener.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// The main window's report commands over a log opened the way the Open.. command opens it.
class TestReportCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    // Filled by the UrlOpener test hook; each test clears it before triggering an action, so the
    // checks see only that action's hand-overs.
    QList<QUrl> opened;

    // Looks the action up by object name; gives null when no action has that name.
    QAction *action(MainWindow *window, const char *name) { return window->findChild<QAction *>(name); }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        // ReportDir values set by the tests land in settings under the temp folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        // Records the URL and reports the open as done, so nothing reaches the desktop.
        UrlOpener::setTestHook([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }

    // Removes the hook so nothing calls the lambda that captured this object after the test case
    // ends.
    void cleanupTestCase() { UrlOpener::setTestHook(nullptr); }

    void createReport()
    {
        QSettings().setValue("ReportDir", scratch.filePath("reports"));
        ViewerLogWindow viewer;
        QVERIFY(viewer.waitForExposed());
        QVERIFY(viewer.open(ReportLog::container()));
        QVERIFY(viewer.window->isLogOpen());

        ModalDriver driver;
        QString shownName;
        // Runs when the wizard shows. It records the log name the wizard displays, names the
        // report "command", steps forward twice and presses Finish.
        driver.onDialog = [&](QDialog *dialog) {
            auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog);
            QVERIFY(wizard);
            shownName = wizard->findChild<QLabel *>("labelTmvFileName")->text();
            wizard->findChild<QLineEdit *>("outputReportNameLineEdit")->setText("command");
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        };
        opened.clear();
        action(viewer.window, "actionCreateReport")->trigger();
        QCOMPARE(shownName, QFileInfo(viewer.window->fileName()).fileName());
        // The report name "command" under ReportDir gives reports/command.pdf, which is the only
        // URL handed over.
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(scratch.filePath("reports/command.pdf"))}));
        QFile html(scratch.filePath("reports/command.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        QVERIFY(text.contains("<font size=\"4\">KS-3577</font>"));
        QVERIFY(text.contains("<TD NOWRAP>01 Mar 2015</TD>"));
        QVERIFY(driver.boxes.isEmpty());
    }

    void openReportsFolder()
    {
        QSettings().setValue("ReportDir", scratch.filePath("elsewhere"));
        ViewerLogWindow viewer;
        QVERIFY(viewer.waitForExposed());
        opened.clear();
        action(viewer.window, "actionOpenReportsFolder")->trigger();
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(scratch.filePath("elsewhere"))}));
        // The folder opened is the one ReportDir names, the same path reportsFolderPath gives.
        QCOMPARE(reportsFolderPath(), scratch.filePath("elsewhere"));
    }
};

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
