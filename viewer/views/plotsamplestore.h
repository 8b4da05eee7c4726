#pragma once

#include "plotsample.h"

#include <QPair>
#include <QPointF>
#include <QVarLengthArray>

#include <deque>

class PlotSeriesData;

// The records of one records plot in memory: samples in load order (ascending id)
// and one value range per plotted field. A point is a sample's x (its id, or its
// time in milliseconds since the epoch) and its value scaled to the per cent of
// the field's range. Lookups by id and by x value are binary searches.
// Filled once by the plot, then only read. GUI thread only.
class PlotSampleStore
{
public:
    PlotSampleStore();

    int count() const { return int(samples.size()); }
    void append(const PlotSample &sample) { samples.push_back(sample); }
    const PlotSample &at(int index) const { return samples[size_t(index)]; }

    // The point of an existing sample (sample < count) and a field.
    QPointF point(uint sample, int field) const;
    // The x value of an existing sample.
    double x(uint sample) const;
    // A new series of one field over this store; the caller owns it.
    PlotSeriesData *seriesData(int field);
    // First sample whose id is not below id; -1 when there is none.
    int indexOfId(uint id) const;
    // First sample whose x is not below x; -1 when there is none.
    int indexOfTime(double x) const;
    void setFieldRange(int field, double min, double max);

    std::deque<PlotSample> samples;
    QVarLengthArray<QPair<double, double>, 24> ranges;
    bool xIsId;
};
