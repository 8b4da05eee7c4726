#pragma once

#include <qwt_plot_picker.h>

class QwtText;

// A click-point picker on a plot canvas whose tracker text is filled by whoever
// handles requestTrackerTextF (a direct connection on the GUI thread).
class RecordPlotPicker : public QwtPlotPicker
{
    Q_OBJECT

public:
    explicit RecordPlotPicker(QWidget *canvas);

    QwtText trackerTextF(const QPointF &pos) const override;

signals:
    void requestTrackerTextF(QPointF p, QwtText *out) const;
};
