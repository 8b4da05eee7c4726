#include "rowsprintedwhole.h"

#include <QTemporaryDir>
#include <QtTest>

// The records table of a 2,000-record 22-3 log (68 columns, in groups), in Russian, printed
// whole and read back from its PDF (rowsprintedwhole.h).
class TestReportPrinterRows22Ru : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rowsPrintedWhole_data()
    {
        RowsPrintedWhole::addColumns();
        QTest::newRow("22-3, Russian") << 22 << 3 << true << true;
    }
    void rowsPrintedWhole() { RowsPrintedWhole::check(scratch.path()); }
};

QTEST_MAIN(TestReportPrinterRows22Ru)
#include "tst_reportprinter_rows22ru.moc"
