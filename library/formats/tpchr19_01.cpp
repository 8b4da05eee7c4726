/*
 * Fills `items` once in the constructor with the 19-1 fields: the stamp, boom angle, two rolls,
 * slewing angle, boom length, radius, height, load and four single-bit digit strings. Rows follow
 * display order rather than byte order: the radius word at 14 is listed after the length word at
 * 18.
 */
#include "tpchr19_01.h"

#include "decoderkit.h"

using namespace DecoderKit;

// Bytes 26 and 27 are split between strings. Byte 26 bits 0-1 are the flags and bits 2-7 the first
// six permissions; byte 27 bits 0-1 are the last two permissions and bits 2-5 the outputs. The
// inputs use byte 30 bits 0-4. For the rolls, raw 2560 gives 1 degree and raw -1280 gives -0.5.
Tpchr19_01::Tpchr19_01()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const auto N = RecordItem::Number;
    const auto D = RecordItem::StateDigits;

    // clang-format off
    items
        << recordStamp("Tpchr19_01")
        << RecordItem(N, "AngStr", tr("Boom angle"), tr("deg"), 2, fixed88<U16<4>>, shown)
        // raw / 256 / 10: one unit is 1/2560 degree
        << RecordItem(N, "KrenX", tr("Kren X"), tr("deg"), 2, dividedBy<I16<8>, 2560>, shown)
        << RecordItem(N, "KrenY", tr("Kren Y"), tr("deg"), 2, dividedBy<I16<10>, 2560>, shown)
        << RecordItem(N, "AngAzim", tr("Slewing angle"), tr("deg"), 2, asUInt<U16<12>>, shown)
        << RecordItem(N, "LenStr", tr("Boom length"), tr("m"), fixed88<U16<18>>, shown)
        << RecordItem(N, "RadStr", tr("Boom radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(N, "Height", tr("Height"), tr("m"), 2, fixed88<U16<16>>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, asUInt<U8<24>>, shown)
        << RecordItem(D, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Install mode"), tr("Operator presence pedal")},
                      digits<Bit<26, 0>, Bit<26, 1>>, shown)
        << RecordItem(D, "Permissions", tr("Permissions"), {tr("0 = Forbidden"), tr("1 = Permitted")},
                      {tr("Boom retraction"), tr("Boom extension"), tr("Boom down"), tr("Boom up"), tr("Rotate right"),
                       tr("Rotate left"), tr("Right alignment"), tr("Left alignment")},
                      digits<Bit<26, 2>, Bit<26, 3>, Bit<26, 4>, Bit<26, 5>, Bit<26, 6>, Bit<26, 7>, Bit<27, 0>,
                             Bit<27, 1>>, shown)
        << RecordItem(D, "Inputs", tr("Inputs"), {tr("0 = Unset"), tr("1 = Set")},
                      {tr("Boom overload"), tr("Work without load on top"), tr("Install right supports"),
                       tr("Install left supports"), tr("Left heeling")},
                      digits<Bit<30, 0>, Bit<30, 1>, Bit<30, 2>, Bit<30, 3>, Bit<30, 4>>, shown)
        << RecordItem(D, "Outputs", tr("Outputs"), {tr("0 = Off"), tr("1 = On")},
                      {tr("Unloading valve"), tr("Moves block"), tr("Manual alignment"), tr("Leveling angle [10°..30°]")},
                      digits<Bit<27, 2>, Bit<27, 3>, Bit<27, 4>, Bit<27, 5>>, shown);
    // clang-format on
}
