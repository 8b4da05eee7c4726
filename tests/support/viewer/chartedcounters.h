#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>

class DiagramModel;
class QwtPlot;
class QwtPlotMarker;

// Counters as the bar-chart tests chart them: a log of load-cycle and overload counters, tables
// of values stored as a test asks, and what a chart shows of them.
namespace ChartedCounters {

// Load-cycle counters 0, 3, 7, 1, 0 ... 0, 2 (highest 7), under their keys.
extern const QList<quint32> kCycles;
extern const QStringList kCycleKeys;

// A 20-2 log of those counters (section "cycles") and of overload counters 5, 10, 20
// (section "blocks").
QByteArray counterLog();

// A chart's table of stored values, each an SQL expression, in the open log's database; the keys
// name the counters ("c0", "c1" ... past the keys given). The model goes into `owned`; null when
// the table cannot be written.
DiagramModel *storedModel(const QStringList &values, const QStringList &keys, QList<QObject *> &owned);
// The same of whole counts.
DiagramModel *countsModel(const QList<quint32> &counts, const QStringList &keys, QList<QObject *> &owned);

// The plot's markers, in the order they were attached.
QList<QwtPlotMarker *> markers(QwtPlot *plot);

// Where a count stands on the canvas: centred over its bar, the marker's spacing above the
// bar's top; upright labels are as wide as a line of text is high.
QRectF countRect(QwtPlot *plot, const QwtPlotMarker *marker);

QString rectText(const QRectF &r);

} // namespace ChartedCounters
