#pragma once

#include <qwt_scale_draw.h>

#include <QString>

// Bottom-axis labels of a time plot: the wall-clock date-time of a value in milliseconds since
// the epoch read as UTC (the record times as stored, whatever the zone), in the given format;
// with the milliseconds added while the axis has ticks between whole seconds, so no two labels
// read alike. A value past the last millisecond of 9999 has no label.
class TimeScaleDraw : public QwtScaleDraw
{
public:
    explicit TimeScaleDraw(const QString &format);

    QwtText label(double value) const override;
    // Whether the labels carry milliseconds for the axis's current ticks.
    bool showsMilliseconds() const;

    QString format;
};
