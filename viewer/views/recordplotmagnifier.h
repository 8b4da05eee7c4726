#pragma once

#include <qwt_interval.h>
#include <qwt_plot.h>
#include <qwt_plot_magnifier.h>

// The magnifier of the records plot: Qwt's zoom about the middle of every enabled axis, within
// limits of each axis. Zooming in stops at a least width (where its labels would begin to
// repeat); a scale that is already narrower keeps its width when zoomed in. Zooming out stops
// at a bound: the scale grows no wider than the bound and is moved back inside it. An axis
// without limits (the default) zooms as Qwt's does.
class RecordPlotMagnifier : public QwtPlotMagnifier
{
    Q_OBJECT

public:
    explicit RecordPlotMagnifier(QWidget *canvas);

    // 0: none.
    void setLeastWidth(int axis, double width);
    // An invalid interval: none.
    void setBound(int axis, const QwtInterval &bound);
    // Moves a scale (its ends in either order, no wider than the bound) back inside a valid bound
    // by as much as it left it. An invalid bound changes nothing.
    static void moveInside(const QwtInterval &bound, double *lower, double *upper);

signals:
    // After each zoom.
    void rescaled();

protected:
    void rescale(double factor) override;

private:
    double m_leastWidth[QwtPlot::axisCnt] = {};
    QwtInterval m_bound[QwtPlot::axisCnt];
};
