#include "filesection_maxval.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>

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
                            QCoreApplication::translate("QObject", "Max load weight"), noUnit,
                            &FloatDecoder<0>));
    items.append(RecordItem(N, QStringLiteral("RadMax"), QCoreApplication::translate("QObject", "Max radius"),
                            noUnit, &FloatDecoder<4>));
    items.append(RecordItem(N, QStringLiteral("HeightMax"),
                            QCoreApplication::translate("QObject", "Max height"), noUnit, &FloatDecoder<8>));
    items.append(RecordItem(N, QStringLiteral("BoomLenMax"),
                            QCoreApplication::translate("QObject", "Max boom length"), noUnit,
                            &FloatDecoder<12>));
}

bool FileSection_MaxVal::Process(const QByteArray &data)
{
    return FillTableParamValue(data, kPayloadSize);
}

QVariant FileSection_MaxVal::ReadFloat(const uchar *bytes)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return QVariant(value);
}
