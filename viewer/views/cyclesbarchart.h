#pragma once

#include <qwt_plot_barchart.h>

#include <QStringList>
#include <QVector>

// The bars of a counter chart: bar i stands at x = i, coloured along a range of
// hues from the first bar (hue from) to the last (hue to). GUI thread only.
class CyclesBarChart : public QwtPlotBarChart
{
public:
    CyclesBarChart();
    ~CyclesBarChart() override;

    QwtColumnSymbol *specialSymbol(int sampleIndex, const QPointF &point) const override;
    QwtText barTitle(int sampleIndex) const override;

    // The colour of bar i out of the current bar values.
    QColor barColour(int sampleIndex) const;

    QStringList titles;
    QVector<double> values;
    double hueFrom;
    double hueTo;
};
