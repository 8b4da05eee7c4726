#pragma once

#include <qwt_plot_marker.h>

// The count written over one bar of a counter chart. It reads across, or upright (bottom to
// top, its first digit at the bar) where neighbouring counts have no room side by side; either
// way it stands centred over its point, the marker's spacing above it. GUI thread only.
class CountMarker : public QwtPlotMarker
{
public:
    CountMarker();

    bool upright() const { return m_upright; }
    void setUpright(bool upright);

protected:
    void drawLabel(QPainter *painter, const QRectF &canvasRect, const QPointF &pos) const override;

private:
    bool m_upright = false;
};
