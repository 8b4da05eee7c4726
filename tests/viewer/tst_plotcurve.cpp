#include "plotsamplestore.h"
#include "plotseriesdata.h"
#include "recordplotcurve.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_symbol.h>

#include <QImage>

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A store of `count` samples with ids 0, 1, 2 ... and one field of the given values in 0..100.
void fill(PlotSampleStore &store, int count, const std::function<double(int)> &value)
{
    store.xIsId = true;
    for (int i = 0; i < count; ++i) {
        PlotSample s;
        s.id = uint(i);
        s.values.append(value(i));
        store.append(s);
    }
    store.setFieldRange(0, 0, 100);
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Rows of a canvas column that show the curve's red.
QList<int> redRows(const QImage &image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (isRed(image.pixel(x, y)))
            rows << y;
    }
    return rows;
}

} // namespace

class TestPlotCurve : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void denseColumnsSpanTheirValues();
    void zoomedViewDrawsVisibleSamples();
    void spikeWithinManySamplesShows();
    void sparseSamplesKeepSymbols();
    void emptyStoreDrawsNothing();
    void noLineWhereNoNumber_data();
    void noPointOfNoNumberInAOneValueRange();
    void noLineWhereNoNumber();

private:
    QImage render(double from, double to);

    QwtPlot *m_plot = nullptr;
    RecordPlotCurve *m_curve = nullptr;
    PlotSampleStore m_store;
};

void TestPlotCurve::init()
{
    m_store = PlotSampleStore();
    m_plot = new QwtPlot();
    m_plot->resize(400, 300);
    m_curve = new RecordPlotCurve();
    m_curve->setPen(QPen(Qt::red, 0));
    m_curve->attach(m_plot);
}

void TestPlotCurve::cleanup()
{
    delete m_plot;
    m_plot = nullptr;
}

QImage TestPlotCurve::render(double from, double to)
{
    m_curve->setData(m_store.seriesData(0));
    m_plot->setAxisScale(QwtPlot::xBottom, from, to);
    m_plot->setAxisScale(QwtPlot::yLeft, 0, 100);
    m_plot->replot();
    return m_plot->canvas()->grab().toImage();
}

void TestPlotCurve::denseColumnsSpanTheirValues()
{
    // 20,000 samples alternating 0 and 100 over a canvas of a few hundred pixels:
    // every column runs from the bottom value to the top value.
    fill(m_store, 20000, [](int i) { return i % 2 ? 100.0 : 0.0; });
    const QImage image = render(0, 19999);
    const int top = int(m_plot->transform(QwtPlot::yLeft, 100));
    const int bottom = int(m_plot->transform(QwtPlot::yLeft, 0));
    for (int x : {image.width() / 4, image.width() / 2, 3 * image.width() / 4}) {
        const QList<int> rows = redRows(image, x);
        QVERIFY2(!rows.isEmpty(), qPrintable(QString::number(x)));
        QVERIFY(qAbs(rows.first() - top) <= 1);
        QVERIFY(qAbs(rows.last() - bottom) <= 1);
    }
}

void TestPlotCurve::zoomedViewDrawsVisibleSamples()
{
    // A ramp from 0 to 100 over 10,001 samples seen between x = 5000 and 5010: the line
    // crosses the canvas from 50 to 50.1 and reaches both edges.
    fill(m_store, 10001, [](int i) { return i / 100.0; });
    const QImage image = render(5000, 5010);
    const int middle = int(m_plot->transform(QwtPlot::yLeft, 50.05));
    for (int x : {4, image.width() / 2, image.width() - 5}) {
        const QList<int> rows = redRows(image, x);
        QVERIFY2(!rows.isEmpty(), qPrintable(QString::number(x)));
        QVERIFY(qAbs(rows.first() - middle) <= 2);
    }
}

void TestPlotCurve::spikeWithinManySamplesShows()
{
    // 400,000 samples at 0 but one at 100, far more than a pixel column holds: the spike's
    // column reaches the top, a column far from it stays at the bottom. Drawn twice, as
    // the second draw reuses what the first one summed up.
    const int spike = 250013;
    fill(m_store, 400000, [spike](int i) { return i == spike ? 100.0 : 0.0; });
    for (int pass = 0; pass < 2; ++pass) {
        const QImage image = render(0, 399999);
        const int top = int(m_plot->transform(QwtPlot::yLeft, 100));
        const int x = int(m_plot->transform(QwtPlot::xBottom, spike));
        QList<int> rows;
        for (int dx = -1; dx <= 1; ++dx)
            rows += redRows(image, x + dx);
        std::sort(rows.begin(), rows.end());
        QVERIFY(!rows.isEmpty());
        QVERIFY2(qAbs(rows.first() - top) <= 1, qPrintable(QString::number(rows.first())));
        const QList<int> far = redRows(image, x / 2);
        QVERIFY(!far.isEmpty());
        QVERIFY(far.first() > top + 10);
    }
}

void TestPlotCurve::sparseSamplesKeepSymbols()
{
    fill(m_store, 5, [](int i) { return i * 25.0; });
    m_curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(), QPen(Qt::red, 0), QSize(8, 8)));
    const QImage image = render(0, 4);
    // The circle around sample 2 (x 2, y 50) shows left of the point, off the line.
    const int x = int(m_plot->transform(QwtPlot::xBottom, 2));
    const int y = int(m_plot->transform(QwtPlot::yLeft, 50));
    bool circle = false;
    for (int dy = -5; dy <= 5; ++dy) {
        if (isRed(image.pixel(x - 4, y + dy)) || isRed(image.pixel(x - 3, y + dy)))
            circle = true;
    }
    QVERIFY(circle);
}

void TestPlotCurve::emptyStoreDrawsNothing()
{
    const QImage image = render(0, 10);
    for (int x = 0; x < image.width(); x += 7)
        QVERIFY(redRows(image, x).isEmpty());
}

// Samples that hold no number (NaN) between samples at 50, over a few samples drawn one by one
// and over more than the pixels hold: no line crosses the gap, the curve runs either side; also
// where Qwt's own clipping of the lines is off, which drops a segment with a NaN end by itself.
void TestPlotCurve::noLineWhereNoNumber_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("sparse") << 21 << true;
    QTest::newRow("sparse, not clipped") << 21 << false;
    QTest::newRow("dense") << 20001 << true;
}

void TestPlotCurve::noLineWhereNoNumber()
{
    QFETCH(int, count);
    QFETCH(bool, clipped);
    m_curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, clipped);
    const int from = count * 2 / 5;
    const int to = count * 3 / 5;
    fill(m_store, count, [&](int i) { return i >= from && i <= to ? std::nan("") : 50.0; });
    const QImage image = render(0, count - 1);
    const int gapLeft = int(m_plot->transform(QwtPlot::xBottom, from));
    const int gapRight = int(m_plot->transform(QwtPlot::xBottom, to));
    QVERIFY(gapRight - gapLeft > 20);
    for (int x = gapLeft + 3; x <= gapRight - 3; ++x)
        QVERIFY2(redRows(image, x).isEmpty(), qPrintable(QString::number(x)));
    const int middle = int(m_plot->transform(QwtPlot::yLeft, 50));
    for (int x : {gapLeft / 2, (gapRight + image.width()) / 2}) {
        const QList<int> rows = redRows(image, x);
        QVERIFY2(!rows.isEmpty() && qAbs(rows.first() - middle) <= 1, qPrintable(QString::number(x)));
    }
}

// A field whose numbers are all one value stands in the middle; a sample of no number there has
// no point, not one in the middle.
void TestPlotCurve::noPointOfNoNumberInAOneValueRange()
{
    fill(m_store, 3, [](int i) { return i == 1 ? std::nan("") : 7.0; });
    m_store.setFieldRange(0, 7, 7);
    QCOMPARE(m_store.point(0, 0).y(), 50.0);
    QVERIFY(std::isnan(m_store.point(1, 0).y()));
    QCOMPARE(m_store.point(2, 0).y(), 50.0);
}

QTEST_MAIN(TestPlotCurve)
#include "tst_plotcurve.moc"
