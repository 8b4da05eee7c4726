#include "filesection_craneoptime.h"

#include "decoderkit.h"

#include "filesection_maxval.h"

#include <QCoreApplication>

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 12;

} // namespace

FileSection_CraneOptime::FileSection_CraneOptime(bool show) : FileSection_List(show)
{
    fileName = QStringLiteral("kran_optime");
    table = QStringLiteral("kran_optime");
    description = QCoreApplication::translate("QObject", "Crane oper. times");
    type = FileSection::SectionType(type | 0x200);
    reach = int(kPayloadSize);

    const auto N = RecordItem::Number;
    const QString noUnit;
    items.append(RecordItem(N, QStringLiteral("Mch"),
                            QCoreApplication::translate("QObject", "Operating hours"), noUnit, float32<0>));
    items.append(RecordItem(N, QStringLiteral("q_sum"),
                            QCoreApplication::translate("QObject", "Total lifted weights normalized"), noUnit,
                            float32<4>));
    items.append(RecordItem(N, QStringLiteral("Np"),
                            QCoreApplication::translate("QObject", "Characteristic number"), noUnit,
                            float32<8>));
}

bool FileSection_CraneOptime::Process(const QByteArray &data)
{
    return FillTableParamValue(data, kPayloadSize);
}
