#include "rowsprintedwhole.h"

#include <QTemporaryDir>
#include <QtTest>

// The records table of a 2,000-record 24-3 log (in one table) printed whole and read back from
// its PDF (rowsprintedwhole.h).
class TestReportPrinterRows24 : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rowsPrintedWhole_data()
    {
        RowsPrintedWhole::addColumns();
        QTest::newRow("24-3") << 24 << 3 << false << false;
    }
    void rowsPrintedWhole() { RowsPrintedWhole::check(scratch.path()); }
};

QTEST_MAIN(TestReportPrinterRows24)
#include "tst_reportprinter_rows24.moc"
