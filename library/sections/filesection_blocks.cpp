/*
 * Counts overload cycles in three load bands, read from counters at bytes 0, 4 and 8 of a 12-byte
 * record, and adds a derived total. The report uses the counter report shared with the cycles
 * section. The chart model shows the three bands without the total.
 */
#include "filesection_blocks.h"

#include "decoderkit.h"

#include "diagrammodel.h"
#include "filesection_cycles13.h"

#include <QCoreApplication>
#include <QtEndian>

using namespace DecoderKit;

FileSection_Blocks::FileSection_Blocks(bool show) : FileSection_List(show)
{
    Define(QStringLiteral("blocks"), QCoreApplication::translate("FileSection_Blocks", "Overload cycles"),
           SectionType(BarChartView | LongTermCentre), 12);

    const auto I = RecordItem::Integer;
    const QString noUnit;
    items.append(
        RecordItem(I, QStringLiteral("(100;110]"), QStringLiteral("(100;110]"), noUnit, asUInt<U32<0>>));
    items.append(
        RecordItem(I, QStringLiteral("(110;125]"), QStringLiteral("(110;125]"), noUnit, asUInt<U32<4>>));
    items.append(RecordItem(I, QStringLiteral(">125"), QStringLiteral(">125"), noUnit, asUInt<U32<8>>));
    // The chart leaves out the last field: the sum must stay last.
    items.append(RecordItem(I, QStringLiteral("summOvrCycles"),
                            QCoreApplication::translate("FileSection_Blocks", "Summary overload cycles"),
                            noUnit, sum<U32<0>, U32<4>, U32<8>>));
}

QStringList FileSection_Blocks::GetReport(ReportParams)
{
    return FileSection_Cycles13::CounterReport(description, table, items);
}

DiagramModel *FileSection_Blocks::GetModel()
{
    // The chart list is a member because the model is given its address, so the list must stay
    // alive for as long as the model uses it.
    chartItems = items;
    if (!chartItems.isEmpty())
        chartItems.removeLast();

    QList<QPair<TitlePosition, QString>> titles;
    titles << qMakePair(TitleLeft, QCoreApplication::translate("FileSection_Blocks", "Cycle count"))
           << qMakePair(TitleBottom, QCoreApplication::translate("FileSection_Blocks", "Load %"));
    return new DiagramModel(table, &chartItems, titles, qMakePair(0.6, 0.7), nullptr);
}
