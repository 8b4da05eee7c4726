// The report of "All records" of a large converted log: time and peak memory of writing its
// HTML file and printing its PDF, beside a reference measured in the same run (the SQLite C
// interface reading the same rows). The goal is bounded memory: at 1,000,000 records the
// process peak stays at or below 500 MB, whatever the log's size.
//
// Usage: bench_view_report [--help] [records]   (default: 1000000)
// The log is a format 99-0 container made by the test writer and converted through the library;
// everything is written in a temporary folder that is removed afterwards.

#include "containerwriter.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat99.h"
#include "packedstampwriter.h"
#include "peakmemory.h"
#include "reportgenerator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>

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
        b.u16(4, quint16(i % 60000)).u16(6, quint16(i % 2000)).u16(8, quint16((i * 3) % 2000));
        b.u8(10, quint8(i % 6)).u8(11, quint8((i / 1000) % 32)).u16(12, quint16((i * 7) % 5000));
        list << b.data();
    }
    ContainerWriter writer;
    writer.formatSection("BENCH-99", 99, 0);
    writer.recordSection("tpchr", 14, list);
    return writer.bytes();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int records = 1000000;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: bench_view_report [records]  (default: 1000000)\n"
                        "Writes and prints the report of all records of a generated 99-0 log in a temporary\n"
                        "folder. Goal: peak memory <= 500 MB at 1,000,000 records.\n");
            return 0;
        }
        bool ok = false;
        records = arg.toInt(&ok);
        if (!ok || records <= 0 || records > 20000000 || i > 1) {
            std::fprintf(stderr, "bench_view_report: cannot read %s (a number of records)\n", argv[i]);
            return 2;
        }
    }
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("TMPDIR", scratch.path().toLocal8Bit());
    DefaultDbLog log(container(records));
    if (!log.ok()) {
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(log.error()));
        return 1;
    }
    LogFormat99_00Converter format;
    FileSection *section = format.FindSection(QStringLiteral("tpchr"));
    const QStringList fields = section->GetItemsNames();
    const long before = PeakMemory::kib();

    // The reference: the same rows read through the C interface.
    double reference = -1;
    {
        sqlite3 *db = *static_cast<sqlite3 *const *>(QSqlDatabase::database().driver()->handle().data());
        sqlite3_stmt *statement = nullptr;
        QElapsedTimer timer;
        timer.start();
        const QByteArray sql = QStringLiteral("SELECT id, %1 FROM tpchr").arg(fields.join(", ")).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            qint64 bytes = 0;
            while (sqlite3_step(statement) == SQLITE_ROW)
                for (int i = 0; i <= fields.size(); ++i)
                    bytes += sqlite3_column_bytes(statement, i);
            reference = bytes > 0 ? timer.nsecsElapsed() / 1e6 : -1;
        }
        sqlite3_finalize(statement);
    }

    const QString html = scratch.filePath("reports/all.html");
    ReportGenerator generator;
    QElapsedTimer timer;
    timer.start();
    // The peak so far, every half minute, while the report works.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString label =
            generator.progressDialog() ? generator.progressDialog()->labelText() : QString();
        std::printf("  %6.0f s: peak %ld MiB, %s\n", timer.elapsed() / 1000.0, PeakMemory::kib() / 1024,
                    qPrintable(label));
        std::fflush(stdout);
    });
    watch.start(30000);
    const QList<QPair<FileSection *, ReportParams>> parts{
        qMakePair(section, ReportParams(qMakePair(kStart, kStart.addSecs(records)), fields))};
    const bool ok = generator.write(parts, html) == 1;
    const double total = timer.nsecsElapsed() / 1e6;
    const long peak = PeakMemory::kib() / 1024;
    std::printf("records: %d, reference (C interface reading the rows): %.0f ms\n", records, reference);
    std::printf("report %s in %.1f s: HTML %.1f MB, PDF %.1f MB\n", ok ? "written" : "FAILED", total / 1000,
                QFileInfo(html).size() / 1e6, QFileInfo(scratch.filePath("reports/all.pdf")).size() / 1e6);
    std::printf("peak memory: %ld MiB (%ld MiB before the report; goal at 1,000,000: 500 MB) %s\n", peak,
                before / 1024, peak * 1048576.0 <= 500e6 ? "met" : "NOT met");
    return ok ? 0 : 1;
}
