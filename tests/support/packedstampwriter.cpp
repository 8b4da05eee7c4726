/*
 * Keeps each part in its low bits and spreads month and day over the spare top bits.
 */
#include "packedstampwriter.h"

QByteArray packedStampBytes(int year, int month, int day, int hour, int minute, int second)
{
    QByteArray b(4, '\0');
    b[0] = char(((year - 2000) & 0x3F) | ((month >> 2) & 3) << 6);
    b[1] = char((second & 0x3F) | (month & 3) << 6);
    b[2] = char((minute & 0x3F) | ((day >> 3) & 3) << 6);
    b[3] = char((hour & 0x1F) | (day & 7) << 5);
    return b;
}
