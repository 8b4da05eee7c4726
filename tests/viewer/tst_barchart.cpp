/*
 * Tests the bar chart of counter cycles. A BarChartCyclesView takes a DiagramModel and fills its
 * CyclesBarChart with one bar per row, puts a count marker over each bar and a CyclesScaleDraw of
 * keys under them. Models come from the sections of a fresh LogFormat20_02Converter in each test,
 * or from countsModel and storedModel over the counter log that initTestCase opens once. Every
 * model a test makes goes into m_owned and is deleted after that test. Data-driven rows pin the
 * value-axis step, the bar hues, the key picked for a position and how a stored value that is no
 * count is written.
 */
#include "barchartcyclesview.h"
#include "chartedcounters.h"
#include "cyclesbarchart.h"
#include "cyclesscaledraw.h"
#include "defaultdblog.h"
#include "diagrammodel.h"
#include "filesection.h"
#include "logformat20.h"
#include "viewerlogwindow.h"

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace ChartedCounters;

namespace {

// Takes the symbol the chart makes for that bar and deletes it on return; the colour is read from
// the Active Window role, which loadCycles shows matches the other palette groups.
QColor symbolColour(const CyclesBarChart *chart, int bar)
{
    std::unique_ptr<QwtColumnSymbol> symbol(chart->specialSymbol(bar, QPointF(bar, 0)));
    return symbol->palette().color(QPalette::Active, QPalette::Window);
}

// Only the major ticks; the axes under test draw no minor ticks on the value axis.
QList<double> majorTicks(QwtPlot *plot, int axis)
{
    return plot->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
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
    void valueAxisOneForm_data();
    void valueAxisOneForm();
    void storedValuesAsShown_data();
    void storedValuesAsShown();

private:
    // Looks the section up by name and assumes it exists and that its model is a DiagramModel; the
    // model is queued for deletion in cleanup.
    DiagramModel *model(const char *section);

    // Opened once for the whole program; it must stay valid while any test builds a model over the
    // counter log.
    std::unique_ptr<DefaultDbLog> m_log;
    // Replaced before each test so that sections and models start fresh.
    std::unique_ptr<LogFormat20_02Converter> m_format;
    // Objects a test creates and the view does not delete; cleanup deletes them after every test
    // function and data row.
    QList<QObject *> m_owned;
};

void TestBarChart::initTestCase()
{
    ViewerLogWindow::prepareApplication();
    m_log.reset(new DefaultDbLog(counterLog()));
    // A failed open stops the whole program here, with the log's error text as the message.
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
    // GetModel makes a new object on each call, so each call adds its own entry to m_owned.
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
    // The default hue range runs from 1/3 (green, 120 degrees) to 0 (red).
    QCOMPARE(chart->hueFrom, 1.0 / 3.0);
    QCOMPARE(chart->hueTo, 0.0);
}

// In every row the axis end, ten steps, lies strictly above the highest count: 10 gives step 2 and
// an axis up to 20, not 10; 99 gives 10 and an axis up to 100.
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
    // A title asked for outside 0..12 comes back empty rather than failing.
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
    // No minor ticks between the whole counts; the key axis allows up to three.
    QCOMPARE(view.plot()->axisMaxMinor(QwtPlot::yLeft), 0);
    QCOMPARE(view.plot()->axisMaxMinor(QwtPlot::xBottom), 3);
    QCOMPARE(view.plot()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
    // The key axis runs from the first bar at 0 to the last at 12, one major tick per bar.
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
    // With 13 bars, bar 6 is halfway: hue 1/3 * (1 - 6/12) = 1/6, which is 60 degrees, yellow.
    QCOMPARE(symbolColour(chart, 6).toRgb(), QColor(255, 255, 0));
    QCOMPARE(symbolColour(chart, 12).toRgb(), QColor(255, 0, 0));
    std::unique_ptr<QwtColumnSymbol> symbol(chart->specialSymbol(3, QPointF()));
    QCOMPARE(symbol->style(), QwtColumnSymbol::Box);
    // The same colour is set in every palette group, so a disabled or inactive plot keeps its
    // hues.
    QCOMPARE(symbol->palette().color(QPalette::Inactive, QPalette::Dark), symbolColour(chart, 3));
    QCOMPARE(symbol->palette().color(QPalette::Disabled, QPalette::Window), symbolColour(chart, 3));

    // The saved picture is for looking at by hand; the test only requires that the save succeeds.
    view.resize(800, 500);
    QVERIFY(view.grab().save(QDir::current().filePath("load-cycles-chart.png"), "PNG"));
}

void TestBarChart::overloadCycles()
{
    BarChartCyclesView view(nullptr);
    // The result of setModel is not checked here; the checks below fail if nothing was loaded.
    view.setModel(model("blocks"));
    CyclesBarChart *chart = view.chart();
    // The sum is left out.
    QCOMPARE(chart->titles, (QStringList{"(100;110]", "(110;125]", ">125"}));
    QCOMPARE(chart->values, (QVector<double>{5, 10, 20}));
    // The blocks section brings its own hue range, from 0.6 to 0.7, in place of the default.
    QCOMPARE(chart->hueFrom, 0.6);
    QCOMPARE(chart->hueTo, 0.7);
    QStringList labels;
    for (QwtPlotMarker *marker : markers(view.plot()))
        labels << marker->label().text();
    QCOMPARE(labels, (QStringList{"5", "10", "20"}));
    // Highest 20: step 3, value axis 0..30.
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft),
             (QList<double>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
    // Hue steps evenly over the three bars: 0.6, 0.65 and 0.7 of 360 give 216, 234 and 252
    // degrees.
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
    // A single bar takes the end of the range, here 0, red.
    QTest::newRow("single bar") << 1 << 1.0 / 3 << 0.0 << 0 << 0;
    // Two bars take both ends: 0.2 * 360 = 72 and 0.8 * 360 = 288.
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
    // The modulo folds a hue of 360 degrees into 0, since both are red.
    QCOMPARE(qRound(symbolColour(&chart, bar).hsvHueF() * 360) % 360, degrees);
}

void TestBarChart::singleBarKeepsDefaultRange()
{
    // A pair starting with 0 keeps green to red whatever its second value; one bar is red.
    FileSection *cycles = m_format->FindSection(QStringLiteral("cycles"));
    QList<RecordItem> items = {cycles->items.at(2)};
    // The model gets the items by pointer and a hue pair of 0.0 and 0.9, which the chart replaces
    // with the default green to red range.
    auto *single = new DiagramModel(cycles->table, &items, {}, qMakePair(0.0, 0.9));
    m_owned << single;
    BarChartCyclesView view(nullptr);
    view.setModel(single);
    QCOMPARE(view.chart()->titles, QStringList{"[25;35)"});
    QCOMPARE(view.chart()->hueFrom, 1.0 / 3.0);
    QCOMPARE(view.chart()->hueTo, 0.0);
    // A lone bar is red, the end of the default range, as in the single-bar row of hues.
    QCOMPARE(symbolColour(view.chart(), 0).toRgb(), QColor(255, 0, 0));
    QCOMPARE(markers(view.plot()).first()->label().text(), QStringLiteral("7"));
}

void TestBarChart::titlesByPosition()
{
    FileSection *blocks = m_format->FindSection(QStringLiteral("blocks"));
    QList<RecordItem> items = blocks->items.mid(0, 2);
    // Two titles for the left side: the later one, "second", is the one the plot shows.
    // TitlePosition(7) names no axis and shows nowhere.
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
    // A table that does not exist and no items still count as a model that setModel accepts.
    auto *m = new DiagramModel(QStringLiteral("no_such_table"), &items, {}, qMakePair(0.0, 0.0));
    m_owned << m;
    BarChartCyclesView view(nullptr);
    QVERIFY(view.setModel(m));
    QVERIFY(view.chart()->titles.isEmpty());
    QCOMPARE(int(view.chart()->dataSize()), 0);
    QVERIFY(markers(view.plot()).isEmpty());
    // With no bars the value axis keeps the step for 0, which is 1, and so ends at 10.
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft).last(), 10.0);
    QCOMPARE(majorTicks(view.plot(), QwtPlot::yLeft).at(1), 1.0);
    // The key axis ends at the last bar's index, which is -1 when there are no bars.
    QCOMPARE(view.plot()->axisScaleDiv(QwtPlot::xBottom).upperBound(), -1.0);
}

void TestBarChart::scaleLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // A position takes the key of the nearest bar index: 1.5 rounds to index 2 and -0.5 to index
    // 0. Past half a step beyond either end, at -0.6 or 12.5, there is no key.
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
    // Called with no argument, it empties the chart's titles and values.
    view.replotChart();
    QVERIFY(view.chart()->titles.isEmpty());
    QCOMPARE(int(view.chart()->dataSize()), 0);
    // The markers and the labels stay.
    QCOMPARE(markers(view.plot()).size(), 13);
    QCOMPARE(dynamic_cast<const CyclesScaleDraw *>(view.plot()->axisScaleDraw(QwtPlot::xBottom))->labels,
             kCycleKeys);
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
    // Three bars with the highest count in the middle, so the axis is scaled by that count alone.
    DiagramModel *m = countsModel({3, highest, 1}, {}, m_owned);
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    QwtPlot *plot = view.plot();
    // Lays the axes out now, so the scale division and its labels are there without waiting for a
    // replot.
    plot->updateAxes();
    const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::yLeft);
    QStringList labels;
    for (double tick : majorTicks(plot, QwtPlot::yLeft))
        labels << draw->label(tick).text().remove(QLocale().groupSeparator());
    QCOMPARE(labels.size(), 11);
    QCOMPARE(labels.first(), QStringLiteral("0"));
    QCOMPARE(labels.last(), top);
    // Only digits may remain: an exponent form such as "5e+09" or a decimal point fails the match.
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
                                    << "X'3132'" << 0.0 << false;
    QTest::newRow("blob of no text") << "X'00FF'"
                                     << "X'00FF'" << 0.0 << false;
    QTest::newRow("blob with a zero") << "X'00FF41'"
                                      << "X'00FF41'" << 0.0 << false;
    // 22 letters and a pair of surrogates at the 23rd character: the label keeps the pair whole
    // or leaves it out, never half of it.
    QTest::newRow("pair at the cut") << QString::fromUtf8("'xxxxxxxxxxxxxxxxxxxxxx\xF0\x9F\x98\x80yy'")
                                     << QString(22, QLatin1Char('x')) + QChar(0x2026) << 0.0 << false;
    QTest::newRow("pair before the cut")
        << QString::fromUtf8("'xxxxxxxxxxxxxxxxxxxxx\xF0\x9F\x98\x80yy'")
        << QString(21, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0x2026) << 0.0
        << false;
    // An empty text is written "?", so the bar still carries a visible label.
    QTest::newRow("empty text") << "''"
                                << "?" << 0.0 << false;
    QTest::newRow("text of two lines") << "'a' || char(10) || 'b'"
                                       << "a b" << 0.0 << false;
    // 1,000,000 characters: the first 23 and "…".
    QTest::newRow("long text") << "replace(hex(zeroblob(500000)), '0', 'x')"
                               << QString(23, QLatin1Char('x')) + QChar(0x2026) << 0.0 << false;
    // No value: no bar and no label, as a table shows it empty.
    QTest::newRow("NULL") << "NULL"
                          << "" << 0.0 << false;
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
    DiagramModel *m = storedModel({stored, "3", stored}, {}, m_owned);
    QVERIFY(m);
    BarChartCyclesView view(nullptr);
    view.setModel(m);
    view.resize(640, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    QwtPlot *plot = view.plot();
    // A value that is no count gives a bar of height 0, not a count taken from its text or wrapped
    // round.
    QCOMPARE(view.chart()->values, (QVector<double>{height, 3.0, height}));
    const QList<QwtPlotMarker *> labels = markers(plot);
    QCOMPARE(labels.size(), 3);
    const QRectF canvas = plot->canvas()->contentsRect();
    for (int i : {0, 2}) {
        const QwtText label = labels.at(i)->label();
        QCOMPARE(label.text(), shown);
        QCOMPARE(labels.at(i)->value(), QPointF(i, height));
        // Red marks only a stored value that is no count; NULL gives an empty label, and its
        // colour is not required to be red.
        QCOMPARE(label.color() == QColor(Qt::red), !count && stored != "NULL");
        const QRectF rect = countRect(plot, labels.at(i));
        // An empty label paints nothing, so it has no place that needs checking against the
        // canvas.
        if (!shown.isEmpty())
            QVERIFY2(canvas.contains(rect), qPrintable(rectText(rect) + " outside " + rectText(canvas)));
    }
    QCOMPARE(labels.at(1)->label().text(), QStringLiteral("3"));
    QVERIFY(labels.at(1)->label().color() != QColor(Qt::red));
    // The value axis reaches past the highest count only.
    const double top = 10.0 * BarChartCyclesView::valueStep(std::max(3u, quint32(height)));
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), top);
}

QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"
