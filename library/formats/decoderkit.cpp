#include "decoderkit.h"

#include "recorditem.h"
#include "wallclock.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace DecoderKit {

float readF32(const void *record, int offset)
{
    const quint32 bits = readU32(record, offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

namespace {

// The UTC offset of one hour counted in UTC from the epoch (unix stamps), looked up once and
// reused for every stamp in that hour: each lookup asks the C library, under its lock. The hour
// is "plain" when its end has the offset of its start. A change of TZ starts anew.
struct UtcHour
{
    bool holds(qint64 h) const
    {
        const char *tz = std::getenv("TZ");
        return h == hour && (tz != nullptr) == zoneSet && (!tz || zone == tz);
    }
    void lookUp(qint64 h)
    {
        const char *tz = std::getenv("TZ");
        zoneSet = tz != nullptr;
        zone = tz ? tz : "";
        hour = h;
        offset = WallClock::localOffset(h * 3600);
        plain = WallClock::localOffset(h * 3600 + 3599) == offset;
    }

    qint64 hour = std::numeric_limits<qint64>::min();
    int offset = 0;
    bool plain = false;
    std::string zone;
    bool zoneSet = false;
};

// Per thread: the conversion worker and the GUI thread decode independently.
thread_local UtcHour utcHour;

void unpackStamp(const void *record, QDate *date, QTime *time)
{
    const quint32 b0 = readU8(record, 0);
    const quint32 b1 = readU8(record, 1);
    const quint32 b2 = readU8(record, 2);
    const quint32 b3 = readU8(record, 3);
    const int year = int(b0 & 0x3F) + 2000;
    const int month = int(((b0 >> 6) << 2) | (b1 >> 6));
    const int day = int(((b2 >> 6) << 3) | (b3 >> 5));
    *date = QDate(year, month, day);
    *time = QTime(int(b3 & 0x1F), int(b2 & 0x3F), int(b1 & 0x3F), 0);
}

void unpackDmy6(const void *record, int offset, QDate *date, QTime *time)
{
    *date = QDate(int(readU8(record, offset + 2)) + 2000, int(readU8(record, offset + 1)),
                  int(readU8(record, offset)));
    *time = QTime(int(readU8(record, offset + 5)), int(readU8(record, offset + 4)),
                  int(readU8(record, offset + 3)), 0);
}
} // namespace

QDateTime packedStamp(const void *record)
{
    QDate date;
    QTime time;
    unpackStamp(record, &date, &time);
    return WallClock::at(date, time);
}

QTime packedStampTime(const void *record)
{
    QDate date;
    QTime time;
    unpackStamp(record, &date, &time);
    return time;
}

QVariant detail::stampDate(const void *record)
{
    return packedStamp(record);
}

QVariant detail::stampTime(const void *record)
{
    return packedStampTime(record);
}

QDateTime unixStamp(const void *record, int offset)
{
    const qint64 msecs = qint64(readI32(record, offset)) * 1000;
    const qint64 hour = msecs >= 0 ? msecs / (3600 * 1000) : -((-msecs + 3600 * 1000 - 1) / (3600 * 1000));
    if (!utcHour.holds(hour))
        utcHour.lookUp(hour);
    // The instant with the offset the zone database gives for it: its date and time are what the
    // local clock showed, its instant the stamp's.
    const int local = utcHour.plain ? utcHour.offset : WallClock::localOffset(msecs / 1000);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, local);
}

QDateTime dmy6Stamp(const void *record, int offset)
{
    QDate date;
    QTime time;
    unpackDmy6(record, offset, &date, &time);
    return WallClock::at(date, time);
}

QTime dmy6TimeOfDay(const void *record, int offset)
{
    QDate date;
    QTime time;
    unpackDmy6(record, offset, &date, &time);
    return time;
}

QString win1251Text(const void *record, int from, int zeroAt)
{
    // The framework hands the decoders a private, writable copy of the record.
    char *bytes = static_cast<char *>(const_cast<void *>(record));
    bytes[zeroAt] = 0;
    const char *start = bytes + from;
    const void *nul = std::memchr(start, 0, std::size_t(zeroAt - from + 1));
    const int length = nul ? int(static_cast<const char *>(nul) - start) : 0;
    if (length == 0)
        return QString(""); // an empty text, not a null one
    QTextCodec *codec = RecordItem::Win1251Decoder();
    if (!codec)
        return QString::fromLatin1(bytes + from, length);
    return codec->toUnicode(bytes + from, length);
}

QString enumLookup(const EnumTable &table, quint32 value)
{
    const char *text = table.fallback;
    for (std::size_t i = 0; i < table.count; ++i) {
        if (table.entries[i].value == value) {
            text = table.entries[i].text;
            break;
        }
    }
    if (table.context)
        return QCoreApplication::translate(table.context, text);
    return QString::fromLatin1(text);
}

QString FieldTexts::operator()(const char *source) const
{
    return QCoreApplication::translate(context, source);
}

QList<RecordItem> recordStamp(const char *context, FieldDecoding date, FieldDecoding time)
{
    const FieldTexts tr(context);
    const QString none;
    return {RecordItem(RecordItem::Date, "RecordDate", tr("Record Date"), none, date, RecordItem::Shown),
            RecordItem(RecordItem::Time, "RecordTime", tr("Record Time"), none, time, RecordItem::Shown)};
}

} // namespace DecoderKit
