#include "rowsprintedwhole.h"

#include <QTemporaryDir>
#include <QtTest>

// The records table of a 2,000-record 21-1 log (in one table) printed whole and read back from
// its PDF (rowsprintedwhole.h).
class TestReportPrinterRows21 : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rowsPrintedWhole_data()
    {
        RowsPrintedWhole::addColumns();
        QTest::newRow("21-1") << 21 << 1 << false << false;
    }
    void rowsPrintedWhole() { RowsPrintedWhole::check(scratch.path()); }
};

QTEST_MAIN(TestReportPrinterRows21)
#include "tst_reportprinter_rows21.moc"
