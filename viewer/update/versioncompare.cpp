#include "versioncompare.h"

int VersionCompare::byteClass(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return Number;
    if (c == '.' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
        return Separator;
    // Printable ASCII that is neither a letter, a digit nor the space: punctuation.
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c > 0x20 && c < 0x7F && !letter)
        return Separator;
    return String;
}

int VersionCompare::characterClass(const QByteArray &part)
{
    if (part == ".")
        return Separator;
    if (part.isEmpty())
        return String;
    return byteClass(static_cast<unsigned char>(part.at(0)));
}

QList<QByteArray> VersionCompare::splitVersion(const QByteArray &version)
{
    QList<QByteArray> parts;
    if (version.isEmpty())
        return parts;
    QByteArray current(1, version.at(0));
    int currentClass = characterClass(current);
    for (int i = 1; i < version.size(); ++i) {
        const char c = version.at(i);
        const int cls = byteClass(static_cast<unsigned char>(c));
        if (cls == currentClass && cls != Separator) {
            current.append(c);
        } else {
            parts.append(current);
            current = QByteArray(1, c);
        }
        currentClass = cls;
    }
    parts.append(current);
    return parts;
}

// Digit runs of any length: leading zeros carry no value, then the longer run is the larger
// number and runs of equal length compare byte by byte. No integer conversion, so no overflow.
int VersionCompare::compareNumbers(const QByteArray &a, const QByteArray &b)
{
    int ia = 0;
    while (ia < a.size() - 1 && a.at(ia) == '0')
        ++ia;
    int ib = 0;
    while (ib < b.size() - 1 && b.at(ib) == '0')
        ++ib;
    const int la = a.size() - ia;
    const int lb = b.size() - ib;
    if (la != lb)
        return la < lb ? -1 : 1;
    for (int i = 0; i < la; ++i) {
        const char ca = a.at(ia + i);
        const char cb = b.at(ib + i);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

int VersionCompare::compare(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> partsA = splitVersion(a);
    const QList<QByteArray> partsB = splitVersion(b);
    const int common = qMin(partsA.size(), partsB.size());

    for (int i = 0; i < common; ++i) {
        const QByteArray &pa = partsA.at(i);
        const QByteArray &pb = partsB.at(i);
        const int ca = characterClass(pa);
        const int cb = characterClass(pb);
        if (ca != cb) {
            // A number beats a separator, a separator beats a string.
            if (ca == Number || (ca == Separator && cb == String))
                return 1;
            return -1;
        }
        if (ca == Number) {
            const int r = compareNumbers(pa, pb);
            if (r != 0)
                return r;
        } else if (ca == String) {
            const int n = qMin(pa.size(), pb.size());
            for (int k = 0; k < n; ++k) {
                const unsigned char ba = static_cast<unsigned char>(pa.at(k));
                const unsigned char bb = static_cast<unsigned char>(pb.at(k));
                if (ba != bb)
                    return ba < bb ? -1 : 1;
            }
            if (pa.size() != pb.size())
                return pa.size() < pb.size() ? -1 : 1;
        }
        // Two separators are equal whatever their bytes.
    }

    if (partsA.size() == partsB.size())
        return 0;
    // The first extra part decides: a string marks a pre-release (older), anything else a
    // further release number (newer).
    const bool aLonger = partsA.size() > partsB.size();
    const QByteArray &extra = aLonger ? partsA.at(common) : partsB.at(common);
    const bool longerIsNewer = characterClass(extra) != String;
    return (aLonger == longerIsNewer) ? 1 : -1;
}
