#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "filesection_records.h"
#include "logformat99.h"
#include "oddstoredvalues.h"
#include "plotlog99.h"
#include "plotsamplestore.h"
#include "printedpdf.h"
#include "recorddetailsmodel.h"
#include "recordplotpicker.h"
#include "recordstimeplot.h"
#include "reportgenerator.h"
#include "tablemodel.h"
#include "viewerlogwindow.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <QBrush>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The columns of the 99-0 records that hold each kind of value; "Pressure 1" made a Number of two
// decimals.
const char *const kColumns[OddStoredValue::Columns] = {"prs2", "prs1", "RecordDate", "RecordTime",
                                                       "cur_oper"};

bool red(const QVariant &brush)
{
    return brush.canConvert<QBrush>() && brush.value<QBrush>().color() == QColor(Qt::red);
}

} // namespace

// One stored value reads alike in every view and on paper: the details pane, the graph's tracker
// and the printed report show what the time table shows (tst_tablemodel's oneReading holds the
// table, the lists and the HTML to the same values), none of them an empty cell unmarked; and the
// graph draws no point where a record holds no number.
class TestStoredReadings : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    std::unique_ptr<DefaultDbLog> m_log;
    std::unique_ptr<LogFormat99_00Converter> m_format;

    FileSection *records() const { return m_format->FindSection(QStringLiteral("tpchr")); }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        QStandardPaths::setTestModeEnabled(true);
        m_log.reset(new DefaultDbLog(PlotLog99::container()));
        QVERIFY2(m_log->ok(), qPrintable(m_log->error()));
        m_format.reset(new LogFormat99_00Converter());
        QList<RecordItem> &items = records()->items;
        const int prs1 = FindItemIndex(items, QStringLiteral("prs1"));
        QVERIFY(prs1 >= 0);
        items[prs1].type = RecordItem::Number;
        items[prs1].precision = 2;
        for (int c = 0; c < OddStoredValue::Columns; ++c) {
            const int field = FindItemIndex(items, QLatin1String(kColumns[c]));
            QVERIFY(field >= 0);
            QCOMPARE(items.at(field).type, OddStoredValue::type(c));
        }
    }

    // Record 2 holds the value in every kind of column; the plot is over the ids, so that a
    // record without a readable date has its place.
    void detailsAndTracker_data()
    {
        QTest::addColumn<int>("row");
        const QList<OddStoredValue> rows = OddStoredValue::all();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows.at(i).tag) << i;
    }
    void detailsAndTracker()
    {
        QFETCH(int, row);
        const OddStoredValue odd = OddStoredValue::all().at(row);
        QSqlQuery update;
        QVERIFY(update.prepare("UPDATE tpchr SET prs2 = ?, prs1 = ?, RecordDate = ?, RecordTime = ?, "
                               "cur_oper = ? WHERE id = 2"));
        for (int c = 0; c < OddStoredValue::Columns; ++c)
            update.addBindValue(odd.stored);
        QVERIFY(update.exec());
        const auto restore = qScopeGuard([] {
            QSqlQuery back;
            back.exec("UPDATE tpchr SET prs2 = 7, prs1 = 15, RecordDate = '2015-06-26T10:00:10', "
                      "RecordTime = '10:00:10', cur_oper = 'prepare' WHERE id = 2");
        });

        std::unique_ptr<TableModel> model(qobject_cast<TableModel *>(records()->GetModel()));
        QVERIFY(model);
        model->SetTimeFrame(DbQuery::EveryRecord().first, DbQuery::EveryRecord().second);
        model->RebuildQuery();
        QCOMPARE(model->rowCount(), 4);
        RecordsTimePlot plot(nullptr);
        plot.setModel(model.get(), 0);
        plot.setDetailsModelRow(1);
        RecordDetailsModel *details = plot.detailsModel();
        auto *list = plot.findChild<QTableView *>(QStringLiteral("frameDataView"));
        QVERIFY(list);
        for (int c = 0; c < OddStoredValue::Columns; ++c) {
            int column = -1;
            for (int k = 1; k < model->columnCount(); ++k) {
                if (model->GetSection(k).name == QLatin1String(kColumns[c]))
                    column = k;
            }
            QVERIFY(column > 0);
            const QString shown = odd.shown[c];
            const bool marked = odd.marked[c];
            QVERIFY(odd.stored.isNull() || marked || !shown.trimmed().isEmpty() || c == OddStoredValue::Text);
            const QModelIndex value = details->index(column, 2);
            QCOMPARE(value.data().toString(), shown);
            QCOMPARE(value.data(Qt::ToolTipRole).toString(), shown);
            QCOMPARE(red(value.data(Qt::ForegroundRole)), marked);
            list->setCurrentIndex(details->index(column, 1));
            QCOMPARE(plot.plotPicker()->trackerTextF(QPointF(2, 50)).text(),
                     QStringLiteral("x=2\n%1=%2").arg(details->index(column, 1).data().toString(), shown));
            // A record that holds no number has no point on its field's curve.
            if (QwtPlotCurve *curve = plot.curveOfColumn(uint(column))) {
                QCOMPARE(std::isnan(curve->sample(1).y()), odd.stored.isNull() || marked);
                QVERIFY(!std::isnan(curve->sample(0).y()));
            } else {
                QVERIFY(c != OddStoredValue::Integer && c != OddStoredValue::Number);
            }
        }
    }

    // "Pressure 1" over records 10, X, 40, 20 with X NULL, a text or a blob of digits: no point
    // and no line at record 2, none at 0 above all (the range runs from 10 to 40); the records
    // either side keep their places. The first record holding no number changes no range.
    void noPointWhereNoNumber_data()
    {
        QTest::addColumn<QString>("stored"); // an SQL literal
        QTest::addColumn<bool>("first");     // record 1 holds no number either
        QTest::newRow("NULL") << "NULL" << false;
        QTest::newRow("abc") << "'abc'" << false;
        QTest::newRow("blob of digits") << "X'3132'" << false;
        QTest::newRow("abc, the first record NULL") << "'abc'" << true;
    }
    void noPointWhereNoNumber()
    {
        QFETCH(QString, stored);
        QFETCH(bool, first);
        QSqlQuery update;
        QVERIFY(update.exec(QStringLiteral("UPDATE tpchr SET prs1 = %1 WHERE id = 2").arg(stored)));
        if (first)
            QVERIFY(update.exec(QStringLiteral("UPDATE tpchr SET prs1 = NULL WHERE id = 1")));
        const auto restore = qScopeGuard([] {
            QSqlQuery back;
            back.exec("UPDATE tpchr SET prs1 = 15 WHERE id = 2");
            back.exec("UPDATE tpchr SET prs1 = 10 WHERE id = 1");
        });
        std::unique_ptr<TableModel> model(qobject_cast<TableModel *>(records()->GetModel()));
        model->SetTimeFrame(DbQuery::EveryRecord().first, DbQuery::EveryRecord().second);
        model->RebuildQuery();
        RecordsTimePlot plot(nullptr);
        plot.resize(900, 600);
        plot.setModel(model.get(), 0);
        const int column = 10; // "Pressure 1"
        QCOMPARE(model->GetSection(column).name, QStringLiteral("prs1"));
        QwtPlotCurve *curve = plot.curveOfColumn(uint(column));
        QVERIFY(curve);
        QCOMPARE(curve->dataSize(), size_t(4));
        // From 10 (or from 20, the first record aside) to 40.
        QVERIFY(first ? std::isnan(curve->sample(0).y()) : curve->sample(0).y() == 0.0);
        QVERIFY(std::isnan(curve->sample(1).y()));
        QCOMPARE(curve->sample(2).y(), 100.0);
        QCOMPARE(curve->sample(3).y(), first ? 0.0 : 100.0 / 3);

        // Drawn: the curve's colour stands in no pixel column from a little past record 1 to a
        // little before record 3, and it does between records 3 and 4, where its line runs.
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QwtPlot *graph = plot.plot();
        graph->replot();
        const QImage image = graph->canvas()->grab().toImage();
        const QRgb colour = curve->pen().color().rgb();
        const auto painted = [&](int x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == colour)
                    return true;
            }
            return false;
        };
        const int one = qRound(graph->transform(QwtPlot::xBottom, 1));
        const int three = qRound(graph->transform(QwtPlot::xBottom, 3));
        const int four = qRound(graph->transform(QwtPlot::xBottom, 4));
        QVERIFY(three - one > 20 && four - three > 20);
        QVERIFY(painted((three + four) / 2));
        for (int x = first ? 0 : one + 4; x <= three - 4; ++x)
            QVERIFY2(!painted(x), qPrintable(QString::number(x)));
        // The tracker says what is stored there.
        auto *list = plot.findChild<QTableView *>(QStringLiteral("frameDataView"));
        list->setCurrentIndex(plot.detailsModel()->index(column, 1));
        const QString shown = stored == "NULL" ? "" : stored == "'abc'" ? "abc" : "X'3132'";
        QCOMPARE(plot.plotPicker()->trackerTextF(QPointF(2, 50)).text(), "x=2\nPressure 1=" + shown);
    }

    // On paper: a table of a row for each odd value, printed. Each row's line holds what the
    // table shows; a long text, in a table of its own (it takes a group of columns to itself), cut
    // as a view cuts it, a pair of surrogates whole.
    void printedAsShown_data()
    {
        QTest::addColumn<bool>("longs");
        QTest::newRow("short values") << false;
        QTest::newRow("long texts") << true;
    }
    void printedAsShown()
    {
        QFETCH(bool, longs);
        const QString table = longs ? QStringLiteral("odd_long") : QStringLiteral("odd_short");
        QSqlQuery create;
        QVERIFY(create.exec(
            QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, Count, Weight, Day, Clock, Note)")
                .arg(table)));
        QList<OddStoredValue> rows;
        for (const OddStoredValue &odd : OddStoredValue::all()) {
            // A word of hundreds of digits breaks anywhere on paper: the table's reading holds it.
            const bool cut = odd.shown[0].endsWith(QLatin1String("characters)"));
            if (cut == longs && (cut || odd.shown[0].size() < 100))
                rows << odd;
        }
        QSqlQuery insert;
        QVERIFY(insert.prepare(
            QStringLiteral("INSERT INTO %1 (Count, Weight, Day, Clock, Note) VALUES (?, ?, ?, ?, ?)")
                .arg(table)));
        for (const OddStoredValue &odd : qAsConst(rows)) {
            for (int c = 0; c < OddStoredValue::Columns; ++c)
                insert.addBindValue(odd.stored);
            QVERIFY(insert.exec());
        }
        QList<RecordItem> items;
        const QStringList names{"Count", "Weight", "Day", "Clock", "Note"};
        for (int c = 0; c < OddStoredValue::Columns; ++c)
            items << RecordItem(OddStoredValue::type(c), names.at(c), names.at(c), QString(), 2, nullptr,
                                RecordItem::Shown);
        FileSection_Records odd(table, QStringLiteral("Odd values"), &items, true);
        ReportGenerator generator;
        const QString html = scratch.filePath(table + ".html");
        QCOMPARE(generator.write({qMakePair(static_cast<FileSection *>(&odd),
                                            ReportParams(DbQuery::EveryRecord(), names))},
                                 html),
                 1);
        const QList<QStringList> pages = PrintedPdf::pagesOf(scratch.filePath(table + ".pdf"));
        QStringList lines;
        for (const QStringList &page : pages)
            lines << page;
        const QString text = lines.join(QLatin1Char(' '));
        QVERIFY(!text.contains(QChar(QChar::ReplacementCharacter)));
        for (int i = 0; i < rows.size(); ++i) {
            const OddStoredValue &row = rows.at(i);
            if (longs) {
                // Cut in every column: its length five times, each right after the last
                // character kept.
                const QString shown = row.shown[0];
                const int cut = shown.indexOf(QChar(0x2026));
                QCOMPARE(text.count(shown.mid(cut).section(QLatin1Char(' '), 1, 1)),
                         int(OddStoredValue::Columns));
                QCOMPARE(text.count(shown.mid(cut - 3, 4)), int(OddStoredValue::Columns));
                continue;
            }
            QStringList cells{QString::number(i + 1)};
            for (const QString &cell : row.shown) {
                if (!cell.trimmed().isEmpty())
                    cells << cell.trimmed();
            }
            const QString expected = cells.join(QLatin1Char(' '));
            QVERIFY2(lines.contains(expected), qPrintable(expected + " in\n" + lines.join('\n')));
        }
    }
};

QTEST_MAIN(TestStoredReadings)
#include "tst_storedreadings.moc"
