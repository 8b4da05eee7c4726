#include "eventtextsprinted.h"

#include <QTemporaryDir>
#include <QtTest>

// The events report of a 21-1 log in English, in its HTML and its PDF (eventtextsprinted.h).
class TestReportPrinterEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void eventTextsKeptWhole_data()
    {
        EventTextsPrinted::addColumns();
        QTest::newRow("English") << false;
    }
    void eventTextsKeptWhole() { EventTextsPrinted::check(scratch.path()); }
};

QTEST_MAIN(TestReportPrinterEvents)
#include "tst_reportprinter_events.moc"
