#include "barchartcyclesview.h"
#include "containerwriter.h"
#include "countmarker.h"
#include "cyclesbarchart.h"
#include "cyclesscaledraw.h"
#include "defaultdblog.h"
#include "diagrammodel.h"
#include "filesection.h"
#include "logformat20.h"
#include "mainwindow.h"
#include "viewerlogwindow.h"

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Load-cycle counters 0, 3, 7, 1, 0 ... 0, 2 (highest 7); overload counters 5, 10, 20.
const QList<quint32> kCycles = {0, 3, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2};
const QList<quint32> kBlocks = {5, 10, 20};
const QStringList kCycleKeys = {"(5;15)",    "[15;25)",   "[25;35)", "[35;45)", "[45;55)",
                                "[55;65)",   "[65;75)",   "[75;85)", "[85;95)", "[95;105)",
                                "[105;115)", "[115;125)", ">125"};

QByteArray counterLog()
{
    Bytes cycles(52);
    for (int i = 0; i < kCycles.size(); ++i)
        cycles.u32(4 * i, kCycles.at(i));
    Bytes blocks(12);
    for (int i = 0; i < kBlocks.size(); ++i)
        blocks.u32(4 * i, kBlocks.at(i));
    ContainerWriter writer;
    writer.formatSection("KS-20", 20, 2);
    writer.section("cycles", cycles.data());
    writer.section("blocks", blocks.data());
    return writer.bytes();
}

QColor symbolColour(const CyclesBarChart *chart, int bar)
{
    std::unique_ptr<QwtColumnSymbol> symbol(chart->specialSymbol(bar, QPointF(bar, 0)));
    return symbol->palette().color(QPalette::Active, QPalette::Window);
}

QList<QwtPlotMarker *> markers(QwtPlot *plot)
{
    QList<QwtPlotMarker *> list;
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotMarker))
        list << static_cast<QwtPlotMarker *>(item);
    return list;
}

QList<double> majorTicks(QwtPlot *plot, int axis)
{
    return plot->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
}

// Where count i stands on the canvas: centred over its bar, the marker's spacing above the
// bar's top; upright labels are as wide as a line of text is high.
QRectF countRect(QwtPlot *plot, const QwtPlotMarker *marker)
{
    QSizeF size = marker->label().textSize(plot->canvas()->font());
    const auto *count = dynamic_cast<const CountMarker *>(marker);
    if (count && count->upright())
        size.transpose();
    const double x = plot->canvasMap(QwtPlot::xBottom).transform(marker->xValue());
    const double y = plot->canvasMap(QwtPlot::yLeft).transform(marker->yValue());
    return QRectF(x - size.width() / 2, y - marker->spacing() - size.height(), size.width(), size.height());
}

// Two labels keep at least 2 pixels between them, across or up and down.
bool apart(const QRectF &a, const QRectF &b)
{
    return !a.adjusted(-1, -1, 1, 1).intersects(b.adjusted(-1, -1, 1, 1));
}

// The pixels that differ between two renderings of the same widget.
QRect paintedArea(const QImage &without, const QImage &with)
{
    QRect area;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How a row of labels is painted, from its longest painted label (the outer ones may be cut at
// the widget's edge): upright when taller than wide, smaller when shorter than the label's ink
// in the plot's font by more than half the step to four fifths (and a pixel for rounding).
struct PaintedStyle
{
    bool upright;
    bool smaller;
};

PaintedStyle paintedStyle(const QList<QRect> &painted, const QStringList &texts, const QFont &font)
{
    int k = 0;
    for (int i = 1; i < painted.size(); ++i) {
        if (std::max(painted.at(i).width(), painted.at(i).height()) >
            std::max(painted.at(k).width(), painted.at(k).height()))
            k = i;
    }
    const bool upright = painted.at(k).height() > painted.at(k).width();
    const double ink = QFontMetricsF(font).tightBoundingRect(texts.at(k)).width();
    return {upright, (upright ? painted.at(k).height() : painted.at(k).width()) + 1 < 0.9 * ink};
}

// The extents of a row of labels in the plot's font, across or upright.
QList<double> extents(const QStringList &texts, const QFont &font, bool across)
{
    QList<double> list;
    for (const QString &text : texts) {
        const QSizeF size = QwtText(text).textSize(font);
        list << (across ? size.width() : size.height());
    }
    return list;
}

// Whether neighbours of these extents keep a digit's width apart at the distance.
bool apartAt(const QList<double> &extents, const QFont &font, double distance)
{
    const double gap = std::max(2.0, QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')));
    for (int i = 1; i < extents.size(); ++i) {
        if ((extents.at(i - 1) + extents.at(i)) / 2 + gap > distance)
            return false;
    }
    return true;
}

// What each count and each key paints: the plot drawn with that label alone, against the plot
// drawn with none of its row. Counts first, since blank keys may change the plot's layout; every
// label is shown again afterwards. Empty lists when the bottom axis draws no keys.
struct LabelAreas
{
    QList<QRect> counts;
    QList<QRect> keys;
};
LabelAreas paintedLabelAreas(QwtPlot *plot)
{
    LabelAreas areas;
    auto *draw = dynamic_cast<CyclesScaleDraw *>(plot->axisWidget(QwtPlot::xBottom)->scaleDraw());
    if (!draw)
        return areas;
    const QList<QwtPlotMarker *> labels = markers(plot);
    auto countsPainted = [&](int shown) {
        for (int i = 0; i < labels.size(); ++i)
            labels.at(i)->setVisible(i == shown);
        plot->replot();
        return plot->canvas()->grab().toImage();
    };
    const QStringList keys = draw->labels;
    auto keysPainted = [&](int shown) {
        for (int i = 0; i < keys.size(); ++i)
            draw->labels[i] = i == shown ? keys.at(i) : QString();
        // A new division drops the drawn labels the scale keeps.
        draw->setScaleDiv(draw->scaleDiv());
        return plot->axisWidget(QwtPlot::xBottom)->grab().toImage();
    };
    const QImage noCounts = countsPainted(-1);
    for (int i = 0; i < labels.size(); ++i)
        areas.counts << paintedArea(noCounts, countsPainted(i));
    const QImage noKeys = keysPainted(-1);
    for (int i = 0; i < keys.size(); ++i)
        areas.keys << paintedArea(noKeys, keysPainted(i));
    draw->labels = keys;
    draw->setScaleDiv(draw->scaleDiv());
    for (QwtPlotMarker *label : labels)
        label->setVisible(true);
    plot->replot();
    return areas;
}
} // namespace

Q_DECLARE_METATYPE(QList<quint32>)

class TestBarChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void construction();
    void valueStep_data();
    void valueStep();
    void loadCycles();
    void overloadCycles();
    void hues_data();
    void hues();
    void singleBarKeepsDefaultRange();
    void titlesByPosition();
    void emptyModel();
    void scaleLabels_data();
    void scaleLabels();
    void noArgumentOperations();
    void countLabelsInsideCanvas_data();
    void countLabelsInsideCanvas();
    void neighbourLabelsApart_data();
    void neighbourLabelsApart();
    void mildestStyleKept_data();
    void mildestStyleKept();
    void valueAxisOneForm_data();
    void valueAxisOneForm();
    void storedValuesAsShown_data();
    void storedValuesAsShown();
    void labelsWithinTheirBarsRoom_data();
    void labelsWithinTheirBarsRoom();
    void roomAboveEveryLabel_data();
    void roomAboveEveryLabel();

private:
    DiagramModel *model(const char *section);
    DiagramModel *countsModel(const QList<quint32> &counts, const QStringList &keys);
    // A chart's table of stored values, each an SQL expression.
    DiagramModel *storedModel(const QStringList &values, const QStringList &keys);

    QSize m_chartSize;
    std::unique_ptr<DefaultDbLog> m_log;
    std::unique_ptr<LogFormat20_02Converter> m_format;
    QList<QObject *> m_owned;
};

void TestBarChart::initTestCase()
{
    ViewerLogWindow::prepareApplication();
    {
        // The room a chart has at the window's default size beside the widest side pane; the window
        // closes its database connection, so it goes before the log's.
        MainWindow window;
        auto *page = new QWidget();
        window.findChild<QTabWidget *>(QStringLiteral("longTermCentralTabWidget"))->addTab(page, "cycles");
        for (const char *side : {"longTermUpperRightTabWidget", "longTermDownRightTabWidget"})
            window.findChild<QTabWidget *>(QLatin1String(side))->setMinimumWidth(window.minimumWidth() / 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), QSize(950, 572));
        m_chartSize = page->size();
    }
    m_log.reset(new DefaultDbLog(counterLog()));
    QVERIFY2(m_log->ok(), qPrintable(m_log->error()));
}

void TestBarChart::init()
{
    m_format.reset(new LogFormat20_02Converter());
}

void TestBarChart::cleanup()
{
    qDeleteAll(m_owned);
    m_owned.clear();
}

DiagramModel *TestBarChart::model(const char *section)
{
    auto *m = qobject_cast<DiagramModel *>(m_format->FindSection(QLatin1String(section))->GetModel());
    m_owned << m;
    return m;
}

void TestBarChart::construction()
{
    BarChartCyclesView view(nullptr);
    QVERIFY(view.plot());
    QCOMPARE(view.plot()->parentWidget(), &view);
    auto *layout = qobject_cast<QVBoxLayout *>(view.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), view.plot());
    CyclesBarChart *chart = view.chart();
    QCOMPARE(chart->plot(), view.plot());
    QVERIFY(chart->title().text().isEmpty());
    QVERIFY(chart->titles.isEmpty());
    QVERIFY(chart->values.isEmpty());
    QCOMPARE(chart->hueFrom, 1.0 / 3.0);
    QCOMPARE(chart->hueTo, 0.0);
}

void TestBarChart::valueStep_data()
{
    QTest::addColumn<uint>("highest");
    QTest::addColumn<int>("step");
    QTest::newRow("0") << 0u << 1;
    QTest::newRow("7") << 7u << 1;
    QTest::newRow("9") << 9u << 1;
    QTest::newRow("10") << 10u << 2;
    QTest::newRow("11") << 11u << 2;
    QTest::newRow("20") << 20u << 3;
    QTest::newRow("25") << 25u << 3;
    QTest::newRow("99") << 99u << 10;
    QTest::newRow("100") << 100u << 20;
    QTest::newRow("150") << 150u << 20;
    QTest::newRow("1234") << 1234u << 200;
    QTest::newRow("9999") << 9999u << 1100;
}

void TestBarChart::valueStep()
{
    QFETCH(uint, highest);
    QFETCH(int, step);
    QCOMPARE(BarChartCyclesView::valueStep(highest), step);
}

void TestBarChart::loadCycles()
{
    BarChartCyclesView view(nullptr);
    QVERIFY(view.setModel(model("cycles")));
    CyclesBarChart *chart = view.chart();
    QCOMPARE(chart->titles, kCycleKeys);
    QCOMPARE(int(chart->dataSize()), 13);
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(chart->values.at(i), double(kCycles.at(i)));
        QCOMPARE(chart->sample(i), QPointF(i, kCycles.at(i)));
        QCOMPARE(chart->barTitle(i).text(), kCycleKeys.at(i));
    }
    QVERIFY(chart->barTitle(13).text().isEmpty());
    QVERIFY(chart->barTitle(-1).text().isEmpty());

    // One count marker over each bar.
    const QList<QwtPlotMarker *> counts = markers(view.plot());
    QCOMPARE(counts.size(), 13);
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(counts.at(i)->label().text(), QString::number(kCycles.at(i)));
        QCOMPARE(counts.at(i)->value(), QPointF(i, kCycles.at(i)));
        QCOMPARE(counts.at(i)->labelAlignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(counts.at(i)->lineStyle(), QwtPlotMarker::NoLine);
    }

    // Highest count 7: value axis 0..10 by 1, keys under the bars.
    QCOMPARE(view.plot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Cycle count"));
    QCOMPARE(view.plot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Load %"));
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft), (QList<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(view.plot()->axisMaxMinor(QwtPlot::yLeft), 0);
    QCOMPARE(view.plot()->axisMaxMinor(QwtPlot::xBottom), 3);
    QCOMPARE(view.plot()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
    QCOMPARE(view.plot()->axisScaleDiv(QwtPlot::xBottom).upperBound(), 12.0);
    QCOMPARE(majorTicks(view.plot(), QwtPlot::xBottom).size(), 13);
    auto *draw = dynamic_cast<const CyclesScaleDraw *>(view.plot()->axisScaleDraw(QwtPlot::xBottom));
    QVERIFY(draw);
    QCOMPARE(draw->labels, kCycleKeys);
    QVERIFY(!draw->hasComponent(QwtAbstractScaleDraw::Backbone));
    QCOMPARE(draw->tickLength(QwtScaleDiv::MajorTick), 2.0);
    QCOMPARE(draw->tickLength(QwtScaleDiv::MinorTick), 0.0);
    QCOMPARE(draw->tickLength(QwtScaleDiv::MediumTick), 0.0);
    QCOMPARE(draw->labelAlignment(), Qt::AlignHCenter | Qt::AlignBottom);

    // Green to red: bar 0 green, bar 6 yellow, bar 12 red.
    QCOMPARE(symbolColour(chart, 0).toRgb(), QColor(0, 255, 0));
    QCOMPARE(symbolColour(chart, 6).toRgb(), QColor(255, 255, 0));
    QCOMPARE(symbolColour(chart, 12).toRgb(), QColor(255, 0, 0));
    std::unique_ptr<QwtColumnSymbol> symbol(chart->specialSymbol(3, QPointF()));
    QCOMPARE(symbol->style(), QwtColumnSymbol::Box);
    QCOMPARE(symbol->palette().color(QPalette::Inactive, QPalette::Dark), symbolColour(chart, 3));
    QCOMPARE(symbol->palette().color(QPalette::Disabled, QPalette::Window), symbolColour(chart, 3));

    view.resize(800, 500);
    QVERIFY(view.grab().save(QDir::current().filePath("load-cycles-chart.png"), "PNG"));
}

void TestBarChart::overloadCycles()
{
    BarChartCyclesView view(nullptr);
    view.setModel(model("blocks"));
    CyclesBarChart *chart = view.chart();
    // The sum is left out.
    QCOMPARE(chart->titles, (QStringList{"(100;110]", "(110;125]", ">125"}));
    QCOMPARE(chart->values, (QVector<double>{5, 10, 20}));
    QCOMPARE(chart->hueFrom, 0.6);
    QCOMPARE(chart->hueTo, 0.7);
    QStringList labels;
    for (QwtPlotMarker *marker : markers(view.plot()))
        labels << marker->label().text();
    QCOMPARE(labels, (QStringList{"5", "10", "20"}));
    // Highest 20: step 3, value axis 0..30.
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft),
             (QList<double>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
    QCOMPARE(qRound(symbolColour(chart, 0).hsvHueF() * 360), 216);
    QCOMPARE(qRound(symbolColour(chart, 1).hsvHueF() * 360), 234);
    QCOMPARE(qRound(symbolColour(chart, 2).hsvHueF() * 360), 252);
    QCOMPARE(symbolColour(chart, 2).saturation(), 255);
    QCOMPARE(symbolColour(chart, 2).value(), 255);
    QCOMPARE(symbolColour(chart, 2).alpha(), 255);

    view.resize(500, 400);
    QVERIFY(view.grab().save(QDir::current().filePath("overload-cycles-chart.png"), "PNG"));
}

void TestBarChart::hues_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("degrees");
    QTest::newRow("13 bars, bar 3") << 13 << 1.0 / 3 << 0.0 << 3 << 90; // (1 - 3/12) / 3 of 360
    QTest::newRow("13 bars, bar 9") << 13 << 1.0 / 3 << 0.0 << 9 << 30;
    QTest::newRow("single bar") << 1 << 1.0 / 3 << 0.0 << 0 << 0;
    QTest::newRow("two bars, first") << 2 << 0.2 << 0.8 << 0 << 72;
    QTest::newRow("two bars, last") << 2 << 0.2 << 0.8 << 1 << 288;
}

void TestBarChart::hues()
{
    QFETCH(int, bars);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, bar);
    QFETCH(int, degrees);
    CyclesBarChart chart;
    chart.values.fill(1, bars);
    chart.hueFrom = from;
    chart.hueTo = to;
    QCOMPARE(qRound(symbolColour(&chart, bar).hsvHueF() * 360) % 360, degrees);
}

void TestBarChart::singleBarKeepsDefaultRange()
{
    // A pair starting with 0 keeps green to red whatever its second value; one bar is red.
    FileSection *cycles = m_format->FindSection(QStringLiteral("cycles"));
    QList<RecordItem> items = {cycles->items.at(2)};
    auto *single = new DiagramModel(cycles->table, &items, {}, qMakePair(0.0, 0.9));
    m_owned << single;
    BarChartCyclesView view(nullptr);
    view.setModel(single);
    QCOMPARE(view.chart()->titles, QStringList{"[25;35)"});
    QCOMPARE(view.chart()->hueFrom, 1.0 / 3.0);
    QCOMPARE(view.chart()->hueTo, 0.0);
    QCOMPARE(symbolColour(view.chart(), 0).toRgb(), QColor(255, 0, 0));
    QCOMPARE(markers(view.plot()).first()->label().text(), QStringLiteral("7"));
}

void TestBarChart::titlesByPosition()
{
    FileSection *blocks = m_format->FindSection(QStringLiteral("blocks"));
    QList<RecordItem> items = blocks->items.mid(0, 2);
    const QList<QPair<TitlePosition, QString>> titles = {{TitleLeft, "first"},    {TitleRight, "right"},
                                                         {TitleTop, "top"},       {TitleLeft, "second"},
                                                         {TitlePosition(7), "x"}, {TitleBottom, "bottom"}};
    auto *m = new DiagramModel(blocks->table, &items, titles, qMakePair(0.0, 0.0));
    m_owned << m;
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    QCOMPARE(view.plot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("second"));
    QCOMPARE(view.plot()->axisTitle(QwtPlot::yRight).text(), QStringLiteral("right"));
    QCOMPARE(view.plot()->axisTitle(QwtPlot::xTop).text(), QStringLiteral("top"));
    QCOMPARE(view.plot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("bottom"));
    // Highest 10: step 2.
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft).last(), 20.0);
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft).at(1), 2.0);
}

void TestBarChart::emptyModel()
{
    QList<RecordItem> items;
    auto *m = new DiagramModel(QStringLiteral("no_such_table"), &items, {}, qMakePair(0.0, 0.0));
    m_owned << m;
    BarChartCyclesView view(nullptr);
    QVERIFY(view.setModel(m));
    QVERIFY(view.chart()->titles.isEmpty());
    QCOMPARE(int(view.chart()->dataSize()), 0);
    QVERIFY(markers(view.plot()).isEmpty());
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft).last(), 10.0);
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft).at(1), 1.0);
    QCOMPARE(view.plot()->axisScaleDiv(QwtPlot::xBottom).upperBound(), -1.0);
}

void TestBarChart::scaleLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0.0 << "(5;15)";
    QTest::newRow("1.5 rounds up") << 1.5 << "[25;35)";
    QTest::newRow("1.49") << 1.49 << "[15;25)";
    QTest::newRow("-0.5 rounds to 0") << -0.5 << "(5;15)";
    QTest::newRow("-0.6") << -0.6 << "";
    QTest::newRow("12.4") << 12.4 << ">125";
    QTest::newRow("12.5") << 12.5 << "";
}

void TestBarChart::scaleLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    CyclesScaleDraw draw(kCycleKeys);
    QCOMPARE(draw.label(value).text(), label);
}

void TestBarChart::noArgumentOperations()
{
    BarChartCyclesView view(nullptr);
    view.setModel(model("cycles"));
    view.setAxisCaption(QwtPlot::yRight, QStringLiteral("Right"));
    QCOMPARE(view.plot()->axisTitle(QwtPlot::yRight).text(), QStringLiteral("Right"));
    view.setHueRange(0.5, 0.25);
    QCOMPARE(view.chart()->hueFrom, 0.5);
    QCOMPARE(view.chart()->hueTo, 0.25);
    view.replotChart();
    QVERIFY(view.chart()->titles.isEmpty());
    QCOMPARE(int(view.chart()->dataSize()), 0);
    // The markers and the labels stay.
    QCOMPARE(markers(view.plot()).size(), 13);
    QCOMPARE(dynamic_cast<const CyclesScaleDraw *>(view.plot()->axisScaleDraw(QwtPlot::xBottom))->labels,
             kCycleKeys);
}

void TestBarChart::countLabelsInsideCanvas_data()
{
    QTest::addColumn<QList<quint32>>("counts");
    // The widest count a counter holds, on the outer of 13 bars (as many as the load-cycle
    // histogram has): half a bar leaves less room than half the count needs.
    const QList<quint32> small = {5, 17, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("widest on the last bar") << QList<quint32>(small) + QList<quint32>{4294967295u};
    QTest::newRow("widest on the first bar") << QList<quint32>{4294967295u} + small;
    // Highest 99: the value axis ends at 100, a hundredth above the bar.
    QTest::newRow("highest just under the axis end") << QList<quint32>{3, 99};
}

DiagramModel *TestBarChart::countsModel(const QList<quint32> &counts, const QStringList &keys)
{
    QStringList values;
    for (quint32 count : counts)
        values << QString::number(count);
    return storedModel(values, keys);
}

DiagramModel *TestBarChart::storedModel(const QStringList &values, const QStringList &keys)
{
    // A table of this test's own in the log's database: one row per counter, its value column
    // without a type as the conversion makes it, so each value keeps the type it is stored with.
    QSqlQuery sql;
    if (!sql.exec("DROP TABLE IF EXISTS wide_counts") ||
        !sql.exec("CREATE TABLE wide_counts (param TEXT, value)"))
        return nullptr;
    auto *items = new QList<RecordItem>();
    for (int i = 0; i < values.size(); ++i) {
        const QString name = i < keys.size() ? keys.at(i) : QStringLiteral("c%1").arg(i);
        if (!sql.exec(QStringLiteral("INSERT INTO wide_counts VALUES ('%1', %2)").arg(name, values.at(i)))) {
            delete items;
            return nullptr;
        }
        *items << RecordItem(RecordItem::Integer, name, name, QString(), nullptr, RecordItem::Shown);
    }
    auto *m = new DiagramModel(QStringLiteral("wide_counts"), items, {}, qMakePair(0.0, 0.0));
    // The model reads the list it was given for as long as it lives.
    connect(m, &QObject::destroyed, [items] { delete items; });
    m_owned << m;
    return m;
}

void TestBarChart::countLabelsInsideCanvas()
{
    QFETCH(QList<quint32>, counts);
    DiagramModel *m = countsModel(counts, {});
    QVERIFY(m);

    BarChartCyclesView view(nullptr);
    view.setModel(m);
    view.resize(640, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    QwtPlot *plot = view.plot();
    const QWidget *canvas = plot->canvas();
    const QwtScaleMap x = plot->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap y = plot->canvasMap(QwtPlot::yLeft);
    const QList<QwtPlotMarker *> labels = markers(plot);
    QCOMPARE(labels.size(), counts.size());
    for (int i = 0; i < counts.size(); ++i) {
        QCOMPARE(labels.at(i)->label().text(), QString::number(counts.at(i)));
        const QRectF rect = countRect(plot, labels.at(i));
        QVERIFY2(QRectF(canvas->contentsRect()).contains(rect),
                 qPrintable(QStringLiteral("label %1 at %2,%3 %4x%5 in a canvas of %6x%7")
                                .arg(counts.at(i))
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())
                                .arg(canvas->contentsRect().width())
                                .arg(canvas->contentsRect().height())));
    }
}

void TestBarChart::neighbourLabelsApart_data()
{
    QTest::addColumn<QList<quint32>>("counts");
    // Thirteen bars, as many as the load-cycle histogram has.
    QTest::newRow("falling run 1500..1000")
        << QList<quint32>{1500, 1400, 1300, 1200, 1100, 1000, 1500, 1400, 1300, 1200, 1100, 1000, 1500};
    QTest::newRow("mixed widths") << QList<quint32>{99,     100000, 99999,  123456,  1000000, 999999, 99,
                                                    100000, 99999,  123456, 1000000, 999999,  99};
    QList<quint32> widest;
    for (int i = 0; i < 13; ++i)
        widest << (i % 2 ? 4294967294u : 4294967295u);
    QTest::newRow("4294967295 next to 4294967294") << widest;
    QTest::newRow("load keys") << kCycles;
}

void TestBarChart::neighbourLabelsApart()
{
    QFETCH(QList<quint32>, counts);
    DiagramModel *m = countsModel(counts, kCycleKeys);
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    view.resize(m_chartSize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    view.grab().save(QDir::current().filePath(QStringLiteral("chart-%1.png").arg(QTest::currentDataTag())));

    QwtPlot *plot = view.plot();
    const LabelAreas painted = paintedLabelAreas(plot);
    QCOMPARE(painted.counts.size(), 13);
    QCOMPARE(painted.keys.size(), 13);
    const QList<QRect> &countAreas = painted.counts;
    const QList<QRect> &keyAreas = painted.keys;

    const QRect canvas = plot->canvas()->contentsRect();
    for (int i = 0; i < 13; ++i) {
        QVERIFY2(!countAreas.at(i).isEmpty() && !keyAreas.at(i).isEmpty(),
                 qPrintable(QStringLiteral("label %1 paints nothing").arg(i)));
        QVERIFY2(canvas.contains(countAreas.at(i)),
                 qPrintable(QStringLiteral("count %1 paints %2 outside %3")
                                .arg(counts.at(i))
                                .arg(rectText(countAreas.at(i)), rectText(canvas))));
        if (i == 0)
            continue;
        QVERIFY2(apart(countAreas.at(i - 1), countAreas.at(i)),
                 qPrintable(QStringLiteral("counts %1 at %2 and %3 at %4")
                                .arg(counts.at(i - 1))
                                .arg(rectText(countAreas.at(i - 1)))
                                .arg(counts.at(i))
                                .arg(rectText(countAreas.at(i)))));
        QVERIFY2(apart(keyAreas.at(i - 1), keyAreas.at(i)),
                 qPrintable(QStringLiteral("keys %1 at %2 and %3 at %4")
                                .arg(kCycleKeys.at(i - 1), rectText(keyAreas.at(i - 1)), kCycleKeys.at(i),
                                     rectText(keyAreas.at(i)))));
    }
}

void TestBarChart::mildestStyleKept_data()
{
    QTest::addColumn<QList<quint32>>("counts");
    QTest::addColumn<QStringList>("keys");
    // The widest count on every bar: across in the plot's font they ask the most room at the
    // canvas edges, and fit between bars only once smaller or upright labels hand some back.
    const quint32 widest = 4294967295u;
    QTest::newRow("two bars") << QList<quint32>{widest, widest} << QStringList();
    QTest::newRow("three bars") << QList<quint32>{widest, widest, widest} << QStringList();
    QTest::newRow("four bars") << QList<quint32>{widest, widest, widest, widest} << QStringList();
    // Long keys keep the widget wide enough for them across; the counts settle between styles.
    QTest::newRow("long key in the middle")
        << QList<quint32>{widest, widest, widest} << QStringList{"a", "[1000000;2000000)", "b"};
    QTest::newRow("longer key in the middle")
        << QList<quint32>{widest, widest, widest} << QStringList{"a", "[10000000;20000000)", "b"};
    // A long key on an outer bar asks room at the canvas edge too, in the style it is set in.
    QTest::newRow("long key on the last bar")
        << QList<quint32>{widest, widest} << QStringList{"a", "[1000000;2000000)"};
}

void TestBarChart::mildestStyleKept()
{
    QFETCH(QList<quint32>, counts);
    QFETCH(QStringList, keys);
    DiagramModel *m = countsModel(counts, keys);
    QVERIFY(m);
    const int bars = counts.size();
    QStringList countTexts;
    for (quint32 count : counts)
        countTexts << QString::number(count);
    for (int width = 260; width <= 120 * bars + 300; width += 4) {
        BarChartCyclesView view(nullptr);
        view.setModel(m);
        QwtPlot *plot = view.plot();
        // The fonts the labels start from, before the view sets them for its size.
        const QFont countFont = plot->canvas()->font();
        const QFont keyFont = plot->axisFont(QwtPlot::xBottom);
        view.resize(width, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();

        const QwtScaleMap x = plot->canvasMap(QwtPlot::xBottom);
        const double distance = std::abs(x.transform(1.0) - x.transform(0.0));
        const QRect canvas = plot->canvas()->contentsRect();
        const double left = x.transform(0.0) - canvas.left();
        const double right = canvas.right() - x.transform(bars - 1.0);
        const auto *draw = dynamic_cast<CyclesScaleDraw *>(plot->axisWidget(QwtPlot::xBottom)->scaleDraw());
        QVERIFY(draw);
        const QStringList keyTexts = draw->labels;
        const LabelAreas painted = paintedLabelAreas(plot);
        QCOMPARE(painted.counts.size(), bars);
        QCOMPARE(painted.keys.size(), bars);
        const QList<QRect> &countAreas = painted.counts;
        const QList<QRect> &keyAreas = painted.keys;
        for (int i = 0; i < bars; ++i)
            QVERIFY(!countAreas.at(i).isEmpty() && !keyAreas.at(i).isEmpty());
        const QString what = QStringLiteral("width %1, bars %2 apart: ").arg(width).arg(distance);
        struct Row
        {
            QString name;
            QList<QRect> painted;
            QStringList texts;
            QFont font;
        };
        // The keys "c0", "c1" ... of the rows without keys are too short to tell their style.
        const QList<Row> rows = {{"counts", countAreas, countTexts, countFont},
                                 {"keys", keyAreas, keyTexts, keyFont}};
        for (int r = 0; r < (keys.isEmpty() ? 1 : 2); ++r) {
            const Row &row = rows.at(r);
            const Row &other = rows.at(1 - r);
            QStringList areas;
            for (const QRect &area : row.painted)
                areas << rectText(area);
            // Whatever the style, neighbours never touch.
            for (int i = 1; i < bars; ++i)
                QVERIFY2(apart(row.painted.at(i - 1), row.painted.at(i)),
                         qPrintable(what + row.name + " painted " + areas.join(", ")));
            const PaintedStyle style = paintedStyle(row.painted, row.texts, row.font);
            // A milder style is tried together with the other row's; only while that one is
            // across in the plot's font does this row's style alone make the layout.
            if (!style.upright && !style.smaller)
                continue;
            if (!keys.isEmpty()) {
                const PaintedStyle otherStyle = paintedStyle(other.painted, other.texts, other.font);
                if (otherStyle.upright || otherStyle.smaller)
                    continue;
            }
            // The outer labels ask half their extent and a pixel at the canvas edges: the bars
            // stand closer by what that asks beyond the room the canvas leaves there now.
            auto fits = [&](bool across) {
                const QList<double> own = extents(row.texts, row.font, across);
                const double edges = std::max(0.0, std::ceil(own.first() / 2) + 1 - left) +
                                     std::max(0.0, std::ceil(own.last() / 2) + 1 - right);
                const double closer = distance - edges / (bars - 1);
                return apartAt(own, row.font, closer) &&
                       (keys.isEmpty() ||
                        apartAt(extents(other.texts, other.font, true), other.font, closer));
            };
            QVERIFY2(!fits(true),
                     qPrintable(what + row.name + " painted " + areas.join(", ") + " where across fit"));
            // Upright in the plot's font is milder than upright and smaller.
            QVERIFY2(!(style.upright && style.smaller && fits(false)),
                     qPrintable(what + row.name + " painted " + areas.join(", ") + " where upright fit"));
        }
    }
}

// The count axis writes every label as a whole number, up to the largest count a counter holds.
void TestBarChart::valueAxisOneForm_data()
{
    QTest::addColumn<quint32>("highest");
    QTest::addColumn<QString>("top");
    // Step 200,000 from 1,234,567: the axis ends at 2,000,000.
    QTest::newRow("1234567") << 1234567u << "2000000";
    // Step 500,000,000: the axis ends at 5,000,000,000.
    QTest::newRow("4294967295") << 4294967295u << "5000000000";
    QTest::newRow("7") << 7u << "10";
}

void TestBarChart::valueAxisOneForm()
{
    QFETCH(quint32, highest);
    QFETCH(QString, top);
    DiagramModel *m = countsModel({3, highest, 1}, {});
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    QwtPlot *plot = view.plot();
    plot->updateAxes();
    const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::yLeft);
    QStringList labels;
    for (double tick : majorTicks(plot, QwtPlot::yLeft))
        labels << draw->label(tick).text().remove(QLocale().groupSeparator());
    QCOMPARE(labels.size(), 11);
    QCOMPARE(labels.first(), QStringLiteral("0"));
    QCOMPARE(labels.last(), top);
    const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    for (const QString &label : labels)
        QVERIFY2(whole.match(label).hasMatch(), qPrintable(labels.join(QLatin1String(" | "))));
}

// A count is a whole number from 0 to 4,294,967,295. Any other stored value raises no bar and is
// written where the count would stand as the tables show it (on one line, a long text cut), in
// red, never wrapped round or read as 0; nor does it stretch the value axis.
void TestBarChart::storedValuesAsShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("count");
    QTest::newRow("-5") << "-5"
                        << "-5" << 0.0 << false;
    QTest::newRow("2^63 as text") << "'9223372036854775808'"
                                  << "9223372036854775808" << 0.0 << false;
    // A real is written in the shortest digits that read back as it, as the report writes it.
    QTest::newRow("2^63 as a real") << "9223372036854775808.0"
                                    << "9223372036854776000" << 0.0 << false;
    QTest::newRow("2^32 as text") << "'4294967296'"
                                  << "4294967296" << 0.0 << false;
    QTest::newRow("text") << "'abc'"
                          << "abc" << 0.0 << false;
    QTest::newRow("text with a number") << "' 12'"
                                        << " 12" << 0.0 << false;
    QTest::newRow("1e309") << "1e309"
                           << "inf" << 0.0 << false;
    QTest::newRow("a negative real") << "-1.0"
                                     << "-1" << 0.0 << false;
    QTest::newRow("a fraction") << "2.5"
                                << "2.5" << 0.0 << false;
    QTest::newRow("blob of digits") << "X'3132'"
                                    << "12" << 0.0 << false;
    QTest::newRow("blob of no text") << "X'00FF'"
                                     << "?" << 0.0 << false;
    QTest::newRow("empty text") << "''"
                                << "?" << 0.0 << false;
    QTest::newRow("text of two lines") << "'a' || char(10) || 'b'"
                                       << "a b" << 0.0 << false;
    // 1,000,000 characters: the first 23 and "…".
    QTest::newRow("long text") << "replace(hex(zeroblob(500000)), '0', 'x')"
                               << QString(23, QLatin1Char('x')) + QChar(0x2026) << 0.0 << false;
    QTest::newRow("4294967295") << "4294967295"
                                << "4294967295" << 4294967295.0 << true;
    QTest::newRow("4294967295 as text") << "'4294967295'"
                                        << "4294967295" << 4294967295.0 << true;
    QTest::newRow("0") << "0"
                       << "0" << 0.0 << true;
    QTest::newRow("7 as text") << "'7'"
                               << "7" << 7.0 << true;
    QTest::newRow("3 as a real") << "3.0"
                                 << "3" << 3.0 << true;
}

void TestBarChart::storedValuesAsShown()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(double, height);
    QFETCH(bool, count);
    // The value on the outer bars, where a wide label asks room at the canvas edges; a count of
    // 3 between them.
    DiagramModel *m = storedModel({stored, "3", stored}, {});
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    view.resize(640, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    QwtPlot *plot = view.plot();
    QCOMPARE(view.chart()->values, (QVector<double>{height, 3.0, height}));
    const QList<QwtPlotMarker *> labels = markers(plot);
    QCOMPARE(labels.size(), 3);
    const QRectF canvas = plot->canvas()->contentsRect();
    for (int i : {0, 2}) {
        const QwtText label = labels.at(i)->label();
        QCOMPARE(label.text(), shown);
        QCOMPARE(labels.at(i)->value(), QPointF(i, height));
        QCOMPARE(label.color() == QColor(Qt::red), !count);
        const QRectF rect = countRect(plot, labels.at(i));
        QVERIFY2(canvas.contains(rect), qPrintable(rectText(rect) + " outside " + rectText(canvas)));
    }
    QCOMPARE(labels.at(1)->label().text(), QStringLiteral("3"));
    QVERIFY(labels.at(1)->label().color() != QColor(Qt::red));
    // The value axis reaches past the highest count only.
    const double top = 10.0 * BarChartCyclesView::valueStep(std::max(3u, quint32(height)));
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), top);
}

// Every label, a count or what is stored where a value is no count, stays within its bar's room:
// its ink within half the distance to each neighbouring bar, so that it never runs over another
// bar or label, and inside the canvas, above its bar however tall the label stands.
void TestBarChart::labelsWithinTheirBarsRoom_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QSize>("size");
    const QString twoTo63 = QStringLiteral("9223372036854775808.0");
    QStringList cycles;
    for (quint32 count : kCycles)
        cycles << QString::number(count);
    QStringList middle = cycles;
    middle[6] = twoTo63;
    QStringList first = cycles;
    first[0] = twoTo63;
    QStringList beforeHighest = cycles;
    beforeHighest[1] = twoTo63;
    QStringList zeros;
    for (int i = 0; i < 13; ++i)
        zeros << QStringLiteral("0");
    zeros[0] = twoTo63;
    QTest::newRow("2^63 between counts") << middle << m_chartSize;
    QTest::newRow("2^63 on the first bar") << first << m_chartSize;
    QTest::newRow("2^63 beside the highest count") << beforeHighest << m_chartSize;
    // A maximised window: the bars stand far enough apart for the label across, not for its room.
    QTest::newRow("2^63 beside the highest count, wide") << beforeHighest << QSize(1400, 500);
    QTest::newRow("2^63 between counts, wide") << middle << QSize(1100, 500);
    QTest::newRow("2^63 on a low plot") << middle << QSize(m_chartSize.width(), 200);
    // No count above 0: the label of 2^63 stands on the first of the highest bars.
    QTest::newRow("2^63 among zeros on a low plot") << zeros << QSize(m_chartSize.width(), 200);
    QTest::newRow("2^63 as text between counts")
        << QStringList{"3", "'9223372036854775808'", "7", "1"} << QSize(300, 300);
}

void TestBarChart::labelsWithinTheirBarsRoom()
{
    QFETCH(QStringList, stored);
    QFETCH(QSize, size);
    DiagramModel *m = storedModel(stored, {});
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    view.grab().save(QDir::current().filePath(QStringLiteral("room-%1.png").arg(QTest::currentDataTag())));

    QwtPlot *plot = view.plot();
    const LabelAreas painted = paintedLabelAreas(plot);
    QCOMPARE(painted.counts.size(), stored.size());
    const QwtScaleMap x = plot->canvasMap(QwtPlot::xBottom);
    const double distance = std::abs(x.transform(1.0) - x.transform(0.0));
    const QRect canvas = plot->canvas()->contentsRect();
    const QList<QwtPlotMarker *> labels = markers(plot);
    for (int i = 0; i < stored.size(); ++i) {
        const QRect ink = painted.counts.at(i);
        const QString what = QStringLiteral("label \"%1\" of bar %2 paints %3")
                                 .arg(labels.at(i)->label().text())
                                 .arg(i)
                                 .arg(rectText(ink));
        QVERIFY2(!ink.isEmpty(), qPrintable(what));
        QVERIFY2(canvas.contains(ink), qPrintable(what + " outside " + rectText(canvas)));
        // Pixel columns are counted from their left edges: the room ends half a pixel on.
        const double left = x.transform(i) - distance / 2;
        const double right = x.transform(i) + distance / 2;
        QVERIFY2(ink.left() >= std::floor(left) && ink.right() + 1 <= std::ceil(right),
                 qPrintable(what + QStringLiteral(" beyond the room %1..%2").arg(left).arg(right)));
    }
}

// The room the chart asks above the canvas: on a canvas lower than an upright label, each label
// has above its bar what the scale leaves there and that room together, whether it is a count
// or what is stored where a value is no count (written at the foot of its bar).
void TestBarChart::roomAboveEveryLabel_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("2^63 among zeros") << QStringList{"9223372036854775808.0", "0", "0"};
    QTest::newRow("2^63 between counts") << QStringList{"7", "9223372036854775808.0", "3"};
    QTest::newRow("text between counts") << QStringList{"7", "'no count was stored here'", "3"};
    QTest::newRow("counts") << QStringList{"4294967295", "7", "3"};
}

void TestBarChart::roomAboveEveryLabel()
{
    QFETCH(QStringList, stored);
    DiagramModel *m = storedModel(stored, {});
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    CyclesBarChart *chart = view.chart();
    const QList<QwtPlotMarker *> labels = markers(view.plot());
    QCOMPARE(labels.size(), stored.size());
    // Upright counts on a canvas 100 pixels high, the value axis's scale over it.
    chart->uprightCounts = true;
    QwtScaleMap x;
    x.setScaleInterval(0.0, stored.size() - 1.0);
    x.setPaintInterval(0.0, 500.0);
    QwtScaleMap y;
    y.setScaleInterval(0.0, view.plot()->axisScaleDiv(QwtPlot::yLeft).upperBound());
    y.setPaintInterval(100.0, 0.0);
    double left = -1.0, top = -1.0, right = -1.0, bottom = -1.0;
    chart->getCanvasMarginHint(x, y, QRectF(0.0, 0.0, 500.0, 100.0), left, top, right, bottom);
    for (int i = 0; i < labels.size(); ++i) {
        // Upright, a label is as tall as its line of text is long.
        const double tall = labels.at(i)->label().textSize(chart->countFont).width();
        const double room = y.transform(labels.at(i)->yValue()) - y.p2() + top;
        QVERIFY2(room >= tall + labels.at(i)->spacing(),
                 qPrintable(QStringLiteral("label \"%1\" of %2 pixels has %3 above its bar")
                                .arg(labels.at(i)->label().text())
                                .arg(tall)
                                .arg(room)));
    }
}

QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"
