#pragma once

#include <qwt_scale_draw.h>

// Value-axis labels in one number form, the one of the table's texts: every label of the axis
// written in fixed notation with as many decimals as its major ticks need to read exactly and
// apart from one another.
class NumberScaleDraw : public QwtScaleDraw
{
public:
    NumberScaleDraw() = default;

    QwtText label(double value) const override;

    // The most decimals a label has.
    static constexpr int MostDecimals = 9;
    // The fewest decimals that write every value of the list exactly (to within its rounding in
    // double) and no two different values alike; MostDecimals when none do.
    static int decimalsOf(const QList<double> &values);
};
