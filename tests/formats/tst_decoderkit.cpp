/*
 * Runs each DecoderKit rule on byte records built with Bytes and padded by record() to 64 zero
 * bytes, so every offset a rule reads lies inside the buffer. The table rows pair a FieldDecoding
 * with its bytes and the expected QVariant, and rules() compares both the value and the type,
 * since the type decides the text that gets stored. The stamp rows check the packed four-byte
 * clock reading against what packedStampBytes writes. The remaining slots cover text decoders that
 * write a terminating zero into the record, enum translation looked up at each call through a
 * scoped QTranslator, single-float precision, and Unix and six-byte day-month-year stamps.
 */
#include "containerwriter.h"
#include "decoderkit.h"
#include "packedstampwriter.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <cmath>

using namespace DecoderKit;

// A short name for the decoder type, declared as a metatype so that rules_data can carry decoders
// in a QTest data column.
typedef FieldDecoding Dec;
Q_DECLARE_METATYPE(Dec)

namespace {

// Plain table, and a translated one.
const EnumText kPlainEntries[] = {{0, "zero"}, {7, "seven"}};
// Holds the two entries of kPlainEntries and returns "other" for any value not listed. Its null
// context keeps the table out of translation, which enumTranslatedAtEachCall checks.
const EnumTable kPlain = {nullptr, "other", kPlainEntries, 2};
const EnumText kTrEntries[] = {{1, "prepare"}};
// Has the same shape with the context "KitContext", so both its entry and its fallback "undef" go
// through whatever translator is installed.
const EnumTable kTranslated = {"KitContext", "undef", kTrEntries, 1};

// Answers every text of the context "KitContext" with a marked text.
class MarkingTranslator : public QTranslator
{
public:
    // Wraps any source text of "KitContext" in angle brackets, so "prepare" becomes "<prepare>".
    // Other contexts get a null string, which leaves their text as it is.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "KitContext")
            return QStringLiteral("<%1>").arg(QString::fromLatin1(source));
        return QString();
    }
    // Reports itself as non-empty even though no translation file is ever loaded into it.
    bool isEmpty() const override { return false; }
};

// Pads the built bytes with zeros up to size, 64 by default, and leaves longer data as it is.
// Unset bytes therefore read as 0, which rows such as "enum zero" and "digits all zero" rely on.
QByteArray record(const Bytes &b, int size = 64)
{
    QByteArray r = b.data();
    if (r.size() < size)
        r.append(QByteArray(size - r.size(), '\0'));
    return r;
}

// Puts the stamp bytes at offset 0 of a 64-byte zero record, where stampDate and stampTime both
// read them.
QByteArray withStamp(const QByteArray &stamp)
{
    QByteArray r(64, '\0');
    r.replace(0, 4, stamp);
    return r;
}

} // namespace

class TestDecoderKit : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void stamp_data();
    void stamp();
    void textWritesOnlyItsLastByte();
    void textZeroAt();
    void textFullWidthAndCyrillic();
    void enumTranslatedAtEachCall();
    void floatsKeepSinglePrecision();
    void timesAndDivideDiffer();
    void unixStamp();
    void dmy6Stamp();
    void signedSourceAgainstGuard();
};

// Each rule on its edges: value, and the QVariant type that decides the stored text.
void TestDecoderKit::rules_data()
{
    QTest::addColumn<Dec>("decoder");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("expected");

    // Unsigned fields with shift and mask.
    QTest::newRow("u8 >> 4") << Dec(asUInt<U8<23, 4>>) << record(Bytes().u8(23, 0xA7)) << QVariant(uint(0xA));
    // The first row shifts right by 4, so 0xA7 gives 0xA. Here the third argument is a mask:
    // 0xFFFF & 0x1FF = 0x1FF = 511.
    QTest::newRow("u16 & 0x1FF") << Dec(asUInt<U16<8, 0, 0x1FF>>) << record(Bytes().u16(8, 0xFFFF))
                                 << QVariant(uint(0x1FF));
    // The mask is applied after the shift. 0x08 has bit 3 set, so a shift of 3 and a mask of 1
    // give 1. The next row's 0xF7 sets every bit except bit 3 and gives 0.
    QTest::newRow("(u8 >> 3) & 1 set")
        << Dec(asUInt<U8<11, 3, 1>>) << record(Bytes().u8(11, 0x08)) << QVariant(1u);
    QTest::newRow("(u8 >> 3) & 1 clear")
        << Dec(asUInt<U8<11, 3, 1>>) << record(Bytes().u8(11, 0xF7)) << QVariant(0u);
    // The full 32-bit maximum passes through unchanged, as uint.
    QTest::newRow("u32") << Dec(asUInt<U32<4>>) << record(Bytes().u32(4, 0xFFFFFFFF))
                         << QVariant(0xFFFFFFFFu);
    // No-data guard on an unsigned field.
    QTest::newRow("guard 65530 at") << Dec(asUInt<U16<4>, 65530>) << record(Bytes().u16(4, 65530))
                                    << QVariant(65530u);
    // The second argument is an upper guard that includes its own value: 65530 itself is kept,
    // while 65531 and the maximum 65535 both become 0. A field without a guard keeps 65535.
    QTest::newRow("guard 65530 above")
        << Dec(asUInt<U16<4>, 65530>) << record(Bytes().u16(4, 65531)) << QVariant(0u);
    QTest::newRow("guard 65530 max") << Dec(asUInt<U16<4>, 65530>) << record(Bytes().u16(4, 65535))
                                     << QVariant(0u);
    QTest::newRow("no guard max") << Dec(asUInt<U16<12>>) << record(Bytes().u16(12, 65535))
                                  << QVariant(65535u);
    // Guard on the shifted value, with a multiplier.
    QTest::newRow("shifted guard at")
        << Dec(asUInt<U16<24, 2>, 16380>) << record(Bytes().u16(24, 0xFFF0)) << QVariant(16380u);
    // The guard is checked after the shift. 0xFFF0 >> 2 = 16380 is kept, but 0xFFF4 >> 2 = 16381
    // is above the guard and gives 0.
    QTest::newRow("shifted guard above")
        << Dec(asUInt<U16<24, 2>, 16380>) << record(Bytes().u16(24, 0xFFF4)) << QVariant(0u);
    // The third argument multiplies, and the guard is checked on the raw byte before that. So 254
    // becomes 2540, while 255 becomes 0 rather than 2550.
    QTest::newRow("x10 below guard") << Dec(asUInt<U8<28>, 254, 10>) << record(Bytes().u8(28, 254))
                                     << QVariant(2540u);
    QTest::newRow("x10 above guard") << Dec(asUInt<U8<28>, 254, 10>) << record(Bytes().u8(28, 255))
                                     << QVariant(0u);
    // asInt returns a signed int: 0x0100 & 0x1FF = 256.
    QTest::newRow("as signed") << Dec(asInt<U16<8, 0, 0x1FF>>) << record(Bytes().u16(8, 0x0100))
                               << QVariant(256);
    // asDouble keeps the same guard but returns a double: 255 is above 254 and gives 0.0.
    QTest::newRow("as double guarded")
        << Dec(asDouble<U16<12>, 254>) << record(Bytes().u16(12, 255)) << QVariant(0.0);
    QTest::newRow("as double") << Dec(asDouble<U16<12>, 254>) << record(Bytes().u16(12, 254))
                               << QVariant(254.0);
    // float32 keeps the QVariant type float, while float32Below returns double. Values below 65535
    // pass, negative ones included, and the limit itself gives 0.0.
    QTest::newRow("float32") << Dec(float32<0>) << record(Bytes().f32(0, 25.0f)) << QVariant(25.0f);
    QTest::newRow("float below limit")
        << Dec(float32Below<16, 65535>) << record(Bytes().f32(16, 65534.5f)) << QVariant(65534.5);
    QTest::newRow("float at limit") << Dec(float32Below<16, 65535>) << record(Bytes().f32(16, 65535.0f))
                                    << QVariant(0.0);
    QTest::newRow("float negative") << Dec(float32Below<16, 65535>) << record(Bytes().f32(16, -2.5f))
                                    << QVariant(-2.5);

    // 8.8 fixed point.
    QTest::newRow("8.8 10.5") << Dec(fixed88<U16<16>>) << record(Bytes().u16(16, 0x0A80)) << QVariant(10.5);
    // A raw word in 8.8 fixed point is divided by 256, so 0x0A80 = 2688 gives 10.5 and 64000 gives
    // 250.0. The guard is checked on the raw word, so 64001 and 0xFFFF both give 0.0.
    QTest::newRow("8.8 guard at") << Dec(fixed88<U16<16>, 64000>) << record(Bytes().u16(16, 64000))
                                  << QVariant(250.0);
    QTest::newRow("8.8 guard above") << Dec(fixed88<U16<16>, 64000>) << record(Bytes().u16(16, 64001))
                                     << QVariant(0.0);
    QTest::newRow("8.8 guard max") << Dec(fixed88<U16<16>, 64000>) << record(Bytes().u16(16, 0xFFFF))
                                   << QVariant(0.0);
    // The mask comes before the division: 0xFC00 & 0x3FFF = 0x3C00 = 15360, and 15360 / 256 = 60.
    QTest::newRow("8.8 masked") << Dec(fixed88<U16<6, 0, 0x3FFF>>) << record(Bytes().u16(6, 0xFC00))
                                << QVariant(60.0);
    // 0xFFFF masked to 11 bits is 2047, which gives 2047 / 256 = 7.99609375.
    QTest::newRow("8.8 masked 11 bits")
        << Dec(fixed88<U16<26, 0, 0x7FF>>) << record(Bytes().u16(26, 0xFFFF)) << QVariant(2047.0 / 256.0);

    // Wrapped 8.8.
    QTest::newRow("wrap 25") << Dec(wrapped88<4>) << record(Bytes().u16(4, 0x1900)) << QVariant(25.0);
    // Raw 25600 / 256 = 100 is the largest value that is kept unwrapped.
    QTest::newRow("wrap 100") << Dec(wrapped88<4>) << record(Bytes().u16(4, 25600)) << QVariant(100.0);
    // Any value above 100 wraps down by 128: 25601 / 256 = 100.00390625, and minus 128 that is
    // -27.99609375.
    QTest::newRow("wrap 25601") << Dec(wrapped88<4>) << record(Bytes().u16(4, 25601))
                                << QVariant(-27.99609375);
    // 0x6500 = 25856 is 101, which wraps to 101 - 128 = -27.
    QTest::newRow("wrap 0x6500") << Dec(wrapped88<4>) << record(Bytes().u16(4, 0x6500)) << QVariant(-27.0);
    // 32767 / 256 = 127.99609375, which wraps to -0.00390625, just below zero.
    QTest::newRow("wrap 32767") << Dec(wrapped88<4>) << record(Bytes().u16(4, 32767))
                                << QVariant(-0.00390625);
    // Bit 15 is dropped before anything else, so 0x8000 reads as 0. The next row's 0x9900 likewise
    // reads as 0x1900 = 25.
    QTest::newRow("wrap bit 15") << Dec(wrapped88<4>) << record(Bytes().u16(4, 0x8000)) << QVariant(0.0);
    QTest::newRow("wrap 0x9900") << Dec(wrapped88<4>) << record(Bytes().u16(4, 0x9900)) << QVariant(25.0);

    // Scaled values.
    QTest::newRow("x 6.25 / 256") << Dec(times<U16<10, 0, 0x7FFF>, 625, 25600>)
                                  << record(Bytes().u16(10, 0xFFFF)) << QVariant(32767.0 * 6.25 / 256.0);
    // times multiplies by 625 / 25600 = 6.25 / 256, applied to the masked maximum 32767 in the row
    // above. dividedBy divides by 256 and then adds -20. So masked 0x8000 gives 0 - 20 = -20, and
    // 0x7FFF gives 127.99609375 - 20 = 107.99609375.
    QTest::newRow("/ 256 - 20 low") << Dec(dividedBy<U16<4, 0, 0x7FFF>, 256, -20>)
                                    << record(Bytes().u16(4, 0x8000)) << QVariant(-20.0);
    QTest::newRow("/ 256 - 20 high") << Dec(dividedBy<U16<4, 0, 0x7FFF>, 256, -20>)
                                     << record(Bytes().u16(4, 0x7FFF)) << QVariant(107.99609375);
    // timesF returns float, and its last argument guards the raw byte. So 251 gives 0.0f, while
    // 250 gives 250 - 50 = 200.0f.
    QTest::newRow("float - 50 guarded")
        << Dec(timesF<U8<10>, 1, 1, -50, 250>) << record(Bytes().u8(10, 251)) << QVariant(0.0f);
    QTest::newRow("float - 50") << Dec(timesF<U8<10>, 1, 1, -50, 250>) << record(Bytes().u8(10, 250))
                                << QVariant(200.0f);
    // 5 / 10 = 0.5, as float.
    QTest::newRow("float / 10") << Dec(dividedByF<U8<3>, 10>) << record(Bytes().u8(3, 5)) << QVariant(0.5f);

    // Tilt.
    QTest::newRow("tilt 0") << Dec(tilt<U8<30>>) << record(Bytes().u8(30, 0)) << QVariant(0.0f);
    // tilt maps a raw value r to (r - 125) / 10 as float, so 1 gives -12.4, 125 gives 0 and 255
    // gives 13.0. Raw 0 gives 0.0f rather than -12.5.
    QTest::newRow("tilt 1") << Dec(tilt<U8<30>>) << record(Bytes().u8(30, 1)) << QVariant(-12.4f);
    QTest::newRow("tilt 125") << Dec(tilt<U8<30>>) << record(Bytes().u8(30, 125)) << QVariant(0.0f);
    QTest::newRow("tilt 255") << Dec(tilt<U8<30>>) << record(Bytes().u8(30, 255)) << QVariant(13.0f);
    // With a masked word, a lone bit 15 reads as raw 0 and gives 0.0f. Raw 100 gives (100 - 125) /
    // 10 = -2.5.
    QTest::newRow("tilt word bit 15")
        << Dec(tilt<U16<6, 0, 0x7FFF>>) << record(Bytes().u16(6, 0x8000)) << QVariant(0.0f);
    QTest::newRow("tilt word 100") << Dec(tilt<U16<6, 0, 0x7FFF>>) << record(Bytes().u16(6, 100))
                                   << QVariant(-2.5f);

    // Paired-word guard.
    QTest::newRow("pair both 65279") << Dec(pairGuarded<U8<22>, 14, 20>)
                                     << record(Bytes().u8(22, 77).u16(14, 65279).u16(20, 65279))
                                     << QVariant(77u);
    // pairGuarded returns the byte at 22 only while both words, at 14 and at 20, stay at or below
    // 65279; the row above keeps 77. A value of 65280 in either word gives 0.
    QTest::newRow("pair first 65280") << Dec(pairGuarded<U8<22>, 14, 20>)
                                      << record(Bytes().u8(22, 77).u16(14, 65280).u16(20, 0)) << QVariant(0u);
    QTest::newRow("pair second 65280")
        << Dec(pairGuarded<U8<22>, 14, 20>) << record(Bytes().u8(22, 77).u16(14, 0).u16(20, 65280))
        << QVariant(0u);

    // Offset values and sentinels.
    QTest::newRow("offset 0 - 40") << Dec(offsetValue<U8<29>, 40>) << record(Bytes().u8(29, 0))
                                   << QVariant(-40);
    // offsetValue subtracts its second argument and returns a signed int: 0 - 40 = -40 and 255 -
    // 40 = 215.
    QTest::newRow("offset 255 - 40") << Dec(offsetValue<U8<29>, 40>) << record(Bytes().u8(29, 255))
                                     << QVariant(215);
    // A third argument names a sentinel that is passed through unchanged, so 255 stays 255 while
    // 254 becomes 254 - 50 = 204.
    QTest::newRow("sentinel kept") << Dec(offsetValue<U8<41>, 50, 255>) << record(Bytes().u8(41, 255))
                                   << QVariant(255);
    QTest::newRow("below sentinel") << Dec(offsetValue<U8<41>, 50, 255>) << record(Bytes().u8(41, 254))
                                    << QVariant(204);

    // Sum wraps modulo 2^32.
    QTest::newRow("sum") << Dec(sum<U16<0>, U16<2>>) << record(Bytes().u16(0, 65535).u16(2, 2))
                         << QVariant(65537u);
    // For 16-bit words the sum 65537 does not fit in 16 bits but is kept whole. For 32-bit words
    // 0xFFFFFFFF + 2 wraps to 1.
    QTest::newRow("sum wraps") << Dec(sum<U32<0>, U32<4>>) << record(Bytes().u32(0, 0xFFFFFFFF).u32(4, 2))
                               << QVariant(1u);

    // Bit-set digit strings: full length, leading zeros kept.
    QTest::newRow("digits all zero") << Dec(digits<Bit<9, 7>, Bit<9, 6>, Bit<9, 5>, Bit<9, 4>>)
                                     << record(Bytes()) << QVariant(QStringLiteral("0000"));
    // Each Bit<byte, bit> adds one digit, in argument order. 0xA0 has bits 7 and 5 set, so bits 5,
    // 6 and 7 give "101".
    QTest::newRow("digits 101") << Dec(digits<Bit<26, 5>, Bit<26, 6>, Bit<26, 7>>)
                                << record(Bytes().u8(26, 0xA0)) << QVariant(QStringLiteral("101"));
    // Digits may come from different bytes: bit 6 of 0x40 is 1, bit 7 of 0x80 is 1 and bit 0 of
    // byte 26 is 0, which gives "110".
    QTest::newRow("digits across bytes")
        << Dec(digits<Bit<26, 6>, Bit<5, 7>, Bit<26, 0>>) << record(Bytes().u8(26, 0x40).u8(5, 0x80))
        << QVariant(QStringLiteral("110"));
    // A Bits term adds a value spanning several bits as one digit. Byte 0x21 gives 2 from its bits
    // at position 4 and 1 from bit 0, so the text is "21".
    QTest::newRow("digits of states") << Dec(digits<Bits<12, 4, 2>, Bit<12, 0>>)
                                      << record(Bytes().u8(12, 0x21)) << QVariant(QStringLiteral("21"));

    // Enumerations with fallback.
    QTest::newRow("enum hit") << Dec(enumText<U8<10>, kPlain>) << record(Bytes().u8(10, 7))
                              << QVariant(QStringLiteral("seven"));
    // An all-zero record reads value 0, which the table lists as "zero". The next row's 255 is not
    // listed and gets the fallback.
    QTest::newRow("enum zero") << Dec(enumText<U8<10>, kPlain>) << record(Bytes())
                               << QVariant(QStringLiteral("zero"));
    QTest::newRow("enum fallback") << Dec(enumText<U8<10>, kPlain>) << record(Bytes().u8(10, 255))
                                   << QVariant(QStringLiteral("other"));

    // Signed 8.8: 0xFFFFFF00 is -256, so -1.0; the guard compares with the sign.
    QTest::newRow("signed 8.8 negative")
        << Dec(signedFixed88<I32<36>, 64000>) << record(Bytes().u32(36, 0xFFFFFF00)) << QVariant(-1.0);
    // 0x80 = 128 gives 128 / 256 = 0.5. The guard 64000 still keeps exactly 250.0 and zeroes
    // 64001. Without a guard, 0x00010000 = 65536 gives 256.0.
    QTest::newRow("signed 8.8 half") << Dec(signedFixed88<I32<32>, 64000>) << record(Bytes().u32(32, 0x80))
                                     << QVariant(0.5);
    QTest::newRow("signed 8.8 guard at")
        << Dec(signedFixed88<I32<32>, 64000>) << record(Bytes().u32(32, 64000)) << QVariant(250.0);
    QTest::newRow("signed 8.8 guard above")
        << Dec(signedFixed88<I32<32>, 64000>) << record(Bytes().u32(32, 64001)) << QVariant(0.0);
    QTest::newRow("signed 8.8 no guard")
        << Dec(signedFixed88<I32<0>>) << record(Bytes().u32(0, 0x00010000)) << QVariant(256.0);

    // Supply frequency: byte / 10 + 40 Hz as single float; 0 and 1 mean no supply.
    QTest::newRow("frequency 0") << Dec(frequency<31>) << record(Bytes().u8(31, 0)) << QVariant(0.0f);
    // Raw 1 also gives 0.0f, while 2 gives 2 / 10 + 40 = 40.2f. Likewise 100 gives 50 and 255
    // gives 65.5.
    QTest::newRow("frequency 1") << Dec(frequency<31>) << record(Bytes().u8(31, 1)) << QVariant(0.0f);
    QTest::newRow("frequency 2") << Dec(frequency<31>) << record(Bytes().u8(31, 2)) << QVariant(40.2f);
    QTest::newRow("frequency 100") << Dec(frequency<36>) << record(Bytes().u8(36, 100)) << QVariant(50.0f);
    QTest::newRow("frequency 255") << Dec(frequency<36>) << record(Bytes().u8(36, 255)) << QVariant(65.5f);

    // A run of counters summed wraps at 2^32: 1 + 2 + 0xFFFFFFFF = 2.
    QTest::newRow("counter sum") << Dec(counterSum<4, 3>)
                                 << record(Bytes().u32(4, 1).u32(8, 2).u32(12, 0xFFFFFFFF)) << QVariant(2u);
}

// Decodes straight from the row's buffer. The type is compared first because QVariant equality
// converts between numeric types and could match an int against a uint, or a float against a
// double.
void TestDecoderKit::rules()
{
    QFETCH(Dec, decoder);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, expected);
    const QVariant v = decoder.decode(bytes.data());
    QCOMPARE(v.userType(), expected.userType());
    QCOMPARE(v, expected);
}

// Each row gives the stamp bytes, the expected UTC date-time and the expected time of day. The
// date-time is null when the date is invalid, and the time is null when the time of day is
// invalid.
void TestDecoderKit::stamp_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QTime>("time");

    // The test expects these literal bytes to give the same clock reading that packedStampBytes
    // builds in the next row, so the decoder and the writer are checked against each other.
    const QByteArray example("\x4F\x9E\xE7\x4A", 4);
    QTest::newRow("worked example") << example << QDateTime(QDate(2015, 6, 26), QTime(10, 39, 30), Qt::UTC)
                                    << QTime(10, 39, 30);
    QTest::newRow("writer agrees") << packedStampBytes(2015, 6, 26, 10, 39, 30)
                                   << QDateTime(QDate(2015, 6, 26), QTime(10, 39, 30), Qt::UTC)
                                   << QTime(10, 39, 30);
    // Year 2063 and the last second of the year are expected to decode in full.
    QTest::newRow("last year, last second")
        << packedStampBytes(2063, 12, 31, 23, 59, 59)
        << QDateTime(QDate(2063, 12, 31), QTime(23, 59, 59), Qt::UTC) << QTime(23, 59, 59);
    // Month 0: no date; the time of day alone is still valid.
    QTest::newRow("month 0") << QByteArray(4, '\0') << QDateTime() << QTime(0, 0, 0);
    // A month of 13, or a day that does not exist such as 30 February or day 0, makes only the
    // date null.
    QTest::newRow("month 13") << packedStampBytes(2015, 13, 1, 8, 0, 0) << QDateTime() << QTime(8, 0, 0);
    QTest::newRow("30 February") << packedStampBytes(2016, 2, 30, 8, 0, 0) << QDateTime() << QTime(8, 0, 0);
    QTest::newRow("day 0") << packedStampBytes(2016, 2, 0, 8, 0, 0) << QDateTime() << QTime(8, 0, 0);
    // Time of day out of range: neither a date-time nor a time, never midnight.
    QTest::newRow("hour 24") << packedStampBytes(2015, 6, 26, 24, 0, 0) << QDateTime() << QTime();
    // Hour 31, minute 60 and second 63 are out of range as well, and each gives null for both
    // values.
    QTest::newRow("hour 31") << packedStampBytes(2015, 6, 26, 31, 0, 0) << QDateTime() << QTime();
    QTest::newRow("minute 60") << packedStampBytes(2015, 6, 26, 10, 60, 0) << QDateTime() << QTime();
    QTest::newRow("second 63") << packedStampBytes(2015, 6, 26, 10, 0, 63) << QDateTime() << QTime();
}

void TestDecoderKit::stamp()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDateTime, date);
    QFETCH(QTime, time);
    // Both decoders read the same 64-byte record built from the stamp.
    const QByteArray r = withStamp(bytes);
    const QVariant d = stampDate.decode(r.data());
    const QVariant t = stampTime.decode(r.data());
    // An invalid result keeps its QVariant type, so the column type stays QDateTime or QTime.
    QCOMPARE(d.userType(), int(QMetaType::QDateTime));
    QCOMPARE(t.userType(), int(QMetaType::QTime));
    // QDateTime equality compares points in time, so the separate date, time and offset checks
    // below catch a reading that was moved into another zone.
    QCOMPARE(d.toDateTime(), date);
    // The recorder's clock reading: its date and time, carried in UTC whatever the local zone.
    QCOMPARE(d.toDateTime().date(), date.date());
    QCOMPARE(d.toDateTime().time(), date.time());
    QCOMPARE(d.toDateTime().offsetFromUtc(), date.offsetFromUtc());
    QCOMPARE(t.toTime(), time);
    // An invalid value is stored as NULL: its text is null.
    QCOMPARE(d.toString().isNull(), !date.isValid());
    QCOMPARE(t.toString().isNull(), !time.isValid());
}

void TestDecoderKit::textWritesOnlyItsLastByte()
{
    // The decoder changes the record it reads, so it works on the writable copy r.
    Bytes b(40, 'X');
    QByteArray r = b.data();
    // text<8, 16> reads 16 bytes from offset 8 and writes a zero into the last of them, byte 8 +
    // 16 - 1 = 23. The result therefore has 15 characters, and every other byte must still be 'X'.
    const QVariant v = text<8, 16>.decode(r.data());
    QCOMPARE(v.userType(), int(QMetaType::QString));
    QCOMPARE(v.toString(), QString(15, QLatin1Char('X')));
    QByteArray expected(40, 'X');
    expected[23] = 0;
    QCOMPARE(r, expected);
}

void TestDecoderKit::textZeroAt()
{
    QByteArray r("ABCDEFGHIJ", 10);
    // textZ<0, 7> writes its zero at offset 0 + 7 and returns the 7 bytes before it. Byte 8 shows
    // that nothing past the zero is touched.
    const QVariant v = textZ<0, 7>.decode(r.data());
    QCOMPARE(v.toString(), QStringLiteral("ABCDEFG"));
    QCOMPARE(r.at(7), '\0');
    QCOMPARE(r.at(8), 'I');
}

void TestDecoderKit::textFullWidthAndCyrillic()
{
    const Dec text16 = text<0, 16>;
    // Bytes 0xC0 and 0xC1, followed by a zero, give the two letters expected, and decoding stops
    // at that zero.
    QByteArray r = record(Bytes().put(0, QByteArray("\xC0\xC1\x00", 3)));
    QCOMPARE(text16.decode(r.data()).toString(), QString::fromUtf8("АБ"));
    // A first byte 0 gives an empty text, not a null one (NULL is kept for missing values).
    QByteArray empty(16, '\0');
    const QString e = text16.decode(empty.data()).toString();
    QVERIFY(e.isEmpty());
    QVERIFY(!e.isNull());
    // High Windows-1251 bytes over the full width.
    QByteArray full(16, '\xFF');
    // Sixteen 0xFF bytes give only 15 characters U+044F, because the last byte becomes the
    // terminator.
    QCOMPARE(text16.decode(full.data()).toString(), QString(15, QChar(0x044F)));
}

void TestDecoderKit::enumTranslatedAtEachCall()
{
    const Dec translated = enumText<U8<10>, kTranslated>;
    const Dec plain = enumText<U8<10>, kPlain>;
    QByteArray r = record(Bytes().u8(10, 1));
    // With no translator installed, the entry reads as its source text.
    QCOMPARE(translated(r.data()).toString(), QStringLiteral("prepare"));
    MarkingTranslator tr;
    // TranslatorScope keeps the translator installed for its own lifetime. The unique_ptr lets the
    // test end that lifetime partway through, at reset().
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(tr));
    QVERIFY(installed->installed());
    // The decoder was made before the install, yet it already sees the translator, because the
    // text is looked up at each call.
    QCOMPARE(translated(r.data()).toString(), QStringLiteral("<prepare>"));
    r[10] = 9;
    // Value 9 is not in kTrEntries, so the fallback "undef" is translated in the same context.
    QCOMPARE(translated(r.data()).toString(), QStringLiteral("<undef>"));
    // Plain tables never pass through translation.
    QCOMPARE(plain(r.data()).toString(), QStringLiteral("other"));
    installed.reset();
    // Once the scope is destroyed, the texts come back in their source form.
    QCOMPARE(translated(r.data()).toString(), QStringLiteral("undef"));
}

void TestDecoderKit::floatsKeepSinglePrecision()
{
    // A single float is stored with the text Qt gives it; the value is the float nearest -12.4.
    QByteArray r = record(Bytes().u8(30, 1));
    // For raw 1, tilt gives (1 - 125) / 10 = -12.4 as a float.
    const QVariant v = tilt<U8<30>>(r.data());
    QCOMPARE(v.userType(), int(QMetaType::Float));
    QCOMPARE(v.value<float>(), -12.4f);
    // The stored text parses back to the double value of the float -12.4f, not to the double
    // -12.4. The two differ by far more than 1e-12.
    QVERIFY(std::fabs(v.toString().toDouble() - double(-12.4f)) < 1e-12);
}

void TestDecoderKit::timesAndDivideDiffer()
{
    // "x 0.05" multiplies by the double 0.05; "/ 20" divides: the stored texts differ.
    QByteArray r = record(Bytes().u8(0, 3));
    const Dec byFactor = times<U8<0>, 5, 100>;
    const Dec byDivision = dividedBy<U8<0>, 20>;
    // In double, 3 × 0.05 is 0.15000000000000002 while 3 / 20.0 is 0.15, so the two decoders store
    // different texts for the same byte.
    QCOMPARE(byFactor(r.data()).toDouble(), 3 * 0.05);
    QCOMPARE(byDivision(r.data()).toDouble(), 3 / 20.0);
    QVERIFY(byFactor(r.data()).toString() != byDivision(r.data()).toString());
}

void TestDecoderKit::unixStamp()
{
    QByteArray r = record(Bytes().i32(4, 1435315170)); // 2015-06-26T10:39:30Z
    // unixDate returns local time, so the expected value is converted from UTC with toLocalTime,
    // and the offset is compared as well.
    const QDateTime expected = QDateTime(QDate(2015, 6, 26), QTime(10, 39, 30), Qt::UTC).toLocalTime();
    QCOMPARE(unixDate<4>(r.data()).toDateTime(), expected);
    QCOMPARE(unixDate<4>(r.data()).toDateTime().time(), expected.time());
    QCOMPARE(unixDate<4>(r.data()).toDateTime().offsetFromUtc(), expected.offsetFromUtc());
    QCOMPARE(unixTime<4>(r.data()).toTime(), expected.time());
    // A negative count is taken as seconds before the epoch, so -1 is 1969-12-31 23:59:59 UTC.
    QByteArray neg = record(Bytes().i32(4, -1));
    QCOMPARE(unixDate<4>(neg.data()).toDateTime(),
             QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC).toLocalTime());
}

void TestDecoderKit::dmy6Stamp()
{
    // Six bytes starting at offset 2 hold day, month, year after 2000, second, minute and hour. So
    // 26, 6, 15, 30, 39, 10 give 2015-06-26 10:39:30 UTC.
    QByteArray r = record(Bytes().u8(2, 26).u8(3, 6).u8(4, 15).u8(5, 30).u8(6, 39).u8(7, 10));
    QCOMPARE(dmy6Date<2>(r.data()).toDateTime(), QDateTime(QDate(2015, 6, 26), QTime(10, 39, 30), Qt::UTC));
    QCOMPARE(dmy6Time<2>(r.data()).toTime(), QTime(10, 39, 30));
    r[7] = 24; // hour 24
    // An out-of-range hour makes both the date-time and the time null.
    QVERIFY(dmy6Date<2>(r.data()).toString().isNull());
    QVERIFY(dmy6Time<2>(r.data()).toString().isNull());
    QByteArray zero(16, '\0');
    // All zeros give day 0 and month 0, so there is no date, yet the time 00:00:00 is still valid.
    QVERIFY(dmy6Date<2>(zero.data()).toString().isNull());
    QCOMPARE(dmy6Time<2>(zero.data()).toTime(), QTime(0, 0, 0));
}

void TestDecoderKit::signedSourceAgainstGuard()
{
    // A negative signed value is above any guard, so "below 0 or above 32766 gives 0".
    const Dec guarded = asInt<I16<10>, 32766>;
    QCOMPARE(guarded(record(Bytes().i16(10, -1)).data()), QVariant(0));
    QCOMPARE(guarded(record(Bytes().i16(10, 32767)).data()), QVariant(0));
    QCOMPARE(guarded(record(Bytes().i16(10, 32766)).data()), QVariant(32766));
    // Without a guard, negative values pass through from both 16-bit and 8-bit sources.
    QCOMPARE(asInt<I16<10>>(record(Bytes().i16(10, -300)).data()), QVariant(-300));
    QCOMPARE(asInt<I8<10>>(record(Bytes().i8(10, -3)).data()), QVariant(-3));
}

QTEST_GUILESS_MAIN(TestDecoderKit)
#include "tst_decoderkit.moc"
