#pragma once

#include <QDateTime>
#include <QVarLengthArray>

// One plotted record: its time, its id and one value per plotted field.
// Up to 24 values live inside the sample; more go to the heap.
struct PlotSample
{
    // Sets the time and caches its milliseconds since the epoch, which every point needs.
    void setTime(const QDateTime &at)
    {
        time = at;
        msecs = at.isValid() ? at.toMSecsSinceEpoch() : 0;
    }

    QDateTime time;
    qint64 msecs = 0;
    uint id = 0;
    QVarLengthArray<double, 24> values;
};
