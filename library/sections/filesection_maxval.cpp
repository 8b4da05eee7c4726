#include "filesection_maxval.h"

#include "decoderkit.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 16;

} // namespace

FileSection_MaxVal::FileSection_MaxVal(bool show) : FileSection_List(show)
{
    fileName = QStringLiteral("max_val");
    table = QStringLiteral("max_val");
    description = QCoreApplication::translate("QObject", "Crane maximum params");
    type = FileSection::SectionType(type | 0x200);
    reach = int(kPayloadSize);

    const auto N = RecordItem::Number;
    const QString noUnit;
    items.append(RecordItem(N, QStringLiteral("Qmax"),
                            QCoreApplication::translate("QObject", "Max load weight"), noUnit, float32<0>));
    items.append(RecordItem(N, QStringLiteral("RadMax"), QCoreApplication::translate("QObject", "Max radius"),
                            noUnit, float32<4>));
    items.append(RecordItem(N, QStringLiteral("HeightMax"),
                            QCoreApplication::translate("QObject", "Max height"), noUnit, float32<8>));
    items.append(RecordItem(N, QStringLiteral("BoomLenMax"),
                            QCoreApplication::translate("QObject", "Max boom length"), noUnit, float32<12>));
}

bool FileSection_MaxVal::Process(const QByteArray &data)
{
    return FillTableParamValue(data, kPayloadSize);
}
