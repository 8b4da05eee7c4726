#pragma once

#include "quelvar4global.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "recorditem.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

// The decoding rules shared by every format's field lists.
//
// Each rule is a `FieldDecoding` value: a plain decoder function together with
// the byte end of what it reads, so a field list knows its reach from its rows.
// The rule's parameters (offset, shift, mask, guard, scale) are template
// arguments; a field's decoder is one cell of its field table, for example
//
//     fixed88<U16<14>, 64000>              8.8 value of uint16 at 14, guard 64000
//     asUInt<U8<11, 3, 1>>                 (uint8 at 11 >> 3) & 1
//     digits<Bit<24, 6>, Bit<24, 7>>       bit-set digit string
//     reads<26>(&workMode)                 a function of the format reading bytes 0..25
//
// Raw sources (U8, U16, ...) read little-endian values at a byte offset; the
// rules turn a source's value into the field's QVariant:
//
//     packed time stamp           stampDate, stampTime
//     unix / six-byte stamps      unixDate, unixTime, dmy6Date, dmy6Time
//     three-byte date             dmy3Date
//     unsigned / signed / raw     asUInt, asInt, asDouble (source with shift and mask)
//     single float                float32, float32Below
//     8.8 fixed point, wrapped    fixed88, signedFixed88, wrapped88
//     scaled                      times, dividedBy (double); timesF, dividedByF (float)
//     truncated product           truncUInt, truncInt
//     tilt                        tilt
//     supply frequency            frequency
//     paired-word guard           pairGuarded
//     offset value, sentinel      offsetValue
//     sum of words                sum
//     a run of 32-bit counters    counters, counterSum
//     Windows-1251 text           text (offset, width), textZ (from, forced zero)
//     bit-set digit string        digits of Bit / Bits / shifted sources
//     enumeration text            enumText over an EnumTable
//
// Anything else is a small function of the format built on the readers below,
// wrapped with `reads<End>`. Guards compare the source's value (after its shift
// and mask) unsigned and strictly greater: a value above the guard gives 0 of
// the rule's result type. Decoders keep no state and read only bytes below
// their end; the framework hands them a private, writable, zero-filled buffer
// of at least the list's reach. Text rules write a zero byte inside their own
// field. All rules are safe on any thread; `rule(record)` calls one directly.
namespace DecoderKit {

// No guard / no sentinel.
constexpr quint32 NoGuard = 0xFFFFFFFFu;

// Little-endian readers; `record` is the first byte of the raw record.
inline quint32 readU8(const void *record, int offset)
{
    return static_cast<const quint8 *>(record)[offset];
}
inline quint32 readU16(const void *record, int offset)
{
    const quint8 *p = static_cast<const quint8 *>(record) + offset;
    return quint32(p[0]) | (quint32(p[1]) << 8);
}
inline quint32 readU32(const void *record, int offset)
{
    const quint8 *p = static_cast<const quint8 *>(record) + offset;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
// The 48-bit word of six bytes from offset.
inline quint64 readU48(const void *record, int offset)
{
    const quint8 *p = static_cast<const quint8 *>(record) + offset;
    quint64 w = 0;
    for (int i = 5; i >= 0; --i)
        w = (w << 8) | p[i];
    return w;
}
inline qint32 readI8(const void *record, int offset)
{
    return qint8(quint8(readU8(record, offset)));
}
inline qint32 readI16(const void *record, int offset)
{
    return qint16(quint16(readU16(record, offset)));
}
inline qint32 readI32(const void *record, int offset)
{
    return qint32(readU32(record, offset));
}
QUELVAR4_EXPORT float readF32(const void *record, int offset);

// ---- Raw sources: `get(record)` and `end` (the byte end the source reads). ----

// (uint8 at Off >> Shift) & Mask
template <int Off, int Shift = 0, quint32 Mask = 0xFFu> struct U8
{
    static constexpr int end = Off + 1;
    static quint32 get(const void *r) { return (readU8(r, Off) >> Shift) & Mask; }
};
// (uint16 at Off >> Shift) & Mask
template <int Off, int Shift = 0, quint32 Mask = 0xFFFFu> struct U16
{
    static constexpr int end = Off + 2;
    static quint32 get(const void *r) { return (readU16(r, Off) >> Shift) & Mask; }
};
// (uint32 at Off >> Shift) & Mask
template <int Off, int Shift = 0, quint32 Mask = 0xFFFFFFFFu> struct U32
{
    static constexpr int end = Off + 4;
    static quint32 get(const void *r) { return (readU32(r, Off) >> Shift) & Mask; }
};
// Signed sources (two's complement). Against a guard a negative value counts
// as its unsigned 32-bit pattern, so it is above every guard.
template <int Off> struct I8
{
    static constexpr int end = Off + 1;
    static qint32 get(const void *r) { return readI8(r, Off); }
};
template <int Off> struct I16
{
    static constexpr int end = Off + 2;
    static qint32 get(const void *r) { return readI16(r, Off); }
};
template <int Off> struct I32
{
    static constexpr int end = Off + 4;
    static qint32 get(const void *r) { return readI32(r, Off); }
};
// Byte Off bit N (0 or 1), and Count bits from bit N of byte Off (a small state);
// a small field that spans two bytes is a U16 with shift and mask.
template <int Off, int N> using Bit = U8<Off, N, 1u>;
template <int Off, int N, int Count> using Bits = U8<Off, N, (1u << Count) - 1u>;

namespace detail {
template <class Src> inline bool guarded(const void *r, quint32 guard)
{
    return quint32(Src::get(r)) > guard;
}
constexpr int maxEnd(std::initializer_list<int> ends)
{
    int m = 0;
    for (int e : ends)
        m = e > m ? e : m;
    return m;
}
} // namespace detail

// A function of the format that reads only bytes below End.
template <int End> constexpr FieldDecoding reads(FieldDecoder decode)
{
    return FieldDecoding(decode, End);
}

// ---- Packed time stamp in bytes 0..3 ----
// year = (b0 & 0x3F) + 2000, month = (b0 >> 6) << 2 | b1 >> 6,
// day = (b2 >> 6) << 3 | b3 >> 5, hour = b3 & 0x1F, minute = b2 & 0x3F,
// second = b1 & 0x3F. The recorder's clock reading (WallClock) as written, whatever the local
// zone does at that time, or a null one when the date is impossible or the time of day out of
// range (never a made-up midnight).
QUELVAR4_EXPORT QDateTime packedStamp(const void *record);
// The time part of the stamp; null when the time of day is out of range.
QUELVAR4_EXPORT QTime packedStampTime(const void *record);
namespace detail {
QUELVAR4_EXPORT QVariant stampDate(const void *record);
QUELVAR4_EXPORT QVariant stampTime(const void *record);
} // namespace detail
// As date-time, and as time.
inline constexpr FieldDecoding stampDate{&detail::stampDate, 4};
inline constexpr FieldDecoding stampTime{&detail::stampTime, 4};

// Signed 32-bit seconds since 1970-01-01T00:00:00 UTC at Off, as local date-time / its time.
QUELVAR4_EXPORT QDateTime unixStamp(const void *record, int offset);
namespace detail {
template <int Off> QVariant unixDate(const void *r)
{
    return unixStamp(r, Off);
}
template <int Off> QVariant unixTime(const void *r)
{
    const QDateTime dt = unixStamp(r, Off);
    return dt.isValid() ? dt.time() : QTime();
}
} // namespace detail
template <int Off> inline constexpr FieldDecoding unixDate{&detail::unixDate<Off>, Off + 4};
template <int Off> inline constexpr FieldDecoding unixTime{&detail::unixTime<Off>, Off + 4};

// Six bytes from Off: day, month, year - 2000, second, minute, hour; the clock reading as
// written, and its time of day.
QUELVAR4_EXPORT QDateTime dmy6Stamp(const void *record, int offset);
QUELVAR4_EXPORT QTime dmy6TimeOfDay(const void *record, int offset);
namespace detail {
template <int Off> QVariant dmy6Date(const void *r)
{
    return dmy6Stamp(r, Off);
}
template <int Off> QVariant dmy6Time(const void *r)
{
    return dmy6TimeOfDay(r, Off);
}
} // namespace detail
template <int Off> inline constexpr FieldDecoding dmy6Date{&detail::dmy6Date<Off>, Off + 6};
template <int Off> inline constexpr FieldDecoding dmy6Time{&detail::dmy6Time<Off>, Off + 6};

// Three bytes from Off: day, month, year - 2000, as a date (invalid when impossible).
namespace detail {
template <int Off> QVariant dmy3Date(const void *r)
{
    return QDate(int(readU8(r, Off + 2)) + 2000, int(readU8(r, Off + 1)), int(readU8(r, Off)));
}
} // namespace detail
template <int Off> inline constexpr FieldDecoding dmy3Date{&detail::dmy3Date<Off>, Off + 3};

// ---- Plain values ----
namespace detail {
template <class Src, quint32 Guard, quint32 Mul> QVariant asUInt(const void *r)
{
    return guarded<Src>(r, Guard) ? 0u : uint(quint32(Src::get(r)) * Mul);
}
template <class Src, quint32 Guard> QVariant asInt(const void *r)
{
    return guarded<Src>(r, Guard) ? 0 : int(Src::get(r));
}
template <class Src, quint32 Guard> QVariant asDouble(const void *r)
{
    return guarded<Src>(r, Guard) ? 0.0 : double(Src::get(r));
}
template <int Off> QVariant float32(const void *r)
{
    return readF32(r, Off);
}
template <int Off, qint64 Limit> QVariant float32Below(const void *r)
{
    const float v = readF32(r, Off);
    return v >= float(Limit) ? 0.0 : double(v);
}
} // namespace detail
// Source value as unsigned integer; above Guard gives 0; otherwise times Mul.
template <class Src, quint32 Guard = NoGuard, quint32 Mul = 1>
inline constexpr FieldDecoding asUInt{&detail::asUInt<Src, Guard, Mul>, Src::end};
// Source value as signed integer; above Guard gives 0.
template <class Src, quint32 Guard = NoGuard>
inline constexpr FieldDecoding asInt{&detail::asInt<Src, Guard>, Src::end};
// Source value as double; above Guard gives 0.0.
template <class Src, quint32 Guard = NoGuard>
inline constexpr FieldDecoding asDouble{&detail::asDouble<Src, Guard>, Src::end};
// float32 at Off, unchanged, as single float.
template <int Off> inline constexpr FieldDecoding float32{&detail::float32<Off>, Off + 4};
// float32 at Off as double; a value at or above Limit gives 0.0 (a NaN is kept).
template <int Off, qint64 Limit>
inline constexpr FieldDecoding float32Below{&detail::float32Below<Off, Limit>, Off + 4};

// ---- Fixed point and scaled values ----
namespace detail {
template <class Src, quint32 Guard> QVariant fixed88(const void *r)
{
    return guarded<Src>(r, Guard) ? 0.0 : double(Src::get(r)) * double(0.00390625f);
}
template <class Src, qint32 Guard> QVariant signedFixed88(const void *r)
{
    const qint32 raw = qint32(Src::get(r));
    return raw > Guard ? 0.0 : double(raw) * double(0.00390625f);
}
template <int Off> QVariant wrapped88(const void *r)
{
    const double x = double(readU16(r, Off) & 0x7FFFu) * double(0.00390625f);
    return x > 100.0 ? x - 128.0 : x;
}
template <class Src, qint64 Num, qint64 Den, qint64 Add, quint32 Guard> QVariant times(const void *r)
{
    constexpr double factor = double(Num) / double(Den);
    return guarded<Src>(r, Guard) ? 0.0 : double(Src::get(r)) * factor + double(Add);
}
template <class Src, qint64 Div, qint64 Add, quint32 Guard> QVariant dividedBy(const void *r)
{
    return guarded<Src>(r, Guard) ? 0.0 : double(Src::get(r)) / double(Div) + double(Add);
}
template <class Src, qint64 Num, qint64 Den, qint64 Add, quint32 Guard> QVariant timesF(const void *r)
{
    constexpr float factor = float(Num) / float(Den);
    return guarded<Src>(r, Guard) ? 0.0f : float(Src::get(r)) * factor + float(Add);
}
template <class Src, qint64 Div, qint64 Add, quint32 Guard> QVariant dividedByF(const void *r)
{
    return guarded<Src>(r, Guard) ? 0.0f : float(Src::get(r)) / float(Div) + float(Add);
}
template <class Src> QVariant tilt(const void *r)
{
    const quint32 t = quint32(Src::get(r));
    return t == 0 ? 0.0f : (float(t) - 125.0f) / 10.0f;
}
template <int Off> QVariant frequency(const void *r)
{
    const quint32 b = readU8(r, Off);
    return b < 2 ? 0.0f : float(double(b) / 10.0 + 40.0);
}
} // namespace detail
// 8.8 fixed point: source value x 1/256 (exact), as double; above Guard gives 0.0.
template <class Src, quint32 Guard = NoGuard>
inline constexpr FieldDecoding fixed88{&detail::fixed88<Src, Guard>, Src::end};
// Signed 8.8 fixed point: the signed source value x 1/256, as double; 0.0 when the value is
// above Guard, compared with its sign, so a negative value is scaled.
template <class Src, qint32 Guard = 0x7FFFFFFF>
inline constexpr FieldDecoding signedFixed88{&detail::signedFixed88<Src, Guard>, Src::end};
// Wrapped 8.8: x = (uint16 at Off & 0x7FFF) / 256; x - 128 when x > 100; as double.
template <int Off> inline constexpr FieldDecoding wrapped88{&detail::wrapped88<Off>, Off + 2};
// value x (Num / Den) + Add, the factor a double constant, as double; above Guard gives 0.0.
template <class Src, qint64 Num, qint64 Den = 1, qint64 Add = 0, quint32 Guard = NoGuard>
inline constexpr FieldDecoding times{&detail::times<Src, Num, Den, Add, Guard>, Src::end};
// value / Div + Add, as double; above Guard gives 0.0.
template <class Src, qint64 Div, qint64 Add = 0, quint32 Guard = NoGuard>
inline constexpr FieldDecoding dividedBy{&detail::dividedBy<Src, Div, Add, Guard>, Src::end};
// The same two in single precision, as single float.
template <class Src, qint64 Num, qint64 Den = 1, qint64 Add = 0, quint32 Guard = NoGuard>
inline constexpr FieldDecoding timesF{&detail::timesF<Src, Num, Den, Add, Guard>, Src::end};
template <class Src, qint64 Div, qint64 Add = 0, quint32 Guard = NoGuard>
inline constexpr FieldDecoding dividedByF{&detail::dividedByF<Src, Div, Add, Guard>, Src::end};
// Tilt: t = source value; 0 gives 0, else (t - 125) / 10 in single precision, as single float.
template <class Src> inline constexpr FieldDecoding tilt{&detail::tilt<Src>, Src::end};
// Supply frequency: byte at Off / 10 + 40 Hz in double, as single float; the bytes 0 and 1 (no
// supply) give 0. Compared on the byte, so 1 never slips through as 40.1.
template <int Off> inline constexpr FieldDecoding frequency{&detail::frequency<Off>, Off + 1};

// Truncated product: value x (Num / Den), the factor a double constant, cut toward
// zero to a whole number, as unsigned (truncUInt, unsigned sources only) or signed
// (truncInt) integer.
namespace detail {
template <class Src, qint64 Num, qint64 Den> QVariant truncUInt(const void *r)
{
    constexpr double factor = double(Num) / double(Den);
    return uint(double(Src::get(r)) * factor);
}
template <class Src, qint64 Num, qint64 Den> QVariant truncInt(const void *r)
{
    constexpr double factor = double(Num) / double(Den);
    return int(double(Src::get(r)) * factor);
}
} // namespace detail
template <class Src, qint64 Num, qint64 Den = 1>
inline constexpr FieldDecoding truncUInt{&detail::truncUInt<Src, Num, Den>, Src::end};
template <class Src, qint64 Num, qint64 Den = 1>
inline constexpr FieldDecoding truncInt{&detail::truncInt<Src, Num, Den>, Src::end};

// ---- Guards on other words, offsets, sums ----
namespace detail {
template <class Src, int W1, int W2> QVariant pairGuarded(const void *r)
{
    if (readU16(r, W1) > 0xFEFFu || readU16(r, W2) > 0xFEFFu)
        return 0u;
    return uint(Src::get(r));
}
template <class Src, qint64 K, quint32 Sentinel> QVariant offsetValue(const void *r)
{
    const quint32 raw = quint32(Src::get(r));
    if (Sentinel != NoGuard && raw == Sentinel)
        return int(Sentinel);
    return int(qint64(raw) - K);
}
template <class... Src> QVariant sum(const void *r)
{
    quint32 total = 0;
    ((total += quint32(Src::get(r))), ...);
    return uint(total);
}
} // namespace detail
// Source value as unsigned integer, 0 when the uint16 at W1 or at W2 is above 0xFEFF.
template <class Src, int W1, int W2>
inline constexpr FieldDecoding pairGuarded{&detail::pairGuarded<Src, W1, W2>,
                                           detail::maxEnd({Src::end, W1 + 2, W2 + 2})};
// value - K as signed integer; a raw value equal to Sentinel gives the sentinel itself.
template <class Src, qint64 K, quint32 Sentinel = NoGuard>
inline constexpr FieldDecoding offsetValue{&detail::offsetValue<Src, K, Sentinel>, Src::end};
// Sum of the source values (modulo 2^32), as unsigned integer.
template <class... Src>
inline constexpr FieldDecoding sum{&detail::sum<Src...>, detail::maxEnd({Src::end...})};

// A run of N unsigned 32-bit counters from Base on, one word each: the rules asUInt<U32<Base>>,
// asUInt<U32<Base + 4>>, ... in payload order; and the sum of those words.
namespace detail {
template <int Base, std::size_t... I>
constexpr std::array<FieldDecoding, sizeof...(I)> counters(std::index_sequence<I...>)
{
    return {DecoderKit::asUInt<U32<Base + 4 * int(I)>>...};
}
template <int Base, std::size_t... I> constexpr FieldDecoding counterSum(std::index_sequence<I...>)
{
    return DecoderKit::sum<U32<Base + 4 * int(I)>...>;
}
} // namespace detail
template <int Base, std::size_t N>
inline constexpr std::array<FieldDecoding, N>
    counters = detail::counters<Base>(std::make_index_sequence<N>());
template <int Base, std::size_t N>
inline constexpr FieldDecoding counterSum = detail::counterSum<Base>(std::make_index_sequence<N>());

// ---- Texts ----
// Windows-1251 text: the byte at zeroAt is set to 0 in the record buffer, then
// the bytes from `from` up to the first zero byte are decoded.
QUELVAR4_EXPORT QString win1251Text(const void *record, int from, int zeroAt);
namespace detail {
template <int Off, int Width> QVariant text(const void *r)
{
    return win1251Text(r, Off, Off + Width - 1);
}
template <int N, int Z> QVariant textZ(const void *r)
{
    static_assert(N <= Z, "the forced zero ends the text");
    return win1251Text(r, N, Z);
}
} // namespace detail
// Text field of Width bytes at Off: its last byte never reaches the text.
template <int Off, int Width> inline constexpr FieldDecoding text{&detail::text<Off, Width>, Off + Width};
// Text from N up to the first zero, with byte Z (at or after N) forced to zero.
template <int N, int Z> inline constexpr FieldDecoding textZ{&detail::textZ<N, Z>, Z + 1};

// Bit-set digit string: the decimal value of each source appended left to
// right, so the k-th character is the k-th bit name; leading zeros kept.
namespace detail {
template <class... Src> QVariant digits(const void *r)
{
    QString s;
    s.reserve(int(sizeof...(Src)));
    ((s += QString::number(quint32(Src::get(r)), 10)), ...);
    return s;
}
} // namespace detail
template <class... Src>
inline constexpr FieldDecoding digits{&detail::digits<Src...>, detail::maxEnd({Src::end...})};

// Enumeration: a fixed table of (raw value, text) and the text of every other
// value. With a context the texts are translated at each call, otherwise they
// are plain literals (Latin-1/ASCII).
struct EnumText
{
    quint32 value;
    const char *text;
};
struct EnumTable
{
    const char *context; // translation context, or nullptr for plain texts
    const char *fallback;
    const EnumText *entries;
    std::size_t count;
};
QUELVAR4_EXPORT QString enumLookup(const EnumTable &table, quint32 value);
namespace detail {
template <class Src, const EnumTable &Table> QVariant enumText(const void *r)
{
    return enumLookup(Table, quint32(Src::get(r)));
}
} // namespace detail
template <class Src, const EnumTable &Table>
inline constexpr FieldDecoding enumText{&detail::enumText<Src, Table>, Src::end};

// Texts of a field list built for a translation context. A list function
// names its local translator `tr`, so the texts are extracted under the
// function's class while a derived list builds the same rows under its own
// context:
//
//     QList<RecordItem> Tpchr16_01::Items(const char *context)
//     {
//         const FieldTexts tr(context);
//         items << RecordItem(..., tr("Boom angle"), tr("deg"), ...)
class QUELVAR4_EXPORT FieldTexts
{
public:
    explicit FieldTexts(const char *context) : context(context) {}
    QString operator()(const char *source) const;

private:
    const char *context;
};

// The record date and time rows every time series starts with ("RecordDate", "RecordTime"), shown,
// without units, their captions translated under `context`; by default decoded from the packed
// stamp in bytes 0-3, or by the given rules (unixDate<0>, dmy6Time<0>, ...).
QUELVAR4_EXPORT QList<RecordItem> recordStamp(const char *context, FieldDecoding date = stampDate,
                                              FieldDecoding time = stampTime);

} // namespace DecoderKit
