#include "reportprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <cmath>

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

// The text of a cell line ("<TD ...>text</TD>"), when the line is one and its text holds no
// markup; *open is where the text starts.
bool plainCell(const QString &line, QString *text, int *open)
{
    if (!line.startsWith(QLatin1String("<TD"), Qt::CaseInsensitive) ||
        !line.endsWith(QLatin1String("</TD>"), Qt::CaseInsensitive))
        return false;
    *open = line.indexOf(QLatin1Char('>')) + 1;
    *text = line.mid(*open, line.size() - 5 - *open);
    return *open > 0 && !text->contains(QLatin1Char('<'));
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
    QVector<bool> stamps;    // per column: every value a date or a time

    qreal pointSize = 0;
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
    qreal width = 0;      // for a table, between the margins
    qreal deviceUnit = 1; // the printer's units in one of the document's
    qreal pointSize = 0;  // the document's type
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

// Decides the table's type, its groups of columns and their widths.
void planTable(TablePlan &table, const PageRoom &room)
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
    const qreal available = room.width - (border ? 2 : 0) - spacing - 4;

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
            keyWidth += columnWidth(table.unbroken.at(key), size, room, cellExtra);
        QVector<int> group = keys;
        qreal used = keyWidth;
        for (int column = 0; column < columns; ++column) {
            if (keys.contains(column))
                continue;
            const qreal width = columnWidth(table.unbroken.at(column), size, room, cellExtra);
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

    // The room left in each group goes to the columns that wrap, as far as they can use it.
    for (const QVector<int> &group : qAsConst(groups)) {
        QVector<qreal> least;
        QVector<qreal> most;
        qreal leastSum = 0;
        qreal mostSum = 0;
        for (int column : group) {
            least << columnWidth(table.unbroken.at(column), size, room, cellExtra);
            most << qMax(least.last(), columnWidth(table.whole.at(column), size, room, cellExtra));
            leastSum += least.last();
            mostSum += most.last();
        }
        QVector<int> widths;
        QVector<int> position(columns, -1);
        for (int i = 0; i < group.size(); ++i) {
            qreal width = most.at(i);
            if (mostSum > available) {
                const qreal share =
                    mostSum > leastSum ? qMax(0.0, available - leastSum) / (mostSum - leastSum) : 0;
                width = least.at(i) + (most.at(i) - least.at(i)) * share;
            }
            widths << int(std::ceil(width));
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
        const QString line = readLine(html);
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
            plan.stamps << true;
        } else {
            // A value of a few words, or of no letters (a date, a number, a bit string) stays on
            // one line; a longer text breaks at its spaces.
            const bool letters =
                std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
            const qreal unbroken =
                letters && text.count(QLatin1Char(' ')) > 2 ? measure.widestWord(text) : whole;
            plan.unbroken[cell] = qMax(plan.unbroken.at(cell), unbroken);
            plan.whole[cell] = qMax(plan.whole.at(cell), whole);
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
    };

    PrintedLines(QIODevice *html, const QVector<TablePlan> &tables) : html(html), tables(tables) {}

    bool next(Line *line)
    {
        while (queue.isEmpty()) {
            if (html->atEnd())
                return false;
            read(readLine(html));
        }
        *line = queue.takeFirst();
        return true;
    }

private:
    void put(const QString &text, Kind kind) { queue.append(Line{text, kind}); }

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
                    put(tag, TableStart);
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
            put(line, Text);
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

// Prints HTML page after page as QTextDocument::print prints one document (2 cm margins and
// the page number at the foot, laid out alike), so that the caller is asked after every page
// whether to go on. A report is printed in pieces, each a document of its own; a piece that ends
// inside a table can hold back its last page, whose rows then open the next piece, so that the
// pages run on as those of one document.
class PiecePrinter
{
public:
    PiecePrinter(QPagedPaintDevice *printer, std::function<bool()> pagePrinted)
        : printer(printer), painter(printer), pagePrinted(std::move(pagePrinted))
    {
        const QPointF dpi = sourceDpi();
        // The layout scales the frame's margins from the source resolution to the device's.
        horizontalMargin = int((2 / 2.54) * dpi.x());
        verticalMargin = int((2 / 2.54) * dpi.y());
        scale = QPointF(printer->logicalDpiX() / dpi.x(), printer->logicalDpiY() / dpi.y());
        body = QRectF(0, 0, printer->width(), printer->height());
    }

    bool isActive() const { return painter.isActive(); }
    // How long the last document took to read and lay out.
    qint64 lastLayoutMilliseconds() const { return layoutMilliseconds; }
    // Writes the end of the file; false when the device failed.
    bool finish() { return painter.end(); }

    // The width between the margins, in the document's units.
    qreal textWidth() const { return body.width() / scale.x() - 2 * horizontalMargin; }
    qreal deviceUnit() const { return scale.x(); }

    // Prints the document; false once the caller said to stop. With carry given, a document
    // whose last table (headerRows rows of its head, tableRows more) ends it keeps back a last
    // page of that table's rows: *carry is then the first body row not printed, 0 when the
    // document is that one page and nothing was printed, else -1.
    bool print(const QString &html, int headerRows = 0, int tableRows = 0, int *carry = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        QTextDocument document;
        document.documentLayout()->setPaintDevice(printer);
        document.setHtml(html);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setLeftMargin(horizontalMargin);
        frame.setRightMargin(horizontalMargin);
        frame.setTopMargin(verticalMargin);
        frame.setBottomMargin(verticalMargin);
        document.rootFrame()->setFrameFormat(frame);
        const QPointF numberAt(body.width() - horizontalMargin * scale.x(),
                               body.height() - verticalMargin * scale.y() +
                                   QFontMetrics(document.defaultFont(), printer).ascent() +
                                   5 * printer->logicalDpiY() / 72.0);
        document.setPageSize(body.size());
        keepTogether(document);
        int pages = document.pageCount();
        // Reading and laying out: the part of a piece that no stop can interrupt.
        layoutMilliseconds = clock.elapsed();
        if (carry) {
            *carry = heldBackRow(document, pages, headerRows, tableRows);
            if (*carry == 0)
                return true;
            if (*carry > 0)
                --pages;
        }
        for (int page = 0; page < pages; ++page) {
            if (printed > 0)
                printer->newPage();
            ++printed;
            painter.save();
            painter.translate(body.left(), body.top() - page * body.height());
            const QRectF view(0, page * body.height(), body.width(), body.height());
            QAbstractTextDocumentLayout::PaintContext context;
            painter.setClipRect(view);
            context.clip = view;
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&painter, context);
            painter.setClipping(false);
            painter.setFont(QFont(document.defaultFont()));
            const QString number = QString::number(printed);
            painter.drawText(qRound(numberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                             qRound(numberAt.y() + view.top()), number);
            painter.restore();
            if (!pagePrinted())
                return false;
        }
        return true;
    }

private:
    int pageOf(qreal y) const { return int(y / body.height()); }

    qreal rowBottom(const QTextDocument &document, QTextTable *table, int row) const
    {
        qreal bottom = 0;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextBlock last = table->cellAt(row, column).lastCursorPosition().block();
            bottom = qMax(bottom, document.documentLayout()->blockBoundingRect(last).bottom());
        }
        return bottom;
    }

    // Gives headings room above them, and starts a new page before a heading that would otherwise
    // leave the page without its table's head and first row.
    void keepTogether(QTextDocument &document) const
    {
        struct Item
        {
            QTextBlock block;
            QTextTable *table = nullptr;
        };
        QVector<Item> items;
        const auto collect = [&] {
            items.clear();
            for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
                if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
                    items.append(Item{QTextBlock(), table});
                else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty())
                    items.append(Item{it.currentBlock(), nullptr});
            }
        };
        const auto isHeading = [&](int i) {
            return i >= 0 && !items.at(i).table && items.at(i).block.blockFormat().headingLevel() > 0;
        };
        // Room above a heading below a table: the layout keeps no top margin of a block that
        // follows a table, so an empty line of the heading's type goes before it.
        collect();
        QList<QTextBlock> spaced;
        for (int i = 1; i < items.size(); ++i) {
            if (isHeading(i) && items.at(i).block.blockFormat().headingLevel() > 1 && items.at(i - 1).table)
                spaced << items.at(i).block;
        }
        for (const QTextBlock &heading : qAsConst(spaced))
            QTextCursor(heading).insertBlock();
        collect();
        // A heading goes to the next page when its table's head and first row do not stand on
        // its page (a run of headings moves with its first).
        QAbstractTextDocumentLayout *layout = document.documentLayout();
        for (int i = 1; i < items.size(); ++i) {
            if (!isHeading(i))
                continue;
            int next = i;
            while (next < items.size() && isHeading(next))
                ++next;
            if (next >= items.size() || !items.at(next).table)
                continue;
            QTextTable *table = items.at(next).table;
            const int firstRow = qMin(table->format().headerRowCount(), table->rows() - 1);
            if (pageOf(layout->blockBoundingRect(items.at(i).block).top()) ==
                pageOf(rowBottom(document, table, firstRow) - 1))
                continue;
            QTextBlockFormat format = items.at(i).block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(items.at(i).block).setBlockFormat(format);
        }
    }

    // The first body row of the document's last table on its last page, when that page holds
    // rows of that table only and an earlier page holds its first body row; 0 when the document
    // ends in that table on its first page; else -1.
    int heldBackRow(const QTextDocument &document, int pages, int headerRows, int tableRows) const
    {
        const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
        auto *table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.last());
        if (!table || table->rows() != headerRows + tableRows || tableRows < 1)
            return -1;
        if (pages < 2)
            return 0;
        const qreal lastPageTop = (pages - 1) * body.height();
        const auto rowTop = [&](int row) {
            return document.documentLayout()
                ->blockBoundingRect(table->cellAt(headerRows + row, 0).firstCursorPosition().block())
                .top();
        };
        if (rowTop(0) >= lastPageTop)
            return -1;
        for (int row = 1; row < tableRows; ++row) {
            if (rowTop(row) >= lastPageTop)
                return row;
        }
        return -1;
    }

    QPagedPaintDevice *printer;
    QPainter painter;
    std::function<bool()> pagePrinted;
    QRectF body;
    QPointF scale;
    int horizontalMargin = 0;
    int verticalMargin = 0;
    int printed = 0;
    qint64 layoutMilliseconds = 0;
};

// Prints the report's lines in pieces of table rows, each piece a document of its own (the
// head, the open table with its head, its rows and the closing tags), so that memory stays
// bounded and a stop is seen soon: laying out a piece cannot be interrupted, so a piece holds
// about as many rows as are laid out in a sixth of a second. A report of at most FirstBlockRows
// rows is one document. piecePrinted gets the rows printed so far after each piece; false from
// it, or from the page callback, stops the printing.
bool printInPieces(PrintedLines &lines, PiecePrinter &pieces, const std::function<bool(qint64)> &piecePrinted)
{
    static constexpr int FirstBlockRows = 100;
    static constexpr qint64 PieceMilliseconds = 150;
    QStringList head;      // the document's lines up to and including its body tag
    QStringList openTable; // the lines that open the table the reading is in, its head with them
    int headerRows = 0;
    QStringList piece;
    QList<int> rowStarts; // where the body rows of the open table start in the piece
    int rows = 0;
    int flushAt = FirstBlockRows;
    qint64 done = 0;
    auto flush = [&](bool last) {
        QStringList text = head + piece;
        if (!last) {
            if (!openTable.isEmpty())
                text << QStringLiteral("</TABLE>");
            text << QStringLiteral("   </BODY>") << QStringLiteral("</HTML>");
        }
        int carry = -1;
        const bool canCarry = !last && !openTable.isEmpty();
        if (!pieces.print(text.join(QLatin1Char('\n')), headerRows, rowStarts.size(),
                          canCarry ? &carry : nullptr))
            return false;
        const int blockRows = int(
            qBound(qint64(20), rows * PieceMilliseconds / qMax(pieces.lastLayoutMilliseconds(), qint64(1)),
                   qint64(2000)));
        if (carry > 0) {
            // The rows of the page held back open the next piece, after the table's head.
            const int from = rowStarts.at(carry);
            piece = openTable + piece.mid(from);
            rowStarts = rowStarts.mid(carry);
            for (int &start : rowStarts)
                start -= from - openTable.size();
            done += rows - rowStarts.size();
            rows = rowStarts.size();
        } else if (carry < 0) {
            done += rows;
            piece.clear();
            rowStarts.clear();
            rows = 0;
            if (!last)
                piece = openTable;
        }
        // A piece kept whole (not one page yet) grows by another block.
        flushAt = rows + blockRows;
        return piecePrinted(done);
    };
    PrintedLines::Line line;
    while (lines.next(&line)) {
        if (line.kind == PrintedLines::Head) {
            head << line.text;
            continue;
        }
        piece << line.text;
        switch (line.kind) {
        case PrintedLines::TableStart:
            openTable = QStringList{line.text};
            headerRows = 0;
            rowStarts.clear();
            break;
        case PrintedLines::Header:
            openTable << line.text;
            if (line.text == QLatin1String("</THEAD>"))
                headerRows = 1;
            break;
        case PrintedLines::TableEnd:
            openTable.clear();
            headerRows = 0;
            rowStarts.clear();
            break;
        case PrintedLines::RowStart:
            if (!openTable.isEmpty())
                rowStarts << piece.size() - 1;
            break;
        case PrintedLines::RowEnd:
            if (++rows >= flushAt && !flush(false))
                return false;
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
    PiecePrinter pieces(&writer, m_pagePrinted);
    if (!pieces.isActive())
        return false;

    const QFont font = QTextDocument().defaultFont();
    PageRoom room;
    room.width = pieces.textWidth();
    room.deviceUnit = pieces.deviceUnit();
    room.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    QVector<TablePlan> tables;
    const qint64 start = html->pos();
    bool ok = true;
    {
        TextMeasure measure(font, &writer);
        ok = measureTables(html, measure, &tables, m_pagePrinted) && html->seek(start);
    }
    if (ok) {
        for (TablePlan &table : tables)
            planTable(table, room);
        PrintedLines lines(html, tables);
        ok = printInPieces(lines, pieces, m_piecePrinted);
    }
    return pieces.finish() && ok;
}
