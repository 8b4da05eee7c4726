/*
 * Test helpers over lists of RecordItem. rows flattens each field to a comparable text line, the
 * check functions assert per-field rules with QtTest macros, and decode runs one field's decoder
 * over a zero-filled heap record that carries a patch. The free functions byte, le16 and le32f
 * build those patches in little-endian order.
 */
#include "fieldlists.h"

#include <QtTest>

#include <cstring>
#include <memory>

QStringList FieldLists::rows(const QList<RecordItem> &items)
{
    QStringList rows;
    // The first arg fills %1 to %3 at once, and each later arg fills the lowest marker still open,
    // so the type goes to %4 and min, warn, max go to %6, %7, %8, e.g. "a|A|m|2|1|0,5,10".
    for (const RecordItem &it : items)
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6,%7,%8")
                    .arg(it.name, it.caption, it.unit)
                    .arg(int(it.type))
                    .arg(it.precision)
                    .arg(it.min)
                    .arg(it.warn)
                    .arg(it.max);
    return rows;
}

const RecordItem &FieldLists::item(const QList<RecordItem> &items, const QString &key)
{
    // A static empty item gives a reference that stays valid after return when the key is missing.
    static const RecordItem none;
    const int index = FindItemIndex(items, key);
    return index < 0 ? none : items.at(index);
}

void FieldLists::checkPlainFields(const QList<RecordItem> &items)
{
    for (const RecordItem &it : items) {
        // A failing QCOMPARE or QVERIFY returns from this function, so only the first bad field is
        // reported.
        QCOMPARE(int(it.visibility), 0);
        QVERIFY(it.decoder);
        // The two booleans must match: a StateDigits field has bit names, and any other type has
        // none.
        QCOMPARE(it.bitNames.isEmpty(), it.type != RecordItem::StateDigits);
    }
}

void FieldLists::checkTextsOnlyOnDigits(const QList<RecordItem> &items)
{
    for (const RecordItem &it : items) {
        QCOMPARE(int(it.visibility), 0);
        QVERIFY(it.decoder != nullptr);
        if (it.type != RecordItem::StateDigits) {
            QVERIFY(it.valueTexts.isEmpty());
            QVERIFY(it.bitNames.isEmpty());
        }
    }
}

void FieldLists::checkDecodersWithinEnds(const QList<RecordItem> &items)
{
    for (const RecordItem &item : items) {
        if (!item.decoder)
            continue;
        // QVERIFY2 names the failing field, since an end of zero or below cannot size a buffer.
        QVERIFY2(item.end > 0, qPrintable(item.name));
        // The trailing () zero-fills the array, and its size is exactly end, so a read at or past
        // end leaves the allocation.
        std::unique_ptr<quint8[]> exact(new quint8[std::size_t(item.end)]());
        item.decoder(exact.get());
    }
}

QVariant FieldLists::decode(const QList<RecordItem> &items, const QString &key, const Patch &bytes, int size)
{
    const int index = FindItemIndex(items, key);
    if (index < 0)
        return QVariant(QStringLiteral("<no field>"));
    // `size` must exceed every patch offset, because the patch bytes are written without a range
    // check.
    std::unique_ptr<quint8[]> record(new quint8[std::size_t(size)]());
    for (const auto &b : bytes)
        record[b.first] = b.second;
    return items.at(index).decoder(record.get());
}

void FieldLists::checkValue(const QVariant &value, int metaType, const QString &expected)
{
    QCOMPARE(int(value.userType()), metaType);
    // Floats are compared as floats, not as text, so an expected "1.50" matches a value of 1.5.
    if (metaType == QMetaType::Float) {
        QCOMPARE(value.toFloat(), expected.toFloat());
        return;
    }
    // The fixed pattern drops milliseconds and the zone from date-times; times come out in ISO
    // form such as 08:09:10.
    const QString text = metaType == QMetaType::QDateTime
                             ? value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                         : metaType == QMetaType::QTime ? value.toTime().toString(Qt::ISODate)
                                                        : value.toString();
    QCOMPARE(text, expected);
}

Patch byte(int offset, quint8 v)
{
    return {{offset, v}};
}

Patch le16(int offset, quint16 v)
{
    // Low byte first: 0x1234 at offset 10 gives {10, 0x34} and {11, 0x12}.
    return {{offset, quint8(v & 0xFF)}, {offset + 1, quint8(v >> 8)}};
}

Patch le32f(int offset, float f)
{
    quint32 v;
    // memcpy copies the float's bit pattern; 1.0f has bits 0x3F800000 and so patches 0x00, 0x00,
    // 0x80, 0x3F.
    std::memcpy(&v, &f, 4);
    return {{offset, quint8(v)},
            {offset + 1, quint8(v >> 8)},
            {offset + 2, quint8(v >> 16)},
            {offset + 3, quint8(v >> 24)}};
}
