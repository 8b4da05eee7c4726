/*
 * Builds an HTML table that documents the state-digit fields of a record list. Each such field
 * gets one row per digit value or bit name, followed by an empty row. The constructor keeps its
 * own copy of the list. Process stores nothing and GetModel returns no model, so GetReport,
 * working from that copy alone, is the section's only output.
 */
#include "buildsection_fielddesc.h"

#include "htmlbuilder.h"

#include <QCoreApplication>

BuildSection_FieldDesc::BuildSection_FieldDesc(QList<RecordItem> *items, bool show) : Section_Build(show)
{
    table = QStringLiteral("field_desc");
    description = QCoreApplication::translate("QObject", "Field descriptions");
    if (items)
        this->items = *items;
}

bool BuildSection_FieldDesc::Process(const QByteArray &data)
{
    Q_UNUSED(data)
    return true;
}

QSqlQueryModel *BuildSection_FieldDesc::GetModel()
{
    return nullptr;
}

QStringList BuildSection_FieldDesc::GetReport(ReportParams params)
{
    Q_UNUSED(params)
    HtmlBuilder html;
    html.AddHeader(description, 2);
    html.StartTable(QString(), false, HtmlBuilder::AlignCenter, 2, 0);
    html.AddLineToTable({QCoreApplication::translate("QObject", "Field"),
                         QCoreApplication::translate("QObject", "Possible values"),
                         QCoreApplication::translate("QObject", "Bit/Description")});

    for (const RecordItem &item : qAsConst(items)) {
        if (item.type != RecordItem::StateDigits)
            continue;
        const int bits = item.bitNames.size();
        const int texts = item.valueTexts.size();
        // The longer of the two lists sets the row count, so a field with 3 bit names and 5 value
        // texts gets 5 rows. Cells past the end of a list stay empty, because valueTexts.value(i)
        // returns an empty string there.
        const int rows = qMax(bits, texts);
        for (int i = 0; i < rows; ++i) {
            // Bits are numbered from the left, counting down: with 3 names the cells read
            // "3-name0", "2-name1" and "1-name2".
            const QString bit =
                i < bits ? QStringLiteral("%1-%2").arg(bits - i).arg(item.bitNames.at(i)) : QString();
            html.AddLineToTable(HtmlBuilder::AlignLeft,
                                {i == 0 ? item.caption : QString(), item.valueTexts.value(i), bit}, 0, 0);
        }
        // An empty row after each field separates it from the next one.
        html.AddLineToTable(HtmlBuilder::AlignLeft, QStringList(), 3, 0);
    }

    html.EndTable();
    return html.Release();
}
