#include "recordplotpicker.h"

#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_text.h>

#include <QPen>

RecordPlotPicker::RecordPlotPicker(QWidget *canvas)
    : QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::VLineRubberBand, QwtPicker::AlwaysOn, canvas)
{
    setStateMachine(new QwtPickerClickPointMachine());
    setRubberBandPen(QPen(Qt::green));
    setTrackerPen(QPen(Qt::black));
}

QwtText RecordPlotPicker::trackerTextF(const QPointF &pos) const
{
    QwtText text(QString{});
    emit requestTrackerTextF(pos, &text);
    // Black text straight on the curves is lost among them: it stands on a pale box.
    text.setBackgroundBrush(QColor(255, 255, 240, 235));
    text.setBorderPen(QPen(QColor(96, 96, 96), 1.0));
    text.setBorderRadius(2.0);
    return text;
}
