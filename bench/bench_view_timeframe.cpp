// TimeFrameView over the records of a converted 1-1 log: time to show the tab's first screen,
// to switch the time frame and to apply each kind of value filter, each against the same query
// run on a bare TableModel (its first screen of rows fetched and formatted).
//
// Usage: bench_view_timeframe [--help] [records] [database file]
// The log (1,000,000 records by default, one a second from 1 March 2015) is written as a
// container and converted through the library in a temporary folder that is removed at the end;
// a database file given as second argument is read instead (it must hold that log).
// The first screen's goal is absolute (150 ms at 1,000,000 records): its paint time is constant,
// so its ratio to the bare model says little when the queries are fast. A frame or filter is
// timed without the paint of its new screen: at most twice the bare model's time.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "containerwriter.h"
#include "dbquery.h"
#include "filesection.h"
#include "logformat01.h"
#include "quelvar4.h"
#include "recordlogs.h"
#include "recordsfilter.h"
#include "tablemodel.h"
#include "timeframeview.h"

#include <JlCompress.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int kScreenRows = 50;
const int kRepeats = 3;
const QDateTime kStart(QDate(2015, 3, 1), QTime(0, 0, 0));

bool convertLog(int records, const QString &database)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    QList<QByteArray> list;
    list.reserve(records);
    for (int i = 0; i < records; ++i) {
        Bytes r = RecordLogs::record11(kStart.addSecs(i));
        // Load 0..9.99 t, boom length 10 m, outputs cycling through 00, 01, 10, 11.
        r.u16(14, quint16((i % 1000) * 256 / 100)).u16(6, 0x0A00).u8(9, quint8((i % 4) << 6));
        list << r.data();
    }
    const QString input = dir.filePath("bench.zkt");
    QFile file(input);
    const QByteArray log = RecordLogs::log11(list);
    list.clear();
    if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
        return false;
    file.close();

    Quelvar4 facade;
    const QString archive = input + ".tmv4";
    QElapsedTimer timer;
    timer.start();
    if (!facade.startConversion(input, archive))
        return false;
    while (!facade.isFinished())
        QThread::msleep(20);
    if (!facade.isOk()) {
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(facade.errorString()));
        return false;
    }
    std::printf("converted %d records in %.1f s\n", records, timer.elapsed() / 1000.0);
    const QString extracted =
        JlCompress::extractFile(archive, "records.sqlite3", dir.filePath("records.sqlite3"));
    return !extracted.isEmpty() && QFile::rename(extracted, database);
}

// The first screen of a model: its first rows fetched and every cell of them formatted.
void touchScreen(QAbstractItemModel *model)
{
    const int rows = std::min(kScreenRows, model->rowCount());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            model->index(row, column).data();
    }
}

double bestOf(const std::function<void()> &prepare, const std::function<void()> &run)
{
    double best = 1e99;
    for (int i = 0; i < kRepeats; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

struct Case
{
    const char *name;
    QDateTime from;
    QDateTime to;
    QList<RecordsFilter> filters;
    std::function<void(TimeFrameView *)> apply;
};

template <class T> T *child(TimeFrameView *view, const char *name)
{
    return view->findChild<T *>(QLatin1String(name));
}

void refresh(TimeFrameView *view, const char *button)
{
    child<QRadioButton>(view, button)->click();
    child<QPushButton>(view, "refreshTimeButton")->click();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());

    int records = 1000000;
    QString database;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: bench_view_timeframe [records] [database file]\n"
                        "Converts a generated 1-1 log of that many records (default 1000000) in a temporary\n"
                        "folder, or reads the given database of such a log, and times the time-frame view.\n"
                        "Goals: first screen <= 150 ms at 1,000,000 records; each frame and filter, without\n"
                        "the paint of its screen, at most twice the bare model's time.\n");
            return 0;
        }
        bool ok = false;
        if (i == 1 && (records = arg.toInt(&ok), ok) && records > 0 && records <= 20000000)
            continue;
        if (i == 2 && QFileInfo(arg).isFile() && QFileInfo(arg).isReadable()) {
            database = arg;
            continue;
        }
        std::fprintf(stderr, "bench_view_timeframe: cannot read %s\n", argv[i]);
        return 2;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("TMPDIR", scratch.path().toLocal8Bit());
    if (database.isEmpty()) {
        database = scratch.filePath(QString("bench_view_timeframe_%1.sqlite3").arg(records));
        if (!convertLog(records, database)) {
            std::fprintf(stderr, "cannot make the log database %s\n", qPrintable(database));
            return 1;
        }
    }
    if (!DbQuery::OpenDatabase(database)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(database));
        return 1;
    }

    LogFormat01_01Converter format;
    FileSection *section = nullptr;
    for (FileSection *s : format.sections) {
        if (s->table == QLatin1String("tpchr"))
            section = s;
    }
    if (!section)
        return 1;
    QList<RecordItem> *items = &section->items;

    const QDateTime last = kStart.addSecs(records - 1);
    const QDate day = kStart.date().addDays(2);
    const QDateTime periodFrom = kStart.addSecs(records / 3);
    const QDateTime periodTo = periodFrom.addSecs(3 * 3600);

    // The combo rows of the fields filtered below: load weight, outputs, remark.
    const int loadRow = 7;
    const int outputsRow = 15;
    const int remarkRow = 16;

    const QList<Case> cases{
        {"frame all", QDateTime(), last, {}, [](TimeFrameView *v) { refresh(v, "allDatesRadioButton"); }},
        {"frame last 2 hours",
         last.addSecs(-7200),
         last,
         {},
         [](TimeFrameView *v) { refresh(v, "last2HoursRadioButton"); }},
        {"frame day",
         QDateTime(day, QTime(0, 0)),
         QDateTime(day, QTime(23, 59, 59)),
         {},
         [day](TimeFrameView *v) {
             child<QCalendarWidget>(v, "calendarWidget")->setSelectedDate(day);
             refresh(v, "dayRadioButton");
         }},
        {"frame week",
         QDateTime(day, QTime(0, 0)),
         QDateTime(day.addDays(6), QTime(23, 59, 59)),
         {},
         [day](TimeFrameView *v) {
             child<QCalendarWidget>(v, "calendarWidget")->setSelectedDate(day);
             refresh(v, "weekRadioButton");
         }},
        {"frame period",
         periodFrom,
         periodTo,
         {},
         [periodFrom, periodTo](TimeFrameView *v) {
             child<QDateTimeEdit>(v, "startDateTimeEdit")->setDateTime(periodFrom);
             child<QDateTimeEdit>(v, "endDateTimeEdit")->setDateTime(periodTo);
             refresh(v, "periodRadioButton");
         }},
        {"range filter (all)",
         QDateTime(),
         last,
         {RecordsFilter("Q", "Load weight", "5", "6")},
         [](TimeFrameView *v) {
             child<QComboBox>(v, "comboBoxParams")->setCurrentIndex(loadRow);
             child<QLineEdit>(v, "lineEditAnalogMin")->setText("5");
             child<QLineEdit>(v, "lineEditAnalogMax")->setText("6");
             child<QPushButton>(v, "buttonAddFilterValue")->click();
         }},
        {"bit pattern filter (all)",
         QDateTime(),
         last,
         {RecordsFilter("Outputs", "Outputs", "1X", RecordsFilter::BitPattern)},
         [](TimeFrameView *v) {
             child<QComboBox>(v, "comboBoxParams")->setCurrentIndex(outputsRow);
             auto *table = child<QTableWidget>(v, "tableWidgetDiscrSelect");
             qobject_cast<QComboBox *>(table->cellWidget(0, 1))->setCurrentIndex(2);
             child<QPushButton>(v, "buttonAddFilterValue")->click();
         }},
        {"text filter (all)",
         QDateTime(),
         last,
         {RecordsFilter("Remark", "Remark", "", RecordsFilter::Text)},
         [](TimeFrameView *v) {
             child<QComboBox>(v, "comboBoxParams")->setCurrentIndex(remarkRow);
             child<QPushButton>(v, "buttonAddFilterValue")->click();
         }},
    };

    std::printf("%d records, first screen = %d rows, best of %d\n", records, kScreenRows, kRepeats);

    // First screen: a new tab bound to its model and painted ("Last 2 hours").
    const double modelFirst = bestOf([] {},
                                     [&] {
                                         TableModel model("tpchr", items);
                                         model.SetTimeFrame(last.addSecs(-7200), last);
                                         model.RebuildQuery();
                                         touchScreen(&model);
                                     });
    TimeFrameView *view = nullptr;
    const double viewFirst = bestOf(
        [&] {
            delete view;
            view = nullptr;
        },
        [&] {
            view = new TimeFrameView();
            view->resize(1280, 720);
            view->setModel(static_cast<TableModel *>(section->GetModel()));
            view->show();
            view->grab();
        });
    std::printf("%-28s model %8.1f ms  view %8.1f ms  ratio %5.2f  (goal: view <= 150 ms at 1,000,000) %s\n",
                "first screen", modelFirst, viewFirst, viewFirst / modelFirst,
                records != 1000000   ? ""
                : viewFirst <= 150.0 ? "met"
                                     : "NOT met");

    bool withinGoals = viewFirst <= 150.0;
    double applyMs = 0.0;
    for (const Case &c : cases) {
        const double modelMs = bestOf([] {},
                                      [&] {
                                          TableModel model("tpchr", items);
                                          model.SetTimeFrame(c.from.isValid() ? c.from : kStart, c.to);
                                          for (const RecordsFilter &f : c.filters)
                                              model.AddFilter(f);
                                          model.RebuildQuery();
                                          touchScreen(&model);
                                      });
        applyMs = 1e99;
        const double viewMs = bestOf(
            [&] {
                child<QPushButton>(view, "buttonFilterClear")->click();
                refresh(view, c.filters.isEmpty() ? "last2HoursRadioButton" : "allDatesRadioButton");
            },
            [&] {
                QElapsedTimer timer;
                timer.start();
                c.apply(view);
                applyMs = std::min(applyMs, timer.nsecsElapsed() / 1e6);
                // Only the table changes; the rest of the page keeps its pixels.
                child<QTableView>(view, "tableView")->grab();
            });
        // The paint of a screen of rows takes about the same time whatever the query: the goal is
        // on the view's own work, beside the model's.
        const double ratio = applyMs / modelMs;
        withinGoals = withinGoals && ratio <= 2.0;
        std::printf("%-28s model %8.1f ms  view %8.1f ms (paint %6.1f)  ratio %5.2f  rows %d\n", c.name,
                    modelMs, viewMs, viewMs - applyMs, ratio, view->tableModel()->rowCount());
    }
    std::printf("%s\n", withinGoals ? "all within the goals" : "some figures miss their goal");
    delete view;
    DbQuery::CloseDatabase();
    return 0;
}
