/*
 * Builds the field list of format 23-1 in the constructor: a stamp, then one RecordItem per value,
 * each with a DecoderKit accessor for its bytes. All texts translate under the QObject context,
 * the same name given to recordStamp. Several bytes carry both part of a masked numeric word and a
 * flag bit. The words at 6, 8, 12 and 14 are read through masks, while bits of bytes 7, 9, 13 and
 * 15 feed the digit fields. Byte 25 holds reeving in bits 0 to 3 and four operation bits in bits 4
 * to 7.
 */
#include "tpchr23_1.h"

#include "cranerows.h"
#include "decoderkit.h"

#include <QObject>

using namespace DecoderKit;

// Pressure example under the 6.25 / 256 rule: raw 256 gives 256 x 625 / 25600 = 6.25 MPa, and raw
// 1024 gives 25 MPa. The first two Operations digits come from bit 7 of bytes 5 and 9, and
// Restrictions read byte 26 from bit 7 down to bit 0.
Tpchr23_1::Tpchr23_1()
{
    // Every entry below passes this visibility.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // onOff is the legend of Operations, Restrictions and Outputs, while Flags passes its own Not
    // set / Set legend.
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};

    // clang-format off
    items
        << recordStamp("QObject")
        << RecordItem(RecordItem::Number, "UgStr", QObject::tr("Boom angle"), QObject::tr("deg"), 2, 0, 90, 90, wrapped88<4>, shown)
        << RecordItem(RecordItem::Number, "LStr", QObject::tr("Boom length"), QObject::tr("m"), fixed88<U16<6, 0, 0x3FFF>>, shown)
        // x 6.25 / 256
        << RecordItem(RecordItem::Number, "Pp", QObject::tr("Piston hydraulic pressure"), QObject::tr("Mpa"), times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", QObject::tr("Rod hydraulic pressure"), QObject::tr("Mpa"), times<U16<14, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "Np", QObject::tr("Reeving"), none, asUInt<U8<25, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "Nm", QObject::tr("Index mode"), none, asUInt<U8<11, 7>>, shown)
        << RecordItem(RecordItem::Number, "Q", QObject::tr("Load weight"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", QObject::tr("Radius"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", QObject::tr("Tip Height"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", QObject::tr("Max. load"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", QObject::tr("Load"), "%", pairGuarded<U8<24>, 16, 22>, shown)
        << RecordItem(RecordItem::Number, "KrenX", QObject::tr("Kren X"), QObject::tr("deg"), 2, dividedBy<U16<8, 0, 0x7FFF>, 256, -20>, shown)
        << RecordItem(RecordItem::Number, "KrenY", QObject::tr("Kren Y"), QObject::tr("deg"), 2, dividedBy<U16<10, 0, 0x7FFF>, 256, -20>, shown)
        << RecordItem(RecordItem::StateDigits, "Operations", QObject::tr("Operations"), onOff,
                      {QObject::tr("Fast leb"), QObject::tr("Fast boom"), QObject::tr("Falling of main hook"),
                       QObject::tr("Rising of main hook"), QObject::tr("Boom lowering"), QObject::tr("Boom lifting")},
                      digits<Bit<5, 7>, Bit<9, 7>, Bit<25, 7>, Bit<25, 6>, Bit<25, 5>, Bit<25, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", QObject::tr("Restrictions"), onOff,
                      {QObject::tr("Sensor fault"), QObject::tr("Power line proximity"), QObject::tr("Maximum kren"),
                       QObject::tr("Hook down"), QObject::tr("Hook up"), QObject::tr("Maximum radius"),
                       QObject::tr("Minimum radius"), QObject::tr("Overload")},
                      digits<Bit<26, 7>, Bit<26, 6>, Bit<26, 5>, Bit<26, 4>, Bit<26, 3>, Bit<26, 2>,
                              Bit<26, 1>, Bit<26, 0>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", QObject::tr("Flags"), {QObject::tr("0 = Not set"), QObject::tr("1 = Set")},
                      {QObject::tr("Operator intervent"), QObject::tr("Install mode")},
                      digits<Bit<7, 7>, Bit<7, 6>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", QObject::tr("Outputs"), onOff,
                      {QObject::tr("out2"), QObject::tr("out1")},
                      digits<Bit<15, 7>, Bit<13, 7>>, shown);
    // clang-format on
}
