#include "storedvalue.h"

#include "dbquery.h"
#include "wallclock.h"

#include <QTime>

#include <cmath>

QString StoredValue::CutEnding(int characters)
{
    return tr("… (%1 characters)").arg(characters);
}

QString StoredValue::Bounded(const QString &text)
{
    if (text.size() <= ShownCharacters)
        return text;
    int cut = ShownCharacters;
    // A pair of surrogates stays whole.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + CutEnding(text.size());
}

bool StoredValue::ReadNumber(const QVariant &stored, double *number)
{
    if (stored.isNull())
        return false;
    double value = 0;
    bool ok = false;
    switch (int(stored.type())) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        value = stored.toDouble(&ok);
        break;
    case QVariant::ByteArray:
        return false;
    default: {
        // A text longer than any cell shows is no number a cell could show.
        const QString text = stored.toString();
        if (text.size() > ShownCharacters)
            return false;
        value = text.toDouble(&ok);
        break;
    }
    }
    if (!ok || !std::isfinite(value))
        return false;
    *number = value;
    return true;
}

bool StoredValue::Marked(const QVariant &stored, RecordItem::RecordType type)
{
    double number = 0;
    return (type == RecordItem::Number || type == RecordItem::Integer) && !stored.isNull() &&
           !ReadNumber(stored, &number);
}

QString StoredValue::Shown(const QVariant &stored, RecordItem::RecordType type, int decimals, bool *marked)
{
    return Bounded(Text(stored, type, decimals, marked));
}

QString StoredValue::Text(const QVariant &stored, RecordItem::RecordType type, int decimals, bool *marked,
                          bool singlePrecision)
{
    if (marked)
        *marked = false;
    if (stored.isNull())
        return QString();
    switch (type) {
    case RecordItem::Number:
    case RecordItem::Integer: {
        double number = 0;
        if (ReadNumber(stored, &number)) {
            if (type == RecordItem::Integer)
                return stored.toString();
            if (singlePrecision)
                number = double(float(number));
            if (std::isfinite(number))
                return DbQuery::ShownNumber(number, decimals);
        }
        if (marked)
            *marked = true;
        // A blob's text ends at its first zero byte, so X'00FF' shows nothing at all.
        const QString text = stored.toString();
        return text.trimmed().isEmpty() ? QStringLiteral("?") : text;
    }
    case RecordItem::Date:
        return WallClock::shownDay(stored.toString());
    case RecordItem::Time:
        return stored.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return stored.toString();
    }
}
