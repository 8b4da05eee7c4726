/*
 * Tests the details table beside the records time plot. For each of two log versions, two
 * languages and two window sizes, the test opens a sample log, triggers two actions, brings the
 * plot's tab forward and measures the table's header and cells against its viewport. The same
 * measurement runs twice, before and after scrolling to the bottom and making the last table row
 * the details row, and the three column widths must match between the two runs. The application
 * font is fixed for the run and restored at its end, and cleanupTestCase switches the language
 * back to English.
 */
#include "logformat.h"
#include "namedchild.h"
#include "recorddetailsmodel.h"
#include "recordstimeplot.h"
#include "samplelog.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

QString rectText(const QRect &r)
{
    return QStringLiteral("%1..%2 x %3").arg(r.left()).arg(r.right()).arg(r.height());
}

} // namespace

// The details list beside the graph shows both its columns whole within its width, names
// wrapped at word boundaries, and keeps its column widths while the list scrolls and the
// current record changes; in the window of its default size and in a large one, for long field
// lists in English and Russian.
class TestPlotDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ViewerLogWindow::prepareApplication(); }
    void cleanupTestCase() { ViewerLogWindow::useLanguage(QStringLiteral("English")); }
    void namesAndValuesInView_data();
    void namesAndValuesInView();
};

void TestPlotDetails::namesAndValuesInView_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("windowSize");
    // Makes two versions times two languages times two sizes, so eight rows such as "7-4 Russian
    // 1600x1000"; an invalid QSize() keeps the window's default size.
    for (const auto &version : {qMakePair(22, 3), qMakePair(7, 4)}) {
        for (const char *language : {"English", "Russian"}) {
            for (const QSize &size : {QSize(), QSize(1600, 1000)}) {
                QTest::addRow("%d-%d %s %s", version.first, version.second, language,
                              size.isValid() ? "1600x1000" : "default size")
                    << version.first << version.second << QString::fromLatin1(language) << size;
            }
        }
    }
}

void TestPlotDetails::namesAndValuesInView()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, language);
    QFETCH(QSize, windowSize);

    ViewerLogWindow::useLanguage(language);
    // A desktop's usual font (the offscreen platform's own is larger).
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ViewerLogWindow log;
    if (windowSize.isValid())
        log.window->resize(windowSize);
    QVERIFY(log.waitForExposed());
    TimeFrameView *view = log.open(SampleLog::ofVersion(major, minor, 16));
    QVERIFY(view);
    NamedChild::of<QAction>(log.window, "actionShowShortTermInfo")->trigger();
    NamedChild::of<QAction>(view, "actionShowGraphId")->trigger();
    auto *plot = log.window->recordsTabWidget()->findChild<RecordsTimePlot *>();
    QVERIFY(plot);
    log.window->recordsTabWidget()->setCurrentWidget(plot);
    // Lets the tab switch take effect before the plot's visibility is checked.
    QCoreApplication::processEvents();
    QVERIFY(plot->isVisible());

    auto *table = NamedChild::of<QTableView>(plot, "frameDataView");
    const RecordDetailsModel *details = plot->detailsModel();
    QVERIFY(details->rowCount() > 20);
    QHeaderView *header = table->horizontalHeader();
    const QWidget *viewport = table->viewport();
    // Treats the focus frame's horizontal margin plus one pixel as the padding on each side of a
    // cell's text; the text's room is the cell width less twice this.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QFontMetrics metrics = table->fontMetrics();

    auto checkInView = [&] {
        // Only sections 1 and 2 are checked for fit; section 0 is checked only for a steady width
        // further down.
        for (int section : {1, 2}) {
            const QString text = details->headerData(section, Qt::Horizontal).toString();
            const int left = header->sectionViewportPosition(section);
            // A header section must start at or right of the viewport's left edge, end within its
            // width, and be at least as wide as its title.
            QVERIFY2(left >= 0 && left + header->sectionSize(section) <= viewport->width() &&
                         header->sectionSize(section) >= header->fontMetrics().horizontalAdvance(text),
                     qPrintable(QStringLiteral("header \"%1\" at %2 + %3 in %4")
                                    .arg(text)
                                    .arg(left)
                                    .arg(header->sectionSize(section))
                                    .arg(viewport->width())));
        }
        for (int row = 0; row < details->rowCount(); ++row) {
            const QModelIndex name = details->index(row, 1);
            const QModelIndex value = details->index(row, 2);
            const QRect nameRect = table->visualRect(name);
            const QRect valueRect = table->visualRect(value);
            for (const QRect &cell : {nameRect, valueRect}) {
                // right() < width() holds because right() is the last pixel column, one less than
                // left + width.
                QVERIFY2(cell.width() > 2 * margin && cell.left() >= 0 && cell.right() < viewport->width(),
                         qPrintable(QStringLiteral("row %1 \"%2\": %3 in %4")
                                        .arg(row)
                                        .arg(name.data().toString(), rectText(cell))
                                        .arg(viewport->width())));
            }
            // Wrapped at word boundaries, a name needs these lines; only a word wider than the
            // column may lose its middle.
            const QString text = name.data().toString();
            // When every word fits the room, the row must be as tall as the word-wrapped text;
            // with a room of 120 px and words of 80 and 60 px, that is two lines. The 100000 px
            // height leaves the wrap unbounded downward.
            const int room = nameRect.width() - 2 * margin;
            bool wordsFit = true;
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                wordsFit = wordsFit && metrics.horizontalAdvance(word) <= room;
            const int needed =
                metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text).height();
            QVERIFY2(!wordsFit || nameRect.height() >= needed,
                     qPrintable(QStringLiteral("\"%1\" needs %2 px in a row of %3 at %4 px")
                                    .arg(text)
                                    .arg(needed)
                                    .arg(nameRect.height())
                                    .arg(room)));
            // A value cut at the column's end is read whole in its tool tip.
            const QString shown = value.data().toString();
            // Only a value wider than its room has to repeat its full text in the tool tip.
            if (metrics.horizontalAdvance(shown) > valueRect.width() - 2 * margin)
                QCOMPARE(value.data(Qt::ToolTipRole).toString(), shown);
        }
    };
    checkInView();
    // Widths are taken after the first check, so the second run is compared against a laid-out
    // table.
    const QList<int> widths = {header->sectionSize(0), header->sectionSize(1), header->sectionSize(2)};

    // Scrolled to the end, and with another record current, as the tracker makes it.
    table->scrollToBottom();
    plot->setDetailsModelRow(uint(view->tableModel()->rowCount() - 1));
    QCoreApplication::processEvents();
    checkInView();
    const QList<int> after = {header->sectionSize(0), header->sectionSize(1), header->sectionSize(2)};
    // All three widths must be unchanged, in order.
    QCOMPARE(after, widths);
    QApplication::setFont(font);
}

QTEST_MAIN(TestPlotDetails)
#include "tst_plotdetails.moc"
