/*
 * Supplies bar-chart tests with data and measurements: counterLog writes counters as 32-bit words
 * into a 20-2 log, storedModel and countsModel write a table on the default database connection
 * and wrap it in a DiagramModel, and markers and countRect read back where a chart placed its
 * count labels.
 */
#include "chartedcounters.h"

#include "containerwriter.h"
#include "countmarker.h"
#include "diagrammodel.h"

#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <QSqlQuery>

namespace {
const QList<quint32> kBlocks = {5, 10, 20};
} // namespace

namespace ChartedCounters {

const QList<quint32> kCycles = {0, 3, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2};
const QStringList kCycleKeys = {"(5;15)",    "[15;25)",   "[25;35)", "[35;45)", "[45;55)",
                                "[55;65)",   "[65;75)",   "[75;85)", "[85;95)", "[95;105)",
                                "[105;115)", "[115;125)", ">125"};

QByteArray counterLog()
{
    Bytes cycles(52);
    // Thirteen counters of four bytes each fill the 52-byte section.
    for (int i = 0; i < kCycles.size(); ++i)
        cycles.u32(4 * i, kCycles.at(i));
    Bytes blocks(12);
    for (int i = 0; i < kBlocks.size(); ++i)
        blocks.u32(4 * i, kBlocks.at(i));
    ContainerWriter writer;
    writer.formatSection("KS-20", 20, 2);
    writer.section("cycles", cycles.data());
    writer.section("blocks", blocks.data());
    return writer.bytes();
}

DiagramModel *storedModel(const QStringList &values, const QStringList &keys, QList<QObject *> &owned)
{
    // A table of the test's own in the log's database: one row per counter, its value column
    // without a type as the conversion makes it, so each value keeps the type it is stored with.
    QSqlQuery sql;
    // Dropping first lets each call start from an empty table.
    if (!sql.exec("DROP TABLE IF EXISTS wide_counts") ||
        !sql.exec("CREATE TABLE wide_counts (param TEXT, value)"))
        return nullptr;
    auto *items = new QList<RecordItem>();
    for (int i = 0; i < values.size(); ++i) {
        const QString name = i < keys.size() ? keys.at(i) : QStringLiteral("c%1").arg(i);
        // Values are spliced in unquoted, as SQL expressions, so "3", "2.5" and "'x'" each keep
        // the kind of value they spell.
        if (!sql.exec(QStringLiteral("INSERT INTO wide_counts VALUES ('%1', %2)").arg(name, values.at(i)))) {
            // The item list is not yet owned by a model, so it is freed here.
            delete items;
            return nullptr;
        }
        *items << RecordItem(RecordItem::Integer, name, name, QString(), nullptr, RecordItem::Shown);
    }
    auto *m = new DiagramModel(QStringLiteral("wide_counts"), items, {}, qMakePair(0.0, 0.0));
    // The model reads the list it was given for as long as it lives.
    QObject::connect(m, &QObject::destroyed, [items] { delete items; });
    owned << m;
    return m;
}

DiagramModel *countsModel(const QList<quint32> &counts, const QStringList &keys, QList<QObject *> &owned)
{
    QStringList values;
    for (quint32 count : counts)
        values << QString::number(count);
    return storedModel(values, keys, owned);
}

QList<QwtPlotMarker *> markers(QwtPlot *plot)
{
    QList<QwtPlotMarker *> list;
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotMarker))
        list << static_cast<QwtPlotMarker *>(item);
    return list;
}

QRectF countRect(QwtPlot *plot, const QwtPlotMarker *marker)
{
    QSizeF size = marker->label().textSize(plot->canvas()->font());
    const auto *count = dynamic_cast<const CountMarker *>(marker);
    if (count && count->upright())
        size.transpose();
    const double x = plot->canvasMap(QwtPlot::xBottom).transform(marker->xValue());
    const double y = plot->canvasMap(QwtPlot::yLeft).transform(marker->yValue());
    // Example: a marker mapped to pixel 100,200 with text 30 by 12 and spacing 4 gives 85,184
    // 30x12, the rectangle's bottom standing the spacing above the mapped point.
    return QRectF(x - size.width() / 2, y - marker->spacing() - size.height(), size.width(), size.height());
}

QString rectText(const QRectF &r)
{
    // Example: the rectangle above reads "85,184 30x12".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace ChartedCounters
