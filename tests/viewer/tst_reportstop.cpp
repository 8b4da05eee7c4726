#include "defaultdblog.h"
#include "filesection.h"
#include "logformat.h"
#include "modaldriver.h"
#include "reportlog.h"
#include "reportoptionswizard.h"
#include "urlopener.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

constexpr int LongText = 1024 * 1024;

// The rows' long texts: the first row's all 'a', the second's all 'b', and so on.
QString longText(int row)
{
    return QString(LongText, QLatin1Char(char('a' + row)));
}

// How many cells of a piece hold a long text.
int longCells(const QStringList &piece)
{
    int count = 0;
    for (const QString &line : piece)
        count += line.size() >= LongText ? 1 : 0;
    return count;
}

} // namespace

// A report stops when asked, soon, whatever the rows hold: Cancel and the window's close alike
// leave nothing behind.
class TestReportStop : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QList<QUrl> opened;

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        UrlOpener::setTestHook([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }

    void cleanupTestCase() { UrlOpener::setTestHook(nullptr); }

    // The report of rows with megabyte texts is handed over a long text at a time, so that the
    // report's progress (and with it Cancel and a stop signal) is seen between them, and stopping
    // at the first hand-over reads no further row. What is written stays the same.
    void longTextsHandedOverOneAtATime_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("expected");

        // The three "tpchr" records of the log, ids 1 to 3, with the remark alone.
        QStringList records{"<H2 ALIGN=CENTER>%1</H2>",
                            "<TABLE ALIGN=CENTER BORDER CELLPADDING=2 CELLSPACING=0>",
                            "<TR>",
                            "<TD ALIGN=CENTER>id</TD>",
                            "<TD ALIGN=CENTER>Remark</TD>",
                            "</TR>"};
        for (int row = 0; row < 3; ++row)
            records << "<TR>" << QStringLiteral("<TD>%1</TD>").arg(row + 1)
                    << "<TD>" + longText(row) + "</TD>"
                    << "</TR>";
        records << "</TABLE>";
        QTest::newRow("records") << "tpchr"
                                 << "Remark" << QStringList{"Remark"} << records;

        // The load chart's three points (radius 2.5, 4.0 and 7.25 m), every field shown.
        QStringList chart{"<H2 ALIGN=CENTER>%1</H2>",
                          "<TABLE ALIGN=CENTER BORDER CELLPADDING=2 CELLSPACING=0>",
                          "<TR>",
                          "<TD ALIGN=CENTER>Radius</TD>",
                          "<TD ALIGN=CENTER>Point</TD>",
                          "</TR>"};
        const QStringList radii{"2.50", "4.00", "7.25"};
        for (int row = 0; row < 3; ++row)
            chart << "<TR>"
                  << "<TD>" + radii.at(row) + "</TD>"
                  << "<TD>" + longText(row) + "</TD>"
                  << "</TR>";
        chart << "</TABLE>";
        QTest::newRow("custom table") << "load_chart"
                                      << "Name" << QStringList() << chart;
    }

    void longTextsHandedOverOneAtATime()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, expected);

        DefaultDbLog log(ReportLog::container());
        QVERIFY2(log.ok(), qPrintable(log.error()));
        LogFormat *format = ReportLog::formatWithLoadChart();
        FileSection *section = format->FindSection(table);
        QVERIFY(section);
        if (table == "load_chart")
            QVERIFY(section->Process(ReportLog::loadChartPayload()));
        {
            QSqlQuery update;
            QVERIFY(
                update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, column)));
            for (int row = 0; row < 3; ++row) {
                update.addBindValue(longText(row));
                update.addBindValue(row + 1);
                QVERIFY(update.exec());
            }
        }
        expected[0] = expected.at(0).arg(section->description);
        const ReportParams params(qMakePair(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC),
                                            QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC)),
                                  fields);

        // Stopped at the first hand-over: nothing of a second row was read.
        int calls = 0;
        QStringList first;
        QVERIFY(!section->WriteReport(params, [&](const QStringList &piece) {
            ++calls;
            first = piece;
            return false;
        }));
        QCOMPARE(calls, 1);
        QVERIFY2(longCells(first) <= 1, qPrintable(QString::number(longCells(first))));
        QVERIFY(!first.contains(QStringLiteral("</TABLE>")));

        // Run through: the same lines, never two long texts in one piece.
        QStringList whole;
        QList<int> perPiece;
        QVERIFY(section->WriteReport(params, [&](const QStringList &piece) {
            whole << piece;
            perPiece << longCells(piece);
            return true;
        }));
        QCOMPARE(whole.size(), expected.size());
        for (int i = 0; i < whole.size(); ++i)
            QVERIFY2(whole.at(i) == expected.at(i), qPrintable(QString::number(i)));
        QCOMPARE(std::accumulate(perPiece.begin(), perPiece.end(), 0), 3);
        QVERIFY2(*std::max_element(perPiece.begin(), perPiece.end()) == 1,
                 qPrintable(QString::number(*std::max_element(perPiece.begin(), perPiece.end()))));
    }

    // The window closed while the report is written or printed ends the report as its Cancel
    // does: neither file nor a partial one is left, no message, and the window closes once the
    // report has stopped.
    void closeDuringReportEndsIt_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("writing") << "Writing";
        QTest::newRow("printing") << "Printing";
    }

    void closeDuringReportEndsIt()
    {
        QFETCH(QString, when);
        const QString folder = scratch.filePath("closed-" + when);
        QSettings().setValue("ReportDir", folder);
        ViewerLogWindow viewer;
        QVERIFY(viewer.waitForExposed());
        QVERIFY(viewer.open(ReportLog::container()));
        MainWindow *window = viewer.window;

        ModalDriver driver;
        driver.onDialog = [&](QDialog *dialog) {
            auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog);
            if (!wizard) {
                dialog->reject();
                return;
            }
            wizard->findChild<QLineEdit *>("outputReportNameLineEdit")->setText("closed");
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        };
        // The close comes once, from the report's own processing of events at that step.
        bool closed = false;
        QStringList labelsAfterClose;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<QProgressDialog *>(w);
                if (!progress || !progress->isVisible())
                    continue;
                if (closed) {
                    labelsAfterClose << progress->labelText();
                } else if (progress->labelText().startsWith(when)) {
                    closed = true;
                    window->close();
                }
            }
        });
        watch.start();
        opened.clear();
        window->findChild<QAction *>("actionCreateReport")->trigger();
        watch.stop();

        QVERIFY(closed);
        QVERIFY(!window->isVisible());
        QVERIFY(opened.isEmpty());
        QVERIFY(driver.boxes.isEmpty());
        // Stopped at the next look at its progress.
        QVERIFY2(labelsAfterClose.size() <= 1, qPrintable(labelsAfterClose.join('\n')));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestReportStop)
#include "tst_reportstop.moc"
