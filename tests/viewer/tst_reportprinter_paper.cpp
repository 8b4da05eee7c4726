#include "printedpdf.h"
#include "printerlogs.h"
#include "reportprinter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace PrintedPdf;
using namespace PrinterLogs;

// What tables print as: names of groups of columns, widths of columns beside a long value, and
// the pieces the printing is done in.
class TestReportPrinterPaper : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A cell's text is printed cut as a view cuts it: its first 3,000 characters (an entity one
    // of them), one fewer where the 3,000th is the first half of a pair of surrogates, and its
    // length. Qt draws half a pair as nothing at all, so the PDF cannot tell; the line printed can.
    void printedLineCutsAsAView_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString a2998(2998, QLatin1Char('a'));
        const QString a2999(2999, QLatin1Char('a'));
        QTest::newRow("a pair at the cut") << a2999 + face + "b" << a2999 + "… (3002 characters)";
        QTest::newRow("a pair before the cut") << a2998 + face + "bb" << a2998 + face + "… (3002 characters)";
        QTest::newRow("an entity at the cut") << a2999 + "&amp;b" << a2999 + "&amp;… (3001 characters)";
        QTest::newRow("3,000 characters, a pair last") << a2998 + face << a2998 + face;
    }
    void printedLineCutsAsAView()
    {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QCOMPARE(ReportPrinter::PrintedLine("<TD>" + text + "</TD>"), "<TD>" + printed + "</TD>");
    }

    // A table of many columns and few rows: its groups of columns follow one another on its
    // first page, named without going on from a page (that page is their own); a group on a
    // later page says it goes on from the first.
    void groupsGoOnOnlyFromEarlierPages()
    {
        QStringList header{"id", "Record Date", "Record Time"};
        for (int column = 1; column <= 150; ++column)
            header << QString("C%1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 3; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(9, id, 0)};
            for (int column = 1; column <= 150; ++column)
                rows.last() << QString("%1%2").arg(id).arg(column * 7, 6, 10, QLatin1Char('0'));
        }
        QVERIFY(printTable(header, rows, scratch.filePath("groups.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("groups.pdf"));
        const QList<GroupName> names = groupNames(pdf);
        QVERIFY(names.size() > 2);
        QCOMPARE(names.at(1).page, 1);
        for (const GroupName &name : names)
            QVERIFY2(name.from == 0 || name.from < name.page,
                     qPrintable(QString("page %1 continued from page %2").arg(name.page).arg(name.from)));
        const QString named = groupFaults(rowParts(pdf), names, header.size());
        QVERIFY2(named.isEmpty(), qPrintable(named));
    }

    // One long text (cut on paper to its first few thousand characters) in one column: the other
    // columns keep the room their texts need, so every other row's remark stands on one line, the
    // longest too. A remark half as long again as the next is no long value: its column is not
    // held to the next widest remark, as the long value's is.
    void longValueLeavesTheOtherColumns_data()
    {
        QTest::addColumn<int>("longerRow"); // whose remark is half as long again; 0 for none
        QTest::newRow("remarks alike") << 0;
        QTest::newRow("one remark half as long again") << 7;
    }
    void longValueLeavesTheOtherColumns()
    {
        QFETCH(int, longerRow);
        const QString remark("Remark of row %1 with a fine offset flow and a few more words");
        QList<QStringList> rows;
        for (int id = 1; id <= 12; ++id)
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                id == longerRow ? remark.arg(id) + " and then some more of them here"
                                                : remark.arg(id),
                                id == 4 ? QString("ab ").repeated(20000) : QString("n%1").arg(id)};
        const QString name = scratch.filePath(QString("long-value-%1.pdf").arg(longerRow));
        QVERIFY(printTable({"id", "Record Date", "Record Time", "Remark", "Note"}, rows, name));
        QStringList printed;
        for (const QStringList &page : pagesOf(name))
            printed << page;
        QVERIFY2(printed.join(' ').contains("(60000 characters)"), qPrintable(printed.join(' ').right(300)));
        for (const QStringList &row : rows) {
            if (row.at(0) == "4")
                continue;
            const QString opening = row.mid(0, 3).join(' ') + ' ';
            const QStringList lines = printed.filter(opening);
            QVERIFY2(lines.size() == 1 && lines.first().contains(row.at(3)),
                     qPrintable(opening + ": " + lines.join(" | ")));
        }
    }

    // Laying out a piece of the report cannot be stopped, so a piece holds only so much text:
    // rows of 2,500 characters are printed a few at a time, whatever the machine's speed, and
    // the rows printed so far are told after each piece.
    void piecesHoldBoundedText()
    {
        QList<QStringList> rows;
        for (int id = 1; id <= 60; ++id) {
            QStringList words;
            for (int i = 0; i < 500; ++i)
                words << QString("w%1").arg(id * 1000 + i);
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                words.join(' ').left(2500)};
        }
        QByteArray bytes = tableHtml({"id", "Record Date", "Record Time", "Remark"}, rows);
        QBuffer input(&bytes);
        QBuffer output;
        QVERIFY(input.open(QIODevice::ReadOnly) && output.open(QIODevice::WriteOnly));
        QList<qint64> told;
        ReportPrinter printer([] { return true; },
                              [&](qint64 printed) {
                                  told << printed;
                                  return true;
                              });
        QVERIFY(printer.print(&input, &output));
        QVERIFY2(!told.isEmpty() && told.last() == rows.size(),
                 qPrintable(QString::number(told.value(told.size() - 1))));
        qint64 before = 0;
        for (qint64 printed : qAsConst(told)) {
            // 16 rows are 40,000 characters.
            QVERIFY2(printed > before && printed - before <= 16,
                     qPrintable(QString("%1 rows after %2").arg(printed).arg(before)));
            before = printed;
        }
    }

    // A stop asked while the report's tables are still measured ends the printing there: no
    // page is printed.
    void stopSeenWhileMeasuring()
    {
        QList<QStringList> rows;
        for (int id = 1; id <= 1200; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8 + id / 60, id % 60, 30)};
            for (int column = 1; column <= 6; ++column)
                rows.last() << QString::number(id * 10 + column);
        }
        QByteArray bytes =
            tableHtml({"id", "Record Date", "Record Time", "A", "B", "C", "D", "E", "F"}, rows);
        QBuffer input(&bytes);
        QFile output(scratch.filePath("stopped.pdf"));
        QVERIFY(input.open(QIODevice::ReadOnly) && output.open(QIODevice::WriteOnly));
        int asked = 0;
        ReportPrinter printer(
            [&] {
                ++asked;
                return false;
            },
            [](qint64) { return true; });
        QVERIFY(!printer.print(&input, &output));
        output.close();
        QCOMPARE(asked, 1);
        const PdfPages pdf = wordsOf(output.fileName());
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY2(pdf.text.trimmed().isEmpty(), qPrintable(pdf.text.left(200)));
    }
};

QTEST_MAIN(TestReportPrinterPaper)
#include "tst_reportprinter_paper.moc"
