// The records time plot over a large converted log: time to load the samples and
// draw the first frame, time of one pan and one zoom replot, and peak memory.
//
// Usage: bench_view_plot [records ...]   (default: 100000 1000000)
// Each log is a format 99-0 container made by the test writer and converted
// through the library; the plot opens in time mode with every numeric field.

#include "containerwriter.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat99.h"
#include "packedstampwriter.h"
#include "recordstimeplot.h"
#include "tablemodel.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const QDateTime kStart(QDate(2015, 1, 1), QTime(0, 0, 0));

QByteArray container(int records)
{
    QList<QByteArray> list;
    list.reserve(records);
    for (int i = 0; i < records; ++i) {
        const QDateTime at = kStart.addSecs(i);
        const QDate d = at.date();
        const QTime t = at.time();
        Bytes b(14);
        b.put(0, packedStampBytes(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()));
        const double phase = i / 500.0;
        b.u16(4, quint16(i % 60000));
        b.u16(6, quint16(1000 + 900 * std::sin(phase)));
        b.u16(8, quint16(1000 + 900 * std::cos(phase / 3)));
        b.u8(10, quint8(i % 6));
        b.u8(11, quint8((i / 1000) % 32));
        b.u16(12, quint16((i * 7) % 5000));
        list << b.data();
    }
    ContainerWriter writer;
    writer.formatSection("BENCH-99", 99, 0);
    writer.recordSection("tpchr", 14, list);
    return writer.bytes();
}

long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void run(int records)
{
    std::printf("records: %d\n", records);
    DefaultDbLog log(container(records));
    if (!log.ok()) {
        std::printf("  conversion failed: %s\n", qPrintable(log.error()));
        return;
    }
    LogFormat99_00Converter format;
    std::unique_ptr<TableModel> model(
        qobject_cast<TableModel *>(format.FindSection(QStringLiteral("tpchr"))->GetModel()));
    model->SetTimeFrame(kStart, kStart.addSecs(records));
    model->RebuildQuery();
    const long before = peakKb();

    QElapsedTimer timer;
    timer.start();
    auto *plot = new RecordsTimePlot(nullptr);
    plot->resize(1280, 720);
    plot->setModel(model.get(), 1);
    const double load = ms(timer);
    plot->show();
    QTest::qWaitForWindowExposed(plot);
    QwtPlot *qwt = plot->plot();
    // Grabbing the canvas paints it whole, as the first frame on screen does.
    qwt->replot();
    qwt->canvas()->grab();
    const double first = ms(timer);

    const QwtScaleDiv div = qwt->axisScaleDiv(QwtPlot::xBottom);
    const double width = div.upperBound() - div.lowerBound();
    timer.restart();
    qwt->setAxisScale(QwtPlot::xBottom, div.lowerBound() + width / 10, div.upperBound() + width / 10);
    qwt->replot();
    qwt->canvas()->grab();
    const double pan = ms(timer);
    timer.restart();
    qwt->setAxisScale(QwtPlot::xBottom, div.lowerBound() + width / 4, div.upperBound() - width / 4);
    qwt->replot();
    qwt->canvas()->grab();
    const double zoom = ms(timer);

    std::printf("  load samples: %.0f ms, first frame: %.0f ms (goal at 1,000,000: 3000 ms)\n", load, first);
    std::printf("  pan replot: %.0f ms, zoom replot: %.0f ms (goal: 100 ms each)\n", pan, zoom);
    std::printf("  peak memory: %ld MiB (%ld MiB before the plot opened)\n", peakKb() / 1024, before / 1024);
    delete plot;
    model.reset();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QString::fromLocal8Bit(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {100000, 1000000};
    for (int count : counts) {
        if (count > 0)
            run(count);
    }
    return 0;
}
