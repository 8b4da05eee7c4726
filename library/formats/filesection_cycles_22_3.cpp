/*
 * Builds the one-counter "cycles" section. Describe sets names, kind, payload size and the field
 * on any list section, so both this class and format 19-1 use it with their own translation
 * context.
 */
#include "filesection_cycles_22_3.h"

#include "decoderkit.h"

using namespace DecoderKit;

FileSection_Cycles_22_3::FileSection_Cycles_22_3(bool show) : FileSection_List(show)
{
    Describe(this, "QObject");
}

void FileSection_Cycles_22_3::Describe(FileSection_List *section, const char *context)
{
    // The local tr hides the class's tr, so every text below is translated under context.
    const FieldTexts tr(context);
    // PayloadSize 4 is exactly the one uint32 the field reads at 0.
    section->Define(QStringLiteral("cycles"), tr("Cycles count"), FileSection::LongTermUpperRight,
                    PayloadSize);
    section->items = QList<RecordItem>() << RecordItem(RecordItem::Integer, "Count", tr("Cycles count"),
                                                       QString(), asUInt<U32<0>>);
}
