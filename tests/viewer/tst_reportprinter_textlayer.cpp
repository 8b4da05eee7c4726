#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat.h"
#include "printedpdf.h"
#include "printerlogs.h"
#include "reportgenerator.h"
#include "viewerlogwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace PrintedPdf;
using namespace PrinterLogs;

// The PDF's text against what its pages show.
class TestReportPrinterTextLayer : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The page laid out at the screen's resolution, as in the viewer, not at the 96 dots per
        // inch Qt Test sets.
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    }

    // A table under its heading that runs over several pages, its header row on each: the
    // heading stands in the PDF's text once, where it is seen, and every word on ink.
    void tableTextLayerIsWhatThePageShows()
    {
        QStringList header{"id", "Record Date", "Record Time"};
        for (int column = 1; column <= 8; ++column)
            header << QString("Load %1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 100; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8 + id / 60, id % 60, 30)};
            for (int column = 1; column <= 8; ++column)
                rows.last() << QString::number(id * 10 + column);
        }
        const QString name = scratch.filePath("table.pdf");
        QVERIFY(printTable(header, rows, name));
        const PdfPages pdf = wordsOf(name);
        QVERIFY2(pdf.pages.size() > 2, qPrintable(QString::number(pdf.pages.size())));
        const QStringList unseen = unseenWords(name, pdf);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.mid(0, 10).join("; ")));
        QCOMPARE(pdf.text.count("Records"), 1);
    }

    // Every section of a log whose records run over several pages: every word of the PDF's text
    // stands on ink where the text puts it (nothing drawn and clipped away, as a heading above
    // a table's header row on the pages the table runs onto), and every heading is in the text
    // as often as the sections give it, in English and in Russian, in one table and in groups of columns.
    void textLayerIsWhatThePageShows_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("russian");
        QTest::newRow("7-4") << "7-4" << 90 << false;
        QTest::newRow("7-4, Russian") << "7-4" << 90 << true;
        QTest::newRow("22-3") << "22-3" << 60 << false;
    }
    void textLayerIsWhatThePageShows()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        QFETCH(bool, russian);
        ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
        const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
        const RecordsLog records = version == "22-3" ? log22(count) : log07(count);
        DefaultDbLog log(records.container);
        QVERIFY2(log.ok(), qPrintable(log.error()));
        std::unique_ptr<LogFormat> format(records.format());
        QList<QPair<FileSection *, ReportParams>> parts;
        QStringList headings;
        for (FileSection *section : qAsConst(format->sections)) {
            ReportParams params;
            if (section->type & FileSection::TimeTableView)
                params = ReportParams(DbQuery::EveryRecord(), section->GetItemsNames());
            parts << qMakePair(section, params);
            headings << section->description;
        }
        const QString name =
            scratch.filePath(QString("all-%1-%2/all").arg(version).arg(russian ? "ru" : "en"));
        ReportGenerator generator;
        QCOMPARE(generator.write(parts, name + ".html"), 1);
        const PdfPages pdf = wordsOf(name + ".pdf");
        QVERIFY2(pdf.pages.size() > 3, qPrintable(QString::number(pdf.pages.size())));
        const QStringList unseen = unseenWords(name + ".pdf", pdf);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.mid(0, 10).join("; ")));
        const QList<QStringList> pages = pagesOf(name + ".pdf");
        QStringList lines;
        for (const QStringList &page : pages)
            lines << page;
        for (const QString &heading : qAsConst(headings))
            QVERIFY2(lines.count(heading) == headings.count(heading),
                     qPrintable(QString("%1: %2 times").arg(heading).arg(lines.count(heading))));
    }
};

QTEST_MAIN(TestReportPrinterTextLayer)
#include "tst_reportprinter_textlayer.moc"
