#pragma once

#include "recorditem.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>

// Reading field lists in tests: their rows as comparable texts, and one
// field decoded from given bytes.
class FieldLists
{
public:
    // "key|caption|unit|type|precision|min,warn,max" of every field, in list order.
    static QStringList rows(const QList<RecordItem> &items);
    // The field's value decoded from a private copy of the record, zero-filled up
    // to the list's reach; a text "<no field>" when the list has no such key.
    static QVariant decode(const QList<RecordItem> &items, const QString &key, const QByteArray &record);
};
