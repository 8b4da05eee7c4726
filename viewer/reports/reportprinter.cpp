#include "reportprinter.h"

#include "htmlbuilder.h"
#include "storedvalue.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

namespace {

// The step the type of a wide table is made smaller by, in points.
constexpr qreal PointStep = 0.5;
// Measured widths are taken this much wider, for the kerning the measure does not see.
constexpr qreal WidthSlack = 1.03;

// The resolution QTextDocument::print takes the document's margins in: the screen's, as Qt's
// own default resolution is found.
QPointF sourceDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return QPointF(96, 96);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return QPointF(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    return QPointF(100, 100);
}

QString readLine(QIODevice *device)
{
    QByteArray line = device->readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

bool isTag(const QString &line, QLatin1String tag)
{
    return line.trimmed().compare(tag, Qt::CaseInsensitive) == 0;
}

// What one text of the report carries onto paper at most, as much as a view's cell shows: a
// longer one is cut, its length shown, so that no cell holds the layout for long.
constexpr int PrintedCharacters = StoredValue::ShownCharacters;

// The line with each text between its tags cut to PrintedCharacters (an entity counts as one),
// the cut marked with the text's length; the tags of what was cut go with it.
QString boundedLine(const QString &line)
{
    if (line.size() <= PrintedCharacters)
        return line;
    QString bounded;
    int kept = 0;
    int characters = 0;
    int cutAt = -1;
    int lastKept = 0; // where the last character kept starts in bounded
    int skipped = 0;  // tags opened after the cut, whose ends go too
    const auto mark = [&] {
        if (cutAt >= 0)
            bounded.insert(cutAt, StoredValue::CutEnding(characters).toHtmlEscaped());
        cutAt = -1;
        kept = 0;
        characters = 0;
    };
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('<')) {
            int end = line.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                end = line.size() - 1;
            const QStringRef tag = line.midRef(i, end - i + 1);
            const bool closing = tag.startsWith(QLatin1String("</"));
            const bool single = tag.endsWith(QLatin1String("/>")) ||
                                tag.startsWith(QLatin1String("<br"), Qt::CaseInsensitive);
            if (cutAt >= 0 && !closing && !single) {
                ++skipped;
            } else if (cutAt >= 0 && closing && skipped > 0) {
                --skipped;
            } else {
                // A tag of the cell itself ends the text before it.
                if (!tag.startsWith(QLatin1String("<span"), Qt::CaseInsensitive) &&
                    !tag.startsWith(QLatin1String("</span"), Qt::CaseInsensitive))
                    mark();
                bounded += tag;
            }
            i = end;
            continue;
        }
        int length = 1;
        if (line.at(i) == QLatin1Char('&')) {
            const int semicolon = line.indexOf(QLatin1Char(';'), i);
            if (semicolon > i && semicolon - i <= 10)
                length = semicolon - i + 1;
        }
        ++characters;
        if (kept < PrintedCharacters) {
            lastKept = bounded.size();
            bounded += line.midRef(i, length);
            ++kept;
        } else if (cutAt < 0) {
            // Cut as a view cuts: the last character kept and the next decide whether a pair
            // of surrogates would be parted.
            const QChar around[2] = {bounded.at(lastKept), line.at(i)};
            if (bounded.size() - lastKept == 1 && StoredValue::CutLength(QStringView(around, 2), 1) == 0)
                bounded.truncate(lastKept);
            cutAt = bounded.size();
        }
        i += length - 1;
    }
    mark();
    return bounded;
}

// The text of a span that keeps it whole as text that does not break: no-break spaces, and a
// word joiner after each hyphen.
QString keptWhole(const QStringRef &text)
{
    QString kept;
    kept.reserve(text.size() + 4);
    for (const QChar c : text) {
        kept += c == QLatin1Char(' ') ? QChar(QChar::Nbsp) : c;
        if (c == QLatin1Char('-'))
            kept += QChar(0x2060);
    }
    return kept;
}

// The text of a cell line ("<TD ...>text</TD>"), when the line is one and its text holds no
// markup but the spans that keep a text whole (given as text that does not break); *open is
// where the text starts.
bool plainCell(const QString &line, QString *text, int *open)
{
    if (!line.startsWith(QLatin1String("<TD"), Qt::CaseInsensitive) ||
        !line.endsWith(QLatin1String("</TD>"), Qt::CaseInsensitive))
        return false;
    *open = line.indexOf(QLatin1Char('>')) + 1;
    if (*open <= 0)
        return false;
    const QStringRef inner = line.midRef(*open, line.size() - 5 - *open);
    int start = inner.indexOf(HtmlBuilder::NoWrapStart);
    if (start < 0) {
        *text = inner.toString();
        return !text->contains(QLatin1Char('<'));
    }
    text->clear();
    int from = 0;
    while (start >= 0) {
        const int kept = start + HtmlBuilder::NoWrapStart.size();
        const int end = inner.indexOf(HtmlBuilder::NoWrapEnd, kept);
        if (end < 0)
            return false;
        *text += inner.mid(from, start - from);
        *text += keptWhole(inner.mid(kept, end - kept));
        from = end + HtmlBuilder::NoWrapEnd.size();
        start = inner.indexOf(HtmlBuilder::NoWrapStart, from);
    }
    *text += inner.mid(from);
    return !text->contains(QLatin1Char('<'));
}

bool isStamp(const QString &text)
{
    static const QRegularExpression stamp(QStringLiteral(
        "^(\\d{1,2} \\S+ \\d{4}|\\d{1,4}[./-]\\d{1,2}[./-]\\d{1,4}|\\d{1,2}:\\d{2}(:\\d{2})?)$"));
    return stamp.match(text).hasMatch();
}

// Widths of texts in the document's type on the printer, in its units. Digits measure alike in
// the report's type, so a text is measured once for its form with every digit a zero.
class TextMeasure
{
public:
    TextMeasure(const QFont &font, QPaintDevice *device) : metrics(font, device) {}

    qreal width(const QStringRef &text)
    {
        QString form = text.toString();
        for (QChar &c : form) {
            if (c.isDigit())
                c = QLatin1Char('0');
        }
        const auto found = cache.constFind(form);
        if (found != cache.constEnd())
            return found.value();
        if (cache.size() > 50000)
            cache.clear();
        const qreal measured = metrics.horizontalAdvance(form);
        cache.insert(form, measured);
        return measured;
    }
    // The widest of the words the text breaks into at spaces.
    qreal widestWord(const QString &text)
    {
        qreal widest = 0;
        for (const QStringRef &word : text.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, width(word));
        return widest;
    }

private:
    QFontMetricsF metrics;
    QHash<QString, qreal> cache;
};

// A table of the report: what the first reading measures, and how it is printed.
struct TablePlan
{
    qint64 start = 0;    // where the table's tag stands in the HTML
    QString tag;         // the tag
    bool planned = true; // plain cells in rows alike: set in columns of the printer's own
    int rows = 0;        // the header row and the body rows
    QString firstHeader;
    QVector<qreal> unbroken; // per column: the widest text kept on one line, in the document's type
    QVector<qreal> whole;    // per column: the widest cell on one line
    QVector<qreal> next;     // per column: the next widest cell on one line (the header counts)
    QVector<bool> stamps;    // per column: every value a date or a time
    // Per column, for a value far wider than the others of its column: the header's text, the
    // widest and the next widest value on one line, the sum of the values' widths, the widest
    // value's text and its row.
    QStringList captions;
    QVector<qreal> value;
    QVector<qreal> valueNext;
    QVector<qreal> valueSum;
    QStringList longest;
    QVector<int> longestRow;

    qreal pointSize = 0;
    int keys = 0;                   // the columns every group repeats, first in each
    QVector<QVector<int>> groups;   // the columns of each printed table
    QVector<QVector<int>> widths;   // their widths in the document's units
    QVector<QVector<int>> position; // per group and column: its place in the group, or -1
};

TablePlan unplannedTable()
{
    TablePlan table;
    table.planned = false;
    return table;
}

// What the page and the tables' type allow, in the document's units.
struct PageRoom
{
    qreal width = 0;       // for a table, between the margins
    qreal deviceUnit = 1;  // the printer's units in one of the document's
    qreal pointSize = 0;   // the document's type
    qreal height = 0;      // a page's room, in the printer's units
    qreal lineSpacing = 0; // of the document's type, in the printer's units
    // What the layout adds to a table's columns beyond their WIDTH (x: to each; y: to the
    // table), per table tag.
    std::function<QPointF(const QString &tag)> tableExtra;
};

// The width of the column in the given type: its text, its padding and borders.
qreal columnWidth(qreal textWidth, qreal pointSize, const PageRoom &room, qreal cellExtra)
{
    return textWidth / room.deviceUnit * pointSize / room.pointSize * WidthSlack + cellExtra;
}

int attribute(const QString &tag, const QString &name)
{
    const QRegularExpression number(name + QStringLiteral("=(\\d+)"),
                                    QRegularExpression::CaseInsensitiveOption);
    return number.match(tag).captured(1).toInt();
}

// How many lines a text takes in a column of a given width (in the document's units) in the
// given type, broken at its spaces as the layout breaks it; a word wider than the column breaks
// anywhere.
class ColumnLines
{
public:
    ColumnLines(TextMeasure &measure, const PageRoom &room, qreal pointSize, qreal cellExtra)
        : measure(measure), room(room), pointSize(pointSize), cellExtra(cellExtra)
    {
        const QString blank(QLatin1Char(' '));
        space = measure.width(QStringRef(&blank));
    }

    // The width of a column whose text is that wide (columnWidth).
    qreal columnWidth(qreal textWidth) const { return ::columnWidth(textWidth, pointSize, room, cellExtra); }
    // The room for the text in a column of that width, as the measure gives texts' widths.
    qreal textRoom(qreal width) const
    {
        return qMax(1.0, (width - cellExtra) / WidthSlack * room.deviceUnit * room.pointSize / pointSize);
    }

    int operator()(const QString &text, qreal width) const
    {
        const qreal line = textRoom(width);
        int lines = 1;
        qreal used = 0;
        for (const QStringRef &word : text.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            qreal taken = measure.width(word);
            if (used > 0 && used + space + taken <= line) {
                used += space + taken;
                continue;
            }
            if (used > 0)
                ++lines;
            while (taken > line) {
                ++lines;
                taken -= line;
            }
            used = taken;
        }
        return lines;
    }

    // The pages a table's rows of so many lines in all take, a header of so many lines on each.
    int pages(int header, qreal lines, int rows) const
    {
        const qreal line = room.lineSpacing * pointSize / room.pointSize;
        const qreal row = cellExtra * room.deviceUnit;
        return int(std::ceil((lines * line + rows * row) / qMax(line, room.height - header * line - row)));
    }

    // The least width between `from` and `to` at which the text takes no more than `lines` lines
    // (`to` when even that takes more).
    qreal widthFor(const QString &text, int lines, qreal from, qreal to) const
    {
        if ((*this)(text, from) <= lines)
            return from;
        while (to - from > 1) {
            const qreal middle = std::floor((from + to) / 2);
            if ((*this)(text, middle) <= lines)
                to = middle;
            else
                from = middle;
        }
        return to;
    }

private:
    TextMeasure &measure;
    const PageRoom &room;
    const qreal pointSize;
    const qreal cellExtra;
    qreal space = 0;
};

// Each width from `from` toward `to`, all as far along as `room` (their sum's room) allows.
QVector<qreal> shared(const QVector<qreal> &from, const QVector<qreal> &to, qreal room)
{
    qreal fromSum = 0;
    qreal toSum = 0;
    for (int i = 0; i < from.size(); ++i) {
        fromSum += from.at(i);
        toSum += to.at(i);
    }
    const qreal share = toSum > fromSum ? qBound(0.0, (room - fromSum) / (toSum - fromSum), 1.0) : 0;
    QVector<qreal> widths;
    for (int i = 0; i < from.size(); ++i)
        widths << from.at(i) + (to.at(i) - from.at(i)) * share;
    return widths;
}

// The widths of a group of columns whose widest cells do not all fit `room` (the room of their
// WIDTHs), when a column's one value is far wider than every other of it (its usual width below
// its most): a long text, cut on paper but still wider than the page. Three ways to share the
// room:
// - as any table's (before): each column from its least width toward its widest cell, so that
//   the long value takes most of the room and the other columns' texts wrap;
// - lines kept: each other column as wide as its widest value, so that the other rows keep their
//   lines (its caption wraps, but the header row is no taller than before); the long value's
//   column, at least as wide as its next widest value, the rest;
// - pages kept: the long value's column as wide as before; the others what is left, each from
//   the narrower of its two other widths toward its width of lines kept.
// Lines kept is taken when the long value's column is no narrower than before (no row is then
// taller than before), or when the table's rows, counted in lines, take no more pages than the
// least they can take before. Else pages kept, in which no row is taller than before.
QVector<qreal> longValueWidths(const TablePlan &table, const QVector<int> &group, const QVector<qreal> &least,
                               const QVector<qreal> &usual, const QVector<qreal> &most, qreal room,
                               const ColumnLines &lines)
{
    const auto sum = [](const QVector<qreal> &values) {
        return std::accumulate(values.cbegin(), values.cend(), 0.0);
    };
    const auto pick = [](const QVector<qreal> &values, const QVector<int> &at) {
        QVector<qreal> picked;
        for (int i : at)
            picked << values.at(i);
        return picked;
    };
    const auto put = [](QVector<qreal> &values, const QVector<int> &at, const QVector<qreal> &from) {
        for (int i = 0; i < at.size(); ++i)
            values[at.at(i)] = std::floor(from.at(i));
    };
    const auto caption = [&](int i) { return table.captions.at(group.at(i)); };
    const auto headerLines = [&](const QVector<qreal> &widths) {
        int header = 1;
        for (int i = 0; i < group.size(); ++i)
            header = qMax(header, lines(caption(i), widths.at(i)));
        return header;
    };

    QVector<qreal> before = shared(least, most, room);
    for (qreal &width : before)
        width = std::floor(width);
    const int header = headerLines(before);

    QVector<int> longs;
    QVector<int> others;
    QVector<qreal> kept;
    for (int i = 0; i < group.size(); ++i) {
        const int column = group.at(i);
        const bool isLong = usual.at(i) < most.at(i) && table.value.at(column) >= table.whole.at(column);
        kept << qBound(
            least.at(i),
            std::ceil(lines.columnWidth(isLong ? table.valueNext.at(column) : table.value.at(column))),
            most.at(i));
        if (isLong) {
            longs << i;
            continue;
        }
        others << i;
        if (lines(caption(i), kept.at(i)) > header)
            kept[i] = lines.widthFor(caption(i), header, kept.at(i), qMax(kept.at(i), before.at(i)));
    }
    const qreal othersKept = sum(pick(kept, others));

    // The pages the rows take, the header on each: a line for each body row and those the long
    // values take beyond one in their rows; with `othersWrap`, at least the lines the other
    // columns' values take in all, each at least its width over its column's.
    const auto pagesOf = [&](const QVector<qreal> &widths, bool othersWrap) {
        QHash<int, int> longRows;
        for (int i : qAsConst(longs)) {
            const int column = group.at(i);
            int &taken = longRows[table.longestRow.at(column)];
            taken = qMax(taken, lines(table.longest.at(column), widths.at(i)));
        }
        qreal body = table.rows - 1;
        for (int taken : qAsConst(longRows))
            body += taken - 1;
        if (othersWrap) {
            for (int i : qAsConst(others))
                body = qMax(body, std::ceil(table.valueSum.at(group.at(i)) / lines.textRoom(widths.at(i))));
        }
        return lines.pages(headerLines(widths), body, table.rows - 1);
    };

    if (room - othersKept >= sum(pick(kept, longs))) {
        QVector<qreal> linesKept = kept;
        const qreal rest = room - othersKept;
        if (rest <= sum(pick(most, longs))) {
            put(linesKept, longs, shared(pick(kept, longs), pick(most, longs), rest));
        } else {
            put(linesKept, longs, pick(most, longs));
            put(linesKept, others,
                shared(pick(kept, others), pick(most, others), room - sum(pick(most, longs))));
        }
        const bool narrower =
            std::any_of(longs.cbegin(), longs.cend(), [&](int i) { return linesKept.at(i) < before.at(i); });
        if (!narrower || pagesOf(linesKept, false) <= pagesOf(before, true))
            return linesKept;
    }

    QVector<qreal> pagesKept = before;
    const qreal othersRoom = room - sum(pick(before, longs));
    if (othersRoom >= othersKept) {
        put(pagesKept, others, pick(kept, others));
        put(pagesKept, longs, shared(pick(before, longs), pick(most, longs), room - othersKept));
    } else {
        QVector<qreal> from;
        for (int i : qAsConst(others))
            from << qMin(kept.at(i), before.at(i));
        put(pagesKept, others, shared(from, pick(kept, others), othersRoom));
    }
    return pagesKept;
}

// Decides the table's type, its groups of columns and their widths.
void planTable(TablePlan &table, const PageRoom &room, TextMeasure &measure)
{
    const int columns = table.unbroken.size();
    if (!table.planned || columns == 0 || table.rows == 0) {
        table.planned = false;
        return;
    }
    const bool border = table.tag.contains(
        QRegularExpression(QStringLiteral("\\sBORDER[\\s>]"), QRegularExpression::CaseInsensitiveOption));
    const int padding = attribute(table.tag, QStringLiteral("CELLPADDING"));
    const int spacing = attribute(table.tag, QStringLiteral("CELLSPACING"));
    const qreal cellExtra = 2 * padding + (border ? 2 : 0) + spacing + 1;
    // A column takes its WIDTH, whole units of it, and what the layout adds to each.
    const QPointF extra = room.tableExtra(table.tag);
    const qreal available = room.width - extra.y();
    const auto taken = [&](qreal width) { return std::ceil(width) + extra.x(); };
    // The least width of a column: its widest word, but never more than half the room (a word
    // wider than that breaks anywhere).
    const auto unbroken = [&](int column, qreal size) {
        return qMin(columnWidth(table.unbroken.at(column), size, room, cellExtra), std::floor(available / 2));
    };

    // The columns every group repeats: the id, and the dates and times that follow it.
    QVector<int> keys;
    if (table.firstHeader.trimmed().compare(QLatin1String("id"), Qt::CaseInsensitive) == 0) {
        keys << 0;
        for (int column = 1; column < qMin(columns, 3) && table.stamps.at(column) && table.rows > 1; ++column)
            keys << column;
    }
    const auto groupsAt = [&](qreal size) {
        QVector<QVector<int>> groups;
        qreal keyWidth = 0;
        for (int key : qAsConst(keys))
            keyWidth += taken(unbroken(key, size));
        QVector<int> group = keys;
        qreal used = keyWidth;
        for (int column = 0; column < columns; ++column) {
            if (keys.contains(column))
                continue;
            const qreal width = taken(unbroken(column, size));
            if (used + width > available && group.size() > keys.size()) {
                groups << group;
                group = keys;
                used = keyWidth;
            }
            group << column;
            used += width;
        }
        if (group.size() > keys.size() || groups.isEmpty())
            groups << group;
        return groups;
    };

    // The largest type that holds the table in one piece; else the smallest type, in as few
    // groups as it allows.
    qreal size = room.pointSize;
    QVector<QVector<int>> groups = groupsAt(size);
    while (groups.size() > 1 && size - PointStep >= ReportPrinter::SmallestPointSize - 1e-9) {
        size -= PointStep;
        groups = groupsAt(size);
    }
    table.pointSize = size;
    table.groups = groups;
    table.keys = keys.size();

    // The room left in each group goes to the columns that wrap, as far as they can use it. A
    // column whose one cell is far wider than every other of it asks first for twice the next
    // widest, the others for their widest cells. A group with a value far wider than every other
    // of its column (a long text, cut on paper but still wider than the page) has its room
    // shared apart (longValueWidths).
    for (const QVector<int> &group : qAsConst(groups)) {
        QVector<qreal> least;
        QVector<qreal> usual;
        QVector<qreal> most;
        qreal leastSum = 0;
        qreal usualSum = 0;
        qreal mostSum = 0;
        bool longValue = false;
        for (int column : group) {
            least << std::ceil(unbroken(column, size));
            most << qMax(least.last(), std::ceil(columnWidth(table.whole.at(column), size, room, cellExtra)));
            usual << qBound(least.last(),
                            std::ceil(2 * columnWidth(table.next.at(column), size, room, cellExtra)),
                            most.last());
            leastSum += least.last() + extra.x();
            usualSum += usual.last() + extra.x();
            mostSum += most.last() + extra.x();
            // A value, not the caption, far wider than every other cell of its column.
            longValue =
                longValue || (usual.last() < most.last() && table.value.at(column) >= table.whole.at(column));
        }
        QVector<qreal> planned = most;
        if (mostSum > available && longValue) {
            const ColumnLines lines(measure, room, size, cellExtra);
            planned = longValueWidths(table, group, least, usual, most, available - group.size() * extra.x(),
                                      lines);
        } else if (mostSum > available) {
            // Between which widths the room is shared, and how far from the lower each column goes.
            const QVector<qreal> &from = usualSum <= available ? usual : least;
            const QVector<qreal> &to = usualSum <= available ? most : usual;
            const qreal fromSum = usualSum <= available ? usualSum : leastSum;
            const qreal toSum = usualSum <= available ? mostSum : usualSum;
            const qreal share = toSum > fromSum ? qMax(0.0, available - fromSum) / (toSum - fromSum) : 0;
            for (int i = 0; i < group.size(); ++i)
                planned[i] = std::floor(from.at(i) + (to.at(i) - from.at(i)) * share);
        }
        QVector<int> widths;
        QVector<int> position(columns, -1);
        for (int i = 0; i < group.size(); ++i) {
            widths << int(planned.at(i));
            position[group.at(i)] = i;
        }
        table.widths << widths;
        table.position << position;
    }
}

// Measures the tables of the report: the first reading. False once goOn says to stop.
bool measureTables(QIODevice *html, TextMeasure &measure, QVector<TablePlan> *tables,
                   const std::function<bool()> &goOn)
{
    int table = -1;
    int row = -1;
    int cell = 0;
    qint64 lines = 0;
    while (!html->atEnd()) {
        const qint64 at = html->pos();
        const QString line = boundedLine(readLine(html));
        if (++lines % 8192 == 0 && !goOn())
            return false;
        if (table < 0) {
            if (line.startsWith(QLatin1String("<TABLE"), Qt::CaseInsensitive)) {
                TablePlan plan;
                plan.start = at;
                plan.tag = line;
                tables->append(plan);
                table = tables->size() - 1;
                row = -1;
            }
            continue;
        }
        TablePlan &plan = (*tables)[table];
        if (line.startsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive)) {
            plan.rows = row + 1;
            table = -1;
            continue;
        }
        if (!plan.planned)
            continue;
        if (isTag(line, QLatin1String("<TR>"))) {
            ++row;
            cell = 0;
            continue;
        }
        if (isTag(line, QLatin1String("</TR>"))) {
            if (cell != plan.unbroken.size())
                plan.planned = false;
            continue;
        }
        QString text;
        int open = 0;
        if (row < 0 || !plainCell(line, &text, &open) || (row > 0 && cell >= plan.unbroken.size())) {
            plan.planned = false;
            continue;
        }
        const qreal whole = measure.width(QStringRef(&text));
        if (row == 0) {
            if (cell == 0)
                plan.firstHeader = text;
            plan.unbroken << measure.widestWord(text);
            plan.whole << whole;
            plan.next << whole;
            plan.stamps << true;
            plan.captions << text;
            plan.value << 0;
            plan.valueNext << 0;
            plan.valueSum << 0;
            plan.longest << QString();
            plan.longestRow << 0;
        } else {
            // A value of a few words, or of no letters (a date, a number, a bit string) stays on
            // one line; a longer text breaks at its spaces.
            const bool letters =
                std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
            const qreal unbroken =
                letters && text.count(QLatin1Char(' ')) > 2 ? measure.widestWord(text) : whole;
            plan.unbroken[cell] = qMax(plan.unbroken.at(cell), unbroken);
            plan.next[cell] = qMax(plan.next.at(cell), qMin(plan.whole.at(cell), whole));
            plan.whole[cell] = qMax(plan.whole.at(cell), whole);
            plan.valueSum[cell] += whole;
            if (whole > plan.value.at(cell)) {
                plan.valueNext[cell] = plan.value.at(cell);
                plan.value[cell] = whole;
                plan.longest[cell] = text;
                plan.longestRow[cell] = row;
            } else {
                plan.valueNext[cell] = qMax(plan.valueNext.at(cell), whole);
            }
            if (cell > 0 && cell < 3 && plan.stamps.at(cell))
                plan.stamps[cell] = isStamp(text);
        }
        ++cell;
    }
    return true;
}

// The lines printed: those of the HTML, but the planned tables written out once for each group
// of their columns, their type and column widths set, their header row as the table's head.
class PrintedLines
{
public:
    enum Kind
    {
        Head,       // the document's head, up to and including its body tag
        Text,       // anything else
        TableStart, // a table's tag
        Header,     // a line of a table's head
        RowStart,   // a body row's first line
        RowEnd,     // a body row's last line
        TableEnd
    };
    struct Line
    {
        QString text;
        Kind kind = Text;
        int table = -1; // for a table's tag of a planned table: its plan
        int group = 0;  // and its group of columns
    };

    PrintedLines(QIODevice *html, const QVector<TablePlan> &tables) : html(html), tables(tables) {}

    bool next(Line *line)
    {
        while (queue.isEmpty()) {
            if (html->atEnd())
                return false;
            read(boundedLine(readLine(html)));
        }
        *line = queue.takeFirst();
        return true;
    }

private:
    void put(const QString &text, Kind kind, int plan = -1) { queue.append(Line{text, kind, plan, group}); }

    void read(QString line)
    {
        if (!inBody) {
            // What follows the body tag on its line (the title) is the body's.
            const int body = line.indexOf(QLatin1String("<BODY>"), 0, Qt::CaseInsensitive);
            inBody = body >= 0;
            put(line.left(inBody ? body + 6 : line.size()), Head);
            if (inBody && line.size() > body + 6)
                put(line.mid(body + 6), Text);
            return;
        }
        if (!table) {
            if (line.startsWith(QLatin1String("<TABLE"), Qt::CaseInsensitive)) {
                if (!repeating)
                    ++tableIndex;
                repeating = false;
                table = tableIndex < tables.size() ? &tables.at(tableIndex) : nullptr;
                row = -1;
                if (table && table->planned) {
                    QString tag = line;
                    tag.insert(tag.lastIndexOf(QLatin1Char('>')),
                               QStringLiteral(" style=\"font-size:%1pt\"").arg(table->pointSize));
                    put(tag, TableStart, tableIndex);
                    return;
                }
                if (!table)
                    table = &unknown;
                put(line, TableStart);
                return;
            }
            put(line, Text);
            return;
        }
        if (line.startsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive)) {
            put(QStringLiteral("</TABLE>"), TableEnd);
            if (table->planned && group + 1 < table->groups.size()) {
                // The next group of columns: the table is read again.
                ++group;
                repeating = true;
                html->seek(table->start);
            } else {
                group = 0;
                if (line.size() > 8)
                    put(line.mid(8), Text);
            }
            table = nullptr;
            return;
        }
        if (!table->planned) {
            // As the report writer lays out its rows.
            if (line.startsWith(QLatin1String("<TR"), Qt::CaseInsensitive))
                put(line, RowStart);
            else
                put(line, line == QLatin1String("</TR>") ? RowEnd : Text);
            return;
        }
        if (isTag(line, QLatin1String("<TR>"))) {
            ++row;
            cell = 0;
            if (row == 0) {
                put(QStringLiteral("<THEAD>"), Header);
                put(QStringLiteral("<TR>"), Header);
            } else {
                put(QStringLiteral("<TR>"), RowStart);
            }
            return;
        }
        if (isTag(line, QLatin1String("</TR>"))) {
            if (row == 0) {
                put(QStringLiteral("</TR>"), Header);
                put(QStringLiteral("</THEAD>"), Header);
            } else {
                put(QStringLiteral("</TR>"), RowEnd);
            }
            return;
        }
        QString text;
        int open = 0;
        if (!plainCell(line, &text, &open))
            return;
        const int place = table->position.at(group).value(cell++, -1);
        if (place < 0)
            return;
        if (row == 0) {
            put(line.left(open - 1) + QStringLiteral(" WIDTH=%1>").arg(table->widths.at(group).at(place)) +
                    text + QStringLiteral("</TD>"),
                Header);
        } else {
            put(line.left(open) + text + QStringLiteral("</TD>"), Text);
        }
    }

    QIODevice *html;
    const QVector<TablePlan> &tables;
    const TablePlan unknown = unplannedTable();
    QList<Line> queue;
    bool inBody = false;
    const TablePlan *table = nullptr;
    int tableIndex = -1;
    bool repeating = false;
    int group = 0;
    int row = -1;
    int cell = 0;
};

// A table of a piece: its plan (or -1), its group of columns, whether it goes on from the piece
// before, and its number among the report's tables.
struct PieceTable
{
    int plan = -1;
    int group = 0;
    bool continued = false;
    int serial = -1;
};

// Puts the report on pages as QTextDocument::print would (2 cm margins, the page number at the
// foot), with pages that end only between table rows and between lines of text: a row that does
// not fit the rest of a page opens the next one, under its table's header row; only a row taller
// than a page breaks, between its lines, and each part of it repeats the table's key columns. A
// heading stays on the page of what follows it, a table's header row on the page of its first
// row, and each group of a table's columns is named above it. The report comes in pieces, each a
// document of its own laid out as one long page; the page a piece leaves unfinished is finished
// with the next piece's rows. The caller is asked after every page whether to go on.
class PagePrinter
{
    static constexpr int NoTable = std::numeric_limits<int>::min();
    // How far lines may overlap, in the printer's units.
    static constexpr qreal LineOverlap = 4;

public:
    PagePrinter(QPagedPaintDevice *printer, const QFont &font, const QVector<TablePlan> &plans,
                std::function<bool()> pagePrinted)
        : printer(printer), painter(printer), font(font), metrics(font, printer), plans(plans),
          pagePrinted(std::move(pagePrinted))
    {
        const QPointF dpi = sourceDpi();
        // The layout scales the frame's margins from the source resolution to the device's.
        horizontalMargin = int((2 / 2.54) * dpi.x());
        const int verticalMargin = int((2 / 2.54) * dpi.y());
        scale = QPointF(printer->logicalDpiX() / dpi.x(), printer->logicalDpiY() / dpi.y());
        body = QRectF(0, 0, printer->width(), printer->height());
        contentTop = verticalMargin * scale.y();
        contentBottom = body.height() - verticalMargin * scale.y();
        numberAt = QPointF(body.width() - horizontalMargin * scale.x(),
                           contentBottom + metrics.ascent() + 5 * printer->logicalDpiY() / 72.0);
        y = contentTop;
    }

    bool isActive() const { return painter.isActive(); }
    // Writes the end of the file; false when the device failed.
    bool finish() { return painter.end(); }

    // The width between the margins, in the document's units.
    qreal textWidth() const { return contentWidth() / scale.x(); }
    qreal deviceUnit() const { return scale.x(); }
    // A page's room and the document's line spacing, in the printer's units.
    qreal textHeight() const { return contentBottom - contentTop; }
    qreal lineSpacing() const { return metrics.lineSpacing(); }

    // What the layout adds to the columns of a table of this tag beyond their WIDTH, in the
    // document's units: to each column (x) and once to the table (y).
    QPointF tableExtra(const QString &tag)
    {
        const auto known = extras.constFind(tag);
        if (known != extras.constEnd())
            return known.value();
        const auto width = [&](int columns) {
            QTextDocument document;
            document.setDefaultFont(font);
            document.documentLayout()->setPaintDevice(printer);
            document.setHtml(tag + QStringLiteral("<TR>") +
                             QStringLiteral("<TD WIDTH=100>0</TD>").repeated(columns) +
                             QStringLiteral("</TR></TABLE>"));
            document.setTextWidth(contentWidth());
            const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
            if (frames.isEmpty())
                return 100.0 * columns;
            return document.documentLayout()->frameBoundingRect(frames.first()).width() / scale.x();
        };
        const qreal one = width(1);
        const qreal each = (width(11) - one) / 10 - 100;
        const QPointF extra(qMax(0.0, each), qMax(0.0, one - 100 - each));
        extras.insert(tag, extra);
        return extra;
    }

    // Lays out a piece and prints the pages it fills; the last piece prints its last page too.
    // A piece that stops inside a table ends with the row that opens the next piece, read ahead
    // so that the row before it ends where that row starts, as on one page of one document; it is
    // not printed with this piece. False once the caller said to stop.
    bool print(const QString &html, const QVector<PieceTable> &pieceTables, bool last)
    {
        auto document = std::make_shared<QTextDocument>();
        document->setDefaultFont(font);
        document->documentLayout()->setPaintDevice(printer);
        // Laid out once, at the page's width: a null page size keeps the HTML and the formats
        // set below from each laying out the whole piece first.
        document->setPageSize(QSizeF(0, 0));
        document->setHtml(html);
        // The margins are the page's, outside the document: the layout aligns a table as if the
        // root frame had no right margin.
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        frame.setMargin(0);
        document->rootFrame()->setFrameFormat(frame);
        spaceHeadings(*document);
        document->setTextWidth(contentWidth());
        document->documentLayout()->documentSize();

        Piece piece;
        piece.document = document;
        collect(piece, pieceTables);
        if (!last && !piece.units.isEmpty() && piece.units.last().kind == Unit::Row) {
            piece.units.removeLast();
            --piece.tables.last().rows;
        }
        for (int i = 0; i < piece.units.size() && !stopped; ++i)
            place(piece, i);
        if (last && !stopped && (!pageEmpty || printed == 0))
            endPage();
        return !stopped;
    }

private:
    // The width between the margins, in the printer's units.
    qreal contentWidth() const { return body.width() - 2 * horizontalMargin * scale.x(); }

    // What the pages are made of: a line of text, a table's header rows, a row of a table.
    struct Unit
    {
        enum Kind
        {
            Line,
            Header,
            Row
        };
        Kind kind = Line;
        qreal top = 0; // in the document
        qreal bottom = 0;
        int table = -1;    // among the piece's tables
        int row = -1;      // in the table
        bool keep = false; // stays on the page of what follows it
        qreal height() const { return bottom - top; }
    };
    struct Table
    {
        QTextTable *table = nullptr;
        PieceTable piece;
        int header = -1; // its header unit
        qreal lift = 0;  // how far above its unit the header is drawn
        int rows = 0;    // its row units
    };
    struct Piece
    {
        std::shared_ptr<QTextDocument> document;
        QVector<Unit> units;
        QVector<Table> tables;
    };
    // A block of a document's table drawn again, at a place on the page.
    struct KeyText
    {
        std::shared_ptr<QTextDocument> document;
        QTextBlock block;
        QPointF at;
    };
    // A part of a document drawn on the page.
    struct Slice
    {
        std::shared_ptr<QTextDocument> document;
        QRectF source;
        qreal at = 0;   // its top on the page
        qreal lift = 0; // how far above its source's top it starts: a table's top drawn
        // How far below its source's top and above its bottom the lines it draws start and end.
        qreal clipTop = LineOverlap;
        qreal clipBottom = 0;
    };

    // Room above a heading below a table: the layout keeps no top margin of a block that
    // follows a table, so an empty line of the heading's type goes before it.
    static void spaceHeadings(QTextDocument &document)
    {
        QList<QTextBlock> spaced;
        bool afterTable = false;
        for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (qobject_cast<QTextTable *>(it.currentFrame())) {
                afterTable = true;
            } else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty()) {
                if (afterTable && it.currentBlock().blockFormat().headingLevel() > 1)
                    spaced << it.currentBlock();
                afterTable = false;
            }
        }
        for (const QTextBlock &heading : qAsConst(spaced))
            QTextCursor(heading).insertBlock();
    }

    // The lines of a block, each with its top and bottom in the document.
    QVector<QPair<qreal, qreal>> linesOf(const QTextBlock &block) const
    {
        QVector<QPair<qreal, qreal>> lines;
        const QTextLayout *layout = block.layout();
        const qreal top =
            piece().document->documentLayout()->blockBoundingRect(block).top() - layout->boundingRect().top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << qMakePair(top + line.y(), top + line.y() + line.height());
        }
        return lines;
    }

    const Piece &piece() const { return *current; }

    void collect(Piece &piece, const QVector<PieceTable> &pieceTables)
    {
        current = &piece;
        QAbstractTextDocumentLayout *layout = piece.document->documentLayout();
        QVector<QTextTable *> tables;
        for (auto it = piece.document->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
                tables << table;
        }
        for (int t = 0; t < tables.size(); ++t) {
            Table table;
            table.table = tables.at(t);
            // Tables the piece does not know (never in a report's HTML) are tables of their own.
            table.piece = tables.size() == pieceTables.size() ? pieceTables.at(t) : PieceTable();
            if (table.piece.serial < 0)
                table.piece.serial = --unknownSerial;
            piece.tables << table;
        }
        int t = 0;
        for (auto it = piece.document->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *frame = it.currentFrame()) {
                if (qobject_cast<QTextTable *>(frame))
                    collectTable(piece, t++);
                else {
                    const QRectF rect = layout->frameBoundingRect(frame);
                    piece.units << Unit{Unit::Line, rect.top(), rect.bottom()};
                }
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (!block.isValid() || block.text().isEmpty())
                continue;
            const bool heading = block.blockFormat().headingLevel() > 0;
            for (const auto &line : linesOf(block))
                piece.units << Unit{Unit::Line, line.first, line.second, -1, -1, heading};
        }
    }

    void collectTable(Piece &piece, int t)
    {
        Table &table = piece.tables[t];
        QTextTable *text = table.table;
        QAbstractTextDocumentLayout *layout = piece.document->documentLayout();
        const QTextTableFormat format = text->format();
        const int rows = text->rows();
        const auto textTop = [&](int row) {
            return layout->blockBoundingRect(text->cellAt(row, 0).firstCursorPosition().block()).top();
        };
        // The layout draws the table higher than its frame's place: the first row's text starts
        // at the frame's top, below the table's and the cell's borders and the cell's padding,
        // where the ruled lines at the table's top stand. The table ends as much higher.
        const qreal frameTop = layout->frameBoundingRect(text).top();
        const qreal drawnTop =
            rows > 0 ? qMin(frameTop, textTop(0) - (format.cellPadding() + 2 * format.border()) * scale.y())
                     : frameTop;
        const qreal drawnBottom = layout->frameBoundingRect(text).bottom() - (frameTop - drawnTop);
        // A row starts above its text by half its cells' padding, below the border above it.
        const qreal inset = format.cellPadding() * scale.y() / 2;
        const auto rowTop = [&](int row) { return row == 0 ? frameTop : textTop(row) - inset; };
        // The header is placed from the frame's top and drawn from the table's.
        table.lift = frameTop - drawnTop;
        const int header = qMin(format.headerRowCount(), rows);
        if (header > 0) {
            table.header = piece.units.size();
            piece.units << Unit{Unit::Header, rowTop(0), header < rows ? rowTop(header) : drawnBottom, t};
        }
        qreal top = header < rows ? rowTop(header) : drawnBottom;
        for (int row = header; row < rows; ++row) {
            const qreal bottom = row + 1 < rows ? rowTop(row + 1) : drawnBottom;
            piece.units << Unit{Unit::Row, top, bottom, t, row};
            top = bottom;
        }
        table.rows = rows - header;
    }

    // The space kept above a unit that goes on the page after what is already on it.
    qreal spaceAbove(qreal top) const
    {
        if (pageEmpty || lastDocument != piece().document.get())
            return 0;
        return qMax(0.0, top - lastBottom);
    }

    void put(qreal top, qreal bottom, qreal lift = 0, qreal clipTop = LineOverlap, qreal clipBottom = 0)
    {
        const qreal at = y + spaceAbove(top);
        const QRectF source(-horizontalMargin * scale.x(), top - lift, body.width(), bottom - top + lift);
        if (!slices.isEmpty() && lift <= 0) {
            Slice &previous = slices.last();
            if (previous.document == piece().document &&
                qFuzzyCompare(previous.source.bottom() + 1, top + 1) &&
                qFuzzyCompare(previous.at + previous.source.height() + 1, at + 1)) {
                previous.source.setBottom(bottom);
                previous.clipBottom = clipBottom;
                y = at + source.height();
                markPut(bottom);
                return;
            }
        }
        slices << Slice{piece().document, source, at - lift, qMax(0.0, lift), clipTop, clipBottom};
        y = at + bottom - top;
        markPut(bottom);
    }

    void markPut(qreal bottom)
    {
        pageEmpty = false;
        lastDocument = piece().document.get();
        lastBottom = bottom;
    }

    // The height of a group's name above its table, with the gap above it and the room for the
    // ruled lines the table draws above its header; 0 for no name.
    qreal captionHeight(const Table &table) const
    {
        if (captioned.contains(table.piece.serial) || table.piece.continued || table.piece.plan < 0 ||
            plans.at(table.piece.plan).groups.size() < 2)
            return 0;
        const qreal line = metrics.lineSpacing();
        return line + table.lift + (pageEmpty || table.piece.group == 0 ? 0 : 2 * line);
    }

    // The name of the table's group of columns, at its first row.
    void putCaption(const Table &table)
    {
        if (captionHeight(table) <= 0)
            return;
        const TablePlan &plan = plans.at(table.piece.plan);
        const QVector<int> &group = plan.groups.at(table.piece.group);
        const int first = table.piece.group == 0 ? 1 : group.value(plan.keys, group.last()) + 1;
        const int last = group.last() + 1;
        // A group goes on from the table's start only when that is on an earlier page.
        const int from = startPage.value(table.piece.plan, printed + 1);
        const bool continued = table.piece.group > 0 && from <= printed;
        QString text;
        if (first == last)
            text = (continued ? ReportPrinter::tr("Column %1 of %2, continued from page %3")
                              : ReportPrinter::tr("Column %1 of %2"))
                       .arg(first)
                       .arg(plan.unbroken.size());
        else
            text = (continued ? ReportPrinter::tr("Columns %1-%2 of %3, continued from page %4")
                              : ReportPrinter::tr("Columns %1-%2 of %3"))
                       .arg(first)
                       .arg(last)
                       .arg(plan.unbroken.size());
        if (continued)
            text = text.arg(from);
        y += captionHeight(table) - metrics.lineSpacing() - table.lift;
        const QRectF frame = piece().document->documentLayout()->frameBoundingRect(table.table);
        captions << qMakePair(QPointF(horizontalMargin * scale.x() + frame.left(), y + metrics.ascent()),
                              text);
        y += metrics.lineSpacing() + table.lift;
        pageEmpty = false;
        lastDocument = nullptr;
        captioned.insert(table.piece.serial);
    }

    // The page the table's first group of columns starts on, for the names of the others.
    void noteStart(const Table &table)
    {
        if (table.piece.plan >= 0 && table.piece.group == 0 && !startPage.contains(table.piece.plan))
            startPage.insert(table.piece.plan, printed + 1);
    }

    // The unit and what it keeps with: the next unit, and a table's header with its first row.
    qreal keptHeight(int i) const
    {
        const QVector<Unit> &units = piece().units;
        int next = i;
        while (next < units.size() && units.at(next).keep)
            ++next;
        if (next >= units.size())
            return units.at(next - 1).bottom - units.at(i).top;
        const Unit &unit = units.at(next);
        qreal bottom = unit.bottom;
        qreal caption = 0;
        if (unit.table >= 0) {
            const Table &table = piece().tables.at(unit.table);
            caption = captionHeight(table);
            if (unit.kind == Unit::Header && table.rows > 0)
                bottom = units.at(next + 1).bottom;
        }
        return bottom - units.at(i).top + caption;
    }

    void place(const Piece &piece, int i)
    {
        const Unit &unit = piece.units.at(i);
        if (unit.kind == Unit::Row) {
            placeRow(piece, unit);
            return;
        }
        if (unit.kind == Unit::Header) {
            // The rows bring their header; a table of no rows is its header alone.
            const Table &table = piece.tables.at(unit.table);
            if (table.rows > 0 || table.piece.continued)
                return;
            if (!pageEmpty && y + spaceAbove(unit.top) + captionHeight(table) + unit.height() > contentBottom)
                endPage();
            putCaption(table);
            noteStart(table);
            put(unit.top, unit.bottom, table.lift);
            return;
        }
        const qreal kept = unit.keep ? keptHeight(i) : unit.height();
        const qreal room = contentBottom - y - spaceAbove(unit.top);
        if (!pageEmpty && (unit.height() > room || (kept > room && kept <= contentBottom - contentTop)))
            endPage();
        if (!stopped)
            put(unit.top, unit.bottom);
    }

    void placeRow(const Piece &piece, const Unit &unit)
    {
        const Table &table = piece.tables.at(unit.table);
        const Unit *header = table.header >= 0 ? &piece.units.at(table.header) : nullptr;
        const auto headed = [&] { return !header || shownTable == table.piece.serial; };
        const auto above = [&] {
            return captionHeight(table) +
                   (headed() ? spaceAbove(unit.top) : spaceAbove(header->top) + header->height());
        };
        if (!pageEmpty && y + above() + unit.height() > contentBottom)
            endPage();
        if (stopped)
            return;
        // The header, and the row right under it.
        const auto putHeader = [&](qreal next) {
            putCaption(table);
            if (!headed()) {
                put(header->top, header->bottom, table.lift);
                lastBottom = next;
                shownTable = table.piece.serial;
            }
            noteStart(table);
        };
        putHeader(unit.top);
        if (y + spaceAbove(unit.top) + unit.height() <= contentBottom) {
            put(unit.top, unit.bottom);
            return;
        }
        // Taller than a page: broken between lines, each part after the first with the key
        // columns of the row's start beside it.
        const int keys = table.piece.plan >= 0 ? plans.at(table.piece.plan).keys : 0;
        QVector<QTextBlock> keyBlocks;
        QVector<QPair<qreal, qreal>> lines;
        for (int column = 0; column < table.table->columns(); ++column) {
            const QTextTableCell cell = table.table->cellAt(unit.row, column);
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (!it.currentBlock().isValid())
                    continue;
                if (column < keys)
                    keyBlocks << it.currentBlock();
                lines << linesOf(it.currentBlock());
            }
        }
        // Each line drawn on the page of its part only. The layout draws a block's lines from the
        // last one that ends above its clip's top down to the last one that starts above its
        // bottom, and the lines of a block overlap by a rounding: a part after a cut is clipped
        // from the middle of its second line, a part before a cut up to the middle of its last.
        qreal line = std::numeric_limits<qreal>::max();
        for (const auto &each : qAsConst(lines))
            line = qMin(line, each.second - each.first);
        if (lines.isEmpty())
            line = 2 * LineOverlap;
        qreal from = unit.top;
        while (!stopped) {
            const qreal room = contentBottom - y;
            qreal to = unit.bottom;
            if (to - from > room) {
                // The lowest end of a line within the room that no other line runs across (the
                // lines of a block overlap by a rounding).
                to = from;
                for (const auto &line : qAsConst(lines)) {
                    const qreal end = line.second;
                    if (end <= to || end > from + room)
                        continue;
                    if (std::none_of(lines.cbegin(), lines.cend(), [&](const QPair<qreal, qreal> &other) {
                            return other.first < end - LineOverlap && other.second > end + LineOverlap;
                        }))
                        to = end;
                }
                if (to <= from)
                    to = from + room;
            }
            if (from > unit.top) {
                // The key cells' text drawn as it stands at the row's start, on the part's first
                // line.
                qreal rowFirst = unit.bottom;
                qreal partFirst = unit.bottom;
                for (const auto &each : qAsConst(lines)) {
                    rowFirst = qMin(rowFirst, each.first);
                    if (each.first >= from - LineOverlap)
                        partFirst = qMin(partFirst, each.first);
                }
                const qreal at = y + partFirst - from - rowFirst;
                for (const QTextBlock &block : qAsConst(keyBlocks)) {
                    const QPointF origin =
                        piece.document->documentLayout()->blockBoundingRect(block).topLeft() -
                        block.layout()->boundingRect().topLeft();
                    keyTexts << KeyText{piece.document, block, QPointF(origin.x(), at + origin.y())};
                }
            }
            put(from, to, 0, from > unit.top ? 1.5 * line : LineOverlap, to < unit.bottom ? line / 2 : 0);
            if (to >= unit.bottom)
                return;
            from = to;
            endPage();
            if (!stopped)
                putHeader(from);
        }
    }

    // Prints the page made so far.
    void endPage()
    {
        if (printed > 0)
            printer->newPage();
        ++printed;
        const qreal left = horizontalMargin * scale.x();
        for (const Slice &slice : qAsConst(slices)) {
            painter.save();
            // Across the whole page: what runs into a margin shows.
            painter.setClipRect(QRectF(0, slice.at, body.width(), slice.source.height()));
            painter.translate(left, slice.at - slice.source.top());
            QAbstractTextDocumentLayout::PaintContext context;
            // The layout draws every line that reaches into its clip, the painter shows only the
            // slice: a line above or below the slice would stand in the PDF's text unseen. So the
            // clip starts below the line that only touches the slice's top and below the ruled
            // lines drawn above a table's header row, where the heading above the table ends (the
            // layout draws a cell's borders whole, those lines too), and a part of a broken row is
            // clipped inside its cuts.
            context.clip = slice.source.adjusted(0, slice.lift + slice.clipTop, 0, -slice.clipBottom);
            context.palette.setColor(QPalette::Text, Qt::black);
            slice.document->documentLayout()->draw(&painter, context);
            painter.restore();
        }
        painter.setPen(Qt::black);
        for (const KeyText &key : qAsConst(keyTexts))
            key.block.layout()->draw(&painter, key.at + QPointF(left, 0));
        painter.setFont(font);
        for (const auto &caption : qAsConst(captions))
            painter.drawText(caption.first, caption.second);
        const QString number = QString::number(printed);
        painter.drawText(QPointF(numberAt.x() - metrics.horizontalAdvance(number), numberAt.y()), number);
        slices.clear();
        keyTexts.clear();
        captions.clear();
        y = contentTop;
        pageEmpty = true;
        shownTable = NoTable;
        lastDocument = nullptr;
        if (!pagePrinted())
            stopped = true;
    }

    QPagedPaintDevice *printer;
    QPainter painter;
    const QFont font;
    const QFontMetricsF metrics; // of the font on the printer
    const QVector<TablePlan> &plans;
    std::function<bool()> pagePrinted;
    QRectF body;
    QPointF scale;
    QPointF numberAt;
    int horizontalMargin = 0;
    qreal contentTop = 0;
    qreal contentBottom = 0;
    QHash<QString, QPointF> extras;

    const Piece *current = nullptr;
    int unknownSerial = 0;
    // The page being made.
    QVector<Slice> slices;
    QVector<KeyText> keyTexts;
    QVector<QPair<QPointF, QString>> captions;
    qreal y = 0;
    bool pageEmpty = true;
    int shownTable = NoTable; // the table whose header row is on the page, its rows going on
    const QTextDocument *lastDocument = nullptr;
    qreal lastBottom = 0; // where the last unit on the page ends in its document
    int printed = 0;
    bool stopped = false;
    QHash<int, int> startPage; // per table plan: the page its first group starts on
    QSet<int> captioned;
};

// Prints the report's lines in pieces of table rows, each piece a document of its own (the
// head, the open table with its head, its rows and the closing tags), so that memory stays
// bounded and a stop is seen soon: laying out a piece cannot be interrupted, so a piece holds
// at most PieceRows rows and ends with the first row at which it reaches PieceCharacters of text
// (a cell's text is bounded, so one row is too). Pieces are cut by the rows alone, so a report
// is printed the same pages each time. A report of at most FirstBlockRows rows is one
// document. A piece cut inside a table reads the next row ahead (PagePrinter::print).
// piecePrinted gets the rows printed so far after each piece; false from it, or from the page
// callback, stops the printing.
bool printInPieces(PrintedLines &lines, PagePrinter &pages, const std::function<bool(qint64)> &piecePrinted)
{
    static constexpr int FirstBlockRows = 100;
    static constexpr int PieceRows = 2000;
    static constexpr qint64 PieceCharacters = 24000;
    QStringList head;      // the document's lines up to and including its body tag
    QStringList openTable; // the lines that open the table the reading is in, its head with them
    QStringList piece;
    QVector<PieceTable> tables; // the tables of the piece
    int serial = 0;
    int rows = 0;          // the piece's rows
    int tableRows = 0;     // of them, those of the table the reading is in
    int rowStart = 0;      // where the piece's last row starts in it
    qint64 characters = 0; // the piece's text
    int rowLimit = FirstBlockRows;
    bool full = false; // the row that ends next is read ahead for the next piece
    qint64 done = 0;
    auto flush = [&](bool last) {
        QStringList text = head + piece;
        if (!last) {
            text << QStringLiteral("</TABLE>");
            text << QStringLiteral("   </BODY>") << QStringLiteral("</HTML>");
        }
        if (!pages.print(text.join(QLatin1Char('\n')), tables, last))
            return false;
        if (last)
            return piecePrinted(done + rows);
        done += rows - 1;
        piece = openTable + piece.mid(rowStart);
        rows = tableRows = 1;
        characters = 0;
        for (const QString &line : qAsConst(piece))
            characters += line.size();
        tables = {tables.last()};
        tables.last().continued = true;
        rowLimit = PieceRows;
        full = false;
        return piecePrinted(done);
    };
    PrintedLines::Line line;
    while (lines.next(&line)) {
        if (line.kind == PrintedLines::Head) {
            head << line.text;
            continue;
        }
        if (line.kind == PrintedLines::RowStart)
            rowStart = piece.size();
        piece << line.text;
        characters += line.text.size();
        switch (line.kind) {
        case PrintedLines::TableStart:
            openTable = QStringList{line.text};
            tables << PieceTable{line.table, line.group, false, serial++};
            tableRows = 0;
            break;
        case PrintedLines::Header:
            openTable << line.text;
            break;
        case PrintedLines::TableEnd:
            openTable.clear();
            tableRows = 0;
            break;
        case PrintedLines::RowEnd:
            ++rows;
            if (++tableRows > 1 && full) {
                if (!flush(false))
                    return false;
            } else if (rows >= rowLimit || characters >= PieceCharacters) {
                full = true;
            }
            break;
        default:
            break;
        }
    }
    return flush(true);
}

} // namespace

ReportPrinter::ReportPrinter(std::function<bool()> pagePrinted, std::function<bool(qint64 rows)> piecePrinted)
    : m_pagePrinted(std::move(pagePrinted)), m_piecePrinted(std::move(piecePrinted))
{
}

QString ReportPrinter::PrintedLine(const QString &line)
{
    return boundedLine(line);
}

bool ReportPrinter::print(QIODevice *html, QIODevice *pdf)
{
    // The page as the high-resolution PDF printer lays it out.
    QPdfWriter writer(pdf);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        // As QTextDocument::print leaves a printer without margins.
        if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
            writer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
    }
    // Letters as they stand, never joined into ligatures, so that the PDF's text reads and
    // searches as the report's.
    QFont font = QTextDocument().defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QVector<TablePlan> tables;
    PagePrinter pages(&writer, font, tables, m_pagePrinted);
    if (!pages.isActive())
        return false;

    PageRoom room;
    room.width = pages.textWidth();
    room.deviceUnit = pages.deviceUnit();
    room.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    room.height = pages.textHeight();
    room.lineSpacing = pages.lineSpacing();
    room.tableExtra = [&pages](const QString &tag) { return pages.tableExtra(tag); };
    const qint64 start = html->pos();
    bool ok = true;
    {
        TextMeasure measure(font, &writer);
        ok = measureTables(html, measure, &tables, m_pagePrinted) && html->seek(start);
        for (int i = 0; ok && i < tables.size(); ++i)
            planTable(tables[i], room, measure);
    }
    if (ok) {
        PrintedLines lines(html, tables);
        ok = printInPieces(lines, pages, m_piecePrinted);
    }
    return pages.finish() && ok;
}
