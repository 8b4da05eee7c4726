/*
 * Builds the "ogr" limits list from a 28-byte payload: two signed 16-bit azimuth limits at 0 and
 * 2, five 32-bit floats from byte 4, then enable bits in bytes 24 to 26. All enable bits share one
 * two-text table. The outputs section derives from this class and reads other bits of the same
 * bytes.
 */
#include "filesection_limits_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// A clear bit matches the single listed value, 0. A set bit gives 1, which is not listed, so it
// shows the table's default text.
const EnumText kFlagStates[] = {{0, QT_TRANSLATE_NOOP("FileSection_Limits_2_07", "disabled")}};
const EnumTable kFlag = {"FileSection_Limits_2_07", QT_TRANSLATE_NOOP("FileSection_Limits_2_07", "enebled"),
                         kFlagStates, sizeof kFlagStates / sizeof kFlagStates[0]};

} // namespace

FileSection_Limits_2_07::FileSection_Limits_2_07(bool show) : FileSection_List(show)
{
    // The kind and the 28-byte size set here stay in force in the outputs section, which only
    // renames the table and replaces the items.
    Define(QStringLiteral("ogr"), tr("Crane limits"), LongTermCentre, 28);

    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // Byte 24 gives bits 0 to 7: azimuth, radius, heights and three coordinate protections. Byte
    // 25 gives only bit 7 here, because its lower bits belong to the outputs section. Byte 26
    // gives bits 0 to 3: the two sensors and the two load charts.
    const RecordItem::RecordType flag = RecordItem::Text;
    // clang-format off
    items
        << RecordItem(RecordItem::Integer, "LmtAzLeft", tr("Azimuth to left limit, deg"), none, 0, asInt<I16<0>>, shown)
        << RecordItem(RecordItem::Integer, "LmtAzRight", tr("Azimuth to right limit, deg"), none, 0, asInt<I16<2>>, shown)
        << RecordItem(RecordItem::Number, "LmtRadius", tr("Radius limit, m"), none, 2, float32<4>, shown)
        << RecordItem(RecordItem::Number, "LmtMaxH", tr("Max height limit, m"), none, 2, float32<8>, shown)
        << RecordItem(RecordItem::Number, "LmtMinH", tr("Min height limit, m"), none, 2, float32<12>, shown)
        << RecordItem(RecordItem::Number, "LmtHeightP1", tr("Height limit p1, m"), none, 2, float32<16>, shown)
        << RecordItem(RecordItem::Number, "LmtHeightP2", tr("Height limit p2, m"), none, 2, float32<20>, shown)
        << RecordItem(flag, "EnAzLeft", tr("Limit azimuth to left"), none, 0, enumText<Bit<24, 0>, kFlag>, shown)
        << RecordItem(flag, "EnAzRight", tr("Limit azimuth to right"), none, 0, enumText<Bit<24, 1>, kFlag>, shown)
        << RecordItem(flag, "EnRadius", tr("Radius limit"), none, 0, enumText<Bit<24, 2>, kFlag>, shown)
        << RecordItem(flag, "EnMaxH", tr("Max height limit"), none, 0, enumText<Bit<24, 3>, kFlag>, shown)
        << RecordItem(flag, "EnMinH", tr("Min height limit"), none, 0, enumText<Bit<24, 4>, kFlag>, shown)
        << RecordItem(flag, "EnKoordP1", tr("Coordinate protection p1"), none, 0, enumText<Bit<24, 5>, kFlag>, shown)
        << RecordItem(flag, "EnKoordP2", tr("Coordinate protection p2"), none, 0, enumText<Bit<24, 6>, kFlag>, shown)
        << RecordItem(flag, "EnKoordHook", tr("Coordinate protection of hook"), none, 0, enumText<Bit<24, 7>, kFlag>, shown)
        << RecordItem(flag, "EnKoordBoom", tr("Coordinate protection of boom"), none, 0, enumText<Bit<25, 7>, kFlag>, shown)
        << RecordItem(flag, "EnPathDat", tr("Path sensor"), none, 0, enumText<Bit<26, 0>, kFlag>, shown)
        << RecordItem(flag, "EnHoistDat", tr("Aux hoist sensor"), none, 0, enumText<Bit<26, 1>, kFlag>, shown)
        << RecordItem(flag, "EnMain", tr("Main loadchart"), none, 0, enumText<Bit<26, 2>, kFlag>, shown)
        << RecordItem(flag, "En2k", tr("2x polispast loadchart"), none, 0, enumText<Bit<26, 3>, kFlag>, shown);
    // clang-format on
}
