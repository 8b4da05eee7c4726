/*
 * Names axis ticks after bars: label() rounds a scale value to the nearest bar index and returns
 * that bar's text, or an empty text past either end.
 */
#include "cyclesscaledraw.h"

#include <qwt_text.h>

#include <cmath>

CyclesScaleDraw::CyclesScaleDraw(const QStringList &labels) : labels(labels) {}

CyclesScaleDraw::~CyclesScaleDraw()
{
    labels.clear();
}

QwtText CyclesScaleDraw::label(double value) const
{
    // Halves round upward: 1.5 names bar 2.
    const double rounded = std::floor(value + 0.5);
    // Written as a negated test so that NaN, which fails every comparison, also gets the empty
    // text.
    if (!(rounded >= 0.0 && rounded < double(labels.size())))
        return QwtText();
    return QwtText(labels.at(int(rounded)), QwtText::PlainText);
}
