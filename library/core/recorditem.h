#pragma once

#include "quelvar4global.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLocale;
class QTextCodec;

// A field decoder turns the start of a raw record into the field's value.
// It knows its own offset, width, scale and encoding. The buffer it gets is
// private to the decoding and writable (text decoders put a terminating zero
// into their field), and it is zero-filled up to the section's reach.
typedef QVariant (*FieldDecoder)(const void *record);

// One field of a log: a column of a record table or a parameter of a list
// section. A plain value; a copy copies every field. Field lists are built
// once by the format definitions and copied by the sections.
class QUELVAR4_EXPORT RecordItem
{
public:
    typedef FieldDecoder Decoder;

    enum RecordType
    {
        Number = 0,     // shown with `precision` decimals
        Integer = 1,    // whole number
        Text = 2,       // shown as stored
        Unused = 3,     // no field list uses it
        Date = 4,       // date (and time)
        Time = 5,       // time of day
        StateDigits = 6 // one digit per bit name
    };

    enum FieldVisibility
    {
        Shown = 0,
        Hidden = 1
    };

    RecordItem(RecordType type = Text, const QString &name = QString(), Decoder decoder = nullptr,
               FieldVisibility visibility = Shown);
    RecordItem(RecordType type, const QString &name, const QString &caption, const QString &unit,
               Decoder decoder, FieldVisibility visibility = Shown);
    RecordItem(RecordType type, const QString &name, const QString &caption, const QString &unit,
               unsigned int precision, Decoder decoder, FieldVisibility visibility = Shown);
    // The limits come in the order min, warn, max.
    RecordItem(RecordType type, const QString &name, const QString &caption, const QString &unit,
               unsigned int precision, double min, double warn, double max, Decoder decoder,
               FieldVisibility visibility = Shown);
    RecordItem(RecordType type, const QString &name, const QString &caption, const QStringList &valueTexts,
               const QStringList &bitNames, Decoder decoder, FieldVisibility visibility = Shown);
    explicit RecordItem(const RecordItem *other);

    // Sets the six given fields; precision, limits and both lists are cleared.
    void BasicInit(RecordType type, const QString &name, const QString &caption, const QString &unit,
                   Decoder decoder, FieldVisibility visibility);

    // The "WINDOWS-1251" codec, looked up at each call; owned by Qt.
    static QTextCodec *Win1251Decoder();
    // One locale object for the whole process, created on first use.
    static QLocale *Locale();

    Decoder decoder;
    RecordType type;
    FieldVisibility visibility;
    QString name;
    QString caption;
    QString unit;
    unsigned int precision;
    double min;
    double max;
    double warn;
    QStringList valueTexts;
    QStringList bitNames;
};

// Field-list functions. Pointer forms do the same on *list.

// Index of the first item with exactly this name; -1 when none (or the name is empty).
QUELVAR4_EXPORT int FindItemIndex(const QList<RecordItem> &list, const QString &name);
QUELVAR4_EXPORT int FindItemIndex(const QList<RecordItem> *list, const QString &name);
// The item with that name inside the (detached) list, or null. Valid until the list changes.
QUELVAR4_EXPORT RecordItem *FindItem(QList<RecordItem> &list, const QString &name);
QUELVAR4_EXPORT RecordItem *FindItem(QList<RecordItem> *list, const QString &name);
// -1: returns the size; out of range: returns the index; else removes it and returns the index.
QUELVAR4_EXPORT int RemoveItemAt(QList<RecordItem> &list, int index);
QUELVAR4_EXPORT int RemoveItemAt(QList<RecordItem> *list, int index);
// Removes the first item with that name and returns its position, or the list's size.
QUELVAR4_EXPORT int RemoveItem(QList<RecordItem> &list, const QString &name);
QUELVAR4_EXPORT int RemoveItem(QList<RecordItem> *list, const QString &name);
// Appends the decimal text of value to text and returns a copy of the result.
QUELVAR4_EXPORT QString AppendNumber(QString &text, unsigned int value);
