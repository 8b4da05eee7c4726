/*
 * Builds an HTML report as a list of lines: each method appends its tags and texts to lines, which
 * Release hands back, and the R variants run the same method on a throwaway builder and join its
 * lines with newlines into one string. Texts are placed as given, so escaping is the caller's.
 * Tables are made by StartTable, then rows whole (AddLineToTable) or a cell at a time (StartRow,
 * AddCell, EndRow), then EndTable; nothing checks this order. KeptWhole works on text already
 * escaped and wraps some short runs in no-wrap spans.
 */
#include "htmlbuilder.h"

#include <QRegularExpression>

const QLatin1String HtmlBuilder::NoWrapStart("<span style=\"white-space:nowrap\">");
const QLatin1String HtmlBuilder::NoWrapEnd("</span>");

// alignWords follows HtmlAlign's order, so AlignLeft (1) gives "LEFT"; a value outside 0 to 2
// gives an empty word through QStringList::value.
HtmlBuilder::HtmlBuilder()
    : alignWords({QStringLiteral("CENTER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT")})
{
}

void HtmlBuilder::StartDocument(QString title)
{
    lines << QStringLiteral("<HTML>")
          << QStringLiteral("<meta http-equiv=\"Content-type\" content=\"text/html;charset=utf-8\">")
          << QStringLiteral("   <HEAD>") << QStringLiteral("<TITLE>%1</TITLE>").arg(title)
          << QStringLiteral("   </HEAD>") << QStringLiteral("   <BODY>");
}

void HtmlBuilder::EndDocument()
{
    lines << QStringLiteral("   </BODY>") << QStringLiteral("</HTML>");
}

void HtmlBuilder::AddHeader(QString text, int level)
{
    lines << AddHeaderR(text, level);
}

void HtmlBuilder::StartTable(QString caption, bool noBorder, HtmlAlign align, int padding, int spacing)
{
    // Without a border the second placeholder is empty and leaves a double space: AlignLeft,
    // padding 2, spacing 0 give "<TABLE ALIGN=LEFT  CELLPADDING=2 CELLSPACING=0>".
    lines << QStringLiteral("<TABLE ALIGN=%1 %2 CELLPADDING=%3 CELLSPACING=%4>")
                 .arg(alignWords.value(align), noBorder ? QString() : QStringLiteral("BORDER"),
                      QString::number(padding), QString::number(spacing));
    if (!caption.isEmpty())
        lines << QStringLiteral("<CAPTION ALIGN=TOP>%1</CAPTION>").arg(caption);
}

void HtmlBuilder::AddLineToTable(HtmlAlign align, QStringList cells, int count, int fontSize)
{
    // A count above the number of texts pads the row with empty cells, since value(i) past the end
    // is an empty string; a smaller count drops the rest. Three texts with count 5 give five TD
    // cells, the last two empty.
    const int n = count == 0 ? cells.size() : count;
    lines << QStringLiteral("<TR>");
    for (int i = 0; i < n; ++i) {
        QString cell = QStringLiteral("<TD ALIGN=%1>").arg(alignWords.value(align));
        if (fontSize != 0)
            cell += QStringLiteral("<font size=\"%1\">").arg(fontSize);
        cell += cells.value(i);
        if (fontSize != 0)
            cell += QStringLiteral("</font>");
        cell += QStringLiteral("</TD>");
        lines << cell;
    }
    lines << QStringLiteral("</TR>");
}

void HtmlBuilder::AddLineToTable(QStringList cells)
{
    // With no flags, oneLine.value(i) is false for every index, so no cell gets NOWRAP.
    AddLineToTable(cells, {});
}

void HtmlBuilder::AddLineToTable(const QStringList &cells, const QVector<bool> &oneLine)
{
    StartRow();
    // Flags fewer than the cells leave the rest wrapping; extra flags are ignored.
    for (int i = 0; i < cells.size(); ++i)
        AddCell(cells.at(i), oneLine.value(i));
    EndRow();
}

void HtmlBuilder::StartRow()
{
    lines << QStringLiteral("<TR>");
}

void HtmlBuilder::AddCell(const QString &cell, bool oneLine)
{
    lines << (oneLine ? QStringLiteral("<TD NOWRAP>") : QStringLiteral("<TD>")) + cell +
                 QStringLiteral("</TD>");
}

void HtmlBuilder::EndRow()
{
    lines << QStringLiteral("</TR>");
}

void HtmlBuilder::EndTable()
{
    lines << QStringLiteral("</TABLE>");
}

void HtmlBuilder::AddParamPair(int widthPercent, QString name, QString value, int fontSize)
{
    // One small two-cell table per pair, name at the left and value at the right in the same font
    // size; widthPercent 80 gives WIDTH=80%.
    lines << QStringLiteral("<TABLE ALIGN=CENTER WIDTH=%1%>").arg(widthPercent) << QStringLiteral("   <TR>")
          << QStringLiteral("       <TD ALIGN=LEFT><font size=\"%1\">%2</font></TD>")
                 .arg(QString::number(fontSize), name)
          << QStringLiteral("       <TD ALIGN=RIGHT><font size=\"%1\">%2</font></TD>")
                 .arg(QString::number(fontSize), value)
          << QStringLiteral("   </TR>") << QStringLiteral("</TABLE>");
}

void HtmlBuilder::AddCustom(QString line)
{
    lines << line;
}

QStringList HtmlBuilder::Release() const
{
    // The builder keeps its lines, so a later call returns them again with whatever was added
    // since.
    return lines;
}

QString HtmlBuilder::StartDocumentR(QString title)
{
    HtmlBuilder builder;
    builder.StartDocument(title);
    return builder.lines.join(QLatin1Char('\n'));
}

QString HtmlBuilder::EndDocumentR()
{
    HtmlBuilder builder;
    builder.EndDocument();
    return builder.lines.join(QLatin1Char('\n'));
}

QString HtmlBuilder::AddHeaderR(QString text, int level)
{
    // Level 5 or 0 gives "<H2 ALIGN=CENTER>text</H2>".
    if (level < 1 || level > 3)
        level = 2;
    // One pass, so a '%' sequence inside the text is never taken for a placeholder.
    return QStringLiteral("<H%1 ALIGN=CENTER>%2</H%3>")
        .arg(QString::number(level), text, QString::number(level));
}

QString HtmlBuilder::KeptWhole(const QString &escaped)
{
    // Neither pattern can match without "-&gt;" or "(", so such texts come back untouched without
    // running the expression.
    if (!escaped.contains(QLatin1String("-&gt;")) && !escaped.contains(QLatin1Char('(')))
        return escaped;
    // Either a run with no space, comma, semicolon or parenthesis on both sides of an escaped
    // arrow, as "Bypass-&gt;OFF", or a parenthesised number, a space and one to twelve characters,
    // as "(7 sec.)".
    static const QRegularExpression whole(
        QStringLiteral("[^\\s,;()]+-&gt;[^\\s,;()]+|\\(\\d+ [^\\s()]{1,12}\\)"));
    QString kept;
    int from = 0;
    // Copies the text between matches and wraps each match; from marks the end of the last match.
    for (auto found = whole.globalMatch(escaped); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        kept += escaped.midRef(from, match.capturedStart() - from);
        kept += NoWrapStart + match.capturedRef() + NoWrapEnd;
        from = match.capturedEnd();
    }
    // Every match is at least one character long, so from stays 0 only when nothing matched;
    // otherwise the tail after the last match is added.
    return from == 0 ? escaped : kept + escaped.midRef(from);
}
