// The records time plot over a large converted log: time to load the samples and
// draw the first frame, time of one pan and one zoom replot, and peak memory, beside a
// reference measured in the same run: the SQLite C interface reading the same columns of the
// same rows (the plot's own work is converting and drawing them).
//
// Usage: bench_view_plot [--help] [records ...]   (default: 100000 1000000)
// Each log is a format 99-0 container made by the test writer and converted through the
// library in a temporary folder that is removed afterwards; the plot opens in time mode with
// every numeric field. Goals at 1,000,000 records: first frame <= 1500 ms, peak memory
// <= 300 MB, pan and zoom replots <= 100 ms each.

#include "containerwriter.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat99.h"
#include "packedstampwriter.h"
#include "peakmemory.h"
#include "recordstimeplot.h"
#include "tablemodel.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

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
    const long before = PeakMemory::kib();

    // The reference: the same columns of the same rows through the C interface.
    QStringList names{"id", "RecordDate"};
    for (int c = 1; c < model->columnCount(); ++c) {
        const QString name = model->GetSection(c).name;
        if (name != "RecordDate" && name != "RecordTime" && model->IsFieldDrawable(c))
            names << name;
    }
    double reference = -1;
    {
        const QVariant handle = QSqlDatabase::database().driver()->handle();
        sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
        sqlite3_stmt *statement = nullptr;
        QElapsedTimer timer;
        timer.start();
        if (sqlite3_prepare_v2(db, model->RowsQuery(names).toUtf8().constData(), -1, &statement, nullptr) ==
            SQLITE_OK) {
            double sum = 0;
            while (sqlite3_step(statement) == SQLITE_ROW) {
                sum += sqlite3_column_int64(statement, 0);
                sum += sqlite3_column_bytes(statement, 1);
                for (int i = 2; i < names.size(); ++i)
                    sum += sqlite3_column_double(statement, i);
            }
            reference = sum != 0 ? ms(timer) : -1;
        }
        sqlite3_finalize(statement);
    }

    QElapsedTimer timer;
    timer.start();
    auto *plot = new RecordsTimePlot(nullptr);
    plot->resize(1280, 720);
    plot->setModel(model.get(), 1);
    const double load = ms(timer);
    plot->show();
    // A frame timed before the window is on screen would time nothing.
    if (!QTest::qWaitForWindowExposed(plot))
        std::printf("  the plot window was not exposed; the frame times below are not meaningful\n");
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
    const long peak = PeakMemory::kib() / 1024;

    std::printf("  curves: %d, reference (C interface reading %d columns): %.0f ms\n",
                int(plot->plotCurves().size()), int(names.size()), reference);
    std::printf("  load samples: %.0f ms, first frame: %.0f ms (goal at 1,000,000: 1500 ms)%s\n", load, first,
                records == 1000000 ? (first <= 1500 ? " met" : " NOT met") : "");
    std::printf("  pan replot: %.0f ms, zoom replot: %.0f ms (goal: 100 ms each) %s\n", pan, zoom,
                pan <= 100 && zoom <= 100 ? "met" : "NOT met");
    std::printf("  peak memory: %ld MiB (%ld MiB before the plot opened; goal at 1,000,000: 300 MB)%s\n",
                peak, before / 1024,
                records == 1000000 ? (peak * 1048576.0 <= 300e6 ? " met" : " NOT met") : "");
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
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: bench_view_plot [records ...]  (default: 100000 1000000)\n"
                        "Converts a generated 99-0 log of each size in a temporary folder and opens the\n"
                        "records plot over it. Goals at 1,000,000 records: first frame <= 1500 ms, peak\n"
                        "memory <= 300 MB, pan and zoom replots <= 100 ms each.\n");
            return 0;
        }
        bool ok = false;
        const int count = arg.toInt(&ok);
        if (!ok || count <= 0 || count > 20000000) {
            std::fprintf(stderr, "bench_view_plot: cannot read %s (a number of records)\n", argv[i]);
            return 2;
        }
        counts << count;
    }
    if (counts.isEmpty())
        counts = {100000, 1000000};
    for (int count : qAsConst(counts))
        run(count);
    return 0;
}
