#include "filesection_blocks.h"

#include "diagrammodel.h"
#include "filesection_cycles13.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

constexpr unsigned int kPayloadSize = 12;

} // namespace

FileSection_Blocks::FileSection_Blocks(bool show) : FileSection_List(show)
{
    fileName = QStringLiteral("blocks");
    table = QStringLiteral("blocks");
    description = QCoreApplication::translate("FileSection_Blocks", "Overload cycles");
    type = SectionType(WholeSection | BarChartView | LongTermCentre);
    reach = int(kPayloadSize);

    const auto I = RecordItem::Integer;
    const QString noUnit;
    items.append(RecordItem(I, QStringLiteral("(100;110]"), QStringLiteral("(100;110]"), noUnit,
                            &FileSection_Cycles13::CounterDecoder<0>));
    items.append(RecordItem(I, QStringLiteral("(110;125]"), QStringLiteral("(110;125]"), noUnit,
                            &FileSection_Cycles13::CounterDecoder<4>));
    items.append(RecordItem(I, QStringLiteral(">125"), QStringLiteral(">125"), noUnit,
                            &FileSection_Cycles13::CounterDecoder<8>));
    // The chart leaves out the last field: the sum must stay last.
    items.append(RecordItem(I, QStringLiteral("summOvrCycles"),
                            QCoreApplication::translate("FileSection_Blocks", "Summary overload cycles"),
                            noUnit, &SumDecoder));
}

bool FileSection_Blocks::Process(const QByteArray &data)
{
    return FillTableParamValue(data, kPayloadSize);
}

QStringList FileSection_Blocks::GetReport(ReportParams)
{
    return FileSection_Cycles13::CounterReport(description, table, items);
}

DiagramModel *FileSection_Blocks::GetModel()
{
    chartItems = items;
    if (!chartItems.isEmpty())
        chartItems.removeLast();

    QList<QPair<TitlePosition, QString>> titles;
    titles << qMakePair(TitleLeft, QCoreApplication::translate("FileSection_Blocks", "Cycle count"))
           << qMakePair(TitleBottom, QCoreApplication::translate("FileSection_Blocks", "Load %"));
    return new DiagramModel(table, &chartItems, titles, qMakePair(0.6, 0.7), nullptr);
}

QVariant FileSection_Blocks::SumDecoder(const void *record)
{
    const auto *bytes = static_cast<const uchar *>(record);
    // The recorders' sum wraps in 32 bits.
    const quint32 sum = qFromLittleEndian<quint32>(bytes) + qFromLittleEndian<quint32>(bytes + 4) +
                        qFromLittleEndian<quint32>(bytes + 8);
    return QVariant(uint(sum));
}
