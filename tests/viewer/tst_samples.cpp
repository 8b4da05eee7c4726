/*
 * Checks the plot's sample store: samples appended in id and time order, one value per field,
 * become points whose x is the time in milliseconds since the epoch or, with xIsId set, the id,
 * and whose y is the value as a per cent of the field's range. Index lookups find the first sample
 * at or past an id or a time and give -1 past the last, and seriesData wraps one field as a series
 * with its own bounding rectangle. Each test builds its own store, so no state is shared.
 */
#include "plotsamplestore.h"
#include "plotseriesdata.h"

#include <QtTest>

#include <memory>

namespace {

// Builds a sample with as many field values as the list holds; tests that use ids for x pass a
// null QDateTime.
PlotSample sample(uint id, const QDateTime &at, const QVector<double> &values)
{
    PlotSample s;
    s.id = id;
    s.setTime(at);
    for (double v : values)
        s.values.append(v);
    return s;
}

// Time zero in UTC, so whole seconds after it give x values of 1000, 2000 and 4000 ms whatever the
// local zone.
const QDateTime kEpoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

// Samples with ids 3, 5, 9 at 1 s, 2 s and 4 s after the epoch, one field each.
void fillThree(PlotSampleStore &store)
{
    store.append(sample(3, kEpoch.addSecs(1), {0}));
    store.append(sample(5, kEpoch.addSecs(2), {0}));
    store.append(sample(9, kEpoch.addSecs(4), {0}));
}

} // namespace

class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void scaling_data();
    void scaling();
    void xValues();
    void manyFields();
    void indexOfId_data();
    void indexOfId();
    void indexOfTimeById_data();
    void indexOfTimeById();
    void indexOfTimeByTime_data();
    void indexOfTimeByTime();
    void emptyStore();
    void seriesData();
    void rangesGrow();
};

void TestSamples::construction()
{
    PlotSampleStore store;
    QCOMPARE(store.count(), 0);
    QCOMPARE(store.ranges.size(), 0);
    QVERIFY(!store.xIsId);
}

void TestSamples::scaling_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("y");
    // y is (value - min) / (max - min) * 100: the quarter row gives (-2 + 4) / 8 * 100 = 25. A
    // range of no width and a range of NaN both put the value in the middle, at 50.
    QTest::newRow("middle") << 10.0 << 20.0 << 15.0 << 50.0;
    QTest::newRow("minimum") << 10.0 << 20.0 << 10.0 << 0.0;
    QTest::newRow("maximum") << 10.0 << 20.0 << 20.0 << 100.0;
    QTest::newRow("quarter") << -4.0 << 4.0 << -2.0 << 25.0;
    QTest::newRow("flat") << 7.0 << 7.0 << 7.0 << 50.0;
    QTest::newRow("no number range") << qQNaN() << qQNaN() << 3.0 << 50.0;
}

void TestSamples::scaling()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, y);
    PlotSampleStore store;
    store.xIsId = true;
    store.append(sample(1, QDateTime(), {value}));
    store.setFieldRange(0, min, max);
    QCOMPARE(store.point(0, 0), QPointF(1, y));
}

void TestSamples::xValues()
{
    PlotSampleStore store;
    store.append(sample(5, kEpoch.addSecs(1), {42}));
    // No range for the field: the value unscaled.
    QCOMPARE(store.point(0, 0), QPointF(1000, 42));
    // With xIsId the same sample's x is its id, 5, and x(0) gives the same number.
    store.xIsId = true;
    QCOMPARE(store.point(0, 0), QPointF(5, 42));
    QCOMPARE(store.x(0), 5.0);
}

void TestSamples::manyFields()
{
    // More values than fit inside a sample, each with its own range.
    QVector<double> values;
    for (int i = 0; i < 30; ++i)
        values << i;
    PlotSampleStore store;
    store.xIsId = true;
    store.append(sample(1, QDateTime(), values));
    for (int i = 0; i < 30; ++i)
        store.setFieldRange(i, 0, 2 * i + 1);
    // Each field is scaled by its own range: field 2 has the range 0 to 5, so its value 2 reads 2
    // * 100 / 5 = 40.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(store.point(0, i).y(), i * 100.0 / (2 * i + 1));
}

void TestSamples::indexOfId_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("index");
    // The index is that of the first sample whose id is at or past the one asked: 6 falls between
    // ids 5 and 9 and gives 2, and anything past 9, the largest uint included, gives -1.
    QTest::newRow("exact") << 5u << 1;
    QTest::newRow("between") << 6u << 2;
    QTest::newRow("before first") << 1u << 0;
    QTest::newRow("first") << 3u << 0;
    QTest::newRow("last") << 9u << 2;
    QTest::newRow("after last") << 10u << -1;
    QTest::newRow("largest") << 4294967295u << -1;
}

void TestSamples::indexOfId()
{
    QFETCH(uint, id);
    QFETCH(int, index);
    PlotSampleStore store;
    fillThree(store);
    QCOMPARE(store.indexOfId(id), index);
}

void TestSamples::indexOfTimeById_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("index");
    // With xIsId, x names an id, the one each row's name gives, and the lookup then goes as in
    // indexOfId. A negative x does not count as id 0 but gives -1, as does an x too large for 64
    // bits.
    QTest::newRow("4.4 looks for 4") << 4.4 << 1;
    QTest::newRow("4.6 looks for 5") << 4.6 << 1;
    QTest::newRow("5.6 looks for 6") << 5.6 << 2;
    QTest::newRow("negative wraps") << -3.0 << -1;
    QTest::newRow("-0.9 looks for 0") << -0.9 << 0;
    QTest::newRow("8.5 looks for 9") << 8.5 << 2;
    QTest::newRow("9.5 looks for 10") << 9.5 << -1;
    QTest::newRow("beyond 64 bits") << 1e300 << -1;
}

void TestSamples::indexOfTimeById()
{
    QFETCH(double, x);
    QFETCH(int, index);
    PlotSampleStore store;
    store.xIsId = true;
    fillThree(store);
    QCOMPARE(store.indexOfTime(x), index);
}

void TestSamples::indexOfTimeByTime_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("index");
    // Without xIsId, x is milliseconds since the epoch and the first sample at or after it is
    // found: 2000.5 ms is past the sample at 2000 and gives the one at 4000.
    QTest::newRow("at a sample") << 2000.0 << 1;
    QTest::newRow("just after a sample") << 2000.5 << 2;
    QTest::newRow("before the first") << -5000.0 << 0;
    QTest::newRow("at the last") << 4000.0 << 2;
    QTest::newRow("1 ms after the last") << 4001.0 << -1;
}

void TestSamples::indexOfTimeByTime()
{
    QFETCH(double, x);
    QFETCH(int, index);
    PlotSampleStore store;
    fillThree(store);
    QCOMPARE(store.indexOfTime(x), index);
}

void TestSamples::emptyStore()
{
    PlotSampleStore store;
    QCOMPARE(store.indexOfId(0), -1);
    QCOMPARE(store.indexOfTime(0), -1);
    store.xIsId = true;
    QCOMPARE(store.indexOfTime(0), -1);
    // An empty store still gives a series, with no points and a rectangle of negative width and
    // height.
    std::unique_ptr<PlotSeriesData> series(store.seriesData(0));
    QCOMPARE(series->size(), size_t(0));
    QCOMPARE(series->boundingRect(), QRectF(1, 1, -2, -2));
}

void TestSamples::seriesData()
{
    PlotSampleStore store;
    store.xIsId = true;
    store.append(sample(3, QDateTime(), {10, 1}));
    store.append(sample(5, QDateTime(), {20, 2}));
    store.append(sample(9, QDateTime(), {15, 3}));
    store.setFieldRange(0, 10, 20);
    store.setFieldRange(1, 1, 3);
    std::unique_ptr<PlotSeriesData> series(store.seriesData(1));
    QCOMPARE(series->field, 1);
    QCOMPARE(series->size(), size_t(3));
    // Field 1 has the range 1 to 3, so its values 1, 2 and 3 give 0, 50 and 100 per cent.
    QCOMPARE(series->sample(0), QPointF(3, 0));
    QCOMPARE(series->sample(1), QPointF(5, 50));
    QCOMPARE(series->sample(2), QPointF(9, 100));
    // The x extent and the whole per-cent range, whatever the values.
    QCOMPARE(series->boundingRect(), QRectF(3, 0, 6, 100));

    PlotSampleStore single;
    single.append(sample(7, kEpoch.addSecs(3), {1}));
    std::unique_ptr<PlotSeriesData> one(single.seriesData(0));
    // One sample gives a rectangle of no width at its time, 3 s or 3000 ms, still spanning 0 to
    // 100 in y.
    QCOMPARE(one->boundingRect(), QRectF(3000, 0, 0, 100));
}

void TestSamples::rangesGrow()
{
    PlotSampleStore store;
    // setFieldRange grows the list up to the field it is given, and a second call for a field
    // replaces that field's pair.
    store.setFieldRange(0, 1, 2);
    store.setFieldRange(1, 3, 4);
    store.setFieldRange(1, 5, 6);
    QCOMPARE(store.ranges.size(), 2);
    QCOMPARE(store.ranges.at(0), qMakePair(1.0, 2.0));
    QCOMPARE(store.ranges.at(1), qMakePair(5.0, 6.0));
}

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
