#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "localzone.h"
#include "logformat99.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "plotlog99.h"
#include "plotsamplestore.h"
#include "recorddetailsmodel.h"
#include "recordplotpicker.h"
#include "recordstimeplot.h"
#include "tablemodel.h"
#include "timescaledraw.h"
#include "translatorscope.h"
#include "viewerlogwindow.h"

#include <qwt_panner.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_textlabel.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Captions of the plotted fields of the 99-0 list, in column order, with their model columns.
const QStringList kCaptions = {"Ms elapsed", "Is up 1",    "Is up 2",    "Is fix", "Move up",
                               "Move down",  "Pressure 1", "Pressure 2", "Average"};
const QList<int> kColumns = {3, 4, 5, 6, 7, 8, 10, 11, 12};
const int kPrs1 = 6;    // ordinal of "Pressure 1"
const int kAverage = 8; // ordinal of "Average"

// The x of a record time of the log: 2015-06-26T10:00:00 plus seconds, its digits read as UTC.
double ms(int seconds)
{
    return 1435312800000.0 + 1000.0 * seconds;
}

QToolButton *button(RecordsTimePlot *plot, const char *name)
{
    return plot->findChild<QToolButton *>(QLatin1String(name));
}

QList<double> ys(const QwtPlotCurve *curve)
{
    QList<double> list;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        list << curve->sample(int(i)).y();
    return list;
}

QList<double> xs(const QwtPlotCurve *curve)
{
    QList<double> list;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        list << curve->sample(int(i)).x();
    return list;
}

// Turns the wheel over the canvas's middle by whole notches; below 0 zooms in.
void turnWheel(QWidget *canvas, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint pos = canvas->rect().center();
    QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Drags the canvas with the left button from its middle by `by`, in ten moves.
void dragBy(QWidget *canvas, const QPoint &by, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint start = canvas->rect().center();
    sendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, modifiers);
    for (int i = 1; i <= 10; ++i)
        sendMouse(canvas, QEvent::MouseMove, start + by * i / 10, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(canvas, QEvent::MouseButtonRelease, start + by, Qt::LeftButton, Qt::NoButton, modifiers);
}

// Drags down from the canvas's top with the right button, a pixel a move: each pixel zooms in.
void dragRightDown(QWidget *canvas, int pixels)
{
    const QPoint top(canvas->width() / 2, 2);
    sendMouse(canvas, QEvent::MouseButtonPress, top, Qt::RightButton, Qt::RightButton);
    for (int i = 1; i <= pixels; ++i)
        sendMouse(canvas, QEvent::MouseMove, top + QPoint(0, i), Qt::NoButton, Qt::RightButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, top + QPoint(0, pixels), Qt::RightButton, Qt::NoButton);
}

// Stores a record's date as the text given.
bool storeDate(int id, const QString &stored)
{
    QSqlQuery update;
    update.prepare("UPDATE tpchr SET RecordDate = ? WHERE id = ?");
    update.addBindValue(stored);
    update.addBindValue(id);
    return update.exec();
}

// The scale as the next paint shows it.
QPair<double, double> scale(QwtPlot *plot, int axis)
{
    plot->updateAxes();
    const QwtScaleDiv div = plot->axisScaleDiv(axis);
    return qMakePair(div.lowerBound(), div.upperBound());
}

} // namespace

class TestPlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void palette();
    void idMode();
    void timeMode();
    void selectionLinked();
    void previousNext();
    void clicks();
    void tracker_data();
    void tracker();
    void checkAllNone();
    void detailsCheckHidesCurve();
    void savePng();
    void modeLabelAndMagnifiers();
    void russianTextsWholeAtDefaultSize();
    void bottomLabelsApart_data();
    void bottomLabelsApart();
    void hiddenColumnsMapToFields();
    void noDrawableField();
    void emptyModel();
    void invalidTimesSkipped();
    void singleRow();
    void secondLoadIgnored();
    void valuesAsTheTableShows_data();
    void valuesAsTheTableShows();
    void manyRowsInOrder();
    void timeLabelsDistinct_data();
    void timeLabelsDistinct();
    void valueLabelsOneForm_data();
    void valueLabelsOneForm();
    void singleRecordShown_data();
    void singleRecordShown();
    void deepestTimeZoom_data();
    void deepestTimeZoom();
    void oneRecordPointBesideMarker_data();
    void oneRecordPointBesideMarker();
    void trackerInsideCanvas_data();
    void trackerInsideCanvas();
    void trackerGoneAfterPan();
    void zeroWithoutSignInDetails_data();
    void zeroWithoutSignInDetails();
    void deepZoomLabelsApart_data();
    void deepZoomLabelsApart();
    void zoomOutBound_data();
    void zoomOutBound();
    void axesInTheTableForm();
    void placedByStoredTime_data();
    void placedByStoredTime();
    void panToLimits_data();
    void panToLimits();
    void noReadableDate();

private:
    // A page of the graph's default size shown over the model; the page is a child of `tab`.
    RecordsTimePlot *shownPlot(QWidget *tab, TableModel *model, int mode, int width = 0);
    TableModel *makeModel(TableModel *model = nullptr);
    // "Pressure 1" made a number of `precision` decimals, its second record holding `stored`.
    bool storeSecondPressure(const QString &stored, int precision);

    QSize m_graphSize;
    std::unique_ptr<DefaultDbLog> m_log;
    std::unique_ptr<LogFormat99_00Converter> m_format;
    QList<QObject *> m_owned;
};

void TestPlot::initTestCase()
{
    ViewerLogWindow::prepareApplication();
    {
        // The room a graph tab has at the window's default size; the window closes its database
        // connection, so it goes before the log's.
        MainWindow window;
        auto *page = new QWidget();
        window.recordsTabWidget()->addTab(page, "Graph");
        window.findChild<QAction *>(QStringLiteral("actionShowShortTermInfo"))->trigger();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(950, 572));
        QVERIFY(page->isVisible());
        m_graphSize = page->size();
    }
    m_log.reset(new DefaultDbLog(PlotLog99::container()));
    QVERIFY2(m_log->ok(), qPrintable(m_log->error()));
}

void TestPlot::init()
{
    // A fresh field list per test: hiding columns changes the section's list.
    m_format.reset(new LogFormat99_00Converter());
}

void TestPlot::cleanup()
{
    qDeleteAll(m_owned);
    m_owned.clear();
}

bool TestPlot::storeSecondPressure(const QString &stored, int precision)
{
    FileSection *section = m_format->FindSection(QStringLiteral("tpchr"));
    const int field = FindItemIndex(section->items, QStringLiteral("prs1"));
    if (field < 0)
        return false;
    section->items[field].type = RecordItem::Number;
    section->items[field].precision = uint(precision);
    QSqlQuery update;
    update.prepare("UPDATE tpchr SET prs1 = ? WHERE id = 2");
    update.addBindValue(stored);
    return update.exec();
}

TableModel *TestPlot::makeModel(TableModel *model)
{
    FileSection *section = m_format->FindSection(QStringLiteral("tpchr"));
    if (!model)
        model = qobject_cast<TableModel *>(section->GetModel());
    model->SetTimeFrame(PlotLog99::at(0), PlotLog99::at(20));
    model->RebuildQuery();
    m_owned << model;
    return model;
}

void TestPlot::form()
{
    RecordsTimePlot plot(nullptr);
    QCOMPARE(plot.windowTitle(), QStringLiteral("Plot"));
    QCOMPARE(plot.size(), QSize(835, 536));
    const QList<QPair<const char *, QString>> buttons = {
        {"showAllToolButton", "Show All"},     {"checkAllToolButton", "Check All"},
        {"checkNoneToolButton", "Check None"}, {"previousSampleToolButton", "Previous"},
        {"nextSampleToolButton", "Next"},      {"saveToolButton", "Save.."}};
    for (const auto &b : buttons) {
        QToolButton *tool = button(&plot, b.first);
        QVERIFY2(tool, b.first);
        QCOMPARE(tool->text(), b.second);
    }
    QCOMPARE(button(&plot, "previousSampleToolButton")->shortcut(), QKeySequence(Qt::Key_Left));
    QCOMPARE(button(&plot, "nextSampleToolButton")->shortcut(), QKeySequence(Qt::Key_Right));
    for (const char *name : {"line_2", "line_3", "line_4", "line_5"}) {
        auto *line = plot.findChild<QFrame *>(QLatin1String(name));
        QVERIFY2(line, name);
        QCOMPARE(line->frameShape(), QFrame::VLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
    QCOMPARE(plot.findChild<QLabel *>("label")->text(), QStringLiteral("Plot pan/magnify mode:"));
    auto *mode = plot.findChild<QLabel *>("panMagnifyModeLabel");
    QCOMPARE(mode->text(), QStringLiteral("Horizontal"));
    QCOMPARE(mode->toolTip(),
             QStringLiteral("Hold left mouse button to pane plot\nUse mouse wheel to magnifiy\n"
                            "Control changes mode to Vertical\n"
                            "Shift changes mode to Horizontal/Vertical"));
    auto *table = plot.findChild<QTableView *>("frameDataView");
    QVERIFY(table);
    QVERIFY(table->verticalHeader()->isHidden());
    // Row height 20, or the style's least section size when that is larger.
    QCOMPARE(table->verticalHeader()->defaultSectionSize(),
             qMax(20, table->verticalHeader()->minimumSectionSize()));
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(table->actions().size(), 2);
    QCOMPARE(table->actions().at(0)->objectName(), QStringLiteral("actionCheckAll"));
    QCOMPARE(table->actions().at(0)->text(), QStringLiteral("Check All"));
    QCOMPARE(table->actions().at(1)->text(), QStringLiteral("Check None"));
    QCOMPARE(table->model(), static_cast<QAbstractItemModel *>(plot.detailsModel()));
    QCOMPARE(plot.plot()->objectName(), QStringLiteral("logLinesPlot"));
    // The list and the graph share a splitter; the graph takes what the page gains.
    auto *splitter = plot.findChild<QSplitter *>("detailsSplitter");
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0), static_cast<QWidget *>(table));
    QCOMPARE(splitter->widget(1), static_cast<QWidget *>(plot.plot()));
    QVERIFY(!splitter->childrenCollapsible());
    // The button row keeps its height; the list and the graph take the page's rest.
    auto *page = plot.findChild<QVBoxLayout *>("verticalLayout");
    QCOMPARE(page->stretch(0), 0);
    QCOMPARE(page->stretch(1), 1);
    QCOMPARE(table->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(plot.plot()->sizePolicy().horizontalStretch(), 3);
    QCOMPARE(plot.plot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Value, %"));
    QVERIFY(plot.plot()->canvas()->hasMouseTracking());
    // The marker: a dash-dot black vertical line.
    QwtPlotMarker *marker = plot.sampleMarker();
    QCOMPARE(marker->lineStyle(), QwtPlotMarker::VLine);
    QCOMPARE(marker->linePen().color(), QColor(Qt::black));
    QCOMPARE(marker->linePen().style(), Qt::DashDotLine);
    QCOMPARE(marker->linePen().widthF(), 0.0);
}

void TestPlot::palette()
{
    const QVector<QColor> expected = {
        QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(0, 255, 0), QColor(255, 255, 0), QColor(191, 255, 0),
        QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0), QColor(0, 0, 128),   QColor(0, 128, 128),
        QColor(191, 0, 255), QColor(128, 128, 0), QColor(0, 0, 0)};
    QCOMPARE(RecordsTimePlot::curvePalette(), expected);
}

void TestPlot::idMode()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    QSignalSpy spy(&plot, &RecordsTimePlot::selectedSampleId);
    plot.setModel(model, 0);

    const QList<QwtPlotCurve *> &curves = plot.plotCurves();
    QCOMPARE(curves.size(), kCaptions.size());
    for (int i = 0; i < curves.size(); ++i) {
        QCOMPARE(curves.at(i)->title().text(), kCaptions.at(i));
        QCOMPARE(curves.at(i)->pen().color(), RecordsTimePlot::curvePalette().at(i));
        QCOMPARE(curves.at(i)->pen().style(), Qt::SolidLine);
        QCOMPARE(curves.at(i)->symbol()->style(), QwtSymbol::Ellipse);
        QCOMPARE(curves.at(i)->symbol()->size(), QSize(2, 2));
        QCOMPARE(curves.at(i)->symbol()->brush().style(), Qt::NoBrush);
        QCOMPARE(curves.at(i)->plot(), plot.plot());
        QCOMPARE(plot.curveOfColumn(uint(kColumns.at(i))), curves.at(i));
        QCOMPARE(xs(curves.at(i)), (QList<double>{1, 2, 3, 4}));
    }
    // time_ms 100..400, prs1 10..40, Average 0..100; flat fields at 50.
    QCOMPARE(ys(curves.at(0)), (QList<double>{0, 100.0 / 3, 200.0 / 3, 100}));
    QCOMPARE(ys(curves.at(1)), (QList<double>{50, 50, 50, 50}));
    QCOMPARE(ys(curves.at(4)), (QList<double>{100, 0, 100, 0}));
    QCOMPARE(ys(curves.at(kPrs1)), (QList<double>{0, 500.0 / 30, 100, 1000.0 / 30}));
    QCOMPARE(ys(curves.at(7)), (QList<double>{50, 50, 50, 50}));
    QCOMPARE(ys(curves.at(kAverage)), (QList<double>{0, 50, 100, 25}));
    QCOMPARE(plot.sampleStore()->ranges.at(kPrs1), qMakePair(10.0, 40.0));

    // The last sample is selected and announced.
    QCOMPARE(plot.selectedSampleIndex(), 3u);
    QCOMPARE(plot.sampleMarker()->xValue(), 4.0);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 4u);
    QVERIFY(button(&plot, "previousSampleToolButton")->isEnabled());
    QVERIFY(!button(&plot, "nextSampleToolButton")->isEnabled());

    QCOMPARE(plot.plot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Id"));
    QCOMPARE(plot.plot()->axisTitle(QwtPlot::xBottom).renderFlags(), int(Qt::AlignRight));
    QCOMPARE(scale(plot.plot(), QwtPlot::xBottom), qMakePair(1.0, 4.0));
    QCOMPARE(scale(plot.plot(), QwtPlot::yLeft), qMakePair(0.0, 100.0));
    QCOMPARE(plot.plot()->itemList(QwtPlotItem::Rtti_PlotGrid).size(), 1);
    auto *grid = static_cast<QwtPlotGrid *>(plot.plot()->itemList(QwtPlotItem::Rtti_PlotGrid).first());
    QCOMPARE(grid->majorPen().color(), QColor(Qt::gray));
    QCOMPARE(grid->majorPen().style(), Qt::DashLine);

    // Details: one row per model column, check boxes on the plotted ones.
    RecordDetailsModel *details = plot.detailsModel();
    QCOMPARE(details->rowCount(), 14);
    for (int row = 0; row < 14; ++row) {
        const int ordinal = kColumns.indexOf(row);
        QCOMPARE(details->isCheckable(row), ordinal >= 0);
        if (ordinal >= 0)
            QCOMPARE(details->data(details->index(row, 0), Qt::BackgroundRole).value<QColor>(),
                     RecordsTimePlot::curvePalette().at(ordinal));
    }

    // A picture of the graph for a person to look at.
    plot.resize(835, 536);
    QVERIFY(plot.plot()->grab().save(QDir::current().filePath("records-graph-id.png"), "PNG"));
}

void TestPlot::timeMode()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 1);

    // Record 3 is earlier than record 2: it has no point, but its values widened the ranges.
    const QList<QwtPlotCurve *> &curves = plot.plotCurves();
    QCOMPARE(curves.size(), kCaptions.size());
    QCOMPARE(xs(curves.at(0)), (QList<double>{ms(0), ms(10), ms(20)}));
    QCOMPARE(ys(curves.at(kPrs1)), (QList<double>{0, 500.0 / 30, 1000.0 / 30}));
    QCOMPARE(ys(curves.at(kAverage)), (QList<double>{0, 50, 25}));
    QCOMPARE(plot.sampleStore()->at(2).id, 4u);

    QCOMPARE(plot.selectedSampleIndex(), 2u);
    QCOMPARE(plot.sampleMarker()->xValue(), ms(20));
    QCOMPARE(plot.plot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Time"));
    QCOMPARE(scale(plot.plot(), QwtPlot::xBottom), qMakePair(ms(0), ms(20)));
    auto *draw = dynamic_cast<const TimeScaleDraw *>(plot.plot()->axisScaleDraw(QwtPlot::xBottom));
    QVERIFY(draw);
    QCOMPARE(draw->format, QStringLiteral("yyyy-MM-dd\nhh:mm:ss"));
    QCOMPARE(draw->label(ms(10) + 0.75).text(), QStringLiteral("2015-06-26\n10:00:10"));

    // The dropped record selects the next kept sample.
    plot.setSelectedSampleId(3);
    QCOMPARE(plot.selectedSampleIndex(), 2u);
    plot.setSelectedSampleId(2);
    QCOMPARE(plot.selectedSampleIndex(), 1u);

    plot.resize(835, 536);
    QVERIFY(plot.plot()->grab().save(QDir::current().filePath("records-graph-time.png"), "PNG"));
}

void TestPlot::selectionLinked()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    QSignalSpy spy(&plot, &RecordsTimePlot::selectedSampleId);

    // A peer that answers every selection by selecting record 1: ignored while the plot emits.
    QList<uint> heard;
    connect(&plot, &RecordsTimePlot::selectedSampleId, &plot, [&](uint id) {
        heard << id;
        plot.setSelectedSampleId(1);
    });
    plot.setSelectedSampleId(2);
    QCOMPARE(plot.selectedSampleIndex(), 1u);
    QCOMPARE(heard, (QList<uint>{2}));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(plot.sampleMarker()->xValue(), 2.0);

    // Ids beyond every sample select nothing.
    plot.setSelectedSampleId(100);
    QCOMPARE(plot.selectedSampleIndex(), 1u);
    QCOMPARE(spy.size(), 1);

    // The time-frame view's current row moves the details values.
    RecordDetailsModel *details = plot.detailsModel();
    QSignalSpy changed(details, &QAbstractItemModel::dataChanged);
    plot.setDetailsModelRow(2);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(details->data(details->index(0, 2)).toString(), QStringLiteral("3"));
    QCOMPARE(details->data(details->index(10, 2)).toString(), QStringLiteral("40"));
    plot.setDetailsModelRow(uint(-1));
    QVERIFY(!details->data(details->index(0, 2)).isValid());
}

void TestPlot::previousNext()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    QToolButton *previous = button(&plot, "previousSampleToolButton");
    QToolButton *next = button(&plot, "nextSampleToolButton");
    QSignalSpy spy(&plot, &RecordsTimePlot::selectedSampleId);

    previous->click();
    QCOMPARE(plot.selectedSampleIndex(), 2u);
    QVERIFY(previous->isEnabled() && next->isEnabled());
    previous->click();
    previous->click();
    QCOMPARE(plot.selectedSampleIndex(), 0u);
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    QCOMPARE(plot.sampleMarker()->xValue(), 1.0);
    next->click();
    QCOMPARE(plot.selectedSampleIndex(), 1u);
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy.last().at(0).toUInt(), 2u);
}

void TestPlot::clicks()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    plot.resize(835, 536);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    RecordPlotPicker *picker = plot.plotPicker();

    // x = 1.4 looks for id 1; 41.5 for id 42, which is beyond every sample.
    emit picker->selected(QPointF(1.4, 50));
    QCOMPARE(plot.selectedSampleIndex(), 0u);
    emit picker->selected(QPointF(41.5, 50));
    QCOMPARE(plot.selectedSampleIndex(), 0u);
    emit picker->selected(QPointF(2.5, 50));
    QCOMPARE(plot.selectedSampleIndex(), 2u);

    // A real click on the canvas at the x of record 2.
    QWidget *canvas = plot.plot()->canvas();
    const int px = int(plot.plot()->transform(QwtPlot::xBottom, 2.0));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(px, canvas->height() / 2));
    QCOMPARE(plot.selectedSampleIndex(), 1u);
}

void TestPlot::tracker_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("detailsRow");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("pressure at id 3") << 0 << 10 << 2.6 << "x=3\nPressure 1=40";
    QTest::newRow("id column") << 0 << 0 << 1.2 << "x=1\nId=1";
    QTest::newRow("no current row") << 0 << -1 << 2.6 << "3";
    QTest::newRow("right of the last") << 0 << 10 << 4.6 << "5";
    QTest::newRow("time") << 1 << 12 << ms(10) - 400 << "x=2015-06-26\n10:00:09\nAverage=50";
    QTest::newRow("time after dropped") << 1 << 10 << ms(6) << "x=2015-06-26\n10:00:06\nPressure 1=15";
}

void TestPlot::tracker()
{
    QFETCH(int, mode);
    QFETCH(int, detailsRow);
    QFETCH(double, x);
    QFETCH(QString, text);
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, mode);
    if (detailsRow >= 0) {
        auto *table = plot.findChild<QTableView *>("frameDataView");
        table->setCurrentIndex(plot.detailsModel()->index(detailsRow, 1));
    }
    const QwtText tracker = plot.plotPicker()->trackerTextF(QPointF(x, 50));
    QCOMPARE(tracker.text(), text);

    // The text stands on a box that keeps it readable over any curve: black text keeps a contrast
    // of at least 4.5:1 to the box laid over each curve colour.
    const QColor box = tracker.backgroundBrush().color();
    QVERIFY(tracker.backgroundBrush().style() == Qt::SolidPattern);
    const QColor ink = plot.plotPicker()->trackerPen().color();
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    for (const QColor &curve : RecordsTimePlot::curvePalette() + QVector<QColor>{Qt::white}) {
        const double a = box.alphaF();
        const QColor shown = QColor::fromRgbF(a * box.redF() + (1 - a) * curve.redF(),
                                              a * box.greenF() + (1 - a) * curve.greenF(),
                                              a * box.blueF() + (1 - a) * curve.blueF());
        const double light = qMax(luminance(shown), luminance(ink)),
                     dark = qMin(luminance(shown), luminance(ink));
        QVERIFY2((light + 0.05) / (dark + 0.05) >= 4.5, qPrintable(curve.name()));
    }
}

void TestPlot::checkAllNone()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    RecordDetailsModel *details = plot.detailsModel();
    QSignalSpy spy(details, &RecordDetailsModel::graphVisibilityChanged);

    button(&plot, "checkNoneToolButton")->click();
    QCOMPARE(spy.size(), kColumns.size());
    for (QwtPlotCurve *curve : plot.plotCurves())
        QVERIFY(!curve->isVisible());
    QTest::ignoreMessage(QtDebugMsg, "Requested check state for 0");
    QCOMPARE(details->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(details->data(details->index(3, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(details->data(details->index(3, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));

    button(&plot, "checkAllToolButton")->click();
    QCOMPARE(spy.size(), 2 * kColumns.size());
    for (QwtPlotCurve *curve : plot.plotCurves())
        QVERIFY(curve->isVisible());
    QTest::ignoreMessage(QtDebugMsg, "Requested check state for 0");
    QCOMPARE(details->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // The context-menu actions do the same.
    plot.findChild<QAction *>("actionCheckNone")->trigger();
    QVERIFY(!plot.plotCurves().first()->isVisible());
    plot.findChild<QAction *>("actionCheckAll")->trigger();
    QVERIFY(plot.plotCurves().first()->isVisible());
}

void TestPlot::detailsCheckHidesCurve()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    RecordDetailsModel *details = plot.detailsModel();
    QVERIFY(details->setData(details->index(10, 0), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!plot.curveOfColumn(10)->isVisible());
    QVERIFY(plot.curveOfColumn(11)->isVisible());
    QVERIFY(details->setData(details->index(10, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(plot.curveOfColumn(10)->isVisible());
    // The text column has no curve and no check box.
    QVERIFY(!details->setData(details->index(9, 0), Qt::Unchecked, Qt::CheckStateRole));
}

void TestPlot::savePng()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    plot.resize(835, 536);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));

    // A name without ".png" still gets PNG data; a cancelled dialog writes nothing.
    const QString name = QDir::current().filePath("saved-graph");
    QFile::remove(name);
    ModalDriver catcher;
    catcher.fileAnswers = QStringList{name, QString()};
    button(&plot, "saveToolButton")->click();
    QCOMPARE(catcher.fileDialogTitles, QStringList{"Save plot image"});
    QVERIFY(catcher.fileDialogFilters.value(0).contains("Image file (*.png)"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    file.close();
    QImage saved(name, "PNG");
    QImage expected = plot.plot()->grab().toImage().convertToFormat(saved.format());
    QCOMPARE(saved.size(), expected.size());
    QVERIFY(saved == expected);

    QFile::remove(name);
    button(&plot, "saveToolButton")->click();
    QVERIFY(!QFile::exists(name));
}

void TestPlot::modeLabelAndMagnifiers()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    plot.resize(835, 536);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QWidget *canvas = plot.plot()->canvas();
    auto *label = plot.findChild<QLabel *>("panMagnifyModeLabel");
    const QPoint at = canvas->rect().center();

    const QList<QPair<Qt::KeyboardModifiers, QString>> modes = {
        {Qt::ShiftModifier | Qt::ControlModifier, "None"},
        {Qt::ShiftModifier, "Horizontal/Vertical"},
        {Qt::ControlModifier, "Vertical"},
        {Qt::NoModifier, "Horizontal"}};
    for (const auto &mode : modes) {
        QTest::mousePress(canvas, Qt::RightButton, mode.first, at);
        QTest::mouseRelease(canvas, Qt::RightButton, mode.first, at);
        QCOMPARE(label->text(), mode.second);
    }

    // The wheel: x alone without a modifier, y alone with Control, both with Shift, none with both.
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool x;
        bool y;
    };
    const QList<Case> cases = {{Qt::NoModifier, true, false},
                               {Qt::ControlModifier, false, true},
                               {Qt::ShiftModifier, true, true},
                               {Qt::ShiftModifier | Qt::ControlModifier, false, false}};
    for (const Case &c : cases) {
        plot.findChild<QToolButton *>("showAllToolButton")->click();
        const auto x0 = scale(plot.plot(), QwtPlot::xBottom);
        const auto y0 = scale(plot.plot(), QwtPlot::yLeft);
        turnWheel(canvas, 1, c.modifiers);
        QCOMPARE(scale(plot.plot(), QwtPlot::xBottom) != x0, c.x);
        QCOMPARE(scale(plot.plot(), QwtPlot::yLeft) != y0, c.y);
    }
    // Show All restores the whole range.
    plot.findChild<QToolButton *>("showAllToolButton")->click();
    QCOMPARE(scale(plot.plot(), QwtPlot::xBottom), qMakePair(1.0, 4.0));
    QCOMPARE(scale(plot.plot(), QwtPlot::yLeft), qMakePair(0.0, 100.0));
}

void TestPlot::hiddenColumnsMapToFields()
{
    // Without RecordTime and time_ms every later field moves two columns left.
    TableModel *model = makeModel();
    model->HideColumns({"RecordDate", "is_up1", "is_up2", "is_fix", "move_up", "move_down", "cur_oper",
                        "prs1", "prs2", "Average"});
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 1);
    const QList<QwtPlotCurve *> &curves = plot.plotCurves();
    QStringList titles;
    for (QwtPlotCurve *curve : curves)
        titles << curve->title().text();
    QCOMPARE(titles, kCaptions.mid(1));
    // Pressure 1 is now model column 8; its curve has its values and the dates are still read.
    QCOMPARE(plot.curveOfColumn(8)->title().text(), QStringLiteral("Pressure 1"));
    QCOMPARE(xs(plot.curveOfColumn(8)), (QList<double>{ms(0), ms(10), ms(20)}));
    QCOMPARE(ys(plot.curveOfColumn(8)), (QList<double>{0, 500.0 / 30, 1000.0 / 30}));
    RecordDetailsModel *details = plot.detailsModel();
    QCOMPARE(details->rowCount(), 11);
    QVERIFY(details->isCheckable(8));
    QVERIFY(!details->isCheckable(7)); // cur_oper
    QCOMPARE(details->data(details->index(8, 1)).toString(), QStringLiteral("Pressure 1"));
}

void TestPlot::noDrawableField()
{
    TableModel *model = makeModel();
    model->HideColumns({"RecordDate", "RecordTime", "cur_oper"});
    RecordsTimePlot plot(nullptr);
    QSignalSpy spy(&plot, &RecordsTimePlot::selectedSampleId);
    plot.setModel(model, 0);
    QVERIFY(plot.plotCurves().isEmpty());
    QCOMPARE(plot.sampleStore()->count(), 4);
    QCOMPARE(spy.size(), 0);
    // Show All still spans the records; selecting does nothing.
    QCOMPARE(scale(plot.plot(), QwtPlot::xBottom), qMakePair(1.0, 4.0));
    plot.setSelectedSampleId(2);
    button(&plot, "previousSampleToolButton")->click();
    button(&plot, "nextSampleToolButton")->click();
    QCOMPARE(spy.size(), 0);
    button(&plot, "showAllToolButton")->click();
    button(&plot, "checkNoneToolButton")->click();
    QCOMPARE(plot.plotPicker()->trackerTextF(QPointF(2, 50)).text(), QStringLiteral("2"));
}

void TestPlot::emptyModel()
{
    TableModel *model = makeModel();
    model->SetTimeFrame(PlotLog99::at(100), PlotLog99::at(200));
    model->RebuildQuery();
    RecordsTimePlot plot(nullptr);
    QSignalSpy spy(&plot, &RecordsTimePlot::selectedSampleId);
    // Now on the local clock, carried as record times are: nine hours ahead of UTC in Tokyo.
    const LocalZone inZone("Asia/Tokyo");
    auto now = [] {
        const QDateTime local = QDateTime::currentDateTime();
        return double(QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch());
    };
    const double before = now();
    plot.setModel(model, 1);
    const double after = now();
    QCOMPARE(plot.plotCurves().size(), kCaptions.size());
    QCOMPARE(plot.plotCurves().first()->dataSize(), size_t(0));
    QCOMPARE(spy.size(), 0);
    // The time axis keeps the minute before the load.
    const auto x = scale(plot.plot(), QwtPlot::xBottom);
    QVERIFY2(x.second >= before && x.second <= after, qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                     .arg(x.first, 0, 'f')
                                                                     .arg(x.second, 0, 'f')
                                                                     .arg(before, 0, 'f')
                                                                     .arg(after, 0, 'f')));
    QCOMPARE(x.second - x.first, 60000.0);
    button(&plot, "showAllToolButton")->click();
    QCOMPARE(scale(plot.plot(), QwtPlot::xBottom), x);
    emit plot.plotPicker()->selected(QPointF(ms(0), 50));
    QCOMPARE(spy.size(), 0);
    auto *table = plot.findChild<QTableView *>("frameDataView");
    table->setCurrentIndex(plot.detailsModel()->index(3, 1));
    QCOMPARE(plot.plotPicker()->trackerTextF(QPointF(ms(0), 50)).text(),
             QStringLiteral("2015-06-26\n10:00:00"));
}

void TestPlot::invalidTimesSkipped()
{
    // The first record's stored date is not a date-time, though it lies within the frame as text.
    QSqlQuery update;
    QVERIFY(update.exec("SELECT RecordDate FROM tpchr WHERE id = 1") && update.next());
    const QString stored = update.value(0).toString();
    QCOMPARE(stored, QStringLiteral("2015-06-26T10:00:00"));
    QVERIFY(update.exec("UPDATE tpchr SET RecordDate = '2015-06-26T10:00:0x' WHERE id = 1"));
    TableModel *model = makeModel();
    {
        RecordsTimePlot plot(nullptr);
        plot.setModel(model, 1);
        // The first record has no time: the axis starts at the second one.
        QCOMPARE(plot.sampleStore()->count(), 2);
        QCOMPARE(plot.sampleStore()->at(0).id, 2u);
        QCOMPARE(scale(plot.plot(), QwtPlot::xBottom), qMakePair(ms(10), ms(20)));
        // Its values still belong to the ranges.
        QCOMPARE(ys(plot.plotCurves().at(kPrs1)), (QList<double>{500.0 / 30, 1000.0 / 30}));
    }
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    QCOMPARE(plot.sampleStore()->count(), 4);
    QVERIFY(update.exec(QStringLiteral("UPDATE tpchr SET RecordDate = '%1' WHERE id = 1").arg(stored)));
}

void TestPlot::singleRow()
{
    TableModel *model = makeModel();
    model->SetTimeFrame(PlotLog99::at(20), PlotLog99::at(20));
    model->RebuildQuery();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    QCOMPARE(plot.sampleStore()->count(), 1);
    QCOMPARE(plot.selectedSampleIndex(), 0u);
    QVERIFY(!button(&plot, "previousSampleToolButton")->isEnabled());
    QVERIFY(!button(&plot, "nextSampleToolButton")->isEnabled());
    // Every field is flat with one value.
    for (QwtPlotCurve *curve : plot.plotCurves())
        QCOMPARE(ys(curve), QList<double>{50});
}

void TestPlot::secondLoadIgnored()
{
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    const PlotSampleStore *store = plot.sampleStore();
    plot.setModel(model, 1);
    QCOMPARE(plot.sampleStore(), store);
    QCOMPARE(plot.plotCurves().size(), kCaptions.size());
    QCOMPARE(plot.plot()->itemList(QwtPlotItem::Rtti_PlotCurve).size(), kCaptions.size());
    QCOMPARE(plot.plot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Id"));
}

void TestPlot::valuesAsTheTableShows_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("shown");

    // Rounded half up, as shown, where the stored number is exactly halfway.
    QTest::newRow("tie 16.125") << "16.125" << 2 << 16.13 << "16.13";
    QTest::newRow("tie 0.375") << "0.375" << 2 << 0.38 << "0.38";
    QTest::newRow("tie 2.5") << "2.5" << 0 << 3.0 << "3";
    QTest::newRow("tie -0.5") << "-0.5" << 0 << -1.0 << "-1";
    // Just below halfway in binary, though the text says halfway.
    QTest::newRow("1.005") << "1.005" << 2 << 1.0 << "1.00";
    QTest::newRow("-2.675") << "-2.675" << 2 << -2.67 << "-2.67";
    // A single-precision value stored with all its digits.
    QTest::newRow("float") << "689.7000122070312" << 1 << 689.7 << "689.7";
    QTest::newRow("raw / 256") << "16.76171875" << 2 << 16.76 << "16.76";
    // Fewer digits than shown: as stored.
    QTest::newRow("short") << "12.5" << 2 << 12.5 << "12.50";
    QTest::newRow("whole") << "-42" << 1 << -42.0 << "-42.0";
    // Not a plain decimal: read as the table reads it.
    QTest::newRow("exponent") << "1e2" << 1 << 100.0 << "100.0";
    QTest::newRow("plus sign") << "+7.25" << 1 << 7.3 << "7.3";
    // What is no number is shown as stored (and marked); the graph gives it no value, so no
    // point.
    QTest::newRow("text") << "n/a" << 1 << qQNaN() << "n/a";
}

void TestPlot::valuesAsTheTableShows()
{
    QFETCH(QString, stored);
    QFETCH(int, precision);
    QFETCH(double, expected);
    QFETCH(QString, shown);

    // "Pressure 1" as a number with decimals, its second record holding the stored text.
    QVERIFY(storeSecondPressure(stored, precision));
    QSqlQuery update;

    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    QVERIFY(update.exec("UPDATE tpchr SET prs1 = '15' WHERE id = 2"));

    const int column = kColumns.at(kPrs1);
    QCOMPARE(model->data(model->index(1, column), Qt::DisplayRole).toString(), shown);
    QCOMPARE(plot.sampleStore()->idAt(1), 2u);
    QCOMPARE(plot.sampleStore()->value(1, kPrs1), expected);
    QCOMPARE(plot.sampleStore()->value(0, kPrs1), 10.0);
}

void TestPlot::manyRowsInOrder()
{
    // Far more records than one block of the loading: every record, in id order, with its own
    // values. Record n (5 to 40,004) has prs1 = n mod 1000 and Average = n div 1000.
    QSqlQuery query;
    QVERIFY(query.exec("WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < 40004) "
                       "INSERT INTO tpchr (id, RecordDate, RecordTime, time_ms, is_up1, is_up2, is_fix, "
                       "move_up, move_down, cur_oper, prs1, prs2, Average, Remark) "
                       "SELECT i, '2015-06-26T10:00:20', '10:00:20', '1', '0', '0', '0', '0', '0', '', "
                       "CAST(i % 1000 AS TEXT), '7', CAST(i / 1000 AS TEXT), '' FROM n"));
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 1);
    QVERIFY(query.exec("DELETE FROM tpchr WHERE id > 4"));

    // Record 3 is earlier than record 2 and gets no point in time mode.
    const PlotSampleStore *store = plot.sampleStore();
    QCOMPARE(store->count(), 40003);
    QCOMPARE(store->idAt(0), 1u);
    QCOMPARE(store->idAt(1), 2u);
    QCOMPARE(store->idAt(2), 4u);
    bool inOrder = true;
    for (int i = 3; i < store->count() && inOrder; ++i) {
        const uint id = uint(i) + 2;
        inOrder = store->idAt(i) == id && store->value(i, kPrs1) == double(id % 1000) &&
                  store->value(i, kAverage) == double(id / 1000) && store->msecsAt(i) == qint64(ms(20));
        if (!inOrder)
            qWarning("sample %d: id %u, prs1 %g, Average %g", i, store->idAt(i), store->value(i, kPrs1),
                     store->value(i, kAverage));
    }
    QVERIFY(inOrder);
    QCOMPARE(store->ranges.at(kPrs1), qMakePair(0.0, 999.0));
    QCOMPARE(store->ranges.at(kAverage), qMakePair(0.0, 100.0));
}

void TestPlot::russianTextsWholeAtDefaultSize()
{
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/tr/tessaron4_ru.qm")));
    TranslatorScope scope(russian);
    QVERIFY(scope.installed());
    // A desktop's usual font (the offscreen platform's own is larger).
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    TableModel *model = makeModel();
    // As a tab page, the graph gets the room the tab has whatever its least size.
    QWidget tab;
    tab.resize(m_graphSize);
    auto *shownPlot = new RecordsTimePlot(&tab);
    RecordsTimePlot &plot = *shownPlot;
    plot.setModel(model, 0);
    plot.setGeometry(QRect(QPoint(), m_graphSize));
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(plot.size(), m_graphSize);
    QWidget *canvas = plot.plot()->canvas();
    auto *title = plot.findChild<QLabel *>("label");
    auto *label = plot.findChild<QLabel *>("panMagnifyModeLabel");
    QCOMPARE(title->text(), QStringLiteral("Режим сдвига/масштаба:"));
    const QList<QPair<Qt::KeyboardModifiers, QString>> modes = {
        {Qt::ShiftModifier | Qt::ControlModifier, "Нет"},
        {Qt::ShiftModifier, "По горизонтали и вертикали"},
        {Qt::ControlModifier, "По вертикали"},
        {Qt::NoModifier, "По горизонтали"}};
    for (const auto &mode : modes) {
        QTest::mousePress(canvas, Qt::RightButton, mode.first, canvas->rect().center());
        QTest::mouseRelease(canvas, Qt::RightButton, mode.first, canvas->rect().center());
        QCoreApplication::processEvents();
        QCOMPARE(label->text(), mode.second);
        for (const QLabel *shown : {title, label}) {
            QVERIFY2(
                shown->contentsRect().width() >= shown->fontMetrics().horizontalAdvance(shown->text()),
                qPrintable(QStringLiteral("\"%1\" in %2 pixels").arg(shown->text()).arg(shown->width())));
            QVERIFY(plot.rect().contains(shown->geometry()));
        }
    }

    // The details list shows its headers whole, and every name whole or in its tool tip.
    auto *table = plot.findChild<QTableView *>("frameDataView");
    QHeaderView *header = table->horizontalHeader();
    for (int section : {1, 2}) {
        const QString text = plot.detailsModel()->headerData(section, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(section) >= header->fontMetrics().horizontalAdvance(text),
                 qPrintable(text));
        QVERIFY(header->sectionViewportPosition(section) >= 0);
        QVERIFY(header->sectionViewportPosition(section) + header->sectionSize(section) <=
                header->viewport()->width());
    }
    // A long name takes more lines and its row grows to show them.
    QVERIFY(table->wordWrap());
    for (int row = 0; row < plot.detailsModel()->rowCount(); ++row) {
        const QModelIndex name = plot.detailsModel()->index(row, 1);
        QCOMPARE(name.data(Qt::ToolTipRole).toString(), name.data().toString());
    }
    QApplication::setFont(font);
}

// The labels of the bottom axis never run into one another at the graph's default size, nor in
// a narrower or wider window, nor after the window is made narrower or wider: time labels are a
// date and a time, wider than the default tick spacing leaves them. The axis keeps as many
// labels as its width has room for, at least three on a graph of 600 pixels.
void TestPlot::bottomLabelsApart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("loadWidth");
    QTest::addColumn<int>("width");
    for (int width : {m_graphSize.width(), 600, 1500}) {
        QTest::addRow("id, %d px", width) << 0 << width << width;
        QTest::addRow("time, %d px", width) << 1 << width << width;
    }
    for (int mode : {0, 1}) {
        const char *name = mode == 0 ? "id" : "time";
        QTest::addRow("%s, 1500 px narrowed to 600", name) << mode << 1500 << 600;
        QTest::addRow("%s, 600 px widened to 1500", name) << mode << 600 << 1500;
    }
}

void TestPlot::bottomLabelsApart()
{
    QFETCH(int, mode);
    QFETCH(int, loadWidth);
    QFETCH(int, width);
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    TableModel *model = makeModel();
    QWidget tab;
    tab.resize(loadWidth, m_graphSize.height());
    auto *plot = new RecordsTimePlot(&tab);
    plot->setModel(model, mode);
    plot->setGeometry(tab.rect());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCoreApplication::processEvents();
    if (width != loadWidth) {
        tab.resize(width, m_graphSize.height());
        plot->setGeometry(tab.rect());
        QCoreApplication::processEvents();
    }

    QwtPlot *qwt = plot->plot();
    qwt->updateAxes();
    const QwtScaleDraw *draw = qwt->axisScaleDraw(QwtPlot::xBottom);
    const QFont axisFont = qwt->axisWidget(QwtPlot::xBottom)->font();
    const QwtScaleMap map = qwt->canvasMap(QwtPlot::xBottom);
    const QList<double> ticks = qwt->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    QVERIFY2(ticks.size() >= 3, qPrintable(QStringLiteral("%1 labels").arg(ticks.size())));
    for (int i = 1; i < ticks.size(); ++i) {
        // Labels stand centred under their ticks.
        const double right =
            map.transform(ticks.at(i - 1)) + draw->labelSize(axisFont, ticks.at(i - 1)).width() / 2;
        const double left = map.transform(ticks.at(i)) - draw->labelSize(axisFont, ticks.at(i)).width() / 2;
        QVERIFY2(left - right >= 2,
                 qPrintable(QStringLiteral("%1 and %2: %3 px apart")
                                .arg(draw->label(ticks.at(i - 1)).text(), draw->label(ticks.at(i)).text())
                                .arg(left - right)));
    }
    QApplication::setFont(font);
}

RecordsTimePlot *TestPlot::shownPlot(QWidget *tab, TableModel *model, int mode, int width)
{
    tab->resize(width > 0 ? width : m_graphSize.width(), m_graphSize.height());
    auto *plot = new RecordsTimePlot(tab);
    plot->setModel(model, mode);
    plot->setGeometry(tab->rect());
    tab->show();
    if (!QTest::qWaitForWindowExposed(tab))
        return nullptr;
    QCoreApplication::processEvents();
    return plot;
}

// The major labels of an axis as the next paint writes them.
static QStringList majorLabels(QwtPlot *plot, int axis)
{
    plot->updateAxes();
    QStringList labels;
    const QwtScaleDraw *draw = plot->axisScaleDraw(axis);
    for (double tick : plot->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick))
        labels << draw->label(tick).text();
    return labels;
}

// Labels a second apart and closer, a minute and a month wide: never two alike, whatever room
// the axis has for its ticks.
void TestPlot::timeLabelsDistinct_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("width");
    const QList<QPair<const char *, double>> spans = {
        {"1 s", 1000.0}, {"1.5 s", 1500.0}, {"1 min", 60000.0}, {"30 days", 30 * 86400000.0}};
    for (const auto &span : spans) {
        for (int width : {m_graphSize.width(), 600, 1500})
            QTest::addRow("%s, %d px", span.first, width) << span.second << width;
    }
}

void TestPlot::timeLabelsDistinct()
{
    QFETCH(double, span);
    QFETCH(int, width);
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, makeModel(), 1, width);
    QVERIFY(plot);
    // From the first record on, as the magnifier and the panner set it.
    plot->plot()->setAxisScale(QwtPlot::xBottom, ms(0), ms(0) + span);
    const QStringList labels = majorLabels(plot->plot(), QwtPlot::xBottom);
    QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1String(" | "))));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    // And each says the time of its tick.
    const QList<double> ticks = plot->plot()->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    for (int i = 0; i < ticks.size(); ++i) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ticks.at(i))), Qt::UTC);
        const QString expected = at.toString(QStringLiteral("yyyy-MM-dd\nhh:mm:ss"));
        QVERIFY2(labels.at(i).startsWith(expected),
                 qPrintable(labels.at(i) + QLatin1String(" / ") + expected));
    }
}

// Value axes write every label alike: whole numbers up to the largest 32-bit record id, never in
// exponent form, and decimals all of one count when the ticks need them.
void TestPlot::valueLabelsOneForm_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("ids to 4294967295") << int(QwtPlot::xBottom) << 0.0 << 4294967295.0;
    QTest::newRow("ids near a million") << int(QwtPlot::xBottom) << 998000.0 << 1000000.0;
    QTest::newRow("ids to 1.2 million") << int(QwtPlot::xBottom) << 0.0 << 1200000.0;
    QTest::newRow("ids 1 to 3") << int(QwtPlot::xBottom) << 1.0 << 3.0;
    QTest::newRow("ids 4294967290 to 4294967295") << int(QwtPlot::xBottom) << 4294967290.0 << 4294967295.0;
    QTest::newRow("per cent") << int(QwtPlot::yLeft) << 0.0 << 100.0;
    QTest::newRow("per cent zoomed in") << int(QwtPlot::yLeft) << 49.0 << 51.5;
}

void TestPlot::valueLabelsOneForm()
{
    QFETCH(int, axis);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, makeModel(), 0);
    QVERIFY(plot);
    plot->plot()->setAxisScale(axis, lowest, highest);
    const QStringList labels = majorLabels(plot->plot(), axis);
    const QString all = labels.join(QLatin1String(" | "));
    QVERIFY2(labels.size() >= 2, qPrintable(all));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    // One form: digits, the locale's separators and one count of decimals.
    const QLocale locale;
    const QRegularExpression number(QStringLiteral("^-?[0-9%1]+(%2[0-9]+)?$")
                                        .arg(QRegularExpression::escape(locale.groupSeparator()),
                                             QRegularExpression::escape(locale.decimalPoint())));
    const QList<double> ticks = plot->plot()->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
    int decimals = -1;
    for (int i = 0; i < labels.size(); ++i) {
        const QString &label = labels.at(i);
        QVERIFY2(number.match(label).hasMatch(), qPrintable(all));
        const int point = label.indexOf(locale.decimalPoint());
        const int own = point < 0 ? 0 : label.size() - point - 1;
        QVERIFY2(decimals < 0 || own == decimals, qPrintable(all));
        decimals = own;
        bool ok = false;
        QCOMPARE(locale.toDouble(label, &ok), ticks.at(i));
        QVERIFY(ok);
    }
}

// A graph of one record shows its point, with the axis labelled around it.
void TestPlot::singleRecordShown_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("id") << 0;
    QTest::newRow("time") << 1;
}

void TestPlot::singleRecordShown()
{
    QFETCH(int, mode);
    TableModel *model = makeModel();
    model->SetTimeFrame(PlotLog99::at(20), PlotLog99::at(20));
    model->RebuildQuery();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, mode);
    QVERIFY(plot);
    QCOMPARE(plot->sampleStore()->count(), 1);
    const QStringList labels = majorLabels(plot->plot(), QwtPlot::xBottom);
    QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1String(" | "))));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());

    // The point lies inside the canvas and is painted in a curve's colour.
    plot->plot()->replot();
    QwtPlotCurve *curve = plot->plotCurves().last();
    const QPointF sample = curve->sample(0);
    const QPointF at(plot->plot()->canvasMap(QwtPlot::xBottom).transform(sample.x()),
                     plot->plot()->canvasMap(QwtPlot::yLeft).transform(sample.y()));
    QWidget *canvas = plot->plot()->canvas();
    QVERIFY2(QRectF(canvas->contentsRect()).contains(at), qPrintable(QStringLiteral("%1,%2 in %3x%4")
                                                                         .arg(at.x())
                                                                         .arg(at.y())
                                                                         .arg(canvas->width())
                                                                         .arg(canvas->height())));
    const QImage image = canvas->grab().toImage();
    const QColor colour = curve->pen().color();
    bool painted = false;
    for (int dx = -3; dx <= 3 && !painted; ++dx) {
        for (int dy = -3; dy <= 3 && !painted; ++dy) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            painted = image.rect().contains(p) && image.pixelColor(p).rgb() == colour.rgb();
        }
    }
    QVERIFY(painted);
}

// Zoomed in as far as it goes, with the wheel or by dragging with the right button, the time
// axis labels every tick with a millisecond of its own; zooming stops there, about the middle,
// and the labels stay apart when the graph is then made wider.
void TestPlot::deepestTimeZoom_data()
{
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("widenedTo");
    for (int width : {m_graphSize.width(), 600, 1500}) {
        QTest::addRow("wheel, %d px", width) << true << width << 0;
        QTest::addRow("right button, %d px", width) << false << width << 0;
    }
    QTest::newRow("wheel, 600 px widened to 1500") << true << 600 << 1500;
}

void TestPlot::deepestTimeZoom()
{
    QFETCH(bool, wheel);
    QFETCH(int, width);
    QFETCH(int, widenedTo);
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, makeModel(), 1, width);
    QVERIFY(plot);
    QwtPlot *qwt = plot->plot();
    QWidget *canvas = qwt->canvas();
    // Shown from the first record to the last one: 20 s, its middle 10 s in.
    QCOMPARE(scale(qwt, QwtPlot::xBottom), qMakePair(ms(0), ms(20)));
    auto zoomIn = [&](int steps) {
        if (wheel) {
            for (int i = 0; i < steps; ++i)
                turnWheel(canvas, -1);
            return;
        }
        dragRightDown(canvas, steps);
    };
    // Far more than the 20,000 ms need to shrink below a millisecond.
    zoomIn(150);
    const QPair<double, double> deepest = scale(qwt, QwtPlot::xBottom);
    QVERIFY2(qAbs((deepest.first + deepest.second) / 2 - ms(10)) < 0.01,
             qPrintable(QStringLiteral("%1 .. %2").arg(deepest.first - ms(0)).arg(deepest.second - ms(0))));
    // Down to the milliseconds, at most the 8 the axis labels at once.
    QVERIFY2(deepest.second - deepest.first <= 8.0 + 1e-6,
             qPrintable(QString::number(deepest.second - deepest.first)));
    // Zooming in further changes nothing.
    zoomIn(10);
    const QPair<double, double> again = scale(qwt, QwtPlot::xBottom);
    QVERIFY(qAbs(again.first - deepest.first) < 1e-3 && qAbs(again.second - deepest.second) < 1e-3);
    if (widenedTo > 0) {
        tab.resize(widenedTo, tab.height());
        plot->setGeometry(tab.rect());
        QCoreApplication::processEvents();
    }

    const QStringList labels = majorLabels(qwt, QwtPlot::xBottom);
    const QString all = labels.join(QLatin1String(" | "));
    QVERIFY2(labels.size() >= 2, qPrintable(all));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    const QList<double> ticks = qwt->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    for (int i = 0; i < ticks.size(); ++i) {
        // Whole milliseconds, written out.
        QVERIFY2(qAbs(ticks.at(i) - std::round(ticks.at(i))) < 1e-3,
                 qPrintable(QStringLiteral("%1 ms: %2").arg(ticks.at(i) - ms(0), 0, 'f', 4).arg(all)));
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ticks.at(i))), Qt::UTC);
        QCOMPARE(labels.at(i), at.toString(QStringLiteral("yyyy-MM-dd\nhh:mm:ss.zzz")));
        QVERIFY2(i == 0 || ticks.at(i) - ticks.at(i - 1) >= 1.0 - 1e-6, qPrintable(all));
    }

    // And it zooms out again from there.
    turnWheel(canvas, 1);
    const QPair<double, double> out = scale(qwt, QwtPlot::xBottom);
    QVERIFY(out.second - out.first > deepest.second - deepest.first);
    QApplication::setFont(font);
}

// The point of a one-record graph shows on both sides of the marker's line that stands on it.
void TestPlot::oneRecordPointBesideMarker_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("id") << 0;
    QTest::newRow("time") << 1;
}

void TestPlot::oneRecordPointBesideMarker()
{
    QFETCH(int, mode);
    TableModel *model = makeModel();
    model->SetTimeFrame(PlotLog99::at(20), PlotLog99::at(20));
    model->RebuildQuery();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, mode);
    QVERIFY(plot);
    plot->plot()->replot();
    // Every field is flat at 50 %; the last curve is drawn over the others.
    QwtPlotCurve *curve = plot->plotCurves().last();
    const QPointF sample = curve->sample(0);
    QCOMPARE(plot->sampleMarker()->xValue(), sample.x());
    const QPoint at(qRound(plot->plot()->canvasMap(QwtPlot::xBottom).transform(sample.x())),
                    qRound(plot->plot()->canvasMap(QwtPlot::yLeft).transform(sample.y())));
    const QImage image = plot->plot()->canvas()->grab().toImage();
    const QRgb colour = curve->pen().color().rgb();
    for (int side : {-1, 1}) {
        int painted = 0;
        for (int dx = 2; dx <= 4; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint p = at + QPoint(side * dx, dy);
                painted += image.rect().contains(p) && image.pixel(p) == colour;
            }
        }
        QVERIFY2(
            painted >= 3,
            qPrintable(
                QStringLiteral("%1 pixels %2 of the line").arg(painted).arg(side < 0 ? "left" : "right")));
    }
}

// The tracker's text stays inside the canvas at its edges: beside the pointer on the side that
// has room, a value too long for the canvas cut with "…"; in the details list's current field.
void TestPlot::trackerInsideCanvas_data()
{
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<bool>("cut");
    const QString shortRemark = QStringLiteral("Boom removed from the rack");
    // Longer than any canvas: cut at its end.
    const QString longRemark = QString::fromUtf8("Стрела снята с ложемента; автоматическая установка опор "
                                                 "включена (колёса не вывешены); ")
                                   .repeated(6);
    for (int mode : {0, 1}) {
        for (bool right : {false, true}) {
            for (bool bottom : {false, true}) {
                const char *corner =
                    bottom ? (right ? "bottom right" : "bottom left") : (right ? "top right" : "top left");
                QTest::addRow("%s, %s, short", mode ? "time" : "id", corner)
                    << shortRemark << mode << right << bottom << false;
                QTest::addRow("%s, %s, long", mode ? "time" : "id", corner)
                    << longRemark << mode << right << bottom << true;
            }
        }
    }
}

void TestPlot::trackerInsideCanvas()
{
    QFETCH(QString, remark);
    QFETCH(int, mode);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(bool, cut);
    QSqlQuery update;
    update.prepare("UPDATE tpchr SET Remark = ?");
    update.addBindValue(remark);
    QVERIFY(update.exec());
    TableModel *model = makeModel();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, mode);
    QVERIFY(update.exec("UPDATE tpchr SET Remark = NULL"));
    QVERIFY(plot);
    // The details list's current row is the field the tracker tells.
    auto *table = plot->findChild<QTableView *>("frameDataView");
    const int remarkRow = 13;
    QCOMPARE(plot->detailsModel()->index(remarkRow, 1).data().toString(), QStringLiteral("Remark"));
    table->setCurrentIndex(plot->detailsModel()->index(remarkRow, 1));

    QWidget *canvas = plot->plot()->canvas();
    const QRect inside = canvas->contentsRect();
    // At the right, over the last sample (the canvas reaches beyond it by half a label).
    const QwtScaleMap xMap = plot->plot()->canvasMap(QwtPlot::xBottom);
    const PlotSampleStore *store = plot->sampleStore();
    const int last = int(std::floor(xMap.transform(store->x(uint(store->count() - 1)))));
    const QPoint pointer(right ? qMin(last, inside.right() - 2) : inside.left() + 2,
                         bottom ? inside.bottom() - 2 : inside.top() + 2);
    sendMouse(canvas, QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
    RecordPlotPicker *picker = plot->plotPicker();
    QCOMPARE(picker->trackerPosition(), pointer);
    const QRect box = picker->trackerRect(picker->trackerFont());
    QVERIFY(!box.isEmpty());
    const QString where = QStringLiteral("box %1,%2 %3x%4 in %5x%6")
                              .arg(box.left())
                              .arg(box.top())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(inside.width())
                              .arg(inside.height());
    QVERIFY2(inside.contains(box), qPrintable(where));
    // Beside the pointer, on the side with room.
    QVERIFY2(right ? box.right() < pointer.x() : box.left() > pointer.x(), qPrintable(where));
    QVERIFY2(bottom ? box.bottom() < pointer.y() : box.top() > pointer.y(), qPrintable(where));

    // The text as painted: its last line the remark of the record under the pointer, whole or
    // cut with "…"; every line within the box.
    const QString text = picker->shownTrackerText(picker->trackerFont()).text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString full = QStringLiteral("Remark=") + remark;
    if (cut) {
        QVERIFY2(lines.last().endsWith(QChar(0x2026)), qPrintable(lines.last()));
        QVERIFY2(full.startsWith(lines.last().chopped(1)), qPrintable(lines.last()));
        QVERIFY(lines.last().size() > 20);
    } else {
        QCOMPARE(lines.last(), full);
    }
    const QFontMetrics metrics(picker->trackerFont());
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= box.width(), qPrintable(line + QLatin1Char(' ') + where));
}

// A pan moves what the canvas shows, the tracker's box with it while the button is down; once
// it is released and the pointer has moved on, nothing of the old box stays on the screen.
void TestPlot::trackerGoneAfterPan()
{
    QSqlQuery update;
    QVERIFY(update.exec(
        "UPDATE tpchr SET Remark = '" +
        QString::fromUtf8(
            "Стрела снята с ложемента; автоматическая установка опор включена (колёса не вывешены); ")
            .repeated(6) +
        "'"));
    TableModel *model = makeModel();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, 0);
    QVERIFY(update.exec("UPDATE tpchr SET Remark = NULL"));
    QVERIFY(plot);
    auto *table = plot->findChild<QTableView *>("frameDataView");
    table->setCurrentIndex(plot->detailsModel()->index(13, 1));
    QWidget *canvas = plot->plot()->canvas();
    RecordPlotPicker *picker = plot->plotPicker();
    // What the screen shows of the canvas, as the window last painted it.
    auto screen = [&] {
        QCoreApplication::processEvents();
        const QImage window = tab.windowHandle()->screen()->grabWindow(tab.winId()).toImage();
        return window.copy(QRect(canvas->mapTo(&tab, QPoint()), canvas->size()));
    };
    // The pale background of the tracker's box.
    auto boxPixels = [](const QImage &image, const QRect &rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() >= 250 && c.green() >= 250 && c.blue() >= 225 && c.blue() <= 245;
            }
        }
        return count;
    };

    const QPoint start(canvas->width() / 2, canvas->height() / 2);
    sendMouse(canvas, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    const QRect before = picker->trackerRect(picker->trackerFont());
    QVERIFY(!before.isEmpty());
    QVERIFY2(boxPixels(screen(), before) > before.width() * before.height() / 4, "no tracker painted");

    // Dragged left by 120 pixels, then the pointer goes down to the bottom left.
    sendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int dx = 10; dx <= 120; dx += 10)
        sendMouse(canvas, QEvent::MouseMove, start - QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, start - QPoint(120, 0), Qt::LeftButton, Qt::NoButton);
    const QPoint away(20, canvas->height() - 20);
    sendMouse(canvas, QEvent::MouseMove, away, Qt::NoButton, Qt::NoButton);
    const QRect now = picker->trackerRect(picker->trackerFont());
    QVERIFY(!now.intersects(before) && !now.intersects(before.translated(-120, 0)));
    const QImage after = screen();
    QVERIFY(boxPixels(after, now) > now.width() * now.height() / 4);
    for (const QRect &old : {before, before.translated(-120, 0)})
        QCOMPARE(boxPixels(after, old), 0);
}

// A value that rounds to zero reads without a minus sign in the details list and the tracker.
void TestPlot::zeroWithoutSignInDetails_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-0.001 in hundredths") << "-0.001" << 2 << "0.00";
    QTest::newRow("-0.004 in hundredths") << "-0.004" << 2 << "0.00";
    QTest::newRow("-0.4 whole") << "-0.4" << 0 << "0";
    QTest::newRow("-0.006 in hundredths") << "-0.006" << 2 << "-0.01";
    QTest::newRow("-0.5 whole") << "-0.5" << 0 << "-1";
    QTest::newRow("-12.25 in tenths") << "-12.25" << 1 << "-12.3";
}

void TestPlot::zeroWithoutSignInDetails()
{
    QFETCH(QString, stored);
    QFETCH(int, precision);
    QFETCH(QString, shown);
    // "Pressure 1" as a number with decimals, its second record holding the stored text.
    QVERIFY(storeSecondPressure(stored, precision));
    QSqlQuery update;
    TableModel *model = makeModel();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 0);
    const int column = kColumns.at(kPrs1);
    plot.setDetailsModelRow(1);
    const QString listed = plot.detailsModel()->index(column, 2).data().toString();
    auto *table = plot.findChild<QTableView *>("frameDataView");
    table->setCurrentIndex(plot.detailsModel()->index(column, 1));
    const QString tracked = plot.plotPicker()->trackerTextF(QPointF(2, 50)).text();
    QVERIFY(update.exec("UPDATE tpchr SET prs1 = '15' WHERE id = 2"));
    QCOMPARE(listed, shown);
    QCOMPARE(tracked, QStringLiteral("x=2\nPressure 1=%1").arg(shown));
}

// Zoomed in as far as it goes on the id and value axes, over ids up to a million and over one
// record, with the wheel (ids), Ctrl+wheel (values), Shift+wheel and the right button (both): the
// id labels stay whole ids at least one apart, the value labels at least a millionth of a per
// cent apart, no two alike, each the number of its tick; zooming in further changes nothing.
void TestPlot::deepZoomLabelsApart_data()
{
    QTest::addColumn<bool>("million");
    QTest::addColumn<QString>("gesture");
    for (bool million : {true, false}) {
        for (const char *gesture : {"wheel", "Ctrl+wheel", "Shift+wheel", "right button"})
            QTest::addRow("%s, %s", million ? "ids to a million" : "one record", gesture)
                << million << QString::fromLatin1(gesture);
    }
}

void TestPlot::deepZoomLabelsApart()
{
    QFETCH(bool, million);
    QFETCH(QString, gesture);
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const auto rollback = qScopeGuard([&db] { db.rollback(); });
    if (million) {
        // Records 1000, 2000, ... 1000000 after the log's four: the full view's middle is 500000.5.
        QSqlQuery insert;
        QVERIFY(insert.exec("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1000 FROM n "
                            "WHERE i < 1000000) INSERT INTO tpchr (id, RecordDate, RecordTime, time_ms, "
                            "is_up1, is_up2, is_fix, move_up, move_down, cur_oper, prs1, prs2, Average, "
                            "Remark) SELECT i, '2015-06-26T10:00:20', '10:00:20', '1', '0', '0', '0', '0', "
                            "'0', '', CAST(i % 997 AS TEXT), '7', CAST(i % 101 AS TEXT), '' FROM n"));
    }
    TableModel *model = makeModel();
    if (!million) {
        model->SetTimeFrame(PlotLog99::at(20), PlotLog99::at(20));
        model->RebuildQuery();
    }
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, 0);
    QVERIFY(plot);
    QCOMPARE(plot->sampleStore()->count(), million ? 1004 : 1);
    QwtPlot *qwt = plot->plot();
    QWidget *canvas = qwt->canvas();
    auto zoomIn = [&](int notches) {
        if (gesture == QLatin1String("right button")) {
            // A drag of 150 pixels for 60 notches; each pixel zooms each axis in by 0.95, twice (the
            // magnifier of the axis and the one of both axes).
            for (int drag = 0; drag < notches / 60; ++drag)
                dragRightDown(canvas, 150);
            return;
        }
        const Qt::KeyboardModifiers modifiers = gesture == QLatin1String("Ctrl+wheel") ? Qt::ControlModifier
                                                : gesture == QLatin1String("Shift+wheel") ? Qt::ShiftModifier
                                                                                          : Qt::NoModifier;
        for (int i = 0; i < notches; ++i)
            turnWheel(canvas, -1, modifiers);
    };
    // Far more than a million ids or 100 % need to shrink below a millionth.
    zoomIn(300);
    const auto x = scale(qwt, QwtPlot::xBottom);
    const auto y = scale(qwt, QwtPlot::yLeft);
    zoomIn(60);
    QCOMPARE(scale(qwt, QwtPlot::xBottom), x);
    QCOMPARE(scale(qwt, QwtPlot::yLeft), y);

    QList<int> zoomed;
    if (gesture != QLatin1String("Ctrl+wheel"))
        zoomed << QwtPlot::xBottom;
    if (gesture != QLatin1String("wheel"))
        zoomed << QwtPlot::yLeft;
    for (int axis : zoomed) {
        const QStringList labels = majorLabels(qwt, axis);
        const QString all = labels.join(QLatin1String(" | "));
        QVERIFY2(labels.size() >= 2, qPrintable(all));
        QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(), qPrintable(all));
        const QList<double> ticks = qwt->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
        // A whole id apart, or a millionth of a per cent.
        const double least = axis == QwtPlot::xBottom ? 1.0 : 1e-6;
        for (int i = 0; i < ticks.size(); ++i) {
            const QString &label = labels.at(i);
            QVERIFY2(i == 0 || ticks.at(i) - ticks.at(i - 1) >= least * (1 - 1e-6), qPrintable(all));
            if (axis == QwtPlot::xBottom)
                QVERIFY2(!label.contains(QLatin1Char('.')), qPrintable(all));
            const int point = label.indexOf(QLatin1Char('.'));
            const int decimals = point < 0 ? 0 : label.size() - point - 1;
            bool ok = false;
            const double read = label.toDouble(&ok);
            QVERIFY2(ok && std::fabs(read - ticks.at(i)) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-6),
                     qPrintable(QStringLiteral("%1 for %2").arg(label).arg(ticks.at(i), 0, 'f', 12)));
        }
    }
}

// Zoomed out as far as it goes, an axis shows twice the full view's width beside it on either
// side, never before 1970-01-01 nor after 9999-12-31 on the time axis nor below id 0; wider than
// that it does not go.
void TestPlot::zoomOutBound_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("first"); // the stored time of record 1, when not the log's
    QTest::addColumn<QString>("last");  // of record 4
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    const int time = 1;
    const int id = 0;
    // 10:00:00 to 10:00:20: 09:59:20 to 10:01:00.
    QTest::newRow("time, 20 s") << time << int(QwtPlot::xBottom) << QString() << QString() << 1435312760000.0
                                << 1435312860000.0;
    // 5 s after the epoch to 2015-06-26T10:00:20 and twice that after it.
    QTest::newRow("time from 1970") << time << int(QwtPlot::xBottom) << "1970-01-01T00:00:05" << QString()
                                    << 0.0 << 4305938450000.0;
    // A record before 1970 stays in reach: 10 s before the epoch to twice the span after the last.
    QTest::newRow("time from 1969") << time << int(QwtPlot::xBottom) << "1969-12-31T23:59:50" << QString()
                                    << -10000.0 << 4305938480000.0;
    // To the last millisecond of 9999.
    QTest::newRow("time to 9990") << time << int(QwtPlot::xBottom) << QString() << "9990-01-01T00:00:00"
                                  << 0.0 << 253402300799999.0;
    // Ids 1 to 4: from id 0 (not -5) to 10.
    QTest::newRow("ids") << id << int(QwtPlot::xBottom) << QString() << QString() << 0.0 << 10.0;
    QTest::newRow("values") << id << int(QwtPlot::yLeft) << QString() << QString() << -200.0 << 300.0;
}

void TestPlot::zoomOutBound()
{
    QFETCH(int, mode);
    QFETCH(int, axis);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const auto rollback = qScopeGuard([&db] { db.rollback(); });
    for (const auto &stored : {qMakePair(1, first), qMakePair(4, last)})
        QVERIFY(stored.second.isEmpty() || storeDate(stored.first, stored.second));
    TableModel *model = makeModel();
    model->SetTimeFrame(QDateTime(QDate(1969, 1, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(9998, 12, 31), QTime(0, 0), Qt::UTC));
    model->RebuildQuery();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, mode);
    QVERIFY(plot);
    QwtPlot *qwt = plot->plot();
    const Qt::KeyboardModifiers modifiers = axis == QwtPlot::yLeft ? Qt::ControlModifier : Qt::NoModifier;
    for (int i = 0; i < 300; ++i)
        turnWheel(qwt->canvas(), 1, modifiers);
    const auto bound = scale(qwt, axis);
    const QString shown = QStringLiteral("%1 .. %2").arg(bound.first, 0, 'f', 3).arg(bound.second, 0, 'f', 3);
    QVERIFY2(std::fabs(bound.first - lower) <= 1e-12 * std::fabs(upper) &&
                 std::fabs(bound.second - upper) <= 1e-12 * std::fabs(upper),
             qPrintable(shown));
    for (int i = 0; i < 20; ++i)
        turnWheel(qwt->canvas(), 1, modifiers);
    QCOMPARE(scale(qwt, axis), bound);
    if (mode == 1) {
        // Every label a date of 1970 to 9999.
        const QStringList labels = majorLabels(qwt, axis);
        const QString all = labels.join(QLatin1String(" | "));
        QVERIFY2(labels.size() >= 2, qPrintable(all));
        for (const QString &label : labels) {
            const int year = label.left(4).toInt();
            QVERIFY2(label.at(4) == QLatin1Char('-') && year >= 1970 && year <= 9999, qPrintable(all));
        }
        if (lower == 0.0)
            QCOMPARE(labels.first(), QStringLiteral("1970-01-01\n00:00:00"));
    }
}

// Under Russian the axes write numbers as the table writes its values: "-0.50", "400000".
void TestPlot::axesInTheTableForm()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const auto rollback = qScopeGuard([&db] { db.rollback(); });
    QVERIFY(storeSecondPressure("-0.5", 2));
    TableModel *model = makeModel();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, 0);
    QVERIFY(plot);
    const QString value = model->index(1, kColumns.at(kPrs1)).data().toString();
    QCOMPARE(value, QStringLiteral("-0.50"));
    plot->plot()->setAxisScale(QwtPlot::yLeft, -1.0, 1.0, 0.25);
    const QStringList values = majorLabels(plot->plot(), QwtPlot::yLeft);
    QCOMPARE(values,
             (QStringList{"-1.00", "-0.75", "-0.50", "-0.25", "0.00", "0.25", "0.50", "0.75", "1.00"}));
    QVERIFY(values.contains(value));
    plot->plot()->setAxisScale(QwtPlot::xBottom, 0.0, 1200000.0, 400000.0);
    QCOMPARE(majorLabels(plot->plot(), QwtPlot::xBottom), (QStringList{"0", "400000", "800000", "1200000"}));
}

// Every record is placed at its stored time read as a wall clock, whatever zone the viewer runs
// in, those of an hour the zone skips or repeats too; the axis and the tracker tell the stored
// digits. Record 3 is earlier than record 2 and gets no point.
void TestPlot::placedByStoredTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<double>>("expected");
    // Santiago's clocks go from 2024-09-08 00:00 to 01:00 and from 2024-04-07 00:00 back to
    // 2024-04-06 23:00; Berlin's from 2024-03-31 02:00 to 03:00.
    const QStringList gap = {"2024-09-07T23:30:00", "2024-09-08T00:30:00", "2024-09-08T00:15:00",
                             "2024-09-08T01:30:00"};
    const QList<double> gapX = {1725751800000.0, 1725755400000.0, 1725759000000.0};
    QTest::newRow("skipped hour in Santiago") << QByteArray("America/Santiago") << gap << gapX;
    QTest::newRow("repeated hour in Santiago")
        << QByteArray("America/Santiago")
        << QStringList{"2024-04-06T22:30:00", "2024-04-06T23:30:00", "2024-04-06T23:10:00",
                       "2024-04-07T00:30:00"}
        << QList<double>{1712442600000.0, 1712446200000.0, 1712449800000.0};
    QTest::newRow("skipped hour in Berlin")
        << QByteArray("Europe/Berlin")
        << QStringList{"2024-03-31T01:30:00", "2024-03-31T02:30:00", "2024-03-31T02:10:00",
                       "2024-03-31T03:30:00"}
        << QList<double>{1711848600000.0, 1711852200000.0, 1711855800000.0};
    QTest::newRow("plain day in UTC") << QByteArray("UTC") << gap << gapX;
    QTest::newRow("milliseconds in Santiago's skipped hour")
        << QByteArray("America/Santiago")
        << QStringList{"2024-09-07T23:30:00", "2024-09-08T00:30:00.250", "2024-09-08T00:15:00",
                       "2024-09-08T01:30:00"}
        << QList<double>{1725751800000.0, 1725755400250.0, 1725759000000.0};
}

void TestPlot::placedByStoredTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, stored);
    QFETCH(QList<double>, expected);
    const LocalZone inZone(zone);
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const auto rollback = qScopeGuard([&db] { db.rollback(); });
    for (int id = 1; id <= 4; ++id)
        QVERIFY(storeDate(id, stored.at(id - 1)));
    TableModel *model = makeModel();
    model->SetTimeFrame(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC));
    model->RebuildQuery();
    RecordsTimePlot plot(nullptr);
    plot.setModel(model, 1);
    QCOMPARE(xs(plot.plotCurves().first()), expected);
    QCOMPARE(plot.sampleStore()->idAt(1), 2u);
    // The tracker over record 2 tells its stored time and its Average, 50.
    auto *table = plot.findChild<QTableView *>("frameDataView");
    table->setCurrentIndex(plot.detailsModel()->index(12, 1));
    const QString time = stored.at(1);
    QCOMPARE(plot.plotPicker()->trackerTextF(QPointF(expected.at(1), 50)).text(),
             QStringLiteral("x=%1\n%2\nAverage=50").arg(time.left(10), time.mid(11, 8)));
}

// Panning far either way stops where zooming out stops: the scale keeps its width and ends at
// the bound, the time axis never labels a year past 9999 nor before 1970.
void TestPlot::panToLimits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("last"); // the stored time of record 4, when not the log's
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    const int time = 1;
    const int id = 0;
    // The bounds of zoomOutBound.
    QTest::newRow("time, 20 s") << time << int(QwtPlot::xBottom) << QString() << 1435312760000.0
                                << 1435312860000.0;
    QTest::newRow("time to 9990") << time << int(QwtPlot::xBottom) << "9990-01-01T00:00:00" << 0.0
                                  << 253402300799999.0;
    QTest::newRow("time to the last millisecond")
        << time << int(QwtPlot::xBottom) << "9999-12-31T23:59:59.999" << 0.0 << 253402300799999.0;
    QTest::newRow("ids") << id << int(QwtPlot::xBottom) << QString() << 0.0 << 10.0;
    QTest::newRow("values") << id << int(QwtPlot::yLeft) << QString() << -200.0 << 300.0;
}

void TestPlot::panToLimits()
{
    QFETCH(int, mode);
    QFETCH(int, axis);
    QFETCH(QString, last);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const auto rollback = qScopeGuard([&db] { db.rollback(); });
    QVERIFY(last.isEmpty() || storeDate(4, last));
    TableModel *model = makeModel();
    model->SetTimeFrame(QDateTime(QDate(1969, 1, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    model->RebuildQuery();
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, mode);
    QVERIFY(plot);
    QwtPlot *qwt = plot->plot();
    QWidget *canvas = qwt->canvas();
    const auto full = scale(qwt, axis);
    const double width = full.second - full.first;
    const bool x = axis == QwtPlot::xBottom;
    const Qt::KeyboardModifiers modifiers = x ? Qt::NoModifier : Qt::ControlModifier;
    // Right (or down) shows what lies before (or above).
    const QPoint step = x ? QPoint(canvas->width() / 2 - 4, 0) : QPoint(0, canvas->height() / 2 - 4);
    // What the canvas shows while dragged: the picture moves no further than the bound either.
    QList<QPoint> moves;
    for (QwtPanner *panner : canvas->findChildren<QwtPanner *>())
        connect(panner, &QwtPanner::moved, this, [&moves](int dx, int dy) { moves << QPoint(dx, dy); });
    for (const int direction : {1, -1}) {
        for (int i = 0; i < 40; ++i)
            dragBy(canvas, step * direction, modifiers);
        moves.clear();
        dragBy(canvas, step * direction, modifiers);
        for (const QPoint &moved : qAsConst(moves))
            QCOMPARE(moved, QPoint());
        const auto shown = scale(qwt, axis);
        const QString text =
            QStringLiteral("%1 .. %2").arg(shown.first, 0, 'f', 3).arg(shown.second, 0, 'f', 3);
        const double end = (direction == 1) == x ? lower : upper;
        const double reached = (direction == 1) == x ? shown.first : shown.second;
        QVERIFY2(std::fabs(reached - end) <= 1e-12 * std::fabs(upper), qPrintable(text));
        QVERIFY2(std::fabs((shown.second - shown.first) - width) <= 1e-9 * width, qPrintable(text));
        if (mode == 1) {
            const QStringList labels = majorLabels(qwt, axis);
            const QString all = labels.join(QLatin1String(" | "));
            QVERIFY2(labels.size() >= 2, qPrintable(all));
            for (const QString &label : labels) {
                const int year = label.left(4).toInt();
                QVERIFY2(label.at(4) == QLatin1Char('-') && year >= 1970 && year <= 9999, qPrintable(all));
            }
        }
    }
}

// A time graph of records without one readable date says so, with no axis of the present; over
// the ids they are drawn.
void TestPlot::noReadableDate()
{
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const auto rollback = qScopeGuard([&db] { db.rollback(); });
    const QStringList bad = {"x", "2015-02-30T10:00:00", "2015-06-26T10:00:10+03:00", ""};
    for (int id = 1; id <= 4; ++id)
        QVERIFY(storeDate(id, bad.at(id - 1)));
    TableModel *model = makeModel();
    model->SetTimeFrame(DbQuery::EveryRecord().first, DbQuery::EveryRecord().second);
    model->RebuildQuery();
    QCOMPARE(model->rowCount(), 4);
    auto labelsOf = [](RecordsTimePlot *plot) {
        QStringList texts;
        for (QwtPlotItem *item : plot->plot()->itemList(QwtPlotItem::Rtti_PlotTextLabel))
            texts << static_cast<QwtPlotTextLabel *>(item)->text().text();
        return texts;
    };
    QWidget tab;
    RecordsTimePlot *plot = shownPlot(&tab, model, 1);
    QVERIFY(plot);
    QCOMPARE(plot->sampleStore()->count(), 0);
    QCOMPARE(labelsOf(plot), QStringList{"None of these records has a readable date"});
    QVERIFY(!plot->plot()->axisEnabled(QwtPlot::xBottom));
    QCOMPARE(scale(plot->plot(), QwtPlot::yLeft), qMakePair(0.0, 100.0));
    RecordsTimePlot ids(nullptr);
    ids.setModel(model, 0);
    QCOMPARE(ids.sampleStore()->count(), 4);
    QCOMPARE(labelsOf(&ids), QStringList());
    QVERIFY(ids.plot()->axisEnabled(QwtPlot::xBottom));
}

QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
