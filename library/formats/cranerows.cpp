/*
 * Builds the shared crane row groups and bit-name lists; each function takes a translation context
 * and builds its texts through a FieldTexts named tr, so the same literals translate under the
 * caller's context.
 */
#include "cranerows.h"

#include "decoderkit.h"

using namespace DecoderKit;

QList<RecordItem> CraneRows::Boom(const char *context)
{
    const FieldTexts tr(context);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // clang-format off
    return {
        RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -90, 95, 95, dividedBy<U16<4, 0, 0x7FFF>, 256, -20>, shown),
        RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 1, fixed88<U16<6, 0, 0x3FFF>>, shown)};
    // clang-format on
}

QList<RecordItem> CraneRows::SlewAndPressures(const char *context)
{
    const FieldTexts tr(context);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // clang-format off
    return {
        RecordItem(RecordItem::Integer, "UgAz", tr("Slewing angle"), tr("deg"), 0, -1, 361, 361, asUInt<U16<8, 0, 0x1FF>>, shown),
        RecordItem(RecordItem::Number, "Pp", tr("Piston hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<10, 0, 0x7FFF>, 625, 25600>, shown),
        RecordItem(RecordItem::Number, "Psh", tr("Rod hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)};
    // clang-format on
}

QStringList CraneRows::ActionNames(const char *context)
{
    const FieldTexts tr(context);
    return {tr("Turn right"),     tr("Turn left"),       tr("Hoist up"),     tr("Hoist down"),
            tr("Boom extension"), tr("Boom retraction"), tr("Boom lifting"), tr("Boom lowering")};
}

QStringList CraneRows::PermissionNames(const char *context)
{
    const FieldTexts tr(context);
    // Boom extension and retraction share their source texts with ActionNames, so under one
    // context they translate alike.
    return {tr("Hook up"),        tr("Hook down"),       tr("Boom up"),      tr("Boom down"),
            tr("Boom extension"), tr("Boom retraction"), tr("Rotate right"), tr("Rotate left")};
}
