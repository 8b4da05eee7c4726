#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "formatregistry.h"
#include "logformat.h"
#include "printedpdf.h"
#include "printerlogs.h"
#include "reportgenerator.h"
#include "viewerlogwindow.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PrintedPdf;
using PrinterLogs::cycledLog;

// The events report of a 21-1 log, in its HTML and its PDF.
class TestReportPrinterEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The events of a 21-1 log, in English and in Russian: no change of state ("Bypass->OFF")
    // and no duration ("(60 sec.)") is broken across lines, in the PDF or in a browser (the HTML
    // keeps each in a no-wrap span, its text as it stands).
    void eventTextsKeptWhole_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void eventTextsKeptWhole()
    {
        QFETCH(bool, russian);
        ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
        const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
        std::unique_ptr<LogFormat> format;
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
        const QString name = scratch.filePath(QString("events-%1/events").arg(russian ? "ru" : "en"));
        ReportGenerator generator;
        QCOMPARE(generator.write(
                     {qMakePair(events, ReportParams(DbQuery::EveryRecord(), events->GetItemsNames()))},
                     name + ".html"),
                 1);
        QFile html(name + ".html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        const QRegularExpression kept("<span style=\"white-space:nowrap\">([^<]*)</span>");
        int spans = 0;
        QString outside = text;
        for (auto found = kept.globalMatch(text); found.hasNext(); ++spans)
            outside.replace(found.next().captured(0), QString());
        QVERIFY2(spans > 50, qPrintable(QString::number(spans)));
        QVERIFY2(!outside.contains("-&gt;"), qPrintable(outside.mid(outside.indexOf("-&gt;") - 100, 200)));
        QVERIFY(!outside.contains(QRegularExpression("\\(\\d+ ")));

        const PdfPages pdf = wordsOf(name + ".pdf");
        int arrows = 0;
        for (const QList<Word> &words : pdf.pages) {
            for (int i = 0; i < words.size(); ++i) {
                const Word &word = words.at(i);
                arrows += word.text.contains("->");
                QVERIFY2(!word.text.endsWith('-') && !word.text.startsWith('>'), qPrintable(word.text));
                // "(60" and "sec.)" on one line.
                if (QRegularExpression("^\\(\\d+$").match(word.text).hasMatch()) {
                    QVERIFY(i + 1 < words.size());
                    QVERIFY2(qAbs(words.at(i + 1).top - word.top) < 0.5,
                             qPrintable(word.text + ' ' + words.at(i + 1).text));
                }
            }
        }
        QVERIFY2(arrows > 50, qPrintable(QString::number(arrows)));
    }
};

QTEST_MAIN(TestReportPrinterEvents)
#include "tst_reportprinter_events.moc"
