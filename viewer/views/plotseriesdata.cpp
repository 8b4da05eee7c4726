#include "plotseriesdata.h"

#include "plotsamplestore.h"

PlotSeriesData::PlotSeriesData(int field, PlotSampleStore *store) : field(field), store(store) {}

size_t PlotSeriesData::size() const
{
    return size_t(store->count());
}

QPointF PlotSeriesData::sample(size_t i) const
{
    return store->point(uint(i), field);
}

QRectF PlotSeriesData::boundingRect() const
{
    const int n = store->count();
    if (n == 0)
        return QRectF(1.0, 1.0, -2.0, -2.0);
    // x only: the y extent is the whole per-cent range whatever the values.
    const double first = store->x(0);
    const double last = store->x(uint(n - 1));
    return QRectF(first, 0.0, last - first, 100.0);
}
