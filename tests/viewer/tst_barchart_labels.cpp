#include "barchartcyclesview.h"
#include "chartedcounters.h"
#include "cyclesbarchart.h"
#include "cyclesscaledraw.h"
#include "defaultdblog.h"
#include "diagrammodel.h"
#include "mainwindow.h"
#include "viewerlogwindow.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

// Where the bar chart sets its count labels and keys: inside the canvas, apart from each other,
// within their bars' room, in the mildest style that fits. A program of its own for the time the
// layouts take.

using namespace ChartedCounters;

namespace {

// Two labels keep at least 2 pixels between them, across or up and down.
bool apart(const QRectF &a, const QRectF &b)
{
    return !a.adjusted(-1, -1, 1, 1).intersects(b.adjusted(-1, -1, 1, 1));
}

// The pixels that differ between two renderings of the same widget.
QRect paintedArea(const QImage &without, const QImage &with)
{
    // Pixels compared as they are stored, in one 32-bit format.
    const QImage before = without.depth() == 32 ? without : without.convertToFormat(QImage::Format_ARGB32);
    const QImage after = with.convertToFormat(before.format());
    QRect area;
    for (int y = 0; y < after.height(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *is = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        if (std::equal(is, is + after.width(), was))
            continue;
        int left = 0;
        while (is[left] == was[left])
            ++left;
        int right = after.width() - 1;
        while (is[right] == was[right])
            --right;
        area |= QRect(left, y, right - left + 1, 1);
    }
    return area;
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
    auto *scale = dynamic_cast<CyclesScaleDraw *>(plot->axisWidget(QwtPlot::xBottom)->scaleDraw());
    if (!scale)
        return areas;
    const QList<QwtPlotMarker *> labels = markers(plot);
    auto *canvas = qobject_cast<QwtPlotCanvas *>(plot->canvas());
    if (!canvas)
        return areas;
    // Drawn as a grab draws, straight from the plot into two images kept for every drawing: a
    // fresh image (the grab's, the canvas's cache) for each would cost the faults of its pages.
    // The canvas draws without its cache from here on.
    canvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    QImage none;
    QImage one;
    auto draw = [](QWidget *widget, QImage &image) -> const QImage & {
        if (image.size() != widget->size())
            image = QImage(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        return image;
    };
    auto countsPainted = [&](int shown, QImage &image) -> const QImage & {
        for (int i = 0; i < labels.size(); ++i)
            labels.at(i)->setVisible(i == shown);
        plot->replot();
        return draw(canvas, image);
    };
    const QStringList keys = scale->labels;
    auto keysPainted = [&](int shown, QImage &image) -> const QImage & {
        for (int i = 0; i < keys.size(); ++i)
            scale->labels[i] = i == shown ? keys.at(i) : QString();
        // A new division drops the drawn labels the scale keeps.
        scale->setScaleDiv(scale->scaleDiv());
        return draw(plot->axisWidget(QwtPlot::xBottom), image);
    };
    countsPainted(-1, none);
    for (int i = 0; i < labels.size(); ++i)
        areas.counts << paintedArea(none, countsPainted(i, one));
    keysPainted(-1, none);
    for (int i = 0; i < keys.size(); ++i)
        areas.keys << paintedArea(none, keysPainted(i, one));
    scale->labels = keys;
    scale->setScaleDiv(scale->scaleDiv());
    for (QwtPlotMarker *label : labels)
        label->setVisible(true);
    plot->replot();
    return areas;
}
} // namespace

Q_DECLARE_METATYPE(QList<quint32>)

class TestBarChartLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void countLabelsInsideCanvas_data();
    void countLabelsInsideCanvas();
    void neighbourLabelsApart_data();
    void neighbourLabelsApart();
    void mildestStyleKept_data();
    void mildestStyleKept();
    void labelsWithinTheirBarsRoom_data();
    void labelsWithinTheirBarsRoom();
    void roomAboveEveryLabel_data();
    void roomAboveEveryLabel();

private:
    QSize m_chartSize;
    std::unique_ptr<DefaultDbLog> m_log;
    QList<QObject *> m_owned;
};

void TestBarChartLabels::initTestCase()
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

void TestBarChartLabels::cleanup()
{
    qDeleteAll(m_owned);
    m_owned.clear();
}

void TestBarChartLabels::countLabelsInsideCanvas_data()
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

void TestBarChartLabels::countLabelsInsideCanvas()
{
    QFETCH(QList<quint32>, counts);
    DiagramModel *m = countsModel(counts, {}, m_owned);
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

void TestBarChartLabels::neighbourLabelsApart_data()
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

void TestBarChartLabels::neighbourLabelsApart()
{
    QFETCH(QList<quint32>, counts);
    DiagramModel *m = countsModel(counts, kCycleKeys, m_owned);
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

void TestBarChartLabels::mildestStyleKept_data()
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

void TestBarChartLabels::mildestStyleKept()
{
    QFETCH(QList<quint32>, counts);
    QFETCH(QStringList, keys);
    DiagramModel *m = countsModel(counts, keys, m_owned);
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
        // Qt Test's wait sleeps 10 ms after the events that expose the window; one view a width.
        QCoreApplication::processEvents();
        QVERIFY(view.windowHandle()->isExposed() || QTest::qWaitForWindowExposed(&view));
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

// Every label, a count or what is stored where a value is no count, stays within its bar's room:
// its ink within half the distance to each neighbouring bar, so that it never runs over another
// bar or label, and inside the canvas, above its bar however tall the label stands.
void TestBarChartLabels::labelsWithinTheirBarsRoom_data()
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

void TestBarChartLabels::labelsWithinTheirBarsRoom()
{
    QFETCH(QStringList, stored);
    QFETCH(QSize, size);
    DiagramModel *m = storedModel(stored, {}, m_owned);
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
void TestBarChartLabels::roomAboveEveryLabel_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("2^63 among zeros") << QStringList{"9223372036854775808.0", "0", "0"};
    QTest::newRow("2^63 between counts") << QStringList{"7", "9223372036854775808.0", "3"};
    QTest::newRow("text between counts") << QStringList{"7", "'no count was stored here'", "3"};
    QTest::newRow("counts") << QStringList{"4294967295", "7", "3"};
}

void TestBarChartLabels::roomAboveEveryLabel()
{
    QFETCH(QStringList, stored);
    DiagramModel *m = storedModel(stored, {}, m_owned);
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

QTEST_MAIN(TestBarChartLabels)
#include "tst_barchart_labels.moc"
