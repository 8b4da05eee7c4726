#pragma once

#include <qwt_scale_draw.h>

// Value-axis labels in one number form: every label of the axis written in fixed notation with
// as many decimals as the finest of its major ticks needs, in the current locale.
class NumberScaleDraw : public QwtScaleDraw
{
public:
    NumberScaleDraw() = default;

    QwtText label(double value) const override;

    // The decimals that write every value of the list exactly (at most 9).
    static int decimalsOf(const QList<double> &values);
};
