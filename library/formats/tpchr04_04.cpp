/*
 * Builds the 4-4 row list by copying the rows of a temporary Tpchr04_01, then passing four new
 * StateDigits rows to ReplaceItem under the names of the 4-1 digit strings. The measurement rows
 * and their decoders stay as copied.
 */
#include "tpchr04_04.h"

#include "decoderkit.h"
#include "tpchr04_01.h"

using namespace DecoderKit;

// The 4-1 list with its four digit strings replaced in place.
Tpchr04_04::Tpchr04_04() : items(Tpchr04_01().items)
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                            {tr("Boom extension"), tr("Boom retraction")},
                            digits<Bit<7, 6>, Bit<7, 7>>, shown));
    // Ten names against ten bits, in the same order. Digit 1 is bit 6 of byte 9, and digits 2 to 7
    // run down byte 24 from bit 5 to bit 0.
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                            {tr("Sensor fault"), tr("Maximum radius"), tr("Minimum radius"), tr("Left"),
                             tr("Right"), tr("Wall"), tr("Ceiling"), tr("Power line proximity"),
                             tr("Restricted zone"), tr("Hook up")},
                            digits<Bit<9, 6>, Bit<24, 5>, Bit<24, 4>, Bit<24, 3>, Bit<24, 2>,
                                    Bit<24, 1>, Bit<24, 0>, Bit<9, 5>, Bit<9, 4>, Bit<24, 6>>, shown));
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                            {tr("Operator intervent"), tr("Install mode")},
                            digits<Bit<9, 7>, Bit<5, 7>>, shown));
    // Digit 1 is bit 7 of byte 25 and is named out8, so the names count down as the bits do.
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                            {tr("out8"), tr("out7"), tr("out6"), tr("out5"),
                             tr("out4"), tr("out3"), tr("out2"), tr("out1")},
                            digits<Bit<25, 7>, Bit<25, 6>, Bit<25, 5>, Bit<25, 4>,
                                    Bit<25, 3>, Bit<25, 2>, Bit<25, 1>, Bit<25, 0>>, shown));
    // clang-format on
}
