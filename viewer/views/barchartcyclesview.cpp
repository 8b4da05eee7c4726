#include "barchartcyclesview.h"

#include "cyclesbarchart.h"
#include "cyclesscaledraw.h"
#include "diagrammodel.h"

#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QVBoxLayout>

#include <cmath>

BarChartCyclesView::BarChartCyclesView(QWidget *parent)
    : QWidget(parent), m_plot(new QwtPlot(this)), m_chart(new CyclesBarChart())
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_plot);
    m_chart->attach(m_plot);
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
        const unsigned int count = model->data(model->index(r, 1), Qt::UserRole + 1).toUInt();
        const QVariant key = model->data(model->index(r, 0), Qt::UserRole);
        if (key.isNull())
            continue;
        m_chart->titles.append(key.toString());
        m_chart->values.append(double(count));
        highest = qMax(highest, count);

        auto *marker = new QwtPlotMarker(QString());
        QwtText label(QString::number(count));
        marker->setLabel(label);
        marker->setLabelAlignment(Qt::AlignHCenter | Qt::AlignTop);
        marker->setValue(double(bar), double(count));
        marker->attach(m_plot);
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

    m_plot->setAxisScale(QwtPlot::yLeft, 0.0, 10.0 * step, step);
    m_plot->setAxisMaxMinor(QwtPlot::yLeft, 0);
    // The chart asks room at the canvas edges for its counts; the plot asks again on each resize.
    m_plot->updateAxes();
    m_plot->updateCanvasMargins();
    m_plot->replot();
    return true;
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
