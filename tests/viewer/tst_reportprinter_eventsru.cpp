#include "eventtextsprinted.h"

#include <QTemporaryDir>
#include <QtTest>

// The events report of a 21-1 log in Russian, in its HTML and its PDF (eventtextsprinted.h).
class TestReportPrinterEventsRu : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void eventTextsKeptWhole_data()
    {
        EventTextsPrinted::addColumns();
        QTest::newRow("Russian") << true;
    }
    void eventTextsKeptWhole() { EventTextsPrinted::check(scratch.path()); }
};

QTEST_MAIN(TestReportPrinterEventsRu)
#include "tst_reportprinter_eventsru.moc"
