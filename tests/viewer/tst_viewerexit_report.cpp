#include "viewerexitfixture.h"

#include <QApplication>

using namespace ViewerExit;

// The viewer stopped by a signal while it writes a report (viewerexitfixture.h).
class TestViewerExitReport : public ViewerExitFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }
    void cleanup() { sweepLeftFolders(); }

    // A stop signal during a report stops it: neither report file nor a partial one stays, the
    // viewer ends with the signal's status.
    void signalDuringReport_data() { stopSignals(); }
    void signalDuringReport()
    {
        QFETCH(int, signal);
        reportStoppedBy(QString("report-") + QTest::currentDataTag(), signal, 5000,
                        {{"VIEWER_SIGNAL_AT", "report"}});
    }

    // A stop signal while a record of a megabyte of text is printed stops the report too.
    void signalWhilePrintingLongText()
    {
        reportStoppedBy("report-long", SIGTERM, 50,
                        {{"VIEWER_SIGNAL_AT", "printing"}, {"VIEWER_LONG_TEXT", "1"}});
        if (!QTest::currentTestFailed())
            QCOMPARE(viewerFolders(), QStringList());
    }
};

VIEWER_EXIT_TEST_MAIN(TestViewerExitReport)

#include "tst_viewerexit_report.moc"
