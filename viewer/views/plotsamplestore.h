#pragma once

#include "plotsample.h"

#include <QPair>
#include <QPointF>
#include <QVarLengthArray>

#include <vector>

class PlotSeriesData;

// The records of one records plot in memory: samples in load order (ascending id)
// and one value range per plotted field. A point is a sample's x (its id, or its
// time in milliseconds since the epoch) and its value scaled to the per cent of
// the field's range; a value that is NaN (the record holds no number there) stays NaN, a point
// of no curve. Lookups by id and by x value are binary searches.
// The samples are kept column by column (ids, times, and the values of all fields
// in one array), so a million samples take a few bytes per value and no
// allocation of their own. Every sample has as many values as the first one
// appended. Filled once by the plot, then only read. GUI thread only.
class PlotSampleStore
{
public:
    PlotSampleStore();

    int count() const { return int(ids.size()); }
    // Appends a sample: its id, its milliseconds and its values (missing ones are 0).
    void append(const PlotSample &sample);
    // The same from its parts; values holds fieldCount() numbers.
    void append(uint id, qint64 msecs, const double *values);
    // Makes room for that many samples of that many fields.
    void reserve(int samples, int fields);
    int fieldCount() const { return fields; }

    // A copy of an existing sample: id, milliseconds and values (its QDateTime is not kept).
    PlotSample at(int index) const;
    uint idAt(int index) const { return ids[size_t(index)]; }
    qint64 msecsAt(int index) const { return msecs[size_t(index)]; }
    double value(int index, int field) const
    {
        return values[size_t(index) * size_t(fields) + size_t(field)];
    }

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

    QVarLengthArray<QPair<double, double>, 24> ranges;
    bool xIsId;

private:
    std::vector<uint> ids;
    std::vector<qint64> msecs;
    std::vector<double> values;
    int fields = -1;
};
