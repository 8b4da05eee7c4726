#include "tpchr04_01.h"

#include "cranerows.h"
#include "decoderkit.h"

#include <QObject>

using namespace DecoderKit;

Tpchr04_01::Tpchr04_01()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};

    // clang-format off
    items
        << CraneRows::Stamp("QObject")
        << RecordItem(RecordItem::Number, "UgStr", QObject::tr("Boom angle"), QObject::tr("deg"), 2, -10, 125, 125, wrapped88<4>, shown)
        << RecordItem(RecordItem::Number, "LStr", QObject::tr("Boom length"), QObject::tr("m"), 1, fixed88<U16<6, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", QObject::tr("Slewing angle"), QObject::tr("deg"), asUInt<U16<8, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Number, "Pp", QObject::tr("Piston hydraulic pressure"), QObject::tr("Mpa"), 2, 0, 1000, 1000, times<U16<10, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", QObject::tr("Rod hydraulic pressure"), QObject::tr("Mpa"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "Npol", QObject::tr("Reeving"), none, asUInt<U8<23, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "Nstr", QObject::tr("Equipment key"), none, asUInt<U8<23, 4>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", QObject::tr("Kontur key"), none, asUInt<U8<9, 1, 7>>, shown)
        << RecordItem(RecordItem::Number, "Q", QObject::tr("Load weight"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", QObject::tr("Radius"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", QObject::tr("Tip Height"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", QObject::tr("Max. load"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", QObject::tr("Load"), "%", pairGuarded<U8<22>, 14, 20>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", QObject::tr("Actions"), onOff,
                      CraneRows::ActionNames("QObject"),
                      digits<Bit<24, 6>, Bit<24, 7>, Bit<24, 4>, Bit<24, 5>, Bit<24, 2>, Bit<24, 3>, Bit<24, 0>, Bit<24, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", QObject::tr("Restrictions"), onOff,
                      {QObject::tr("Sensor fault"), QObject::tr("Maximum radius"), QObject::tr("Minimum radius"), QObject::tr("Left"),
                       QObject::tr("Right"), QObject::tr("Wall"), QObject::tr("Ceiling"), QObject::tr("Power line proximity"),
                       QObject::tr("Restricted zone"), QObject::tr("Hook up"), QObject::tr("Hook down")},
                      digits<Bit<9, 6>, Bit<25, 5>, Bit<25, 4>, Bit<25, 3>, Bit<25, 2>, Bit<25, 1>,
                              Bit<25, 0>, Bit<9, 5>, Bit<9, 4>, Bit<25, 6>, Bit<25, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", QObject::tr("Flags"), {QObject::tr("0 = Not set"), QObject::tr("1 = Set")},
                      {QObject::tr("Not used"), QObject::tr("Operator intervent"), QObject::tr("Install mode"), QObject::tr("Fast leb")},
                      digits<Bit<7, 7>, Bit<9, 7>, Bit<5, 7>, Bit<7, 6>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", QObject::tr("Outputs"), onOff,
                      {QObject::tr("out2"), QObject::tr("out1")},
                      digits<Bit<13, 7>, Bit<11, 7>>, shown);
    // clang-format on
}
