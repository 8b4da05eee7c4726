#include "plotsamplestore.h"

#include "plotseriesdata.h"

#include <QtGlobal>

#include <cmath>

PlotSampleStore::PlotSampleStore() : xIsId(false) {}

double PlotSampleStore::x(uint sample) const
{
    if (sample >= uint(samples.size()))
        qFatal("sample %u Out of range", sample);
    const PlotSample &s = samples[sample];
    return xIsId ? double(s.id) : double(s.msecs);
}

QPointF PlotSampleStore::point(uint sample, int field) const
{
    const double px = x(sample);
    const PlotSample &s = samples[sample];
    const double v = s.values.at(field);
    if (field >= ranges.size())
        return QPointF(px, v);
    const double min = ranges.at(field).first;
    const double max = ranges.at(field).second;
    if (max > min)
        return QPointF(px, (v - min) * 100.0 / (max - min));
    if (max == min || std::isnan(min) || std::isnan(max))
        return QPointF(px, 50.0);
    qFatal("Incorrect field %u minmax", uint(field));
    return QPointF();
}

PlotSeriesData *PlotSampleStore::seriesData(int field)
{
    return new PlotSeriesData(field, this);
}

int PlotSampleStore::indexOfId(uint id) const
{
    size_t low = 0;
    size_t high = samples.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (samples[mid].id < id)
            low = mid + 1;
        else
            high = mid;
    }
    return low < samples.size() ? int(low) : -1;
}

int PlotSampleStore::indexOfTime(double x) const
{
    if (xIsId) {
        // Rounds to the nearest id; a negative x wraps to a huge id and finds nothing.
        const double rounded = x + 0.5;
        if (!(rounded > -9.2e18 && rounded < 9.2e18))
            return -1;
        const uint id = uint(quint64(qint64(rounded)) & 0xFFFFFFFFu);
        return indexOfId(id);
    }
    size_t low = 0;
    size_t high = samples.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (double(samples[mid].msecs) < x)
            low = mid + 1;
        else
            high = mid;
    }
    return low < samples.size() ? int(low) : -1;
}

void PlotSampleStore::setFieldRange(int field, double min, double max)
{
    if (field < 0)
        return;
    if (field >= ranges.size())
        ranges.resize(field + 1);
    ranges[field] = qMakePair(min, max);
}
