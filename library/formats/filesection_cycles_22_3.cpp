#include "filesection_cycles_22_3.h"

#include "decoderkit.h"

using namespace DecoderKit;

FileSection_Cycles_22_3::FileSection_Cycles_22_3(bool show) : FileSection_List(show)
{
    Describe(this, "QObject");
}

bool FileSection_Cycles_22_3::Process(const QByteArray &data)
{
    return FillTableParamValue(data, PayloadSize);
}

void FileSection_Cycles_22_3::Describe(FileSection *section, const char *context)
{
    const FieldTexts tr(context);
    section->fileName = QStringLiteral("cycles");
    section->table = QStringLiteral("cycles");
    section->description = tr("Cycles count");
    section->type = FileSection::SectionType(section->type | FileSection::LongTermUpperRight);
    section->reach = int(PayloadSize);
    section->items = QList<RecordItem>() << RecordItem(RecordItem::Integer, "Count", tr("Cycles count"),
                                                       QString(), asUInt<U32<0>>);
}
