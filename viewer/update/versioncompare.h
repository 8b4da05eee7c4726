#pragma once

#include <QByteArray>
#include <QList>

// Orders two version texts such as "2.6.1", "1.0beta2" or "2.6.1 rc".
// A text is split into runs of digits (numbers), runs of other bytes (strings) and single
// separator bytes; the runs are compared pairwise. Pure functions, callable from any thread.
class VersionCompare
{
public:
    enum CharacterClass
    {
        Number = 0,
        String = 1,
        Separator = 2
    };

    VersionCompare() {}

    // -1 when a is older than b, 0 when both name the same version, 1 when a is newer.
    static int compare(const QByteArray &a, const QByteArray &b);
    static QList<QByteArray> splitVersion(const QByteArray &version);
    // Class of a part, taken from its first byte.
    static int characterClass(const QByteArray &part);

private:
    static int byteClass(unsigned char c);
    static int compareNumbers(const QByteArray &a, const QByteArray &b);
};
