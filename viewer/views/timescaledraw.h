#pragma once

#include <qwt_scale_draw.h>

#include <QString>

// Bottom-axis labels of a time plot: the local date-time of a value in
// milliseconds since the epoch, in the given format.
class TimeScaleDraw : public QwtScaleDraw
{
public:
    explicit TimeScaleDraw(const QString &format);

    QwtText label(double value) const override;

    QString format;
};
