/*
 * Character-level helpers that walk a string one UTF-16 code unit at a time and build a new
 * string, reserving the input's length first. They cover membership in a list of characters,
 * replacement of listed characters, filtering to chosen character classes, and transliteration of
 * Cyrillic into Latin. replaceInvalidChars and filterFileNameChars both test each code unit with
 * containsChar's linear scan.
 */
#include "textutils.h"

bool containsChar(QChar c, const QList<QChar> &chars)
{
    // Linear scan; an empty list never matches.
    for (const QChar &x : chars) {
        if (x == c)
            return true;
    }
    return false;
}

QString replaceInvalidChars(const QString &text, const QList<QChar> &invalid, QChar replacement)
{
    QString result;
    result.reserve(text.size());
    for (const QChar &c : text)
        result.append(containsChar(c, invalid) ? replacement : c);
    return result;
}

QString filterFileNameChars(const QString &text, bool keepCyrillic, bool keepLatin, bool keepDigits,
                            const QList<QChar> &allowed)
{
    QString result;
    result.reserve(text.size());
    for (const QChar &c : text) {
        const ushort u = c.unicode();
        // U+0401 and U+0451 lie outside this range, so those two letters are kept only if they are
        // listed in allowed.
        const bool cyrillic = u >= 0x0410 && u <= 0x044F;
        const bool latin = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        const bool digit = u >= '0' && u <= '9';
        // A class counts only when its flag is set, so with every flag false and an empty list the
        // result is empty.
        if ((keepCyrillic && cyrillic) || (keepLatin && latin) || (keepDigits && digit) ||
            containsChar(c, allowed))
            result.append(c);
    }
    return result;
}

QString transliterate(const QString &text)
{
    // Indexed by code unit - U+0410, capitals only.
    static const char *const table[32] = {"A", "B",  "V",  "G",   "D", "E", "Jh", "Z", "I", "I", "K",
                                          "L", "M",  "N",  "O",   "P", "R", "S",  "T", "U", "F", "H",
                                          "C", "Ch", "Sh", "Sch", "",  "I", "",   "E", "U", "Ya"};
    QString result;
    result.reserve(text.size());
    for (const QChar &c : text) {
        const ushort u = c.unicode();
        // Small letters lie exactly 0x20 above their capitals, so both use the same table index
        // and the small letter's Latin text is lower-cased. For example, U+0448 gives index 0x18,
        // the capital's "Sh", which then becomes "sh".
        if (u >= 0x0410 && u <= 0x042F)
            result.append(QLatin1String(table[u - 0x0410]));
        else if (u >= 0x0430 && u <= 0x044F)
            result.append(QString(QLatin1String(table[u - 0x0430])).toLower());
        else
            result.append(c);
    }
    return result;
}
