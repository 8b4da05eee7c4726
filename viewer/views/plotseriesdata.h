#pragma once

#include <qwt_series_data.h>

class PlotSampleStore;

// The Qwt series of one field over a sample store: the points of one curve.
// Owned by its curve; refers to the store, which must outlive it.
class PlotSeriesData : public QwtSeriesData<QPointF>
{
public:
    PlotSeriesData(int field, PlotSampleStore *store);

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // The samples' x extent and the whole per-cent range; Qwt's invalid rectangle when empty.
    QRectF boundingRect() const override;

    int field;
    PlotSampleStore *store;
};
