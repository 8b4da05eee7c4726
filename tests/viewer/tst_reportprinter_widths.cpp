#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat22.h"
#include "printedpdf.h"
#include "printerlogs.h"
#include "reportgenerator.h"
#include "viewerlogwindow.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PrintedPdf;
using PrinterLogs::cycledLog;

namespace {

// A text of words, `length` characters long.
QString longText(int length)
{
    const QString words("Boom removed from the rack; engine started at low idle, outriggers set. ");
    return words.repeated(length / words.size() + 1).left(length);
}

} // namespace

// The overload table of a 22-3 log of 80 records, one cell of row 10 made far longer than every
// other value of its column, printed in English and in Russian: the table takes no more pages
// than with its room shared as any table's (the long value's column then has most of the room,
// so its row is short), and every row is printed whole.
class TestReportPrinterWidths : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void longValueCostsNoPage_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("fields"); // none: every field
        QTest::addColumn<int>("pages");
        // The pages of the table with its room shared as any table's.
        QTest::newRow("Remark of 60,000 characters, every column, Russian")
            << true << "Remark" << 60000 << QStringList() << 7;
        QTest::newRow("Remark of 60,000 characters, every column, English")
            << false << "Remark" << 60000 << QStringList() << 6;
        // The column of the widest caption, seven columns.
        const QStringList seven{"RecordDate",   "RecordTime",     "MechState",
                                "MotionBlocks", "BlockContr2601", "BlockContr2602"};
        QTest::newRow("controller blocks of 3,000 characters, seven columns, Russian")
            << true << "BlockContr2601" << 3000 << seven << 4;
        QTest::newRow("controller blocks of 3,000 characters, seven columns, English")
            << false << "BlockContr2601" << 3000 << seven << 3;
    }
    void longValueCostsNoPage()
    {
        QFETCH(bool, russian);
        QFETCH(QString, column);
        QFETCH(int, length);
        QFETCH(QStringList, fields);
        QFETCH(int, pages);
        ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
        const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
        LogFormat22_03Converter format;
        DefaultDbLog log(cycledLog(format, 80, true));
        QVERIFY2(log.ok(), qPrintable(log.error()));
        const QString text = longText(length);
        QSqlQuery update;
        QVERIFY(update.prepare(QString("UPDATE tp SET %1 = ? WHERE id = 10").arg(column)));
        update.addBindValue(text);
        QVERIFY(update.exec());
        QCOMPARE(update.numRowsAffected(), 1);

        FileSection *tp = format.FindSection("tp");
        QVERIFY(tp);
        const QString name =
            QDir(scratch.path()).filePath(QString("%1-%2-%3/tp").arg(column).arg(fields.size()).arg(russian));
        ReportGenerator generator;
        QCOMPARE(
            generator.write({qMakePair(tp, ReportParams(DbQuery::EveryRecord(),
                                                        fields.isEmpty() ? tp->GetItemsNames() : fields))},
                            name + ".html"),
            1);
        QList<QStringList> table = htmlTable(name + ".html", tp->description);
        QCOMPARE(table.size(), 81);
        // On paper a value longer than 3,000 characters is its first 3,000 and its length.
        const int at = table.first().indexOf(tp->items.at(FindItemIndex(tp->items, column)).caption);
        QVERIFY(at > 0);
        QCOMPARE(table.at(10).value(at), text);
        if (length > 3000)
            table[10][at] =
                text.left(3000) +
                (russian ? QString("… (всего символов: %1)") : QString("… (%1 characters)")).arg(length);

        const PdfPages pdf = wordsOf(name + ".pdf");
        QVERIFY2(pdf.pages.size() <= pages, qPrintable(QString("%1 pages").arg(pdf.pages.size())));
        const RowParts parts = rowParts(pdf);
        const QList<GroupName> names = groupNames(pdf);
        const QString fault = rowFaults(parts, table.mid(1), qMax(1, names.size()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A long text beside columns of phrases that would take nearly all the room on one line: given
    // that room, they would leave the long text's column so narrow that its row ran over pages. The
    // estimate of the pages keeps the long text's room as any table's: the five rows on the two
    // pages they take so (given the room, the long row alone would run over seven), every row
    // whole.
    void longValueKeepsItsPages()
    {
        const QString phrase("Outriggers set, row %1 column %2");
        QStringList header{"id", "Record Date", "Record Time", "Remark"};
        for (int column = 1; column <= 4; ++column)
            header << QString("Note %1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 5; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", PrinterLogs::clock(8, id, 30),
                                id == 3 ? longText(3000) : QString("r%1").arg(id)};
            for (int column = 1; column <= 4; ++column)
                rows.last() << phrase.arg(id).arg(column);
        }
        const QString name = scratch.filePath("long-value-pages.pdf");
        QVERIFY(printTable(header, rows, name));
        const PdfPages pdf = wordsOf(name);
        QVERIFY2(pdf.pages.size() <= 2, qPrintable(QString("%1 pages").arg(pdf.pages.size())));
        const QString fault = rowFaults(rowParts(pdf), rows, 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestReportPrinterWidths)
#include "tst_reportprinter_widths.moc"
