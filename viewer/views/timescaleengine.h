#pragma once

#include <qwt_scale_engine.h>

// The linear scale engine of a time axis in milliseconds since the epoch: its major steps are
// whole milliseconds, at least one, and its ticks multiples of the step, so every tick falls on a
// millisecond of its own. A step Qwt would take in fractions of a millisecond (0.5, 1.25, 2.5)
// becomes the next of 1, 2 or 5 times a power of ten.
class TimeScaleEngine : public QwtLinearScaleEngine
{
public:
    TimeScaleEngine() = default;

    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;

    // The step for a step Qwt would take.
    static double wholeStep(double step);
};
