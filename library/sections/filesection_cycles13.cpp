/*
 * Builds the "cycles" bar-chart section, a 52-byte payload of thirteen 32-bit unsigned counters
 * with one counter per load class. The list base stores each counter as a param/value row. The
 * report prints the stored counts above their class labels through the static CounterReport, and
 * the chart reads the same table and field list. A derived section that replaces the table and the
 * fields therefore keeps both the report and the chart.
 */
#include "filesection_cycles13.h"

#include "decoderkit.h"

#include "dbquery.h"
#include "diagrammodel.h"
#include "htmlbuilder.h"

#include <QCoreApplication>
#include <QtEndian>

using namespace DecoderKit;

FileSection_Cycles13::FileSection_Cycles13(bool show) : FileSection_List(show)
{
    Define(QStringLiteral("cycles"), QCoreApplication::translate("FileSection_Cycles13", "Load cycles"),
           SectionType(BarChartView | LongTermCentre), 52);

    // The load classes in per cent; key and caption are the same untranslated label.
    const auto add = [this](const char *label, FieldDecoding decoder) {
        const QString key = QString::fromLatin1(label);
        items.append(RecordItem(RecordItem::Integer, key, key, QString(), decoder));
    };
    add("(5;15)", asUInt<U32<0>>);
    add("[15;25)", asUInt<U32<4>>);
    add("[25;35)", asUInt<U32<8>>);
    add("[35;45)", asUInt<U32<12>>);
    add("[45;55)", asUInt<U32<16>>);
    add("[55;65)", asUInt<U32<20>>);
    add("[65;75)", asUInt<U32<24>>);
    add("[75;85)", asUInt<U32<28>>);
    add("[85;95)", asUInt<U32<32>>);
    add("[95;105)", asUInt<U32<36>>);
    add("[105;115)", asUInt<U32<40>>);
    add("[115;125)", asUInt<U32<44>>);
    add(">125", asUInt<U32<48>>);
}

QStringList FileSection_Cycles13::GetReport(ReportParams)
{
    return CounterReport(description, table, items);
}

DiagramModel *FileSection_Cycles13::GetModel()
{
    QList<QPair<TitlePosition, QString>> titles;
    titles << qMakePair(TitleLeft, QCoreApplication::translate("FileSection_Cycles13", "Cycle count"))
           << qMakePair(TitleBottom, QCoreApplication::translate("FileSection_Cycles13", "Load %"));
    return new DiagramModel(table, &items, titles, qMakePair(0.0, 0.0), nullptr);
}

QStringList FileSection_Cycles13::CounterReport(const QString &description, const QString &table,
                                                const QList<RecordItem> &items)
{
    HtmlBuilder html;
    html.AddHeader(description, 2);
    html.StartTable(QString(), true, HtmlBuilder::AlignCenter, 5, 0);
    QStringList captions;
    QStringList values;
    // Each value is looked up by field name, one query per field. Captions and values grow
    // together, so column i of both rows belongs to the same class.
    for (const RecordItem &item : items) {
        captions << item.caption;
        // Stored values come from the log file: escape them like every data text.
        values << DbQuery::GetParamValue(table, item.name).toString().toHtmlEscaped();
    }
    // The values row comes first and the captions row second, so each count sits above its label.
    html.AddLineToTable(HtmlBuilder::AlignCenter, values, 0, 4);
    html.AddLineToTable(HtmlBuilder::AlignCenter, captions, 0, 4);
    html.EndTable();
    return html.Release();
}
