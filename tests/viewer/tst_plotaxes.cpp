#include "localzone.h"
#include "numberscaledraw.h"
#include "timescaledraw.h"

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QDateTime>
#include <QLocale>
#include <QtTest>

namespace {

// Milliseconds since the epoch of a record time, its digits read as UTC, as the plot places it.
double wallClockMsecs(const QDate &date, const QTime &time)
{
    return double(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch());
}

QwtScaleDiv majorTicks(const QList<double> &ticks)
{
    return QwtScaleDiv(ticks.first(), ticks.last(), QList<double>(), QList<double>(), ticks);
}

} // namespace

// The labels of the plot's axes: a time label tells the millisecond nearest its tick and the
// digits of the stored time in any zone, a number that rounds to zero reads without a minus sign,
// and number labels never read alike.
class TestPlotAxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void timeLabelOfNearestMillisecond_data();
    void timeLabelOfNearestMillisecond();
    void timeLabelOfStoredDigits_data();
    void timeLabelOfStoredDigits();
    void zeroWithoutSign_data();
    void zeroWithoutSign();
    void numberLabelsApart_data();
    void numberLabelsApart();
};

void TestPlotAxes::timeLabelOfNearestMillisecond_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    const QDate day(2015, 6, 26);
    // 10:00:10.000 local; a tick is a sum of steps in double and lands a hair off its millisecond.
    const double t = wallClockMsecs(day, QTime(10, 0, 10));
    const QList<double> seconds = {t - 10000, t, t + 10000};
    const QList<double> halves = {t, t + 500, t + 1000};
    QTest::newRow("a quarter below a whole second") << seconds << t - 0.25 << "2015-06-26\n10:00:10";
    QTest::newRow("a quarter below half a second") << halves << t + 499.75 << "2015-06-26\n10:00:10.500";
    QTest::newRow("a thousandth below the next second")
        << halves << t + 999.999 << "2015-06-26\n10:00:11.000";
    // Ticks a hair off whole seconds are whole seconds: no milliseconds.
    QTest::newRow("ticks a hair below whole seconds")
        << QList<double>{t - 0.001, t + 999.999} << t + 999.999 << "2015-06-26\n10:00:11";
    // The last reading a clock may hold is the last millisecond of 9999; a value past it, or
    // nearest a millisecond past it, has no label.
    const double last = wallClockMsecs(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    const QList<double> lastHalves = {last - 1499, last - 999, last - 499};
    QTest::newRow("the last millisecond of 9999") << lastHalves << last << "9999-12-31\n23:59:59.999";
    QTest::newRow("a quarter past the last millisecond")
        << lastHalves << last + 0.25 << "9999-12-31\n23:59:59.999";
    QTest::newRow("nearest the first millisecond of 10000") << lastHalves << last + 0.75 << "";
    QTest::newRow("the first millisecond of 10000") << lastHalves << last + 1 << "";
    QTest::newRow("a year past 9999") << lastHalves << last + 1 + 366 * 86400000.0 << "";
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

// The x of a record time is its stored digits read as UTC (2024-09-08T00:30:00 is 1725755400 s);
// its label gives those digits back in every zone, in an hour the zone skips or repeats too.
void TestPlotAxes::timeLabelOfStoredDigits_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // Santiago's clocks go from 2024-09-08 00:00 to 01:00, and from 2024-04-07 00:00 back to
    // 2024-04-06 23:00; Apia has no 2011-12-30.
    QTest::newRow("skipped hour in Santiago")
        << QByteArray("America/Santiago") << 1725755400000.0 << "2024-09-08\n00:30:00";
    QTest::newRow("repeated hour in Santiago")
        << QByteArray("America/Santiago") << 1712446200000.0 << "2024-04-06\n23:30:00";
    QTest::newRow("Apia's missing day")
        << QByteArray("Pacific/Apia") << 1325246400000.0 << "2011-12-30\n12:00:00";
    QTest::newRow("plain hour in Berlin")
        << QByteArray("Europe/Berlin") << 1725755400000.0 << "2024-09-08\n00:30:00";
}

void TestPlotAxes::timeLabelOfStoredDigits()
{
    QFETCH(QByteArray, zone);
    QFETCH(double, value);
    QFETCH(QString, label);
    const LocalZone inZone(zone);
    TimeScaleDraw draw(QStringLiteral("yyyy-MM-dd\nhh:mm:ss"));
    draw.setScaleDiv(majorTicks({value - 1000, value, value + 1000}));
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
    // The table's number form in every language.
    QTest::newRow("-0.004 in hundredths, Russian") << "ru_RU" << hundredths << -0.004 << "0.00";
    QTest::newRow("-0.4 in whole numbers") << "C" << thousands << -0.4 << "0";
    // Values that do not round to zero keep their sign.
    QTest::newRow("-0.01 in hundredths") << "C" << hundredths << -0.01 << "-0.01";
    QTest::newRow("-0.006 in hundredths") << "C" << hundredths << -0.006 << "-0.01";
    QTest::newRow("-1000, Russian") << "ru_RU" << thousands << -1000.0 << "-1000";
    QTest::newRow("-0.5 in hundredths, Russian") << "ru_RU" << hundredths << -0.5 << "-0.50";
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

// Ticks close together, near or far from zero, each written with as many decimals as tell them
// apart; ticks that are sums of steps a hair off their decimals need no more.
void TestPlotAxes::numberLabelsApart_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("half ids about 500000")
        << QList<double>{500000.0, 500000.5, 500001.0} << QStringList{"500000.0", "500000.5", "500001.0"};
    QTest::newRow("millionths about 50")
        << QList<double>{49.999999, 50.0, 50.000001} << QStringList{"49.999999", "50.000000", "50.000001"};
    QTest::newRow("half millionths about 50") << QList<double>{49.9999995, 50.0, 50.0000005}
                                              << QStringList{"49.9999995", "50.0000000", "50.0000005"};
    QTest::newRow("ids to 4294967295")
        << QList<double>{4294967290.0, 4294967295.0} << QStringList{"4294967290", "4294967295"};
    QTest::newRow("tenths as sums of steps")
        << QList<double>{0.1, 0.1 + 0.1, 0.1 + 0.1 + 0.1} << QStringList{"0.1", "0.2", "0.3"};
    QTest::newRow("whole hundreds") << QList<double>{-100.0, 0.0, 100.0} << QStringList{"-100", "0", "100"};
}

void TestPlotAxes::numberLabelsApart()
{
    QFETCH(QList<double>, ticks);
    QFETCH(QStringList, labels);
    NumberScaleDraw draw;
    draw.setScaleDiv(majorTicks(ticks));
    QStringList written;
    for (double tick : ticks)
        written << draw.label(tick).text();
    QCOMPARE(written, labels);
}

QTEST_MAIN(TestPlotAxes)
#include "tst_plotaxes.moc"
