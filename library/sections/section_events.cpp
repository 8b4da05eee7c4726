/*
 * Builds the events table from the finished tpchr table, in a way chosen by Process. With
 * event-condition rules it copies the tpchr rows that carry a Remark. Otherwise, with a valid
 * EventGraph, it evaluates each tpchr row and writes the rows that yield a text, placing that text
 * in the Event column. The written line keeps the items' column order, so eventColumn must point
 * to where Event sits in items.
 */
#include "section_events.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlQuery>

#include "dbquery.h"
#include "tablemodel.h"

namespace {
const int EventsType = 0xA4; // build section, time-table view, records tab

QString eventsDescription()
{
    return QCoreApplication::translate("QObject", "Events table");
}
} // namespace

Section_Events::Section_Events(QList<RecordItem> *items, EventCondGroup *group, bool show)
    : FileSection_Records(QStringLiteral("events"), eventsDescription(), items, group, show),
      graph(new EventGraph), eventColumn(2)
{
    fileName = QStringLiteral("EmptySection");
    type = FileSection::SectionType(EventsType);
    AddRemarkRecordItem();
}

Section_Events::Section_Events(QList<RecordItem> *items, EventGraph *graph, bool show)
    : FileSection_Records(QStringLiteral("events"), eventsDescription(), items, show), graph(graph),
      eventColumn(2)
{
    fileName = QStringLiteral("EmptySection");
    type = FileSection::SectionType(EventsType);
    AddRemarkRecordItem();
    AddEventRecordItem();
}

// Here graph is null, so Process never reaches ProcessGraph for an object built this way.
Section_Events::Section_Events(bool show) : FileSection_Records(show), graph(nullptr), eventColumn(2)
{
    type = FileSection::SectionType(EventsType);
}

void Section_Events::AddEventRecordItem()
{
    // An existing Event field is reused rather than added twice, and eventColumn follows it.
    const int index = FindItemIndex(items, QStringLiteral("Event"));
    if (index >= 0) {
        eventColumn = index;
        return;
    }
    // A list shorter than the base columns gets the field at its end.
    eventColumn = qBound(0, eventColumn, items.size());
    items.insert(eventColumn,
                 RecordItem(RecordItem::RecordType(2), QStringLiteral("Event"), QStringLiteral("Event"),
                            QString(), nullptr, RecordItem::FieldVisibility(0)));
}

bool Section_Events::Process(const QByteArray &)
{
    // Rules take precedence over a graph. With neither, nothing is built and the section still
    // reports success.
    if (eventGroup && !eventGroup->rules.isEmpty())
        return CopyFromTpchr();
    if (graph && graph->IsValid())
        return ProcessGraph();
    return true;
}

bool Section_Events::CopyFromTpchr()
{
    // An existing table is kept as it is, so a repeated run adds no duplicate rows. The copy needs
    // the events columns to line up with those of tpchr.
    if (DbQuery::TableExist(table))
        return true;
    DbQuery::AddTable(table, GetItemsNames());
    return DbQuery::Exec(
        QStringLiteral("INSERT INTO %1 SELECT * FROM tpchr WHERE Remark IS NOT NULL").arg(table));
}

bool Section_Events::ProcessGraph()
{
    graph->SetItems(&items);
    const QStringList names = GetItemsNames();
    QStringList sourceNames = names;
    // tpchr has no Event column, so Event is left out of the SELECT and inserted into each line
    // afterwards.
    sourceNames.removeAll(QStringLiteral("Event"));

    if (!DbQuery::TableExist(table))
        DbQuery::AddTable(table, names);

    QSqlQuery query;
    query.setForwardOnly(true);
    // id comes first, which gives each row sourceNames.size() + 1 values. It is dropped again with
    // mid(1) before the insert.
    if (!query.exec(QStringLiteral("SELECT id, %1 FROM tpchr").arg(sourceNames.join(QStringLiteral(", "))))) {
        DbQuery::NoteFault(query.lastError());
        return false;
    }
    if (!query.next()) {
        DbQuery::NoteFault(query.lastError());
        return false;
    }

    // Each event line is written as it is found: a long log's lines are never held at once.
    const int columns = sourceNames.size() + 1;
    const bool transaction = DbQuery::Transaction();
    bool ok = true;
    int count = 0;
    QSqlQuery insert = DbQuery::RowPrepare(table, names);
    QStringList row;
    do {
        row.clear();
        for (int c = 0; c < columns; ++c)
            row.append(query.value(c).toString());
        const QString text = graph->Evaluate(row);
        // continue jumps to the while condition, so a row without event text is skipped and
        // reading goes on.
        if (text.isEmpty())
            continue;
        QStringList line = row.mid(1);
        // With eventColumn 2 and source values (a, b, c), the line written is (a, b, text, c).
        line.insert(qBound(0, eventColumn, line.size()), text);
        // The bind runs before the && with ok, so after one failed row the later rows are still
        // written.
        ok = DbQuery::RowBindValues(line, insert) && ok;
        ++count;
    } while (query.next());
    DbQuery::NoteFault(query.lastError());
    // Both statements are finished first, so neither is still active when the transaction commits.
    query.finish();
    insert.finish();

    qDebug().noquote() << QStringLiteral("Add event lines count %1").arg(count);

    // Rows that never reached the file are not written.
    if (transaction)
        ok = DbQuery::Commit() && ok;
    return ok;
}

QStringList Section_Events::GetReport(ReportParams params)
{
    return FileSection_Records::GetReport(params);
}

QSqlQueryModel *Section_Events::GetModel()
{
    return new TableModel(table, &items, nullptr);
}
