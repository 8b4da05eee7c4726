#pragma once

#include "recorditem.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

// Bytes set at their offsets in an otherwise zero record.
typedef QList<QPair<int, quint8>> Patch;

// Reading field lists in tests: their rows as comparable texts, the checks
// every plain record list passes, and one field decoded from given bytes.
class FieldLists
{
public:
    // "key|caption|unit|type|precision|min,warn,max" of every field, in list order.
    static QStringList rows(const QList<RecordItem> &items);
    // The field of that key, or an empty field when the list has none.
    static const RecordItem &item(const QList<RecordItem> &items, const QString &key);
    // Every field is shown, has a decoder, and names its bits exactly when it is a state-digit field.
    static void checkPlainFields(const QList<RecordItem> &items);
    // Every field is shown and has a decoder; only state-digit fields carry value texts or bit names.
    static void checkTextsOnlyOnDigits(const QList<RecordItem> &items);
    // Every decoder reads only below the end it states: each runs on a heap buffer of exactly that size.
    static void checkDecodersWithinEnds(const QList<RecordItem> &items);
    // The field's value decoded from a heap record of exactly `size` bytes, zero but
    // for the patch, so a read past the end shows under the sanitizers; a text
    // "<no field>" when the list has no such key.
    static QVariant decode(const QList<RecordItem> &items, const QString &key, const Patch &bytes, int size);
    // A decoded value is of the given meta type and reads `expected`: a float compared
    // as a float, a date-time as "yyyy-MM-ddTHH:mm:ss", a time in ISO form.
    static void checkValue(const QVariant &value, int metaType, const QString &expected);
};

// A patch of one value, little-endian.
Patch byte(int offset, quint8 v);
Patch le16(int offset, quint16 v);
Patch le32f(int offset, float f);
