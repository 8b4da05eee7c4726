/*
 * Builds the "max_val" list section, a 16-byte payload of four floats at offsets 0, 4, 8 and 12.
 * The floats are the maximum load weight, radius, height and boom length, and each is stored as
 * one param/value row without a unit.
 */
#include "filesection_maxval.h"

#include "decoderkit.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>

using namespace DecoderKit;

FileSection_MaxVal::FileSection_MaxVal(bool show) : FileSection_List(show)
{
    Define(QStringLiteral("max_val"), QCoreApplication::translate("QObject", "Crane maximum params"),
           LongTermLowerRight, 16);

    // The four 4-byte fields fill the 16 bytes given to Define, so Process accepts only a payload
    // of exactly that size.
    const auto N = RecordItem::Number;
    const QString noUnit;
    items.append(RecordItem(N, QStringLiteral("Qmax"),
                            QCoreApplication::translate("QObject", "Max load weight"), noUnit, float32<0>));
    items.append(RecordItem(N, QStringLiteral("RadMax"), QCoreApplication::translate("QObject", "Max radius"),
                            noUnit, float32<4>));
    items.append(RecordItem(N, QStringLiteral("HeightMax"),
                            QCoreApplication::translate("QObject", "Max height"), noUnit, float32<8>));
    items.append(RecordItem(N, QStringLiteral("BoomLenMax"),
                            QCoreApplication::translate("QObject", "Max boom length"), noUnit, float32<12>));
}
