#include "recordsfilter.h"

#include <QLocale>

#include <cmath>

namespace {

// A bound parsed as a C-locale number and written back in its shortest exact form;
// empty when the text is not a finite number.
QString numberText(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return QString();
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString sqlLiteral(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

RecordsFilter::RecordsFilter(const QString &column, const QString &label, const QString &min,
                             const QString &max)
    : column(column), label(label), type(Range), min(min), max(max)
{
}

RecordsFilter::RecordsFilter(const QString &column, const QString &label, const QString &value,
                             FilterType type)
    : column(column), label(label), type(type), value(value)
{
}

bool RecordsFilter::Compare(const RecordsFilter &a, const RecordsFilter &b)
{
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
    return QString();
}

QString RecordsFilter::GetQuery() const
{
    switch (type) {
    case Range: {
        const QString lo = numberText(min);
        const QString hi = numberText(max);
        if (lo.isEmpty() || hi.isEmpty())
            return QStringLiteral("(0)");
        return QStringLiteral("(CAST(%1 as float) >= %2 AND CAST(%1 as float) <= %3)").arg(column, lo, hi);
    }
    case Text:
        return QStringLiteral("(%1 LIKE %2)").arg(column, sqlLiteral(value));
    case BitPattern: {
        quint32 mask = 0;
        quint32 expected = 0;
        const int n = value.size();
        for (int k = 0; k < n; ++k) {
            const int bit = n - 1 - k;
            if (bit >= 32)
                continue; // a longer pattern has no bits there
            const QChar c = value.at(k);
            if (c == QLatin1Char('1')) {
                mask |= quint32(1) << bit;
                expected |= quint32(1) << bit;
            } else if (c == QLatin1Char('0')) {
                mask |= quint32(1) << bit;
            }
        }
        return QStringLiteral("((num_to_bits(%1) & %2) = %3)")
            .arg(column, QString::number(mask), QString::number(expected));
    }
    }
    return QString();
}
