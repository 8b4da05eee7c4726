/*
 * Turns one user filter on a time-table column into a parameterised SQL condition plus the values
 * bound to it, and also gives a readable line and an equality test. GetQuery and GetValues belong
 * together: the list GetValues returns fills the condition's placeholders in order. Both check the
 * range bounds with boundValue, so a bad bound yields "(0)" with an empty value list, and nothing
 * is left unbound.
 */
#include "recordsfilter.h"

#include <cmath>

namespace {

// A bound read as a C-locale number; false when the text is not a finite number.
bool boundValue(const QString &text, double *value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*value);
}

} // namespace

RecordsFilter::RecordsFilter(const QString &column, const QString &label, const QString &min,
                             const QString &max, int precision)
    : column(column), label(label), type(Range), min(min), max(max), precision(precision)
{
}

RecordsFilter::RecordsFilter(const QString &column, const QString &label, const QString &value,
                             FilterType type)
    : column(column), label(label), type(type), value(value)
{
}

bool RecordsFilter::Compare(const RecordsFilter &a, const RecordsFilter &b)
{
    // Labels and precision are not compared, so two filters on the same column, type and bounds
    // count as repeats even under different labels.
    if (a.column != b.column || a.type != b.type)
        return false;
    if (a.type == Range)
        return a.min == b.min && a.max == b.max;
    return a.value == b.value;
}

QString RecordsFilter::ToString() const
{
    switch (type) {
    case Range:
        return QStringLiteral("%1 = [%2..%3]").arg(label, min, max);
    case Text:
        return QStringLiteral("%1 = \"%2\"").arg(label, value);
    case BitPattern:
        return QStringLiteral("%1 = %2").arg(label, value);
    }
    // Reached only for a type value outside the enum.
    return QString();
}

QString RecordsFilter::GetQuery() const
{
    switch (type) {
    case Range: {
        double lo, hi;
        if (!boundValue(min, &lo) || !boundValue(max, &hi))
            return QStringLiteral("(0)");
        // qMax clamps every negative precision to -1, so all of them pass the same argument. For
        // example, precision 1 on column Q gives shown_number(Q, 1) on both sides of the range.
        const QString shown = QStringLiteral("shown_number(%1, %2)").arg(column).arg(qMax(precision, -1));
        return QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(shown);
    }
    case Text:
        return QStringLiteral("(%1 LIKE ?)").arg(column);
    case BitPattern:
        return QStringLiteral("(states_match(%1, ?) = 1)").arg(column);
    }
    return QString();
}

QVariantList RecordsFilter::GetValues() const
{
    switch (type) {
    case Range: {
        double lo, hi;
        if (!boundValue(min, &lo) || !boundValue(max, &hi))
            return QVariantList();
        return QVariantList{lo, hi};
    }
    case Text:
    case BitPattern:
        // A null text would bind NULL and match nothing; the empty pattern keeps every row.
        return QVariantList{value.isNull() ? QString(QLatin1String("")) : value};
    }
    return QVariantList();
}
