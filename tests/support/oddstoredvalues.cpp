#include "oddstoredvalues.h"

RecordItem::RecordType OddStoredValue::type(int column)
{
    static const RecordItem::RecordType types[Columns] = {
        RecordItem::Integer, RecordItem::Number, RecordItem::Date, RecordItem::Time, RecordItem::Text};
    return types[column];
}

QList<OddStoredValue> OddStoredValue::all()
{
    const QString million(1000000, QLatin1Char('7'));
    const QString cut = QString(3000, QLatin1Char('7')) + QStringLiteral("… (1000000 characters)");
    // What every column but a text one marks, shown as stored.
    const auto stored = [](const char *tag, const QVariant &value, const QString &text) {
        return OddStoredValue{tag, value, {text, text, text, text, text}, {true, true, true, true, false}};
    };
    const auto blob = [](const char *tag, const QByteArray &bytes, const QString &hex) {
        return OddStoredValue{
            tag, QVariant(bytes), {hex, hex, hex, hex, hex}, {true, true, true, true, true}};
    };
    // 2,999 characters in words, then a pair of surrogates where a cut at 3,000 would part it.
    const QString words = QStringLiteral("abc ").repeated(749) + QStringLiteral("abc");
    const QString pairs = words + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(3);
    const QString pairsCut = words + QStringLiteral("… (3005 characters)");
    return {
        {"NULL", QVariant(QVariant::String), {"", "", "", "", ""}, {false, false, false, false, false}},
        stored("abc", QVariant("abc"), "abc"),
        stored("n/a", QVariant("n/a"), "n/a"),
        {"blanks", QVariant("   "), {"?", "?", "?", "?", "   "}, {true, true, true, true, false}},
        blob("blob", QByteArray("\x01x\x02", 3), "X'017802'"),
        blob("blob with a zero", QByteArray("\x00\xff\x41", 3), "X'00FF41'"),
        blob("blob of digits", QByteArray("12"), "X'3132'"),
        stored("million digits", QVariant(million), cut),
        stored("pair at the cut", QVariant(pairs), pairsCut),
        // A number past what a cell shows is no number a cell could show, though it reads as 12.
        stored("12 after 3,001 zeros", QVariant(QString(3001, QLatin1Char('0')) + QStringLiteral("12")),
               QString(3000, QLatin1Char('0')) + QStringLiteral("… (3003 characters)")),
        // A whole number of 401 digits: no double holds it.
        stored("10^400", QVariant(QStringLiteral("1") + QString(400, QLatin1Char('0'))),
               QStringLiteral("1") + QString(400, QLatin1Char('0'))),
        // 2,000 bytes: 4,003 characters in hex, cut as a text is.
        blob("long blob", QByteArray(2000, '\xab'),
             QStringLiteral("X'") + QStringLiteral("AB").repeated(1499) +
                 QStringLiteral("… (4003 characters)")),
        // 2^63 is one more than the largest 64-bit integer, and a double holds it exactly.
        {"2^63",
         QVariant("9223372036854775808"),
         {"9223372036854775808", "9223372036854775808.00", "9223372036854775808", "9223372036854775808",
          "9223372036854775808"},
         {false, false, true, true, false}},
        {"-0", QVariant("-0"), {"-0", "0.00", "-0", "-0", "-0"}, {false, false, true, true, false}},
        stored("1e309", QVariant("1e309"), "1e309"),
        stored("inf", QVariant("inf"), "inf"),
        {"12.5",
         QVariant("12.5"),
         {"12.5", "12.50", "12.5", "12.5", "12.5"},
         {false, false, true, true, false}},
        {"integer 42",
         QVariant(qlonglong(42)),
         {"42", "42.00", "42", "42", "42"},
         {false, false, true, true, false}},
        {"date and time",
         QVariant("2020-01-02T10:20:30"),
         {"2020-01-02T10:20:30", "2020-01-02T10:20:30", "02 Jan 2020", "2020-01-02T10:20:30",
          "2020-01-02T10:20:30"},
         {true, true, false, true, false}},
        {"time of day",
         QVariant("10:20:30"),
         {"10:20:30", "10:20:30", "10:20:30", "10:20:30", "10:20:30"},
         {true, true, true, false, false}},
    };
}
