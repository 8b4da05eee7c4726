/*
 * Builds the "sing" list section, one text field read from the whole 16-byte payload and stored as
 * a single param/value row.
 */
#include "filesection_sing.h"

#include "decoderkit.h"

#include "filesection_abstractbasicinfo.h"

using namespace DecoderKit;

FileSection_Sing::FileSection_Sing(bool show) : FileSection_List(show)
{
    Define(QStringLiteral("sing"), QStringLiteral("Sing info"), LongTermUpperRight, 16);

    items.append(RecordItem(RecordItem::Text, QStringLiteral("LMCert"), QStringLiteral("LM Certificate"),
                            QString(), text<0, 16>));
}
