/*
 * Stores plot samples column by column: ids, milliseconds, and one flat value array holding a
 * fixed number of fields per sample. The first append or reserve fixes that number. point() scales
 * a value to per cent of its field's range. The index lookups binary-search ids or times, which
 * holds only while samples are appended in ascending order. Series made by seriesData read their
 * points back through point().
 */
#include "plotsamplestore.h"

#include "plotseriesdata.h"

#include <QtGlobal>

#include <cmath>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
// The samples of a large log fill hundreds of megabytes that are written once, in order: in
// large pages the system maps them with far fewer faults.
void preferLargePages(void *data, size_t bytes)
{
#ifdef Q_OS_LINUX
    // The start is rounded up and the end rounded down to 2 MiB boundaries, so only whole large
    // pages inside the buffer are advised. For example, data at 0x1F0000 spanning 5 MiB gives
    // begin 0x200000 and end 0x600000.
    const uintptr_t large = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + large - 1) & ~(large - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data)
    Q_UNUSED(bytes)
#endif
}
} // namespace

PlotSampleStore::PlotSampleStore() : xIsId(false) {}

void PlotSampleStore::append(const PlotSample &sample)
{
    // The first sample fixes the field count; later samples are cut to it or padded with zeros.
    if (fields < 0)
        fields = sample.values.size();
    ids.push_back(sample.id);
    msecs.push_back(sample.msecs);
    for (int i = 0; i < fields; ++i)
        values.push_back(i < sample.values.size() ? sample.values.at(i) : 0.0);
}

void PlotSampleStore::append(uint id, qint64 ms, const double *row)
{
    // If no count is set yet, this form fixes it at zero, and row is never read.
    if (fields < 0)
        fields = 0;
    ids.push_back(id);
    msecs.push_back(ms);
    values.insert(values.end(), row, row + fields);
}

void PlotSampleStore::reserve(int samples, int fieldCount)
{
    // A count that is already set is kept, and fieldCount is then ignored.
    if (fields < 0)
        fields = fieldCount;
    ids.reserve(size_t(samples));
    msecs.reserve(size_t(samples));
    values.reserve(size_t(samples) * size_t(fields));
    // Advised after reserving, so the advice covers the capacity just allocated; ids get no
    // advice.
    preferLargePages(values.data(), values.capacity() * sizeof(double));
    preferLargePages(msecs.data(), msecs.capacity() * sizeof(qint64));
}

PlotSample PlotSampleStore::at(int index) const
{
    PlotSample sample;
    sample.id = ids[size_t(index)];
    sample.msecs = msecs[size_t(index)];
    for (int i = 0; i < fields; ++i)
        sample.values.append(value(index, i));
    return sample;
}

double PlotSampleStore::x(uint sample) const
{
    // qFatal aborts the program for an index past the end.
    if (sample >= uint(ids.size()))
        qFatal("sample %u Out of range", sample);
    return xIsId ? double(ids[sample]) : double(msecs[sample]);
}

QPointF PlotSampleStore::point(uint sample, int field) const
{
    const double px = x(sample);
    if (field < 0 || field >= fields)
        qFatal("field %d Out of range", field);
    const double v = value(int(sample), field);
    // With no range set for the field, or with a NaN value, the raw value is returned unscaled.
    if (field >= ranges.size() || std::isnan(v))
        return QPointF(px, v);
    const double min = ranges.at(field).first;
    const double max = ranges.at(field).second;
    // Example: range 10 to 30 and value 15 give (15 - 10) * 100 / 20 = 25.
    if (max > min)
        return QPointF(px, (v - min) * 100.0 / (max - min));
    // A flat range, or one with a NaN bound, puts every value at mid-height 50; a range with min
    // above max aborts.
    if (max == min || std::isnan(min) || std::isnan(max))
        return QPointF(px, 50.0);
    qFatal("Incorrect field %u minmax", uint(field));
    return QPointF();
}

PlotSeriesData *PlotSampleStore::seriesData(int field)
{
    return new PlotSeriesData(field, this);
}

int PlotSampleStore::indexOfId(uint id) const
{
    size_t low = 0;
    size_t high = ids.size();
    // A lower-bound search over ids, which is valid only while ids ascend in append order.
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (ids[mid] < id)
            low = mid + 1;
        else
            high = mid;
    }
    return low < ids.size() ? int(low) : -1;
}

int PlotSampleStore::indexOfTime(double x) const
{
    if (xIsId) {
        // Rounds to the nearest id; a negative x wraps to a huge id and finds nothing.
        const double rounded = x + 0.5;
        // These bounds keep the conversion to qint64 in range, and NaN fails both tests.
        if (!(rounded > -9.2e18 && rounded < 9.2e18))
            return -1;
        // Only the low 32 bits are kept. x = 41.6 gives 42.1, truncated to 42; x = -2 gives -1,
        // whose low 32 bits are 0xFFFFFFFF.
        const uint id = uint(quint64(qint64(rounded)) & 0xFFFFFFFFu);
        return indexOfId(id);
    }
    size_t low = 0;
    size_t high = msecs.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        // The comparison is done in double, so an x equal to a sample's exact milliseconds finds
        // that sample.
        if (double(msecs[mid]) < x)
            low = mid + 1;
        else
            high = mid;
    }
    return low < msecs.size() ? int(low) : -1;
}

void PlotSampleStore::setFieldRange(int field, double min, double max)
{
    if (field < 0)
        return;
    // ranges grows as needed, so fields can be given ranges in any order.
    if (field >= ranges.size())
        ranges.resize(field + 1);
    ranges[field] = qMakePair(min, max);
}
