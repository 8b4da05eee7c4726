#pragma once

#include <qwt_scale_engine.h>

// The linear scale engine of an axis of whole units (a time axis in milliseconds since the epoch,
// an axis of record ids): its major steps are whole units, at least one, and its ticks multiples
// of the step, so every tick falls on a unit of its own and no two labels read alike. A step Qwt
// would take in fractions of a unit (0.5, 1.25, 2.5) becomes the next of 1, 2 or 5 times a power
// of ten.
class WholeScaleEngine : public QwtLinearScaleEngine
{
public:
    WholeScaleEngine() = default;

    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;

    // The step for a step Qwt would take.
    static double wholeStep(double step);
};
