#include "numberscaledraw.h"
#include "timescaledraw.h"

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QDateTime>
#include <QLocale>
#include <QtTest>

namespace {

// Milliseconds since the epoch of a local date-time, as the plot stores record times.
double localMsecs(const QDate &date, const QTime &time)
{
    return double(QDateTime(date, time).toMSecsSinceEpoch());
}

QwtScaleDiv majorTicks(const QList<double> &ticks)
{
    return QwtScaleDiv(ticks.first(), ticks.last(), QList<double>(), QList<double>(), ticks);
}

} // namespace

// The labels of the plot's axes: a time label tells the millisecond nearest its tick, and a
// number that rounds to zero reads without a minus sign.
class TestPlotAxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void timeLabelOfNearestMillisecond_data();
    void timeLabelOfNearestMillisecond();
    void zeroWithoutSign_data();
    void zeroWithoutSign();
};

void TestPlotAxes::timeLabelOfNearestMillisecond_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    const QDate day(2015, 6, 26);
    // 10:00:10.000 local; a tick is a sum of steps in double and lands a hair off its millisecond.
    const double t = localMsecs(day, QTime(10, 0, 10));
    const QList<double> seconds = {t - 10000, t, t + 10000};
    const QList<double> halves = {t, t + 500, t + 1000};
    QTest::newRow("a quarter below a whole second") << seconds << t - 0.25 << "2015-06-26\n10:00:10";
    QTest::newRow("a quarter below half a second") << halves << t + 499.75 << "2015-06-26\n10:00:10.500";
    QTest::newRow("a thousandth below the next second")
        << halves << t + 999.999 << "2015-06-26\n10:00:11.000";
    // Ticks a hair off whole seconds are whole seconds: no milliseconds.
    QTest::newRow("ticks a hair below whole seconds")
        << QList<double>{t - 0.001, t + 999.999} << t + 999.999 << "2015-06-26\n10:00:11";
}

void TestPlotAxes::timeLabelOfNearestMillisecond()
{
    QFETCH(QList<double>, ticks);
    QFETCH(double, value);
    QFETCH(QString, label);
    TimeScaleDraw draw(QStringLiteral("yyyy-MM-dd\nhh:mm:ss"));
    draw.setScaleDiv(majorTicks(ticks));
    QCOMPARE(draw.label(value).text(), label);
}

void TestPlotAxes::zeroWithoutSign_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    const QList<double> tenths = {-0.5, 0.0, 0.5};
    const QList<double> hundredths = {-0.01, 0.0, 0.01};
    const QList<double> thousands = {-1000.0, 0.0, 1000.0};
    // Tick values computed as a tiny remainder of the steps, or values between ticks.
    QTest::newRow("remainder at zero") << "C" << tenths << -1.1e-16 << "0.0";
    QTest::newRow("-0.004 in hundredths") << "C" << hundredths << -0.004 << "0.00";
    QTest::newRow("-0.004 in hundredths, Russian") << "ru_RU" << hundredths << -0.004 << "0,00";
    QTest::newRow("-0.4 in whole numbers") << "C" << thousands << -0.4 << "0";
    // Values that do not round to zero keep their sign.
    QTest::newRow("-0.01 in hundredths") << "C" << hundredths << -0.01 << "-0.01";
    QTest::newRow("-0.006 in hundredths") << "C" << hundredths << -0.006 << "-0.01";
    QTest::newRow("-1000, Russian") << "ru_RU" << thousands << -1000.0 << QString::fromUtf8("-1\u00a0000");
}

void TestPlotAxes::zeroWithoutSign()
{
    QFETCH(QString, locale);
    QFETCH(QList<double>, ticks);
    QFETCH(double, value);
    QFETCH(QString, label);
    QLocale::setDefault(QLocale(locale));
    NumberScaleDraw draw;
    draw.setScaleDiv(majorTicks(ticks));
    QCOMPARE(draw.label(value).text(), label);
}

QTEST_MAIN(TestPlotAxes)
#include "tst_plotaxes.moc"
