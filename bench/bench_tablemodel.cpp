// TableModel over a large time table: time to the first screen of rows, plain
// and filtered, against the sqlite3 shell and the SQLite C API running the
// model's own query text with LIMIT 50.
//
// Usage: bench_tablemodel [rows] [database file]
// The table is generated once (1,000,000 rows of 30 text columns by default)
// and reused while its row count matches.

#include "dbquery.h"
#include "recorditem.h"
#include "recordsfilter.h"
#include "tablemodel.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The number of rows read for the first screen. It matches the LIMIT 50 that main appends for the
// references.
const int kScreenRows = 50;
// Every timing is repeated this many times, and the median is reported.
const int kRepeats = 5;
const int kFlagDigits = 16;
// 1,000,000 rows at 5 s each span 5,000,000 s, about 58 days from the start time.
const int kSecondsPerRecord = 5;
const QDateTime kStart(QDate(2015, 1, 1), QTime(0, 0, 0));

// Six named columns followed by P1 to P20, 26 in all. With the date, time, Flags and Remark that
// makes 30 text columns, or 31 with the id.
QStringList numberColumns()
{
    QStringList names{"Mz", "Lz", "Angle", "Radius", "Height", "Wind"};
    for (int i = 1; names.size() < 26; ++i)
        names << QStringLiteral("P%1").arg(i);
    return names;
}

QStringList allColumns()
{
    return QStringList{"RecordDate", "RecordTime"} + numberColumns() + QStringList{"Flags", "Remark"};
}

// The fields follow the order of allColumns. No decoders are given, since the stored values are
// already text.
QList<RecordItem> fieldList()
{
    QList<RecordItem> items;
    items << RecordItem(RecordItem::Date, "RecordDate", "Date", QString(), nullptr, RecordItem::Shown);
    items << RecordItem(RecordItem::Time, "RecordTime", "Time", QString(), nullptr, RecordItem::Shown);
    for (const QString &name : numberColumns()) {
        if (name == QLatin1String("Mz"))
            items << RecordItem(RecordItem::Number, name, "Load", "%", 2, 0.0, 90.0, 100.0, nullptr,
                                RecordItem::Shown);
        else
            items << RecordItem(RecordItem::Number, name, name, QString(), 2, nullptr, RecordItem::Shown);
    }
    QStringList bits;
    for (int i = 0; i < kFlagDigits; ++i)
        bits << QStringLiteral("bit %1").arg(i);
    items << RecordItem(RecordItem::StateDigits, "Flags", "State", QStringList{"1 = On", "0 = Off"}, bits,
                        nullptr, RecordItem::Shown);
    items << RecordItem(RecordItem::Text, "Remark", "Remark", QString(), nullptr, RecordItem::Shown);
    return items;
}

QDateTime recordTime(qint64 row)
{
    return kStart.addSecs(row * kSecondsPerRecord);
}

// The same packing as the library's num_to_bits, for the in-process reference.
void numToBits(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const unsigned char *text = sqlite3_value_text(argv[0]);
    const int n = text ? int(std::strlen(reinterpret_cast<const char *>(text))) : 0;
    quint32 r = 0;
    for (int p = 0; p < n; ++p) {
        const unsigned char c = text[n - 1 - p];
        if (c < '0' || c > '9')
            break;
        r |= quint32(c - '0') << (p % 32);
    }
    sqlite3_result_int(ctx, qint32(r));
}

bool execOrWarn(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "SQL error: %s\n", error ? error : "?");
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Uses max(id) as the row count, which holds because generate inserts with autoincrement ids from
// 1 and never deletes. Returns -1 for a missing or unreadable file, and 0 for an empty table,
// whose NULL maximum reads as 0.
qint64 storedRows(const QString &path)
{
    if (!QFile::exists(path))
        return -1;
    sqlite3 *db = nullptr;
    qint64 rows = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT max(id) FROM tpchr", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// Always starts from a new file. Journal and sync are off and all rows go into one transaction,
// which keeps generation fast. Returns false on the first failed statement.
bool generate(const QString &path, qint64 rows)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    const QStringList columns = allColumns();
    const QString create = QStringLiteral("CREATE TABLE tpchr (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, %1)")
                               .arg(columns.join(", "));
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << "?";
    const QString insert =
        QStringLiteral("INSERT INTO tpchr (%1) VALUES (%2)").arg(columns.join(", "), marks.join(", "));
    bool ok = execOrWarn(db, "PRAGMA journal_mode=OFF") && execOrWarn(db, "PRAGMA synchronous=OFF") &&
              execOrWarn(db, create.toUtf8().constData()) && execOrWarn(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK;
    // A fixed seed gives the same table on every generation.
    quint64 seed = 0x2545F4914F6CDD1DULL;
    auto next = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    const int numbers = numberColumns().size();
    for (qint64 row = 0; ok && row < rows; ++row) {
        const QDateTime t = recordTime(row);
        QList<QByteArray> values;
        // The date column holds the full ISO date and time, the time column the time alone. For
        // row 1 these are 2015-01-01T00:00:05 and 00:00:05.
        values << t.toString(Qt::ISODate).toLatin1() << t.time().toString(Qt::ISODate).toLatin1();
        for (int c = 0; c < numbers; ++c)
            values << QByteArray::number(double(next() % 10000) / 100.0, 'f', 2);
        // Character b holds bit b of a random word, so num_to_bits later reads the last character
        // as bit 0.
        QByteArray flags(kFlagDigits, '0');
        const quint64 bits = next();
        for (int b = 0; b < kFlagDigits; ++b)
            flags[b] = (bits >> b) & 1 ? '1' : '0';
        values << flags;
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because `values` is rebuilt for every row.
        for (int i = 0; i < values.size(); ++i)
            sqlite3_bind_text(st, i + 1, values[i].constData(), values[i].size(), SQLITE_TRANSIENT);
        // Remark is the last parameter (30). It is "Overload" on every 997th row and NULL
        // elsewhere.
        if (row % 997 == 0)
            sqlite3_bind_text(st, values.size() + 1, "Overload", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(st, values.size() + 1);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok && execOrWarn(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// Takes the upper middle value, index 2 of the 5 repeats. Returns 0 for an empty list.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

struct Case
{
    QString name;
    QDateTime from;
    QDateTime to;
    QList<RecordsFilter> filters;
};

struct Screen
{
    double ms = 0;
    // fetched is the model's row count after the screen was read. shown is the number of rows
    // actually read, at most 50.
    int fetched = 0;
    int shown = 0;
    QString sql;
};

// Builds a new model for each repeat, so nothing it cached carries over between repeats. Every
// cell of the first screen is read for both display and background, covering the reads of each
// cell on that screen. `sql` is the model's query text without the limit.
Screen firstScreen(QList<RecordItem> *items, const Case &c)
{
    Screen s;
    QVector<double> times;
    for (int r = 0; r < kRepeats; ++r) {
        times << timeMs([&] {
            TableModel model("tpchr", items);
            model.SetTimeFrame(c.from, c.to);
            for (const RecordsFilter &f : c.filters)
                model.AddFilter(f);
            model.RebuildQuery();
            // Tables with fewer than 50 matching rows read only the rows they have.
            const int rows = std::min(kScreenRows, model.rowCount());
            const int columns = model.columnCount();
            int shown = 0;
            for (int row = 0; row < rows; ++row) {
                for (int col = 0; col < columns; ++col) {
                    const QModelIndex index = model.index(row, col);
                    shown += model.data(index, Qt::DisplayRole).isValid() ? 1 : 0;
                    model.data(index, Qt::BackgroundRole);
                }
            }
            s.fetched = model.rowCount();
            s.shown = rows;
            s.sql = model.query().lastQuery();
        });
    }
    s.ms = median(times);
    return s;
}

// The sqlite3 shell as a separate process, wall time.
double shellMs(const QString &path, const QString &sql, int *rows)
{
    QVector<double> times;
    for (int r = 0; r < kRepeats; ++r) {
        QProcess shell;
        times << timeMs([&] {
            shell.start("sqlite3", QStringList{"-batch", "-readonly", path, sql});
            shell.waitForFinished(-1);
        });
        if (shell.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3: %s\n", shell.readAllStandardError().constData());
            return -1;
        }
        *rows = shell.readAllStandardOutput().count('\n');
    }
    return median(times);
}

// The SQLite C API in this process: prepare, step, read every column as text.
double apiMs(const QString &path, const QString &sql, int *rows)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_create_function(db, "num_to_bits", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, numToBits,
                            nullptr, nullptr);
    QVector<double> times;
    const QByteArray text = sql.toUtf8();
    for (int r = 0; r < kRepeats; ++r) {
        times << timeMs([&] {
            sqlite3_stmt *st = nullptr;
            *rows = 0;
            // A failed prepare leaves rows at 0, and its short time still counts as one repeat.
            if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK)
                return;
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    sqlite3_column_text(st, c);
                ++*rows;
            }
            sqlite3_finalize(st);
        });
    }
    sqlite3_close(db);
    return median(times);
}

// The shell has no num_to_bits: for the reference it gets the same packing
// written in SQL, exact for the generated state strings of 0 and 1.
QString withoutNumToBits(QString sql)
{
    QStringList terms;
    for (int p = 0; p < kFlagDigits; ++p)
        terms << QStringLiteral("((unicode(substr(Flags, %1, 1)) - 48) << %2)").arg(kFlagDigits - p).arg(p);
    // Replaces every occurrence of the exact text num_to_bits(Flags).
    return sql.replace("num_to_bits(Flags)", "(" + terms.join(" + ") + ")");
}

} // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the benchmark runs without a display, unless a
    // platform is already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Text that does not parse as a number gives 0 rows.
    const qint64 rows = args.size() > 1 ? args.at(1).toLongLong() : 1000000;
    const QString path = args.size() > 2 ? args.at(2) : QDir::temp().filePath("bench_tablemodel.sqlite3");
    QTextStream out(stdout);

    // Regenerates whenever the stored count differs, including when the file is missing (-1). A
    // failed generation with 0 rows requested prints no message.
    if (storedRows(path) != rows) {
        out << "Generating " << rows << " rows x " << allColumns().size() << " text columns in " << path
            << " ..." << Qt::endl;
        const double ms = timeMs([&] {
            if (!generate(path, rows))
                rows == 0 ? void() : void(std::fprintf(stderr, "generation failed\n"));
        });
        out << QString::asprintf("  generated in %.1f s, %.0f MB", ms / 1000, QFileInfo(path).size() / 1e6)
            << Qt::endl;
    } else {
        out << "Reusing " << path << " (" << rows << " rows)" << Qt::endl;
    }
    // TableModel reads through this connection, while the references open the file themselves.
    if (!DbQuery::OpenDatabase(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    QList<RecordItem> items = fieldList();
    const QDateTime first = recordTime(0);
    const QDateTime last = recordTime(rows - 1);

    {
        TableModel model("tpchr", &items);
        QPair<QDateTime, QDateTime> range;
        const double ms = timeMs([&] { range = model.GetFullTimeInterval(); });
        out << QString::asprintf("GetFullTimeInterval (MIN/MAX scan of RecordDate): %.1f ms, %s .. %s", ms,
                                 qPrintable(range.first.toString(Qt::ISODate)),
                                 qPrintable(range.second.toString(Qt::ISODate)))
            << Qt::endl;
    }

    // Fixes the last 8 of 16 digits, so about 1 row in 256, or 0.4%, matches. The pattern below
    // fixes only the first and last digits, so about 1 in 4 match.
    const QString bitRare = QString(kFlagDigits - 8, 'x') + "10110011";
    // The last-10% case starts at row rows * 9 / 10. For 1,000,000 rows that is row 900,000, at
    // start + 4,500,000 s.
    const QList<Case> cases{
        {"first screen, whole table", first, last, {}},
        {"time frame: last 10%", recordTime(rows * 9 / 10), last, {}},
        {"range Mz 95..100 (5%)", first, last, {RecordsFilter("Mz", "Load", "95", "100")}},
        {"range Mz 99.99..100 (0.01%)", first, last, {RecordsFilter("Mz", "Load", "99.99", "100")}},
        {"bits 1x..x1 (25%)",
         first,
         last,
         {RecordsFilter("Flags", "State", "1" + QString(kFlagDigits - 2, 'x') + "1",
                        RecordsFilter::BitPattern)}},
        {"bits, 8 fixed (0.4%)",
         first,
         last,
         {RecordsFilter("Flags", "State", bitRare, RecordsFilter::BitPattern)}},
    };

    int ignored = 0;
    // Measured separately so its start-up cost can be compared with the shell times in the table.
    const double shellStart = shellMs(path, "SELECT 1", &ignored);
    out << QString::asprintf("sqlite3 shell start-up alone (SELECT 1): %.2f ms", shellStart) << Qt::endl;

    out << Qt::endl
        << QString::asprintf("%-30s %10s %8s %12s %8s %12s %8s", "case (50 rows x 31 columns)", "model ms",
                             "fetched", "sqlite3 ms", "ratio", "C API ms", "ratio")
        << Qt::endl;
    bool goals = true;
    for (const Case &c : cases) {
        const Screen s = firstScreen(&items, c);
        // Limiting the model's own query to 50 rows makes the references produce the same first
        // screen.
        const QString limited = s.sql + " LIMIT 50";
        int shellRows = 0;
        int apiRows = 0;
        const double shell = shellMs(path, withoutNumToBits(limited), &shellRows);
        const double api = apiMs(path, limited, &apiRows);
        out << QString::asprintf("%-30s %10.2f %8d %12.2f %8.2f %12.2f %8.2f", qPrintable(c.name), s.ms,
                                 s.fetched, shell, shell > 0 ? s.ms / shell : 0.0, api,
                                 api > 0 ? s.ms / api : 0.0)
            << Qt::endl;
        // A warning line is printed if either reference returns a different number of rows than
        // the model read.
        if (shellRows != s.shown || apiRows != s.shown)
            out << QString::asprintf("  ! rows differ: model %d, shell %d, C API %d", s.shown, shellRows,
                                     apiRows)
                << Qt::endl;
        // Only the whole-table case without filters has the absolute 100 ms goal. Every other case
        // has to stay within twice the shell time, and a failed shell run (-1) fails the goal.
        if (c.filters.isEmpty() && c.from == first)
            goals = goals && s.ms <= 100.0;
        else
            goals = goals && shell > 0 && s.ms <= 2 * shell;
    }
    out << Qt::endl
        << "Goals: first screen within 100 ms; each filtered first screen within 2x of the sqlite3 shell: "
        << (goals ? "met" : "NOT met") << Qt::endl
        << "(shell: wall time of one sqlite3 process, start-up included; for bit patterns the shell gets"
        << Qt::endl
        << " num_to_bits written in SQL. C API: the same query text prepared and stepped in this process.)"
        << Qt::endl;
    DbQuery::CloseDatabase();
    return 0;
}
