#pragma once

// Table probes shared by the section tests, over the scratch database of CommonSectionDb.

#include "commonsectiondb.h"
#include "dbquery.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

// Rows of a table in id order, every cell as stored: "NULL" for SQL NULL,
// the text for a text value, "<type>:value" for anything that is not text.
inline QList<QStringList> tableRows(const QString &table)
{
    const QStringList columns = CommonSectionDb::columns(table);
    QStringList select;
    for (const QString &c : columns)
        select << QStringLiteral("typeof(%1), %1").arg(c);
    QList<QStringList> rows;
    QSqlQuery query;
    if (columns.isEmpty() ||
        !query.exec(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(select.join(QStringLiteral(", ")), table)))
        return rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i) {
            const QString kind = query.value(2 * i).toString();
            const QString text = query.value(2 * i + 1).toString();
            if (kind == QLatin1String("null"))
                row << QStringLiteral("NULL");
            else if (kind == QLatin1String("text") || columns.at(i) == QLatin1String("id"))
                row << text;
            else
                row << kind + QLatin1Char(':') + text;
        }
        rows << row;
    }
    return rows;
}

inline bool execSql(const QString &sql)
{
    QSqlQuery query;
    const bool ok = query.exec(sql);
    if (!ok)
        qWarning("%s", qPrintable(sql));
    return ok;
}

// A parameter table laid out as the list sections write it, filled by hand.
inline bool makeParamTable(const QString &table, const QList<QPair<QString, QString>> &rows)
{
    if (!execSql(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, param, value)")
                     .arg(table)))
        return false;
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO %1 (param, value) VALUES (?, ?)").arg(table));
    for (const auto &row : rows) {
        insert.addBindValue(row.first);
        insert.addBindValue(row.second.isNull() ? QVariant(QVariant::String) : QVariant(row.second));
        if (!insert.exec())
            return false;
    }
    return true;
}

// Expected report lines, written out from the builder's templates.
inline QStringList pairLines(const QString &name, const QString &value)
{
    return {QStringLiteral("<TABLE ALIGN=CENTER WIDTH=60%>"),
            QStringLiteral("   <TR>"),
            QStringLiteral("       <TD ALIGN=LEFT><font size=\"4\">%1</font></TD>").arg(name),
            QStringLiteral("       <TD ALIGN=RIGHT><font size=\"4\">%1</font></TD>").arg(value),
            QStringLiteral("   </TR>"),
            QStringLiteral("</TABLE>")};
}

// The cell at oneLine (a date) is written NOWRAP.
inline QStringList plainRowLines(const QStringList &cells, int oneLine = -1)
{
    QStringList lines(QStringLiteral("<TR>"));
    for (int i = 0; i < cells.size(); ++i)
        lines << QStringLiteral("<TD%1>%2</TD>").arg(i == oneLine ? " NOWRAP" : "", cells.at(i));
    lines << QStringLiteral("</TR>");
    return lines;
}

inline QStringList alignedRowLines(const QString &align, const QStringList &cells)
{
    QStringList lines(QStringLiteral("<TR>"));
    for (const QString &c : cells)
        lines << QStringLiteral("<TD ALIGN=%1>%2</TD>").arg(align, c);
    lines << QStringLiteral("</TR>");
    return lines;
}

inline const char *tableStartLine()
{
    return "<TABLE ALIGN=CENTER BORDER CELLPADDING=2 CELLSPACING=0>";
}
