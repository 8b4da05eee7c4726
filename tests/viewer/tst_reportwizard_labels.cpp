#include "defaultdblog.h"
#include "logformat.h"
#include "modaldriver.h"
#include "namedchild.h"
#include "reportlog.h"
#include "reportoptionswizard.h"
#include "viewerlogwindow.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWizardPage>
#include <QtTest>

#include <memory>

// The wizard in English and in Russian, with the translators installed as the program installs
// them: its labels have the room their text takes at the wizard's own size (the label saying why
// the time frame cannot be chosen wraps onto a second line, and the page grows for it), its
// buttons and its question's read the language, and the sections' page opens showing every
// section.
class TestReportWizardLabels : public QObject
{
    Q_OBJECT

    std::unique_ptr<DefaultDbLog> log;
    std::unique_ptr<LogFormat> format;
    QTemporaryDir reports;

    // The wizard of a log in the language, shown; null when it was never exposed. The sections
    // are translated when the format is built.
    std::unique_ptr<ReportOptionsWizard> shownWizard(const QString &language)
    {
        ViewerLogWindow::useLanguage(language);
        format.reset(ReportLog::formatWithLoadChart());
        auto wizard = std::make_unique<ReportOptionsWizard>(format.get(), "/logs/KS-3577_77_09.06.2014.tmv4");
        wizard->show();
        if (!QTest::qWaitForWindowExposed(wizard.get()))
            wizard.reset();
        return wizard;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        QCoreApplication::setOrganizationName("Quorell");
        QCoreApplication::setApplicationName("Tessaron4");
        QSettings().setValue("ReportDir", reports.path());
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
        const std::unique_ptr<ReportOptionsWizard> shown = shownWizard(language);
        QVERIFY(shown);
        ReportOptionsWizard &wizard = *shown;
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

    // Qt's own texts come from Qt's catalogue of the language; the last page names Finish as the
    // button reads.
    void buttonsReadTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("finishNamed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("English") << "English" << QStringList({"< &Back", "&Next >", "&Finish", "Cancel"})
                                 << "\"%1\""
                                 << "Warning" << QStringList({"&Yes", "&No"});
        QTest::newRow("Russian") << "Russian" << QStringList({"< &Назад", "&Далее >", "&Завершить", "Отмена"})
                                 << "«%1»"
                                 << "Предупреждение" << QStringList({"&Да", "&Нет"});
    }
    void buttonsReadTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        QFETCH(QString, finishNamed);
        QFETCH(QString, title);
        QFETCH(QStringList, answers);
        const std::unique_ptr<ReportOptionsWizard> shown = shownWizard(language);
        QVERIFY(shown);
        ReportOptionsWizard &wizard = *shown;
        wizard.next();
        wizard.next();
        QCOMPARE(wizard.currentId(), 2);
        QStringList read;
        for (QWizard::WizardButton which :
             {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton})
            read << wizard.button(which)->text();
        QCOMPARE(read, buttons);
        const QString finish = QString(wizard.button(QWizard::FinishButton)->text()).remove('&');
        const QString label = NamedChild::of<QLabel>(&wizard, "label_2")->text();
        QVERIFY2(label.contains(finishNamed.arg(finish)), qPrintable(label));

        // Finish over an earlier report asks, with the language's Yes and No.
        auto *name = NamedChild::of<QLineEdit>(&wizard, "outputReportNameLineEdit");
        name->setText("earlier");
        QFile earlier(QDir(reports.path()).filePath("earlier.html"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        ModalDriver driver;
        driver.answers << QMessageBox::No;
        wizard.done(QDialog::Accepted);
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.at(0).title, title);
        QCOMPARE(driver.boxes.at(0).buttonTexts, answers);
        QVERIFY(wizard.isVisible());
    }

    // The list of sections opens with every section and its Columns button in view, no
    // scrolling asked; the formats of 8 or 9 shown sections did not.
    void sectionsPageShowsEveryEntry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Russian") << "Russian";
    }
    void sectionsPageShowsEveryEntry()
    {
        QFETCH(QString, language);
        const std::unique_ptr<ReportOptionsWizard> shown = shownWizard(language);
        QVERIFY(shown);
        ReportOptionsWizard &wizard = *shown;
        wizard.next();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(wizard.currentId(), 1);
        auto *scroll = wizard.page(1)->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QList<QWidget *> entries;
        for (QCheckBox *box : scroll->widget()->findChildren<QCheckBox *>())
            entries << box;
        QCOMPARE(entries.size(), 9);
        for (QPushButton *button : scroll->widget()->findChildren<QPushButton *>())
            entries << button;
        QCOMPARE(entries.size(), 11);
        const QRect viewport = scroll->viewport()->rect();
        for (QWidget *entry : qAsConst(entries)) {
            const QRect at(entry->mapTo(scroll->viewport(), QPoint()), entry->size());
            QVERIFY2(viewport.contains(at), qPrintable(QString("%1 at %2,%3 %4x%5 in %6x%7 of %8x%9")
                                                           .arg(entry->property("text").toString())
                                                           .arg(at.x())
                                                           .arg(at.y())
                                                           .arg(at.width())
                                                           .arg(at.height())
                                                           .arg(viewport.width())
                                                           .arg(viewport.height())
                                                           .arg(wizard.width())
                                                           .arg(wizard.height())));
        }
    }
};

QTEST_MAIN(TestReportWizardLabels)
#include "tst_reportwizard_labels.moc"
