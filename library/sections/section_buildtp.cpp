/*
 * Reads tpchr forward once and drives two pieces of state in the same pass: a three-row window
 * that may fix the hook threshold, and a lift state machine that tracks each lift's peak row. The
 * peaks are gathered in memory and written at the end in one InsertRows call, into a table with
 * the section's item names that is created when missing. Columns maps item names to row positions,
 * so the SELECT must list the columns in GetItemsNames order.
 */
#include "section_buildtp.h"

#include "dbquery.h"
#include "wallclock.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlQuery>
#include <QtGlobal>

#include <cstdlib>

namespace {

// Loads of 250 t and more are no data: they neither open a lift nor become its peak.
constexpr float kNoDataLoad = 250.0f;
// A quiet window sets the hook only if its first load is below this. For example, Q 0.3 gives a
// threshold of 0.7, while Q 0.6 leaves 0.6 in place.
constexpr double kHookMaxWeight = 0.6;
// Three rows give two gaps, and each gap must be at least 21 s for the window to count as quiet.
constexpr int kHookWindow = 3;

struct Columns
{
    int psh;
    int q;
    int mz;
    int date;

    float Q(const QStringList &row) const { return row.at(q).toFloat(); }
    // Mz is read as a base-10 integer, so a text like "120.5" reads as 0, which never becomes a
    // peak or passes the 99 test.
    int Mz(const QStringList &row) const { return row.at(mz).toInt(nullptr, 10); }
    float Psh(const QStringList &row) const { return row.at(psh).toFloat(); }
    QDateTime Date(const QStringList &row) const { return WallClock::fromText(row.at(date)); }
};

// Whether the window shows the hook at rest: rows at least 21 s apart, a load that
// hardly moves and no rod pressure.
bool quietWindow(const QList<QStringList> &window, const Columns &c)
{
    for (int i = 0; i + 1 < window.size(); ++i) {
        const QStringList &a = window.at(i);
        const QStringList &b = window.at(i + 1);
        if (c.Date(b) < c.Date(a).addSecs(21))
            return false;
        if (std::abs(c.Mz(a) - c.Mz(b)) > 3)
            return false;
        if (c.Psh(a) > 3.0f || c.Psh(b) > 3.0f)
            return false;
    }
    return true;
}

} // namespace

Section_BuildTp::Section_BuildTp(bool show) : FileSection_Records(show) {}

Section_BuildTp::Section_BuildTp(QString table, QString description, QList<RecordItem> *items, bool show)
    : FileSection_Records(show)
{
    this->table = table;
    this->description = description;
    type = SectionType(BuildSection | TimeTableView | RecordsTab);
    this->items = *items;
    AddRemarkRecordItem();
}

bool Section_BuildTp::Process(const QByteArray &)
{
    Columns c;
    c.psh = FindItemIndex(items, QStringLiteral("Psh"));
    c.q = FindItemIndex(items, QStringLiteral("Q"));
    c.mz = FindItemIndex(items, QStringLiteral("Mz"));
    c.date = FindItemIndex(items, QStringLiteral("RecordDate"));
    // Psh is optional. Without it the hook is never estimated and the threshold stays 0.6, whereas
    // Q, Mz and RecordDate are required.
    if (c.q < 0 || c.mz < 0 || c.date < 0)
        return false;

    const QStringList names = GetItemsNames();
    if (!DbQuery::TableExist(table) && !DbQuery::AddTable(table, names))
        return false;

    QSqlQuery source;
    source.setForwardOnly(true);
    // An empty tpchr fails the section just like a failed SELECT.
    if (!source.exec(QStringLiteral("SELECT %1 FROM tpchr").arg(names.join(QStringLiteral(", ")))) ||
        !source.next()) {
        DbQuery::NoteFault(source.lastError());
        return false;
    }

    float threshold = 0.6f;
    bool hookFound = false;
    bool inLift = false;
    QDateTime liftStart;
    QStringList peak;
    QList<QStringList> results;
    QList<QStringList> window;

    do {
        QStringList row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i)
            row << source.value(i).toString();

        // Window collection stops for good once the hook is found. From then on the threshold is
        // fixed, including for a lift that is already open.
        if (!hookFound && c.psh >= 0) {
            window.append(row);
            if (window.size() >= kHookWindow && quietWindow(window, c)) {
                const double q = double(c.Q(window.first()));
                if (q < kHookMaxWeight) {
                    threshold = float(q + 0.4);
                    qDebug().noquote() << QStringLiteral("mHook = %1").arg(q);
                    hookFound = true;
                }
            }
            // Only the last three rows stay, so each new row is tested with the two before it.
            while (window.size() > kHookWindow)
                window.removeFirst();
        }

        const float q = c.Q(row);
        if (!inLift) {
            // With threshold 0.6, the Q values 0.2, 1.5, 2.0 and 0.5 play out like this: 1.5 opens
            // a lift, 2.0 replaces the peak if its Mz is higher, and 0.5 closes the lift. A row at
            // exactly the threshold opens a lift, but it would close an open one.
            if (q >= threshold && q < kNoDataLoad) {
                inLift = true;
                peak = row;
                liftStart = c.Date(row);
            }
        } else if (q > threshold && c.Date(row) < liftStart.addSecs(3600)) {
            if (c.Mz(row) > c.Mz(peak) && q < kNoDataLoad)
                peak = row;
        } else {
            // The row that closes a lift does not open the next one.
            inLift = false;
            if (c.Mz(peak) > 99)
                results.append(peak);
        }
    } while (source.next());
    // A read error in mid-table fails the section before anything is inserted.
    if (DbQuery::NoteFault(source.lastError()))
        return false;

    // A lift still open at the end of the table is dropped.
    qDebug().noquote() << QStringLiteral("Add tp lines from tpchr, count %1").arg(results.size());

    // A failed commit loses the lines, so it fails the section.
    return DbQuery::InsertRows(table, names, results);
}
