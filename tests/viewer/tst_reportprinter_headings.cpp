#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat.h"
#include "printedpdf.h"
#include "printerlogs.h"
#include "reportgenerator.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PrintedPdf;
using namespace PrinterLogs;

// Reports of every section of small 7-4 logs, read back as pdftotext lays them out.
class TestReportPrinterHeadings : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every section of a log, its records table of so many rows that the headings after it fall
    // at different heights of a page: every heading is printed, no page ends in one, and a
    // heading has clearly more room above it than between it and its table.
    void headingsStayWithTheirTables_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        for (int count : {22, 38, 44, 56})
            QTest::newRow(qPrintable(QString("7-4, %1 records").arg(count))) << "7-4" << count;
    }
    void headingsStayWithTheirTables()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        const RecordsLog records = log07(count);
        DefaultDbLog log(records.container);
        QVERIFY2(log.ok(), qPrintable(log.error()));
        std::unique_ptr<LogFormat> format(records.format());
        QList<QPair<FileSection *, ReportParams>> parts;
        QStringList headings{"Params logger report"};
        for (FileSection *section : qAsConst(format->sections)) {
            ReportParams params;
            if (section->type & FileSection::TimeTableView)
                params = ReportParams(qMakePair(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                                                QDateTime(QDate(2030, 1, 1), QTime(0, 0))),
                                      section->GetItemsNames());
            parts << qMakePair(section, params);
            headings << section->description;
        }
        const QString html = scratch.filePath(QString("all-%1/all.html").arg(count));
        ReportGenerator generator;
        QCOMPARE(generator.write(parts, html), 1);
        const QList<QStringList> pages = pagesOf(scratch.filePath(QString("all-%1/all.pdf").arg(count)));
        QVERIFY(pages.size() > 1);
        // Every heading is printed, once.
        QStringList printed;
        for (const QStringList &page : pages)
            printed << page;
        for (const QString &heading : qAsConst(headings))
            QVERIFY2(printed.count(heading) == 1, qPrintable(heading));
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(!headings.contains(pages.at(page).last()),
                     qPrintable(QString("page %1 ends in %2").arg(page + 1).arg(pages.at(page).last())));
        // A heading below a table: more than twice the room above it than below it.
        int spaced = 0;
        for (const QList<TextLine> &lines : linesOf(scratch.filePath(QString("all-%1/all.pdf").arg(count)))) {
            for (int i = 1; i + 1 < lines.size(); ++i) {
                if (!headings.mid(1).contains(lines.at(i).text))
                    continue;
                const qreal above = lines.at(i).top - lines.at(i - 1).bottom;
                const qreal below = lines.at(i + 1).top - lines.at(i).bottom;
                QVERIFY2(above > 2 * below,
                         qPrintable(
                             QString("%1: %2 above, %3 below").arg(lines.at(i).text).arg(above).arg(below)));
                ++spaced;
            }
        }
        QVERIFY(spaced > 0);
    }
};

QTEST_MAIN(TestReportPrinterHeadings)
#include "tst_reportprinter_headings.moc"
