/*
 * Builds field descriptions and edits field lists by name. Every constructor goes through
 * BasicInit, which clears precision, limits and both text lists and sets the decoder through
 * SetDecoder, so an item without decoder has end 0. Each constructor then sets only what its own
 * arguments add. The keyed edits share one look-up that asserts in debug builds on a missing key
 * and then leaves the list unchanged.
 */
#include "recorditem.h"

#include <QLocale>
#include <QTextCodec>

#include <algorithm>

RecordItem::RecordItem(RecordType type, const QString &name, Decoder decoder, FieldVisibility visibility)
{
    BasicInit(type, name, name, QString(), decoder, visibility);
}

RecordItem::RecordItem(RecordType type, const QString &name, const QString &caption, const QString &unit,
                       Decoder decoder, FieldVisibility visibility)
{
    BasicInit(type, name, caption, unit, decoder, visibility);
}

RecordItem::RecordItem(RecordType type, const QString &name, const QString &caption, const QString &unit,
                       unsigned int precision, Decoder decoder, FieldVisibility visibility)
{
    BasicInit(type, name, caption, unit, decoder, visibility);
    this->precision = precision;
}

RecordItem::RecordItem(RecordType type, const QString &name, const QString &caption, const QString &unit,
                       unsigned int precision, double min, double warn, double max, Decoder decoder,
                       FieldVisibility visibility)
{
    BasicInit(type, name, caption, unit, decoder, visibility);
    this->precision = precision;
    this->min = min;
    this->max = max;
    this->warn = warn;
}

RecordItem::RecordItem(RecordType type, const QString &name, const QString &caption,
                       const QStringList &valueTexts, const QStringList &bitNames, Decoder decoder,
                       FieldVisibility visibility)
{
    BasicInit(type, name, caption, QString(), decoder, visibility);
    this->valueTexts = valueTexts;
    this->bitNames = bitNames;
}

// Copies through BasicInit and SetDecoder, so the other item's end is kept only when it has a
// decoder; an item with a null decoder and a stale end gets end 0.
RecordItem::RecordItem(const RecordItem *other)
{
    BasicInit(other->type, other->name, other->caption, other->unit,
              FieldDecoding(other->decoder, other->end), other->visibility);
    precision = other->precision;
    min = other->min;
    max = other->max;
    warn = other->warn;
    valueTexts = other->valueTexts;
    bitNames = other->bitNames;
}

void RecordItem::BasicInit(RecordType type, const QString &name, const QString &caption, const QString &unit,
                           Decoder decoder, FieldVisibility visibility)
{
    SetDecoder(decoder);
    this->type = type;
    this->visibility = visibility;
    this->name = name;
    this->caption = caption;
    this->unit = unit;
    precision = 0;
    min = 0.0;
    max = 0.0;
    warn = 0.0;
    valueTexts.clear();
    bitNames.clear();
}

void RecordItem::SetDecoder(FieldDecoding decoding)
{
    decoder = decoding.decode;
    // Ties end to the decoder: a null decoder gives end 0 whatever end was passed, so it adds
    // nothing to ListReach.
    end = decoding.decode ? decoding.end : 0;
}

namespace {

// The index of the key an edit needs; -1 (after an assertion in debug builds) when it is missing.
int editedIndex(const QList<RecordItem> &list, const QString &name)
{
    const int index = FindItemIndex(list, name);
    Q_ASSERT_X(index >= 0, "field list", qPrintable(QStringLiteral("no field %1").arg(name)));
    return index;
}

} // namespace

bool SetItemDecoder(QList<RecordItem> &list, const QString &name, FieldDecoding decoding)
{
    const int index = editedIndex(list, name);
    if (index < 0)
        return false;
    list[index].SetDecoder(decoding);
    return true;
}

bool InsertItemsAfter(QList<RecordItem> &list, const QString &name, const QList<RecordItem> &items)
{
    const int index = editedIndex(list, name);
    if (index < 0)
        return false;
    // Inserting each item one place further keeps their order: with [a, b, c], name a and items
    // [x, y], the list becomes [a, x, y, b, c].
    for (int i = 0; i < items.size(); ++i)
        list.insert(index + 1 + i, items.at(i));
    return true;
}

bool ReplaceItem(QList<RecordItem> &list, const RecordItem &item)
{
    const int index = editedIndex(list, item.name);
    if (index < 0)
        return false;
    list[index] = item;
    return true;
}

bool ReplaceItem(QList<RecordItem> *list, const RecordItem &item)
{
    return ReplaceItem(*list, item);
}

bool DropItem(QList<RecordItem> &list, const QString &name)
{
    const int index = editedIndex(list, name);
    if (index < 0)
        return false;
    list.removeAt(index);
    return true;
}

int ListReach(const QList<RecordItem> &list)
{
    int reach = 0;
    for (const RecordItem &item : list) {
        // One unknown end makes the whole reach unknown, so the rest is not scanned; an empty
        // list, or one with no decoders, reaches 0. Ends 4, 12 and 8 give 12.
        if (item.end == FieldDecoding::UnknownEnd)
            return FieldDecoding::UnknownEnd;
        reach = std::max(reach, item.end);
    }
    return reach;
}

QTextCodec *RecordItem::Win1251Decoder()
{
    // Looked up once: Qt caches codecs under their standard name, so a look-up by this alias
    // walks the converter names every time.
    static QTextCodec *const codec = QTextCodec::codecForName("WINDOWS-1251");
    return codec;
}

QLocale *RecordItem::Locale()
{
    // Function-local static: initialised once, thread-safe, destroyed at exit.
    static QLocale locale;
    return &locale;
}

int FindItemIndex(const QList<RecordItem> &list, const QString &name)
{
    // An empty name matches nothing, not even an item whose name is empty too.
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).name == name)
            return i;
    }
    return -1;
}

int FindItemIndex(const QList<RecordItem> *list, const QString &name)
{
    return FindItemIndex(*list, name);
}

RecordItem *FindItem(QList<RecordItem> &list, const QString &name)
{
    // The list is unshared before the address is taken, so the pointer refers to this list's own
    // storage and not to data that other copies share.
    list.detach();
    const int index = FindItemIndex(list, name);
    return index < 0 ? nullptr : &list[index];
}

RecordItem *FindItem(QList<RecordItem> *list, const QString &name)
{
    return FindItem(*list, name);
}

int RemoveItemAt(QList<RecordItem> &list, int index)
{
    // -1 is what FindItemIndex gives for a missing name; returning the size makes RemoveItem
    // report the append position, e.g. 5 for a list of five.
    if (index == -1)
        return list.size();
    // Any other out-of-range index removes nothing and is handed back as it came.
    if (index < 0 || index >= list.size())
        return index;
    list.removeAt(index);
    return index;
}

int RemoveItemAt(QList<RecordItem> *list, int index)
{
    return RemoveItemAt(*list, index);
}

int RemoveItem(QList<RecordItem> &list, const QString &name)
{
    return RemoveItemAt(list, FindItemIndex(list, name));
}

int RemoveItem(QList<RecordItem> *list, const QString &name)
{
    return RemoveItem(*list, name);
}

QString AppendNumber(QString &text, unsigned int value)
{
    // The caller's text is changed in place: text "T" with value 3 becomes "T3", and a copy of
    // that is returned.
    text.append(QString::number(value));
    return text;
}
