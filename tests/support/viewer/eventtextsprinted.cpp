/*
 * Builds the events report of the log that cycledLog makes from the 21.1 format with 200, once as
 * HTML and once as PDF, in the data row's language. It then checks that arrows and "(N " durations
 * stay unbroken. In the HTML, every no-wrap span is cut out, and no arrow or "(N " may remain
 * outside one. In the PDF, PrintedPdf::wordsOf gives each word with its box: no word may end at an
 * arrow's '-' or start at its '>', and a "(60" word must share its line with the word after it.
 */
#include "eventtextsprinted.h"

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

namespace EventTextsPrinted {

void addColumns()
{
    QTest::addColumn<bool>("russian");
}

void check(const QString &folder)
{
    QFETCH(bool, russian);
    ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
    // The guard restores English when the check returns, including after a failed QVERIFY, so the
    // next row or test starts from English.
    const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
    std::unique_ptr<LogFormat> format;
    // Build hands over the formats it makes: the first one with version 21.1 is kept, and every
    // other one is deleted, including any later 21.1 duplicate.
    for (LogFormat *each : FormatRegistry::Build()) {
        if (int(each->major) == 21 && int(each->minor) == 1 && !format)
            format.reset(each);
        else
            delete each;
    }
    QVERIFY(format);
    DefaultDbLog log(cycledLog(*format, 200));
    QVERIFY2(log.ok(), qPrintable(log.error()));
    FileSection *events = format->FindSection("events");
    QVERIFY(events);
    const QString name = QDir(folder).filePath(QString("events-%1/events").arg(russian ? "ru" : "en"));
    ReportGenerator generator;
    // The section is written with every record and all its item names, and write must return 1.
    // The PDF read below is expected under the same base name.
    QCOMPARE(
        generator.write({qMakePair(events, ReportParams(DbQuery::EveryRecord(), events->GetItemsNames()))},
                        name + ".html"),
        1);
    QFile html(name + ".html");
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    const QRegularExpression kept("<span style=\"white-space:nowrap\">([^<]*)</span>");
    int spans = 0;
    // Each whole span match is removed from a copy while being counted, so `outside` holds only
    // text no span protects.
    QString outside = text;
    for (auto found = kept.globalMatch(text); found.hasNext(); ++spans)
        outside.replace(found.next().captured(0), QString());
    // More than 50 spans guards against a pattern that matched nothing, which would let the checks
    // below pass trivially.
    QVERIFY2(spans > 50, qPrintable(QString::number(spans)));
    // On failure, the message shows about 100 characters on either side of the first unprotected
    // arrow.
    QVERIFY2(!outside.contains("-&gt;"), qPrintable(outside.mid(outside.indexOf("-&gt;") - 100, 200)));
    QVERIFY(!outside.contains(QRegularExpression("\\(\\d+ ")));

    const PdfPages pdf = wordsOf(name + ".pdf");
    int arrows = 0;
    for (const QList<Word> &words : pdf.pages) {
        for (int i = 0; i < words.size(); ++i) {
            const Word &word = words.at(i);
            arrows += word.text.contains("->");
            // A word ending in '-' or starting with '>' means an arrow was split between two
            // words.
            QVERIFY2(!word.text.endsWith('-') && !word.text.startsWith('>'), qPrintable(word.text));
            // "(60" and "sec.)" on one line.
            if (QRegularExpression("^\\(\\d+$").match(word.text).hasMatch()) {
                QVERIFY(i + 1 < words.size());
                // Tops within half a point count as the same line.
                QVERIFY2(qAbs(words.at(i + 1).top - word.top) < 0.5,
                         qPrintable(word.text + ' ' + words.at(i + 1).text));
            }
        }
    }
    QVERIFY2(arrows > 50, qPrintable(QString::number(arrows)));
}

} // namespace EventTextsPrinted
