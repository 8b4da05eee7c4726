#pragma once

#include "quelvar4global.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>

class QLocale;
class QTextCodec;

// A field decoder turns the start of a raw record into the field's value.
// It knows its own offset, width, scale and encoding. The buffer it gets is
// private to the decoding and writable (text decoders put a terminating zero
// into their field), and it is zero-filled up to the section's reach.
typedef QVariant (*FieldDecoder)(const void *record);

// A decoder with the byte end of what it reads (the first byte it never
// touches), so a field list knows its reach from its rows. The decoder kit's
// rules are such values; a plain function converts with an unknown end.
struct FieldDecoding
{
    static constexpr int UnknownEnd = -1;

    constexpr FieldDecoding(std::nullptr_t = nullptr) : decode(nullptr), end(0) {}
    constexpr FieldDecoding(FieldDecoder decode, int end = UnknownEnd) : decode(decode), end(end) {}

    QVariant operator()(const void *record) const { return decode(record); }

    FieldDecoder decode;
    int end;
};

// One field of a log: a column of a record table or a parameter of a list
// section. A plain value; a copy copies every field. Field lists are built
// once by the format definitions and copied by the sections.
class QUELVAR4_EXPORT RecordItem
{
public:
    typedef FieldDecoding Decoder;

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

    // A new decoder for the same field (a derived list that moves a field keeps its texts).
    void SetDecoder(FieldDecoding decoding);

    // Sets the six given fields; precision, limits and both lists are cleared.
    void BasicInit(RecordType type, const QString &name, const QString &caption, const QString &unit,
                   Decoder decoder, FieldVisibility visibility);

    // The "WINDOWS-1251" codec, looked up at each call; owned by Qt.
    static QTextCodec *Win1251Decoder();
    // One locale object for the whole process, created on first use.
    static QLocale *Locale();

    FieldDecoder decoder;
    // Byte end of what the decoder reads: 0 without decoder, FieldDecoding::UnknownEnd when not known.
    int end;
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

// Bytes a raw record must hold for every decoder of the list: the largest end;
// FieldDecoding::UnknownEnd when a decoder does not state its end.
QUELVAR4_EXPORT int ListReach(const QList<RecordItem> &list);

// Index of the first item with exactly this name; -1 when none (or the name is empty).
QUELVAR4_EXPORT int FindItemIndex(const QList<RecordItem> &list, const QString &name);
QUELVAR4_EXPORT int FindItemIndex(const QList<RecordItem> *list, const QString &name);
// The item with that name inside the (detached) list, or null. Valid until the list changes.
QUELVAR4_EXPORT RecordItem *FindItem(QList<RecordItem> &list, const QString &name);
QUELVAR4_EXPORT RecordItem *FindItem(QList<RecordItem> *list, const QString &name);
// -1: returns the size; out of range: returns the index; else removes it and returns the index.
QUELVAR4_EXPORT int RemoveItemAt(QList<RecordItem> &list, int index);
QUELVAR4_EXPORT int RemoveItemAt(QList<RecordItem> *list, int index);
// Edits of a list a format derives from another, by key. A key that is not in the list is a fault
// of the format's definition (a renamed field would otherwise drop the edit unseen): the edit
// asserts in debug builds, as SectionList does, and changes nothing; the result says whether it
// was made.
//
// Gives the first item with that name a new decoder (a derived list moving a field keeps its texts).
QUELVAR4_EXPORT bool SetItemDecoder(QList<RecordItem> &list, const QString &name, FieldDecoding decoding);
// Inserts the items after the first item with that name.
QUELVAR4_EXPORT bool InsertItemsAfter(QList<RecordItem> &list, const QString &name,
                                      const QList<RecordItem> &items);
// Puts `item` in the place of the first item with its name (a derived list that retypes a field).
QUELVAR4_EXPORT bool ReplaceItem(QList<RecordItem> &list, const RecordItem &item);
QUELVAR4_EXPORT bool ReplaceItem(QList<RecordItem> *list, const RecordItem &item);
// Removes the first item with that name (a field a version or a section leaves out).
QUELVAR4_EXPORT bool DropItem(QList<RecordItem> &list, const QString &name);

// Removes the first item with that name and returns its position, or the list's size when there is
// none (a caller inserts a replacement there, so an absent field is appended at the end).
QUELVAR4_EXPORT int RemoveItem(QList<RecordItem> &list, const QString &name);
QUELVAR4_EXPORT int RemoveItem(QList<RecordItem> *list, const QString &name);
// Appends the decimal text of value to text and returns a copy of the result.
QUELVAR4_EXPORT QString AppendNumber(QString &text, unsigned int value);
