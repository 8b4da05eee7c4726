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
    return text;
}
