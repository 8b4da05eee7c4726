// Every registered format: a sample log converts in the viewer and opens with a
// tab for each shown section, each over a model that reads its table.

#include "filesection.h"
#include "formatregistry.h"
#include "logformat.h"
#include "samplelog.h"
#include "viewerlogwindow.h"

#include <QSqlError>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

const char *const kTabWidgets[] = {"recordsTabWidget", "longTermCentralTabWidget",
                                   "longTermUpperRightTabWidget", "longTermDownRightTabWidget"};

// Whether the main window places a tab for a shown section of these type bits.
bool getsTab(int type)
{
    const int view = type & 0x78;
    const int placement = type & 0x780;
    switch (view) {
    case 0x10:
        return placement == 0x100 || placement == 0x200 || placement == 0x400;
    case 0x18:
        return placement & 0x100;
    case 0x20:
    case 0x40:
        return !(placement & 0x600) && (placement == 0x80 || placement == 0x100);
    default:
        return false;
    }
}

} // namespace

class TestAllFormatsOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opens_data();
    void opens();

private:
    QList<LogFormat *> formats;
};

void TestAllFormatsOpen::initTestCase()
{
    ViewerLogWindow::prepareApplication();
    formats = FormatRegistry::Build();
}

void TestAllFormatsOpen::cleanupTestCase()
{
    qDeleteAll(formats);
}

void TestAllFormatsOpen::opens_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < formats.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(formats[i]->major).arg(formats[i]->minor))) << i;
}

void TestAllFormatsOpen::opens()
{
    QFETCH(int, index);
    const LogFormat &format = *formats.at(index);
    ViewerLogWindow viewer;
    QVERIFY(viewer.waitForExposed());
    viewer.open(SampleLog::of(format));
    QVERIFY(viewer.window->isLogOpen());

    QStringList expected;
    QStringList derived; // tabs of build sections, which may rightly hold no row for a sample log
    for (const FileSection *section : format.sections) {
        if (section->show && getsTab(int(section->type)))
            expected << section->description;
        if (section->type & FileSection::BuildSection)
            derived << section->description;
    }
    QStringList titles;
    for (const char *name : kTabWidgets) {
        QTabWidget *tabs = viewer.window->findChild<QTabWidget *>(QLatin1String(name));
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            titles << tabs->tabText(i);
            // The table of the tab (a list, or the records of a time-frame view) reads its section.
            const QTableView *table = qobject_cast<QTableView *>(tabs->widget(i));
            if (!table)
                table = tabs->widget(i)->findChild<QTableView *>();
            if (!table)
                continue;
            const auto *model = qobject_cast<const QSqlQueryModel *>(table->model());
            if (!model)
                continue;
            QVERIFY2(!model->lastError().isValid(),
                     qPrintable(tabs->tabText(i) + ": " + model->lastError().text()));
            if (!derived.contains(tabs->tabText(i)))
                QVERIFY2(model->rowCount() > 0, qPrintable(tabs->tabText(i)));
        }
    }
    expected.sort();
    titles.sort();
    QCOMPARE(titles, expected);
}

QTEST_MAIN(TestAllFormatsOpen)
#include "tst_allformats_open.moc"
