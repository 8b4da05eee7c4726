#pragma once

#include <qwt_scale_draw.h>

#include <QStringList>

// Axis labels of a bar chart: the label of the bar nearest to a scale value.
class CyclesScaleDraw : public QwtScaleDraw
{
public:
    explicit CyclesScaleDraw(const QStringList &labels);
    ~CyclesScaleDraw() override;

    QwtText label(double value) const override;

    QStringList labels;
};
