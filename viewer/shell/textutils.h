#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Small text helpers for turning device texts into file names.
// They work on UTF-16 code units; surrogate halves are judged one by one.

// Whether the list holds the code unit.
bool containsChar(QChar c, const QList<QChar> &chars);

// Every code unit found in the list becomes the replacement; the length stays.
QString replaceInvalidChars(const QString &text, const QList<QChar> &invalid, QChar replacement);

// Keeps Cyrillic А..я (U+0410..U+044F), ASCII letters and ASCII digits as the flags say,
// plus the listed characters; drops everything else.
QString filterFileNameChars(const QString &text, bool keepCyrillic, bool keepLatin, bool keepDigits,
                            const QList<QChar> &allowed);

// Cyrillic capitals to Latin letters; small Cyrillic letters become the lower-case form of their
// capital's transliteration; every other code unit is copied.
QString transliterate(const QString &text);
