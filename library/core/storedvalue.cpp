/*
 * Turns stored database values into the text that a view or report shows, and tells whether a
 * value is marked. Text picks the form by column type and falls back to Unread for anything the
 * column cannot read. Shown and Bounded cut long results to ShownCharacters through CutLength and
 * CutEnding. Marked and AsStored rest on Readable and ReadNumber, so their marking agrees with
 * Text.
 */
#include "storedvalue.h"

#include "dbquery.h"
#include "wallclock.h"

#include <QTime>

#include <cmath>

QString StoredValue::CutEnding(int characters)
{
    return tr("… (%1 characters)").arg(characters);
}

int StoredValue::CutLength(QStringView text, int limit)
{
    if (text.size() <= limit)
        return int(text.size());
    // A pair of surrogates stays whole.
    return limit > 0 && text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
}

QString StoredValue::Bounded(const QString &text)
{
    if (text.size() <= ShownCharacters)
        return text;
    // The ending is given the full length, not the kept one.
    return text.left(CutLength(text, ShownCharacters)) + CutEnding(text.size());
}

QString StoredValue::Abridged(const QString &text, int longest)
{
    if (text.size() <= longest)
        return text;
    // One place is kept for the ellipsis: "abcdef" with longest 4 gives "abc…".
    return text.left(CutLength(text, longest - 1)) + QChar(0x2026);
}

bool StoredValue::ReadNumber(const QVariant &stored, double *number)
{
    if (stored.isNull())
        return false;
    double value = 0;
    bool ok = false;
    // Numeric variant types convert directly, a blob never reads as a number, and anything else is
    // read as text.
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
    // A failed conversion, or an infinite or NaN result, reads as no number.
    if (!ok || !std::isfinite(value))
        return false;
    *number = value;
    return true;
}

bool StoredValue::Readable(const QVariant &stored, RecordItem::RecordType type)
{
    if (stored.type() == QVariant::ByteArray)
        return false;
    switch (type) {
    case RecordItem::Number:
    case RecordItem::Integer: {
        double number = 0;
        return ReadNumber(stored, &number);
    }
    case RecordItem::Date:
        return WallClock::fromText(stored.toString()).isValid();
    case RecordItem::Time:
        return stored.toTime().isValid();
    default:
        return true;
    }
}

QString StoredValue::Unread(const QVariant &stored)
{
    if (stored.type() == QVariant::ByteArray) {
        // Hex shows every byte, a zero or a byte no text holds included, as SQLite writes a blob.
        const QByteArray bytes = stored.toByteArray();
        return QStringLiteral("X'%1'").arg(QString::fromLatin1(bytes.toHex().toUpper()));
    }
    const QString text = stored.toString();
    // A text that is blank after trimming shows as "?", so a marked value never shows empty.
    return text.trimmed().isEmpty() ? QStringLiteral("?") : text;
}

bool StoredValue::Marked(const QVariant &stored, RecordItem::RecordType type)
{
    return !stored.isNull() && !Readable(stored, type);
}

QString StoredValue::AsStored(const QVariant &stored, RecordItem::RecordType type, bool *marked)
{
    const bool unread = Marked(stored, type);
    if (marked)
        *marked = unread;
    return unread ? Unread(stored) : stored.toString();
}

QString StoredValue::Shown(const QVariant &stored, RecordItem::RecordType type, int decimals, bool *marked)
{
    // A long blob is written in hex only as far as it is shown.
    if (stored.type() == QVariant::ByteArray) {
        const QByteArray bytes = stored.toByteArray();
        // X, the two quotes and two hex digits per byte: 1600 bytes make 3203 characters, so only
        // the first 1500 bytes are converted, cut to 3000 characters and followed by the ending
        // for 3203.
        const int whole = 2 * bytes.size() + 3;
        if (whole > ShownCharacters) {
            if (marked)
                *marked = true;
            return Unread(bytes.left(ShownCharacters / 2)).left(ShownCharacters) + CutEnding(whole);
        }
    }
    return Bounded(Text(stored, type, decimals, marked));
}

QString StoredValue::Text(const QVariant &stored, RecordItem::RecordType type, int decimals, bool *marked,
                          bool singlePrecision)
{
    if (marked)
        *marked = false;
    if (stored.isNull())
        return QString();
    if (stored.type() != QVariant::ByteArray) {
        switch (type) {
        case RecordItem::Number:
        case RecordItem::Integer: {
            double number = 0;
            if (!ReadNumber(stored, &number))
                break;
            // An Integer keeps its stored text once that reads as a number, so it is not
            // reformatted.
            if (type == RecordItem::Integer)
                return stored.toString();
            // Rounding through a float can overflow: 1e39 becomes infinite and then falls through
            // to the marked form.
            if (singlePrecision)
                number = double(float(number));
            if (std::isfinite(number))
                return DbQuery::ShownNumber(number, decimals);
            break;
        }
        case RecordItem::Date: {
            const QDateTime reading = WallClock::fromText(stored.toString());
            if (reading.isValid())
                return reading.date().toString(QStringLiteral("dd MMM yyyy"));
            break;
        }
        case RecordItem::Time: {
            const QTime time = stored.toTime();
            if (time.isValid())
                return time.toString(QStringLiteral("HH:mm:ss"));
            break;
        }
        default:
            return stored.toString();
        }
    }
    // Reached by a blob and by any value its column does not read.
    if (marked)
        *marked = true;
    return Unread(stored);
}
