#pragma once

#include <qwt_plot_magnifier.h>

// The magnifier of the records plot: Qwt's zoom about the middle of every enabled axis, except
// that zooming in stops at a least width of the bottom axis (where its labels would begin to
// repeat). A scale that is already narrower keeps its width when zoomed in. Without a least
// width (the default, 0) it zooms as Qwt's does.
class RecordPlotMagnifier : public QwtPlotMagnifier
{
    Q_OBJECT

public:
    explicit RecordPlotMagnifier(QWidget *canvas);

    void setLeastBottomWidth(double width) { m_leastBottomWidth = width; }
    double leastBottomWidth() const { return m_leastBottomWidth; }

signals:
    // After each zoom.
    void rescaled();

protected:
    void rescale(double factor) override;

private:
    double m_leastBottomWidth = 0.0;
};
