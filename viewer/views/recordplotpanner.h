#pragma once

#include <qwt_interval.h>
#include <qwt_plot.h>
#include <qwt_plot_panner.h>

#include <QMouseEvent>
#include <QPoint>

// The panner of the records plot: Qwt's drag of the canvas, which stops at a bound of each axis
// (where zooming out stops): the canvas follows the pointer only as far as the bound, and the
// scale it leaves ends at the bound at most. An axis without a bound (the default) pans as
// Qwt's does.
class RecordPlotPanner : public QwtPlotPanner
{
    Q_OBJECT

public:
    explicit RecordPlotPanner(QWidget *canvas);

    // An invalid interval: none.
    void setBound(int axis, const QwtInterval &bound);

protected slots:
    void moveCanvas(int dx, int dy) override;

protected:
    void widgetMousePressEvent(QMouseEvent *event) override;
    void widgetMouseMoveEvent(QMouseEvent *event) override;
    void widgetMouseReleaseEvent(QMouseEvent *event) override;

private:
    // The pointer kept where the canvas dragged from `m_origin` stays within the bounds.
    QPoint keptPosition(const QPoint &pos) const;
    // The event moved to the kept position.
    QMouseEvent keptEvent(const QMouseEvent &event) const;
    // Whether an axis runs across (x) or up (y) the canvas.
    static bool isXAxis(int axis);

    QwtInterval m_bound[QwtPlot::axisCnt];
    QPoint m_origin;
};
