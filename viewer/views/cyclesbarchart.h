#pragma once

#include <qwt_plot_barchart.h>

#include <QFont>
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
    // Room at the canvas edges for the counts written over the bars (in the count font, across or
    // upright): half the first and the last count's width at the sides, above the top what
    // each label needs beyond the scale's room over its bar.
    void getCanvasMarginHint(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect,
                             double &left, double &top, double &right, double &bottom) const override;

    // The colour of bar i out of the current bar values.
    QColor barColour(int sampleIndex) const;

    QStringList titles;
    QVector<double> values;
    // The texts written over the bars: the counts, or what is stored where a value is no count.
    QStringList counts;
    double hueFrom;
    double hueTo;
    // How the view writes the counts over the bars.
    QFont countFont;
    bool uprightCounts = false;
};
