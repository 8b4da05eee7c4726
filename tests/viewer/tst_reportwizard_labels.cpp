#include "defaultdblog.h"
#include "logformat.h"
#include "namedchild.h"
#include "reportlog.h"
#include "reportoptionswizard.h"
#include "viewerlogwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The wizard's labels have the room their text takes, in English and in Russian, at the wizard's
// own size: the label saying why the time frame cannot be chosen wraps onto a second line, and
// the page grows for it.
class TestReportWizardLabels : public QObject
{
    Q_OBJECT

    std::unique_ptr<DefaultDbLog> log;
    std::unique_ptr<LogFormat> format;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        log.reset(new DefaultDbLog(ReportLog::container()));
        QVERIFY2(log->ok(), qPrintable(log->error()));
        // No date of the records table reads.
        QSqlQuery q;
        QVERIFY(q.exec("UPDATE tpchr SET RecordDate = 'x'"));
    }
    void cleanupTestCase() { ViewerLogWindow::useLanguage("English"); }

    void noDatesLabelHasItsLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "English"
                                 << "No record has a readable date: the report holds every record.";
        QTest::newRow("Russian") << "Russian"
                                 << "Ни у одной записи нет читаемой даты: в отчёт войдут все записи.";
    }
    void noDatesLabelHasItsLines()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        ViewerLogWindow::useLanguage(language);
        // The sections are translated when the format is built.
        format.reset(ReportLog::formatWithLoadChart());
        ReportOptionsWizard wizard(format.get(), "/logs/KS-3577_77_09.06.2014.tmv4");
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // It grows in the events that follow its showing.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        auto *label = NamedChild::of<QLabel>(&wizard, "noDatesLabel");
        auto *group = NamedChild::of<QGroupBox>(&wizard, "groupBox");
        QVERIFY(label && group);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), text);
        // Two lines at least at the wizard's width, each whole: the label as high as its lines
        // and inside its group's frame.
        const int lines = label->heightForWidth(label->width());
        QVERIFY2(lines >= 2 * label->fontMetrics().lineSpacing(), qPrintable(QString::number(lines)));
        QVERIFY2(label->height() >= lines,
                 qPrintable(QString("%1 of %2 px").arg(label->height()).arg(lines)));
        const QRect inGroup(label->mapTo(group, QPoint()), label->size());
        QVERIFY2(group->contentsRect().contains(inGroup),
                 qPrintable(QString("label %1,%2 %3x%4 in %5x%6")
                                .arg(inGroup.x())
                                .arg(inGroup.y())
                                .arg(inGroup.width())
                                .arg(inGroup.height())
                                .arg(group->contentsRect().width())
                                .arg(group->contentsRect().height())));
        QVERIFY(label->visibleRegion().boundingRect() == label->rect());
    }
};

QTEST_MAIN(TestReportWizardLabels)
#include "tst_reportwizard_labels.moc"
