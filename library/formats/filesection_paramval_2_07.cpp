/*
 * Builds the "param_val" list of crane parameters from a 62-byte payload. It holds ten 32-bit
 * floats at 0 to 36, a boom type code at 40, a beam angle code at 41, then five more floats at 42
 * to 58. Two bytes go through local lookups; every other field is a float shown with two decimals.
 */
#include "filesection_paramval_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

const EnumText kBoomTypes[] = {{0, QT_TRANSLATE_NOOP("FileSection_ParamVal_2_07", "Beam")}};
// Code 0 shows "Beam"; every other value of byte 40 shows the default text.
const EnumTable kBoomType = {"FileSection_ParamVal_2_07",
                             QT_TRANSLATE_NOOP("FileSection_ParamVal_2_07", "Biftting"), kBoomTypes,
                             sizeof kBoomTypes / sizeof kBoomTypes[0]};

// Byte 41: the angles are plain numbers; only the unset text is translated.
QVariant beamAngle(const void *record)
{
    // Codes 0 to 4 index this table. Example: code 1 gives "30" and code 2 gives "15"; code 5 or
    // more gives the translated unset text.
    static const char *const angles[] = {"0", "30", "15", "1", "2"};
    // The code is unsigned, so the single comparison below also bounds the index from below.
    const quint32 code = readU8(record, 41);
    if (code < sizeof angles / sizeof angles[0])
        return QString::fromLatin1(angles[code]);
    return QCoreApplication::translate("FileSection_ParamVal_2_07", "Not setted");
}

} // namespace

FileSection_ParamVal_2_07::FileSection_ParamVal_2_07(bool show) : FileSection_List(show)
{
    // The 62 bytes end with the setpoint float at 58.
    Define(QStringLiteral("param_val"), tr("Crane parameters"), LongTermLowerRight, 62);

    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // The angle reader declares 42 bytes, which is enough for byte 41. Units go through tr, so
    // they translate along with the labels.
    const QString none;
    // clang-format off
    items
        << RecordItem(RecordItem::Number, "MaxQ", tr("Maximum lift capacity, t"), tr("t"), 2, float32<0>, shown)
        << RecordItem(RecordItem::Number, "MinQ", tr("Maximum weight at maximum reach, t"), tr("t"), 2, float32<4>, shown)
        << RecordItem(RecordItem::Number, "MaxR", tr("Maximum radius, m"), tr("m"), 2, float32<8>, shown)
        << RecordItem(RecordItem::Number, "MedR", tr("Maximum reach at maximum weight, m"), tr("m"), 2, float32<12>, shown)
        << RecordItem(RecordItem::Number, "MinR", tr("Minimum radius, m"), tr("m"), 2, float32<16>, shown)
        << RecordItem(RecordItem::Number, "MaxH1", tr("Maximum height hook 1, m"), tr("m"), 2, float32<20>, shown)
        << RecordItem(RecordItem::Number, "MaxH2", tr("Maximum height hook 2, m"), tr("m"), 2, float32<24>, shown)
        << RecordItem(RecordItem::Number, "MinH", tr("Minimal height, m"), tr("m"), 2, float32<28>, shown)
        << RecordItem(RecordItem::Number, "MaxS", tr("Maximum distance, m"), tr("m"), 2, float32<32>, shown)
        << RecordItem(RecordItem::Number, "MaxV", tr("Maximum speed of wind, m/s"), tr("m/s"), 2, float32<36>, shown)
        << RecordItem(RecordItem::Text, "type_str", tr("Boom type"), none, 0, enumText<U8<40>, kBoomType>, shown)
        << RecordItem(RecordItem::Text, "angle_str", tr("Beam angle"), none, 0, reads<42>(&beamAngle), shown)
        << RecordItem(RecordItem::Number, "const_str_nomove", tr("Length of the fixed part of the lifting boom, m"), tr("m"), 2, float32<42>, shown)
        << RecordItem(RecordItem::Number, "const_str_move", tr("Length of the movable part of the lifting boom, m"), tr("m"), 2, float32<46>, shown)
        << RecordItem(RecordItem::Number, "MaxQ1", tr("Setpoint-1 (for accelerated lifting and lowering of cargo), t"), tr("t"), 2, float32<50>, shown)
        << RecordItem(RecordItem::Number, "MaxQ2", tr("Setpoint-2 (for accelerated lifting and lowering of cargo), t"), tr("t"), 2, float32<54>, shown)
        << RecordItem(RecordItem::Number, "MaxQ3", tr("Setpoint-3 (for accelerated change of departure), t"), tr("t"), 2, float32<58>, shown);
    // clang-format on
}
