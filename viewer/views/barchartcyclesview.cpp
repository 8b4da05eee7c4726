#include "barchartcyclesview.h"

#include "countmarker.h"
#include "cyclesbarchart.h"
#include "cyclesscaledraw.h"
#include "diagrammodel.h"
#include "numberscaledraw.h"
#include "storedvalue.h"

#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// How a row of labels is set: its font, and across or upright.
struct LabelStyle
{
    QFont font;
    bool upright;

    bool operator==(const LabelStyle &other) const { return font == other.font && upright == other.upright; }
    bool operator!=(const LabelStyle &other) const { return !(*this == other); }
};

// The styles to try, in order: across in the plot's own font, across a size smaller, upright,
// upright and smaller.
QList<LabelStyle> labelStyles(const QFont &base)
{
    QFont small = base;
    if (base.pointSizeF() > 0)
        small.setPointSizeF(std::max(7.0, base.pointSizeF() * 0.8));
    else
        small.setPixelSize(std::max(9, int(base.pixelSize() * 0.8)));
    return {{base, false}, {small, false}, {base, true}, {small, true}};
}

// Whether neighbouring labels in the style keep a digit's width apart at the given distance
// between bars. A label that stands over a bar (ownRoom) also keeps within its bar's room, as
// if its neighbours were as wide: a short neighbour's count leaves its bar standing there all
// the same, and a value that is no count is written at the foot of the bars beside it.
bool fits(const QStringList &texts, const LabelStyle &style, double distance, bool ownRoom)
{
    const double gap = std::max(2.0, QFontMetricsF(style.font).horizontalAdvance(QLatin1Char('0')));
    double previous = 0.0;
    for (int i = 0; i < texts.size(); ++i) {
        const QSizeF size = QwtText(texts.at(i), QwtText::PlainText).textSize(style.font);
        const double across = style.upright ? size.height() : size.width();
        if (ownRoom && texts.size() > 1 && across + gap > distance)
            return false;
        if (i > 0 && (previous + across) / 2.0 + gap > distance)
            return false;
        previous = across;
    }
    return true;
}

// The first style that fits; the last one when none does.
LabelStyle fittingStyle(const QStringList &texts, const QFont &base, double distance, bool ownRoom)
{
    const QList<LabelStyle> styles = labelStyles(base);
    for (const LabelStyle &style : styles) {
        if (fits(texts, style, distance, ownRoom))
            return style;
    }
    return styles.last();
}

// The count a counter holds: a whole number from 0 to 4,294,967,295, stored as a number or as a
// text of decimal digits. Anything else is no count.
std::optional<quint32> storedCount(const QVariant &value)
{
    constexpr quint64 highest = std::numeric_limits<quint32>::max();
    bool ok = false;
    switch (int(value.type())) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong: {
        // A whole number beyond the signed range does not convert, or converts below 0.
        const qlonglong n = value.toLongLong(&ok);
        if (ok && n >= 0 && n <= qlonglong(highest))
            return quint32(n);
        return std::nullopt;
    }
    case QVariant::Double: {
        const double n = value.toDouble();
        if (n >= 0.0 && n <= double(highest) && std::floor(n) == n)
            return quint32(n);
        return std::nullopt;
    }
    case QVariant::String: {
        const QString text = value.toString();
        const bool digits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        const qulonglong n = digits ? text.toULongLong(&ok) : 0;
        if (ok && n <= highest)
            return quint32(n);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A stored value that is no count as the tables read it (StoredValue), on one line and cut to a
// label's length: a NULL shows nothing, a value that shows nothing "?".
QString storedText(const QVariant &value)
{
    constexpr int longest = 24;
    QString text = StoredValue::Abridged(StoredValue::Shown(value, RecordItem::Integer, 0), longest);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text.trimmed().isEmpty() && !value.isNull() ? QStringLiteral("?") : text;
}

} // namespace

BarChartCyclesView::BarChartCyclesView(QWidget *parent)
    : QWidget(parent), m_plot(new QwtPlot(this)), m_chart(new CyclesBarChart())
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_plot);
    m_chart->attach(m_plot);
    m_plot->installEventFilter(this);
}

int BarChartCyclesView::valueStep(unsigned int highest)
{
    if (highest <= 9)
        return 1;
    if (highest == 10)
        return 2;
    double v = highest;
    int k = 0;
    while (v >= 10.0) {
        v /= 10.0;
        ++k;
    }
    return int(std::pow(10.0, k - 1) * std::ceil(v + 0.1));
}

bool BarChartCyclesView::setModel(DiagramModel *model)
{
    m_model = model;
    if (!model)
        return true;
    for (const QPair<TitlePosition, QString> &title : qAsConst(model->titles)) {
        switch (int(title.first)) {
        case TitleLeft:
            m_plot->setAxisTitle(QwtPlot::yLeft, title.second);
            break;
        case TitleRight:
            m_plot->setAxisTitle(QwtPlot::yRight, title.second);
            break;
        case TitleTop:
            m_plot->setAxisTitle(QwtPlot::xTop, title.second);
            break;
        case TitleBottom:
            m_plot->setAxisTitle(QwtPlot::xBottom, title.second);
            break;
        default:
            break;
        }
    }
    model->RebuildQuery();
    if (model->hueRange.first != 0.0) {
        m_chart->hueFrom = model->hueRange.first;
        m_chart->hueTo = model->hueRange.second;
    }

    int bar = 0;
    unsigned int highest = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QVariant stored = model->data(model->index(r, 1), Qt::UserRole + 1);
        const QVariant key = model->data(model->index(r, 0), Qt::UserRole);
        if (key.isNull())
            continue;
        // A value that is no count raises no bar; its label says what is stored, in red.
        const std::optional<quint32> count = storedCount(stored);
        const double height = count ? double(*count) : 0.0;
        m_chart->titles.append(key.toString());
        m_chart->values.append(height);
        highest = qMax(highest, count.value_or(0));

        auto *marker = new CountMarker();
        QwtText label(count ? QString::number(*count) : storedText(stored), QwtText::PlainText);
        if (!count && !stored.isNull())
            label.setColor(Qt::red);
        m_chart->counts.append(label.text());
        marker->setLabel(label);
        marker->setLabelAlignment(Qt::AlignHCenter | Qt::AlignTop);
        marker->setValue(double(bar), height);
        marker->attach(m_plot);
        m_counts << marker;
        ++bar;
    }
    const int step = valueStep(highest);

    m_chart->setSamples(m_chart->values);
    m_chart->itemChanged();

    m_plot->setAxisMaxMinor(QwtPlot::xBottom, 3);
    auto *draw = new CyclesScaleDraw(m_chart->titles);
    draw->setTickLength(QwtScaleDiv::MinorTick, 0);
    draw->setTickLength(QwtScaleDiv::MediumTick, 0);
    draw->setTickLength(QwtScaleDiv::MajorTick, 2);
    draw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    draw->setLabelAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_plot->setAxisScaleDraw(QwtPlot::xBottom, draw);
    m_plot->setAxisScale(QwtPlot::xBottom, 0.0, double(m_chart->titles.size() - 1), 1.0);

    // Counts read as whole numbers all the way up, never in exponent form.
    m_plot->setAxisScaleDraw(QwtPlot::yLeft, new NumberScaleDraw());
    m_plot->setAxisScale(QwtPlot::yLeft, 0.0, 10.0 * step, step);
    m_plot->setAxisMaxMinor(QwtPlot::yLeft, 0);
    // The chart asks room at the canvas edges for its counts; the plot asks again on each resize.
    m_chart->countFont = m_plot->canvas()->font();
    m_keyFont = m_plot->axisFont(QwtPlot::xBottom);
    m_plot->updateAxes();
    m_plot->updateCanvasMargins();
    // A plot not yet shown has no size of its own: it arranges them when it gets one.
    if (m_plot->isVisible())
        arrangeLabels();
    m_plot->replot();
    return true;
}

bool BarChartCyclesView::eventFilter(QObject *watched, QEvent *event)
{
    // The plot lays itself out again after this; the labels are set for its new size first.
    if (watched == m_plot && event->type() == QEvent::Resize)
        arrangeLabels();
    return QWidget::eventFilter(watched, event);
}

void BarChartCyclesView::arrangeLabels()
{
    if (m_arranging || m_counts.size() < 2)
        return;
    m_arranging = true;
    const QFont countBase = m_plot->canvas()->font();
    QStringList counts;
    for (const CountMarker *marker : qAsConst(m_counts))
        counts << marker->label().text();

    auto apply = [this](const LabelStyle &countStyle, const LabelStyle &keyStyle) {
        m_chart->countFont = countStyle.font;
        m_chart->uprightCounts = countStyle.upright;
        for (CountMarker *marker : qAsConst(m_counts)) {
            QwtText label = marker->label();
            label.setFont(countStyle.font);
            marker->setLabel(label);
            marker->setUpright(countStyle.upright);
        }
        QwtScaleWidget *keys = m_plot->axisWidget(QwtPlot::xBottom);
        keys->setFont(keyStyle.font);
        // Upright keys end at their tick and read upward.
        keys->setLabelRotation(keyStyle.upright ? -90.0 : 0.0);
        keys->setLabelAlignment(keyStyle.upright ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignHCenter | Qt::AlignBottom);
        m_plot->updateLayout();
        m_plot->updateCanvasMargins();
    };
    auto distance = [this] {
        const QwtScaleMap x = m_plot->canvasMap(QwtPlot::xBottom);
        return std::abs(x.transform(1.0) - x.transform(0.0));
    };
    // Across in the plot's fonts gives the bars the least room: styles that fit there fit in the
    // layout they make.
    apply({countBase, false}, {m_keyFont, false});
    // Counts stand over the bars, keys under the axis, where no bar stands beside them.
    const LabelStyle countStyle = fittingStyle(counts, countBase, distance(), true);
    const LabelStyle keyStyle = fittingStyle(m_chart->titles, m_keyFont, distance(), false);
    apply(countStyle, keyStyle);
    // Smaller or upright labels leave the bars more room, where milder styles may fit; they are
    // kept only when they fit in the layout they make themselves.
    const LabelStyle milderCounts = fittingStyle(counts, countBase, distance(), true);
    const LabelStyle milderKeys = fittingStyle(m_chart->titles, m_keyFont, distance(), false);
    if (milderCounts != countStyle || milderKeys != keyStyle) {
        apply(milderCounts, milderKeys);
        if (!fits(counts, milderCounts, distance(), true) ||
            !fits(m_chart->titles, milderKeys, distance(), false))
            apply(countStyle, keyStyle);
    }
    m_arranging = false;
}

void BarChartCyclesView::setAxisCaption(int axis, const QString &text)
{
    m_plot->setAxisTitle(axis, text);
}

void BarChartCyclesView::setHueRange(double from, double to)
{
    m_chart->hueFrom = from;
    m_chart->hueTo = to;
}

void BarChartCyclesView::replotChart()
{
    m_chart->titles.clear();
    m_chart->values.clear();
    m_chart->setSamples(m_chart->values);
    m_chart->itemChanged();
    m_plot->replot();
}
