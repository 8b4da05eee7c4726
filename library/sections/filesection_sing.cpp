#include "filesection_sing.h"

#include "decoderkit.h"

#include "filesection_abstractbasicinfo.h"

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 16;

} // namespace

FileSection_Sing::FileSection_Sing(bool show) : FileSection_List(show)
{
    fileName = QStringLiteral("sing");
    table = QStringLiteral("sing");
    description = QStringLiteral("Sing info");
    type = FileSection::SectionType(type | 0x400);
    reach = int(kPayloadSize);

    items.append(RecordItem(RecordItem::Text, QStringLiteral("LMCert"), QStringLiteral("LM Certificate"),
                            QString(), text<0, 16>));
}

bool FileSection_Sing::Process(const QByteArray &data)
{
    return FillTableParamValue(data, kPayloadSize);
}
