#include "printedpdf.h"
#include "printerlogs.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace PrintedPdf;
using PrinterLogs::clock;

// Tables laid out by the HTML builder and printed alone: rows taller than a page, groups of
// columns, cells too long.
class TestReportPrinterTables : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A row taller than a page breaks between its lines, each part alone on its page and opened
    // by the row's id, date and time; the rows around it are whole, every word printed once, its
    // letters never joined into ligatures ("fi", "ff", "fl").
    void rowTallerThanAPage()
    {
        // Row 3's remarks: 2,400 words in eight cells of 300 each (each cell well within what
        // one cell carries onto paper).
        static constexpr int Remarks = 8;
        QStringList header{"id", "Record Date", "Record Time", "Load"};
        for (int column = 1; column <= Remarks; ++column)
            header << QString("Remark %1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 6; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                QString("%1.50").arg(id)};
            for (int column = 0; column < Remarks; ++column) {
                QStringList remark;
                for (int i = 1; i <= 300; ++i)
                    remark << QString("w%1").arg(column * 300 + i, 4, 10, QLatin1Char('0'));
                rows.last() << (id == 3       ? remark.join(' ')
                                : column == 0 ? QString("Remark of row %1, fine offset flow").arg(id)
                                              : QString("r%1c%2").arg(id).arg(column));
            }
        }
        QVERIFY(printTable(header, rows, scratch.filePath("tall.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("tall.pdf"));
        const RowParts parts = rowParts(pdf);
        const QString fault = rowFaults(parts, rows, 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const int tallParts = int(std::count_if(parts.cbegin(), parts.cend(),
                                                [](const auto &part) { return part.first.id == "3"; }));
        QVERIFY2(tallParts > 1, qPrintable(QString::number(tallParts)));
        QCOMPARE(pdf.pages.size(), tallParts + 1);
    }

    // A table of numbers only, too wide for a page: its groups of columns fill the width between
    // the margins as the layout sets columns, never past them, every number whole in its row.
    void unbreakableGroupsInsideMargins()
    {
        QStringList header{"id", "Record Date", "Record Time"};
        for (int column = 1; column <= 150; ++column)
            header << QString("C%1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 20; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(9, id, 0)};
            for (int column = 1; column <= 150; ++column)
                rows.last() << QString("%1%2").arg(id).arg(column * 7, 6, 10, QLatin1Char('0'));
        }
        QVERIFY(printTable(header, rows, scratch.filePath("numbers.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("numbers.pdf"));
        const RowParts parts = rowParts(pdf);
        const QList<GroupName> names = groupNames(pdf);
        QVERIFY(names.size() > 1);
        const QString named = groupFaults(parts, names, header.size());
        QVERIFY2(named.isEmpty(), qPrintable(named));
        const QString fault = rowFaults(parts, rows, names.size());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString ink = inkFault(scratch.filePath("numbers.pdf"), pdf);
        QVERIFY2(ink.isEmpty(), qPrintable(ink));
    }

    // A table whose every value column is too wide to share a page with another: each group
    // holds one column beside the id, date and time, and those after the first are named for
    // their column alone ("Column 5 of 6").
    void oneColumnGroups()
    {
        const QStringList header{"id", "Record Date", "Record Time", "Wide A", "Wide B", "Wide C"};
        QList<QStringList> rows;
        for (int id = 1; id <= 4; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(9, id, 0)};
            for (int column = 1; column <= 3; ++column)
                rows.last() << QString::number(id * 3 + column)
                                   .repeated(150 / QString::number(id * 3 + column).size());
        }
        QVERIFY(printTable(header, rows, scratch.filePath("one-column.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("one-column.pdf"));
        const QList<GroupName> names = groupNames(pdf);
        QCOMPARE(names.size(), 3);
        const QString named = groupFaults(rowParts(pdf), names, header.size());
        QVERIFY2(named.isEmpty(), qPrintable(named));
        QCOMPARE(names.at(0).last, 4);
        QVERIFY(names.at(1).single && names.at(2).single);
    }

    // A cell of a megabyte, of one word or of many: the report ends, the cell carries its first
    // few thousand characters onto paper and says how long it is; the rows around it are whole.
    // A cell of 30,000 characters is printed first, so that a cell not cut fails here at once
    // rather than laying out the megabyte.
    void longCellBounded_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("one word") << "x";
        QTest::newRow("words") << "ab ";
    }
    void longCellBounded()
    {
        QFETCH(QString, unit);
        for (int length : {30000, 1048576}) {
            const QString text = unit.repeated(length / unit.size() + 1).left(length);
            QList<QStringList> rows;
            for (int id = 1; id <= 3; ++id)
                rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                    QString("%1.50").arg(id),
                                    id == 2 ? text : QString("Remark of row %1").arg(id)};
            const QString name = scratch.filePath(QString("long-%1-%2.pdf").arg(unit.size()).arg(length));
            QVERIFY(printTable({"id", "Record Date", "Record Time", "Load", "Remark"}, rows, name));
            const PdfPages pdf = wordsOf(name);
            QVERIFY2(pdf.text.contains(QString("(%1 characters)").arg(length)),
                     qPrintable(pdf.text.right(300)));
            QString printed = pdf.text;
            printed.remove(' ');
            const int units = printed.count(unit.trimmed());
            QVERIFY2(units >= 1000 / unit.size() && units <= 5000 / unit.size(),
                     qPrintable(QString::number(units)));
            const RowParts parts = rowParts(pdf);
            for (const char *id : {"1", "3"}) {
                QVERIFY(std::any_of(parts.cbegin(), parts.cend(), [&](const auto &part) {
                    return part.first.id == id &&
                           part.second.join(' ').endsWith(QString("Remark of row %1").arg(id));
                }));
            }
        }
    }
};

QTEST_MAIN(TestReportPrinterTables)
#include "tst_reportprinter_tables.moc"
