/*
 * Builds the "kran_optime" list section, a 12-byte payload of three floats at offsets 0, 4 and 8.
 * The FileSection_List base stores each float as one param/value row.
 */
#include "filesection_craneoptime.h"

#include "decoderkit.h"

#include "filesection_maxval.h"

#include <QCoreApplication>

using namespace DecoderKit;

FileSection_CraneOptime::FileSection_CraneOptime(bool show) : FileSection_List(show)
{
    Define(QStringLiteral("kran_optime"), QCoreApplication::translate("QObject", "Crane oper. times"),
           LongTermLowerRight, 12);

    // All three fields are unitless Numbers, and at 4 bytes each they fill the 12 bytes given to
    // Define exactly.
    const auto N = RecordItem::Number;
    const QString noUnit;
    items.append(RecordItem(N, QStringLiteral("Mch"),
                            QCoreApplication::translate("QObject", "Operating hours"), noUnit, float32<0>));
    items.append(RecordItem(N, QStringLiteral("q_sum"),
                            QCoreApplication::translate("QObject", "Total lifted weights normalized"), noUnit,
                            float32<4>));
    items.append(RecordItem(N, QStringLiteral("Np"),
                            QCoreApplication::translate("QObject", "Characteristic number"), noUnit,
                            float32<8>));
}
