#include "printedpdf.h"
#include "printerlogs.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace PrintedPdf;
using PrinterLogs::clock;

// Rows taller than a page, broken between their lines: each line of their text is drawn once,
// on the page that shows it, never again above or below the part of the row a page shows (under
// the next page's header row, or past the foot of the page), and every word of the PDF's text
// stands on ink. Laid out at the screen's resolution, as the viewer prints.
class TestReportPrinterTallRows : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    }

    void eachLineDrawnOnce_data()
    {
        QTest::addColumn<int>("columns");     // remark columns
        QTest::addColumn<QList<int>>("tall"); // the ids of the tall rows, one remark column each
        QTest::addColumn<int>("words");       // in each tall cell
        // Eight remarks of 300 words side by side in row 3.
        QTest::newRow("one row, eight tall cells") << 8 << QList<int>{3, 3, 3, 3, 3, 3, 3, 3} << 300;
        // Rows 2 and 5 over two pages each, their remarks in two columns each.
        QTest::newRow("two rows, two tall cells each") << 4 << QList<int>{2, 2, 5, 5} << 340;
    }
    void eachLineDrawnOnce()
    {
        QFETCH(int, columns);
        QFETCH(QList<int>, tall);
        QFETCH(int, words);
        QStringList header{"id", "Record Date", "Record Time", "Load"};
        for (int column = 1; column <= columns; ++column)
            header << QString("Remark %1").arg(column);
        // Words named by their column and place ("c2w0017"): each stands once in the report.
        QStringList expected;
        QList<QStringList> rows;
        for (int id = 1; id <= 6; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                QString("%1.50").arg(id)};
            for (int column = 1; column <= columns; ++column) {
                if (tall.value(column - 1) != id) {
                    rows.last() << QString("r%1c%2").arg(id).arg(column);
                    continue;
                }
                QStringList remark;
                for (int i = 1; i <= words; ++i)
                    remark << QString("c%1w%2").arg(column).arg(i, 4, 10, QLatin1Char('0'));
                expected << remark;
                rows.last() << remark.join(' ');
            }
        }
        const QString name = scratch.filePath(QString("tall-%1.pdf").arg(columns));
        QVERIFY(printTable(header, rows, name));
        const PdfPages pdf = wordsOf(name);
        QVERIFY2(pdf.pages.size() >= 3, qPrintable(QString::number(pdf.pages.size())));

        QHash<QString, int> printed;
        static const QRegularExpression word("^c\\d+w\\d{4}$");
        for (const QList<Word> &page : pdf.pages) {
            for (const Word &each : page) {
                if (word.match(each.text).hasMatch())
                    ++printed[each.text];
            }
        }
        QStringList wrong;
        for (const QString &each : qAsConst(expected)) {
            if (printed.value(each) != 1)
                wrong << QString("%1 %2 times").arg(each).arg(printed.value(each));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 12).join("; ")));
        const QStringList unseen = unseenWords(name, pdf);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.mid(0, 10).join("; ")));
        const QString fault = rowFaults(rowParts(pdf), rows, 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestReportPrinterTallRows)
#include "tst_reportprinter_tallrows.moc"
