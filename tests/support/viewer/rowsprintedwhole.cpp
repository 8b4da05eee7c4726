/*
 * Checks one data row of a printing test: a log of 2,000 records in the format of the row's
 * version is built, its "tpchr" table is reported as HTML, and the report is read back from the
 * HTML and from the PDF of the same name. The PDF's words, drawn ink and group names are then held
 * against the HTML's cells. The language is switched before the format registry is built and
 * switched back to English on any exit.
 */
#include "rowsprintedwhole.h"

#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "formatregistry.h"
#include "logformat.h"
#include "printedpdf.h"
#include "printerlogs.h"
#include "reportgenerator.h"
#include "viewerlogwindow.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace PrintedPdf;
using PrinterLogs::cycledLog;

namespace RowsPrintedWhole {

void addColumns()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("grouped");
}

void check(const QString &folder)
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, russian);
    QFETCH(bool, grouped);
    static constexpr int Records = 2000;
    ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
    // The guard restores English even when a QVERIFY below returns early, so the next row starts
    // in English.
    const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
    std::unique_ptr<LogFormat> format;
    for (LogFormat *each : FormatRegistry::Build()) {
        // The first format matching major and minor is kept and owned here; every other format the
        // registry built, a second match included, is deleted.
        if (int(each->major) == major && int(each->minor) == minor && !format)
            format.reset(each);
        else
            delete each;
    }
    QVERIFY(format);
    DefaultDbLog log(cycledLog(*format, Records));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    FileSection *tpchr = format->FindSection("tpchr");
    const QString name = QString("whole-%1-%2%3/records").arg(major).arg(minor).arg(russian ? "-ru" : "");
    ReportGenerator generator;
    QCOMPARE(generator.write({qMakePair(tpchr, ReportParams(DbQuery::EveryRecord(), tpchr->GetItemsNames()))},
                             QDir(folder).filePath(name + ".html")),
             1);
    const QList<QStringList> table = htmlTable(QDir(folder).filePath(name + ".html"), tpchr->description);
    // One row per record plus the header row: 2,001.
    QCOMPARE(table.size(), Records + 1);
    QString ink;
    const PdfPages pdf = wordsAndInkOf(QDir(folder).filePath(name + ".pdf"), &ink);
    // The 2,000 rows must run over more than ten pages.
    QVERIFY(pdf.pages.size() > 10);

    // The groups of columns: named where they start, one after another, the table's start
    // page named by those after the first.
    const RowParts parts = rowParts(pdf);
    const QList<GroupName> names = groupNames(pdf);
    QCOMPARE(names.size() > 1, grouped);
    const QString named = groupFaults(parts, names, table.first().size());
    QVERIFY2(named.isEmpty(), qPrintable(named));
    // The names in the report's language.
    QCOMPARE(pdf.text.contains(QString("Столбцы 1-")), russian && grouped);
    // An ungrouped table names no group yet still counts as one group for rowFaults.
    const int groups = qMax(1, names.size());

    // The id, date and time of each record as its stamp gives them (the month's name as the
    // language writes it).
    for (int k = 0; k < Records; ++k) {
        // Record k is stamped a minute after record k-1: k = 0 gives 15 March 2019 08:00:30, and k
        // = 1999 adds 33 h 19 min, giving 16 March 2019 17:19:30.
        const QDateTime at = QDateTime(QDate(2019, 3, 15), QTime(8, 0, 30)).addSecs(60 * k);
        const QStringList cells = table.at(k + 1);
        QCOMPARE(cells.value(0), QString::number(k + 1));
        // Only the day and year are fixed; \S+ takes the month's name in either language.
        QVERIFY2(QRegularExpression("^" + at.toString("dd") + " \\S+ 2019$").match(cells.value(1)).hasMatch(),
                 qPrintable(cells.value(1)));
        QCOMPARE(cells.value(2), at.toString("HH:mm:ss"));
    }
    const QString fault = rowFaults(parts, table.mid(1), groups);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Filled by wordsAndInkOf while pdftoppm drew the pages.
    QVERIFY2(ink.isEmpty(), qPrintable(ink));
    // U+FB00 to U+FB06 are Unicode's Latin ligatures (ff, fi, fl and the like).
    const int ligature = pdf.text.indexOf(QRegularExpression("[\\x{FB00}-\\x{FB06}]"));
    QVERIFY2(ligature < 0, qPrintable(pdf.text.mid(ligature, 1)));
}

} // namespace RowsPrintedWhole
