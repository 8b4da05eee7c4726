#include "tpchr04_04.h"

#include "decoderkit.h"
#include "tpchr04_01.h"

#include <QObject>

using namespace DecoderKit;

// The 4-1 list with its four digit strings replaced in place.
Tpchr04_04::Tpchr04_04() : items(Tpchr04_01().items)
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};

    // clang-format off
    ReplaceItem(items, QStringLiteral("Actions"),
                 RecordItem(RecordItem::StateDigits, "Actions", QObject::tr("Actions"), onOff,
                            {QObject::tr("Boom extension"), QObject::tr("Boom retraction")},
                            digits<Bit<7, 6>, Bit<7, 7>>, shown));
    ReplaceItem(items, QStringLiteral("Restrictions"),
                 RecordItem(RecordItem::StateDigits, "Restrictions", QObject::tr("Restrictions"), onOff,
                            {QObject::tr("Sensor fault"), QObject::tr("Maximum radius"), QObject::tr("Minimum radius"), QObject::tr("Left"),
                             QObject::tr("Right"), QObject::tr("Wall"), QObject::tr("Ceiling"), QObject::tr("Power line proximity"),
                             QObject::tr("Restricted zone"), QObject::tr("Hook up")},
                            digits<Bit<9, 6>, Bit<24, 5>, Bit<24, 4>, Bit<24, 3>, Bit<24, 2>,
                                    Bit<24, 1>, Bit<24, 0>, Bit<9, 5>, Bit<9, 4>, Bit<24, 6>>, shown));
    ReplaceItem(items, QStringLiteral("Flags"),
                 RecordItem(RecordItem::StateDigits, "Flags", QObject::tr("Flags"), {QObject::tr("0 = Not set"), QObject::tr("1 = Set")},
                            {QObject::tr("Operator intervent"), QObject::tr("Install mode")},
                            digits<Bit<9, 7>, Bit<5, 7>>, shown));
    ReplaceItem(items, QStringLiteral("Outputs"),
                 RecordItem(RecordItem::StateDigits, "Outputs", QObject::tr("Outputs"), onOff,
                            {QObject::tr("out8"), QObject::tr("out7"), QObject::tr("out6"), QObject::tr("out5"),
                             QObject::tr("out4"), QObject::tr("out3"), QObject::tr("out2"), QObject::tr("out1")},
                            digits<Bit<25, 7>, Bit<25, 6>, Bit<25, 5>, Bit<25, 4>,
                                    Bit<25, 3>, Bit<25, 2>, Bit<25, 1>, Bit<25, 0>>, shown));
    // clang-format on
}
