#pragma once

#include <QByteArray>

// Lays out the recorders' 4-byte packed time stamp (bytes 0..3 of a time-series
// record) from its parts, bit by bit, independently of the library:
// b0 = (year - 2000) | (month >> 2) << 6, b1 = second | (month & 3) << 6,
// b2 = minute | (day >> 3) << 6, b3 = hour | (day & 7) << 5.
// Out-of-range parts are masked to their bit widths, so invalid stamps can be built too.
QByteArray packedStampBytes(int year, int month, int day, int hour, int minute, int second);
