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

// The records reports of small 22-3 and 7-4 logs, read back as pdftotext lays them out.
class TestReportPrinterRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The records table of a wide and of a medium log printed whole: every value of every row
    // stands whole on the lines its id, date and time open (the date's words on one line), in
    // one table where smaller type lets it fit, else in groups of columns that each repeat them;
    // the remarks' words are whole, and every page the table runs onto begins with its header row.
    void recordsTableReadsWhole_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("split");
        QTest::newRow("22-3, 68 columns") << "22-3" << 150 << true;
        QTest::newRow("7-4, 28 columns") << "7-4" << 120 << false;
    }
    void recordsTableReadsWhole()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        QFETCH(bool, split);
        const RecordsLog records = version == "22-3" ? log22(count) : log07(count);
        DefaultDbLog log(records.container);
        QVERIFY2(log.ok(), qPrintable(log.error()));
        std::unique_ptr<LogFormat> format(records.format());
        FileSection *tpchr = format->FindSection("tpchr");
        QVERIFY(tpchr);
        const QString html = scratch.filePath(version + "/records.html");
        ReportGenerator generator;
        QCOMPARE(generator.write(
                     {qMakePair(tpchr, ReportParams(qMakePair(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                                                              QDateTime(QDate(2030, 1, 1), QTime(0, 0))),
                                                    tpchr->GetItemsNames()))},
                     html),
                 1);
        const QList<QStringList> pages = pagesOf(scratch.filePath(version + "/records.pdf"));
        QVERIFY(pages.size() > 2);

        QMap<QString, int> words;
        QMap<QString, int> expectedWords;
        for (const QStringList &page : pages) {
            for (const QString &line : page) {
                for (const QString &word : line.split(' '))
                    ++words[word];
            }
        }
        for (const Row &row : records.rows) {
            const QString opening = QStringList{row.id, row.date, row.time}.join(' ') + ' ';
            QStringList cells;
            int lines = 0;
            for (const QStringList &page : pages) {
                for (const QString &line : page) {
                    if (line.startsWith(opening)) {
                        cells << line.mid(opening.size()).split(' ');
                        ++lines;
                    }
                }
            }
            // In smaller type, 28 columns fit the page; 68 do not.
            if (split)
                QVERIFY2(lines > 1, qPrintable(opening));
            else
                QVERIFY2(lines == 1, qPrintable(opening));
            for (const QString &value : row.values)
                QVERIFY2(cells.contains(value), qPrintable(opening + value));
            for (const QString &word : row.remark.split(' ', Qt::SkipEmptyParts))
                ++expectedWords[word];
        }
        // Words of the remarks that no caption holds: each as often as the rows give it.
        for (const QString &word : QStringList{"removed", "setupped", "Warn"}) {
            if (expectedWords.contains(word))
                QCOMPARE(words.value(word), expectedWords.value(word));
        }

        // The rows' pages: the first line, the headings and a group's name apart, is the header row's.
        const QRegularExpression rowLine("^\\d+ " + QRegularExpression::escape(records.rows.at(0).date));
        for (int page = 0; page < pages.size(); ++page) {
            QStringList lines = pages.at(page);
            if (lines.filter(rowLine).isEmpty())
                continue;
            while (!lines.isEmpty() &&
                   (lines.first() == "Params logger report" || lines.first() == tpchr->description ||
                    lines.first().startsWith("Column")))
                lines.removeFirst();
            QVERIFY2(!lines.isEmpty() && lines.first().startsWith("id "),
                     qPrintable(QString("page %1: %2").arg(page + 1).arg(lines.value(0))));
        }
    }
};

QTEST_MAIN(TestReportPrinterRecords)
#include "tst_reportprinter_records.moc"
