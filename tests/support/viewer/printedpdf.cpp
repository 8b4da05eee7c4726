/*
 * Helpers for tests that read a printed PDF back through the pdftotext and pdftoppm tools and
 * judge its layout. Text comes in as plain pages, as lines with their vertical bounds, or as words
 * with boxes. Pages are drawn as 72-dpi grey PGM files, which are read and then deleted. rowParts
 * and groupNames split the words into table rows and column-group captions. rowFaults,
 * groupFaults, inkFaultOf and unseenWords turn these into the first fault found, or an empty
 * string when everything holds. tableHtml and printTable build a one-table HTML document and print
 * it through ReportPrinter.
 */
#include "printedpdf.h"

#include "htmlbuilder.h"
#include "outsidetool.h"
#include "reportprinter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace PrintedPdf {

QString run(const QString &program, const QStringList &arguments)
{
    return QString::fromUtf8(OutsideTool::outputInTest(program, arguments));
}

QList<QStringList> pagesOf(const QString &pdf)
{
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed; empty pieces, such as the one after the last
    // feed, are skipped.
    const QStringList texts = run("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    for (const QString &text : texts) {
        QStringList lines;
        for (const QString &line : text.split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        // Each page's last non-blank line is dropped, so a page that held only that line is left
        // out entirely.
        if (!lines.isEmpty())
            lines.removeLast();
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

QList<QList<TextLine>> linesOf(const QString &pdf)
{
    // Only the vertical bounds are captured; the line's words are joined with single spaces.
    const QRegularExpression line(
        "<line xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\" xMax=\"[-\\d.]+\" yMax=\"([-\\d.]+)\">(.*?)</line>",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word("<word[^>]*>([^<]*)</word>");
    QList<QList<TextLine>> pages;
    const QStringList texts = run("pdftotext", {"-bbox-layout", pdf, "-"}).split("<page ");
    // Starts at 1 because the piece before the first "<page " is the document head.
    for (int page = 1; page < texts.size(); ++page) {
        QList<TextLine> lines;
        for (auto found = line.globalMatch(texts.at(page)); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            QStringList words;
            for (auto each = word.globalMatch(match.captured(3)); each.hasNext();)
                words << each.next().captured(1);
            lines << TextLine{match.captured(1).toDouble(), match.captured(2).toDouble(), words.join(' ')};
        }
        // std::sort is not stable, so lines with equal tops may come out in any order.
        std::sort(lines.begin(), lines.end(),
                  [](const TextLine &a, const TextLine &b) { return a.top < b.top; });
        pages << lines;
    }
    return pages;
}

QString unescaped(QString text)
{
    // "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

QList<QStringList> htmlTable(const QString &path, const QString &heading)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Case-sensitive and greedy, so a line must hold exactly one uppercase TD element.
    const QRegularExpression cell("^<TD[^>]*>(.*)</TD>$");
    QList<QStringList> rows;
    bool found = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!found) {
            found = line.contains(">" + heading + "<");
            continue;
        }
        if (line == "<TR>")
            rows << QStringList();
        else if (line.startsWith("</TABLE>"))
            break;
        const QRegularExpressionMatch match = cell.match(line);
        if (match.hasMatch() && !rows.isEmpty())
            rows.last() << unescaped(match.captured(1));
    }
    return rows;
}

QList<GreyPage> drawnPages(const QString &prefix)
{
    QList<GreyPage> pages;
    const QFileInfo info(prefix);
    // pdftoppm names pages prefix-N.pgm. A name sort puts "-10" before "-2", so the files are
    // sorted again by their trailing number.
    QStringList files = info.dir().entryList({info.fileName() + "-*.pgm"}, QDir::Files, QDir::Name);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return a.section('-', -1).section('.', 0, 0).toInt() < b.section('-', -1).section('.', 0, 0).toInt();
    });
    for (const QString &name : qAsConst(files)) {
        QFile file(info.dir().filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // P5, width, height, 255, one byte a dot.
        QList<int> header;
        // Collects three numbers across lines, skipping comment lines and the "P5" tag. For
        // "P5\n612 792\n255\n", header becomes {612, 792, 255}.
        while (header.size() < 3) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith('#'))
                continue;
            for (const QByteArray &field : line.split(' ')) {
                if (field != "P5")
                    header << field.toInt();
            }
        }
        GreyPage page{header.at(0), header.at(1), {}};
        // The dots follow the header directly. The file is removed whether or not it is complete,
        // and one short page empties the whole result.
        page.dots = file.read(qint64(page.width) * page.height);
        file.remove();
        if (page.dots.size() < qint64(page.width) * page.height)
            return {};
        pages << page;
    }
    return pages;
}

namespace {

// The pages of pdftotext -bbox's output.
PdfPages wordsIn(const QString &bbox)
{
    PdfPages read;
    const QRegularExpression page("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">");
    const QRegularExpression word("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                                  "yMax=\"([-\\d.]+)\">([^<]*)</word>");
    const QStringList texts = bbox.split("</page>");
    for (const QString &text : texts) {
        const QRegularExpressionMatch size = page.match(text);
        if (!size.hasMatch())
            continue;
        read.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        QList<Word> words;
        for (auto found = word.globalMatch(text); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            words << Word{match.captured(1).toDouble(), match.captured(2).toDouble(),
                          match.captured(3).toDouble(), match.captured(4).toDouble(),
                          unescaped(match.captured(5))};
            read.text += words.last().text + ' ';
        }
        read.pages << words;
    }
    return read;
}

// pdftoppm's arguments: the pages of `pdf` drawn at a dot a point into files named by `prefix`.
QStringList drawing(const QString &pdf, const QString &prefix)
{
    return {"-r", "72", "-gray", pdf, prefix};
}

// The pages pdftoppm has drawn with `prefix`, read and removed.
QList<PageInk> drawnInk(const QString &prefix, const QList<QList<Word>> &words)
{
    QList<PageInk> pages;
    for (const GreyPage &drawn : drawnPages(prefix)) {
        const int width = drawn.width;
        const int height = drawn.height;
        const QByteArray &dots = drawn.dots;
        // A dot is ink when its grey value is below 160 of 255.
        const auto ink = [&](int row, int column) {
            return quint8(dots.at(qint64(row) * width + column)) < 160;
        };
        PageInk page{qreal(width), -1, {}, {}};
        int left = width;
        int right = -1;
        // The bottom 2 cm is left out: 2 / 2.54 * 72 is about 56.7, truncated to 56. A 792-dot
        // page is therefore scanned over rows 0 to 735.
        const int foot = height - int(2 / 2.54 * 72);
        // Each line is read only from its ends inwards, as far as the ink found so far.
        for (int row = 0; row < foot; ++row) {
            // Because of the narrowing, `left` ends as the leftmost inked column over all rows and
            // `right` as one past the rightmost. A blank page keeps left = width and right = -1.
            for (int column = 0; column < left; ++column) {
                if (ink(row, column)) {
                    left = column;
                    break;
                }
            }
            for (int column = width - 1; column >= qMax(right, 0); --column) {
                if (ink(row, column)) {
                    right = column + 1;
                    break;
                }
            }
        }
        page.left = left;
        page.right = right;
        // A ruled line across a table: a line of dots inked from its left to its right end, but
        // for a few.
        const auto ruled = [&](int row, int from, int to) {
            // Three sample dots reject most rows cheaply before the whole span is counted.
            if (row < 0 || row >= height || !ink(row, from) || !ink(row, (from + to) / 2) ||
                !ink(row, to - 1))
                return false;
            int inked = 0;
            for (int column = qMax(from, 0); column < qMin(to, width); ++column)
                inked += ink(row, column);
            // At least 95% of the span must be inked: 380 dots for a 400-dot span.
            return inked >= (to - from) * 19 / 20;
        };
        // Each table's header row, its "id" first on its line: the table's width is the line's.
        const QList<Word> &pageWords = words.value(pages.size());
        QList<QPair<int, QPair<int, int>>> headers; // top, left and right
        for (const Word &word : pageWords) {
            const auto sameLine = [&](const Word &other) { return qAbs(other.top - word.top) < 0.5; };
            // A header is a word "id" with no word on its line to its left. Its span runs from one
            // dot inside "id" to one dot inside the rightmost word on that line.
            if (word.text != "id" ||
                std::any_of(pageWords.cbegin(), pageWords.cend(),
                            [&](const Word &other) { return sameLine(other) && other.left < word.left; }))
                continue;
            qreal right = word.right;
            for (const Word &other : pageWords) {
                if (sameLine(other))
                    right = qMax(right, other.right);
            }
            // Coordinates are truncated to whole dots, which match points at 72 dpi.
            headers << qMakePair(int(word.top), qMakePair(int(word.left) + 1, int(right) - 1));
        }
        // Sorted by top, so each header's downward scan can stop at the next header.
        std::sort(headers.begin(), headers.end());
        for (int h = 0; h < headers.size(); ++h) {
            const int top = headers.at(h).first;
            const int from = headers.at(h).second.first;
            const int to = headers.at(h).second.second;
            bool closed = false;
            // A ruled line must lie within 6 dots above the header's top; otherwise the header is
            // recorded as open.
            for (int row = top - 6; row <= top && !closed; ++row)
                closed = ruled(row, from, to);
            if (!closed)
                page.openHeaders << top;
            // Down to the next table or the foot: ruled lines a few dots apart are a seam.
            const int end = h + 1 < headers.size() ? headers.at(h + 1).first - 8 : foot;
            int lastRuled = -100;
            bool inRule = false;
            for (int row = top; row < end; ++row) {
                if (!ruled(row, from, to)) {
                    inRule = false;
                    continue;
                }
                // Consecutive ruled rows form one rule through inRule. A new rule starting 2 to 4
                // rows after the last ruled row is a seam: rules at rows 100-101 and 103 give a
                // seam at 103, but 110 after 101 does not.
                if (!inRule && row - lastRuled > 1 && row - lastRuled <= 4)
                    page.seams << row;
                inRule = true;
                lastRuled = row;
            }
        }
        pages << page;
    }
    return pages;
}

QString inkFaultOf(const QList<PageInk> &ink, const PdfPages &words)
{
    // The margin is 2 cm, about 56.7 pt, and ink may reach 1 pt past it.
    const qreal margin = 2 / 2.54 * 72;
    if (ink.size() != words.pages.size())
        return QString("%1 pages drawn of %2").arg(ink.size()).arg(words.pages.size());
    int headers = 0;
    for (int page = 0; page < ink.size(); ++page) {
        const PageInk &drawn = ink.at(page);
        // Only the first fault is returned, in page order: the margins, then an open header, then
        // a seam.
        if (drawn.left < margin - 1 || drawn.right > words.size.width() - margin + 1)
            return QString("page %1: ink from %2 to %3 pt").arg(page + 1).arg(drawn.left).arg(drawn.right);
        if (!drawn.openHeaders.isEmpty())
            return QString("page %1: no line above the header row at %2 pt")
                .arg(page + 1)
                .arg(drawn.openHeaders.first());
        if (!drawn.seams.isEmpty())
            return QString("page %1: a seam at %2 pt").arg(page + 1).arg(drawn.seams.first());
        for (const Word &word : words.pages.at(page))
            headers += word.text == "id";
    }
    // "id" words are counted over all pages, so a PDF without any table header fails.
    if (headers == 0)
        return QString("no header row");
    return QString();
}

} // namespace

PdfPages wordsOf(const QString &pdf)
{
    return wordsIn(run("pdftotext", {"-bbox", pdf, "-"}));
}

QList<PageInk> inkOf(const QString &pdf, const QString &prefix, const QList<QList<Word>> &words)
{
    OutsideTool pdftoppm("pdftoppm", drawing(pdf, prefix));
    if (!pdftoppm.run()) {
        QTest::qFail(qPrintable(pdftoppm.failure()), __FILE__, __LINE__);
        return {};
    }
    return drawnInk(prefix, words);
}

QList<GreyPage> pagesDrawn(const QString &pdf, const QString &prefix)
{
    OutsideTool pdftoppm("pdftoppm", drawing(pdf, prefix));
    if (!pdftoppm.run()) {
        QTest::qFail(qPrintable(pdftoppm.failure()), __FILE__, __LINE__);
        return {};
    }
    return drawnPages(prefix);
}

PdfPages wordsAndInkOf(const QString &pdf, QString *inkFault)
{
    const QString prefix = pdf + "-page";
    OutsideTool pdftoppm("pdftoppm", drawing(pdf, prefix));
    OutsideTool pdftotext("pdftotext", {"-bbox", pdf, "-"});
    // The two tools run side by side, each waited on to its end.
    const bool started = pdftoppm.start();
    const bool read = pdftotext.run();
    const bool drawn = started && pdftoppm.finish();
    // inkFault must not be null. It is cleared before the early returns, so a failed tool leaves
    // it empty and reports the failure through QTest::qFail.
    inkFault->clear();
    if (!read) {
        QTest::qFail(qPrintable(pdftotext.failure()), __FILE__, __LINE__);
        return {};
    }
    if (!drawn) {
        QTest::qFail(qPrintable(pdftoppm.failure()), __FILE__, __LINE__);
        return {};
    }
    const PdfPages words = wordsIn(QString::fromUtf8(pdftotext.output()));
    *inkFault = inkFaultOf(drawnInk(prefix, words.pages), words);
    return words;
}

RowParts rowParts(const PdfPages &pdf)
{
    static const QRegularExpression number("^\\d+$");
    static const QRegularExpression time("^\\d\\d:\\d\\d:\\d\\d$");
    RowParts parts;
    for (int page = 0; page < pdf.pages.size(); ++page) {
        QList<Word> words = pdf.pages.at(page);
        // Reading order: tops within 0.5 pt count as one line, and words on a line are ordered by
        // left.
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
            return qAbs(a.top - b.top) > 0.5 ? a.top < b.top : a.left < b.left;
        });
        // The page number stands alone in the foot.
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [&](const Word &word) {
                                       // Drops words reaching into the bottom 2 cm, with 1 pt of
                                       // slack.
                                       return word.bottom > pdf.size.height() - 2 / 2.54 * 72 + 1;
                                   }),
                    words.end());
        QList<RowStart> starts;
        for (int i = 0; i + 4 < words.size(); ++i) {
            const auto sameLine = [&](int j) { return qAbs(words.at(j).top - words.at(i).top) < 0.5; };
            // A row starts with a number that opens its line, whose fourth following word is
            // "2019" and whose fifth is a hh:mm:ss time on the same line.
            if (number.match(words.at(i).text).hasMatch() && sameLine(i + 4) &&
                words.at(i + 3).text == "2019" && time.match(words.at(i + 4).text).hasMatch() &&
                (i == 0 || !sameLine(i - 1)))
                starts << RowStart{page, words.at(i).text, words.at(i).top - 0.5};
        }
        // A table's header row (its "id" first) or a group's name ends the part above it.
        int next = 0;
        // open starts false on each page, so words above the page's first row start belong to no
        // part.
        bool open = false;
        for (int i = 0; i < words.size(); ++i) {
            const Word &word = words.at(i);
            const bool lineStart = i == 0 || qAbs(words.at(i - 1).top - word.top) >= 0.5;
            // A word at or below a row start opens a new part for it. Later words go to the latest
            // part until a closing line.
            while (next < starts.size() && word.top >= starts.at(next).top) {
                parts << qMakePair(starts.at(next++), QStringList());
                open = true;
            }
            // A line opening with "id", "Column…" or the Cyrillic caption closes the part, so
            // headers and captions are not counted as row text.
            if (lineStart && (word.text == "id" || word.text.startsWith("Column") ||
                              word.text.startsWith(QString("Столб"))))
                open = false;
            if (open)
                parts.last().second << word.text;
        }
    }
    return parts;
}

QList<GroupName> groupNames(const PdfPages &pdf)
{
    // Group 2 or 3 is a range's first column in either language, 4 the last or only column, 6 the
    // total, and 9 the continued-from page. "Columns 4-6 of 9, continued from page 2" gives 4, 6,
    // 9 and 2; one of groups 2 and 3 is always empty, so joining them yields the number.
    static const QRegularExpression name(
        QString("^(Columns (\\d+)-|Столбцы (\\d+)-|Column |Столбец )(\\d+) (of|из) (\\d+)(, (continued "
                "from page|продолжение таблицы со страницы) (\\d+))?$"));
    QList<GroupName> names;
    for (int page = 0; page < pdf.pages.size(); ++page) {
        QList<Word> words = pdf.pages.at(page);
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
            return qAbs(a.top - b.top) > 0.5 ? a.top < b.top : a.left < b.left;
        });
        QStringList line;
        int lineStart = 0;
        qreal above = -1; // the bottom of the line above
        // Runs one step past the end, so the page's last line is matched too.
        for (int i = 0; i <= words.size(); ++i) {
            if (i == words.size() || (i > 0 && qAbs(words.at(i - 1).top - words.at(i).top) >= 0.5)) {
                const QRegularExpressionMatch match = name.match(line.join(' '));
                if (match.hasMatch()) {
                    const Word &first = words.at(lineStart);
                    const bool single = !match.captured(1).endsWith('-');
                    const int last = match.captured(4).toInt();
                    names << GroupName{page + 1,
                                       single ? last : (match.captured(2) + match.captured(3)).toInt(),
                                       last,
                                       match.captured(6).toInt(),
                                       match.captured(9).toInt(),
                                       above < 0 ? 0 : (first.top - above) / (first.bottom - first.top),
                                       single};
                }
                // above takes the lowest bottom of every finished line, captions included.
                for (int j = lineStart; j < i; ++j)
                    above = qMax(above, words.at(j).bottom);
                line.clear();
                lineStart = i;
            }
            if (i < words.size())
                line << words.at(i).text;
        }
    }
    return names;
}

QString rowFaults(const RowParts &parts, const QList<QStringList> &rows, int groups)
{
    QMap<QString, QList<int>> byId;
    for (int i = 0; i < parts.size(); ++i)
        byId[parts.at(i).first.id] << i;
    // Outside the list the page is -1, so the first part always opens its page and the last always
    // ends it.
    const auto pageOf = [&](int i) { return i >= 0 && i < parts.size() ? parts.at(i).first.page : -1; };
    for (const QStringList &cells : rows) {
        const QString id = cells.value(0);
        // The first three cells split into words, which every part of the row must begin with.
        const QStringList keys = cells.mid(0, 3).join(' ').split(' ');
        const QList<int> printed = byId.value(id);
        // Each row needs at least one part per column group.
        if (printed.size() < groups)
            return QString("row %1: %2 parts for %3 groups").arg(id).arg(printed.size()).arg(groups);
        QStringList words;
        for (int p = 0; p < printed.size(); ++p) {
            const auto &part = parts.at(printed.at(p));
            // A row in more parts fills its pages: each part stands alone on its page, but the
            // last one, which opens its page.
            const bool endsPage = pageOf(printed.at(p) + 1) != part.first.page;
            const bool opensPage = pageOf(printed.at(p) - 1) != part.first.page;
            if (printed.size() > groups && (!opensPage || (p + 1 < printed.size() && !endsPage)))
                return QString("row %1 broken on page %2 beside other rows").arg(id).arg(part.first.page + 1);
            if (part.second.mid(0, keys.size()) != keys)
                return QString("row %1 on page %2 opens with %3")
                    .arg(id)
                    .arg(part.first.page + 1)
                    .arg(part.second.mid(0, keys.size()).join(' '));
            // The words after the keys are pooled across all parts of the row.
            words << part.second.mid(keys.size());
        }
        QStringList expected;
        for (const QString &cell : cells.mid(3))
            expected << cell.split(' ', Qt::SkipEmptyParts);
        // Compared as sorted multisets, so word order and wrapping do not matter, but each cell
        // word must be printed exactly as often as it occurs.
        std::sort(words.begin(), words.end());
        std::sort(expected.begin(), expected.end());
        if (words != expected) {
            // extra and missing are multiset differences, each cut to 200 characters in the
            // message.
            QStringList extra = words;
            for (const QString &word : qAsConst(expected))
                extra.removeOne(word);
            QStringList missing = expected;
            for (const QString &word : qAsConst(words))
                missing.removeOne(word);
            return QString("row %1 (page %2): printed besides its cells: %3; not printed: %4")
                .arg(id)
                .arg(parts.at(printed.first()).first.page + 1)
                .arg(extra.join(' ').left(200), missing.join(' ').left(200));
        }
    }
    if (parts.size() < rows.size() * groups)
        return QString("%1 parts of rows for %2 rows in %3 groups")
            .arg(parts.size())
            .arg(rows.size())
            .arg(groups);
    return QString();
}

QByteArray tableHtml(const QStringList &header, const QList<QStringList> &rows)
{
    HtmlBuilder html;
    html.StartDocument("Table");
    html.AddHeader("Records", 2);
    html.StartTable(QString(), false, HtmlBuilder::AlignCenter, 2, 0);
    html.AddLineToTable(HtmlBuilder::AlignCenter, header, 0, 0);
    for (const QStringList &row : rows)
        html.AddLineToTable(row, {false, true});
    html.EndTable();
    html.EndDocument();
    return html.lines.join('\n').toUtf8();
}

bool printTable(const QStringList &header, const QList<QStringList> &rows, const QString &pdf)
{
    QByteArray bytes = tableHtml(header, rows);
    QBuffer input(&bytes);
    QFile output(pdf);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return false;
    ReportPrinter printer([] { return true; }, [](qint64) { return true; });
    return printer.print(&input, &output);
}

QString inkFault(const QString &pdf, const PdfPages &words)
{
    // The pages are drawn under pdf + "-page" and removed once read.
    return inkFaultOf(inkOf(pdf, pdf + "-page", words.pages), words);
}

QList<int> firstRowPages(const RowParts &parts)
{
    QList<int> pages;
    for (const auto &part : parts) {
        // Row "1" has one part per group, in order, so these are the pages where the groups'
        // tables begin.
        if (part.first.id == "1")
            pages << part.first.page + 1;
    }
    return pages;
}

QString groupFaults(const RowParts &parts, const QList<GroupName> &names, int columns)
{
    const QList<int> pages = firstRowPages(parts);
    for (int i = 0; i < names.size(); ++i) {
        const GroupName &name = names.at(i);
        const QString what = QString("group %1 on page %2: ").arg(i + 1).arg(name.page);
        // Groups must follow on from column 1 without a gap, and each must name the same total.
        if (name.first != (i == 0 ? 1 : names.at(i - 1).last + 1) || name.columns != columns)
            return what + QString("columns %1-%2 of %3").arg(name.first).arg(name.last).arg(name.columns);
        // One column is named as one.
        if (name.single != (name.first == name.last))
            return what + QString("columns %1-%2 named %3")
                              .arg(name.first)
                              .arg(name.last)
                              .arg(name.single ? "as one" : "as a range");
        // A group goes on from the table's start page only on a later page.
        const int from = i == 0 || name.page == names.first().page ? 0 : names.first().page;
        if (name.from != from)
            return what + QString("continued from page %1").arg(name.from);
        // Group i must stand on the page of row 1's part i.
        if (name.page != pages.value(i))
            return what + QString("its first row on page %1").arg(pages.value(i));
        // After the first group, a gap above the caption of more than 0 but less than 1.2 line
        // heights fails; a caption at the top of a page has gap 0 and passes.
        if (i > 0 && name.gap > 0 && name.gap < 1.2)
            return what + QString("%1 lines above it").arg(name.gap);
    }
    if (!names.isEmpty() && names.last().last != columns)
        return QString("the last group ends at column %1").arg(names.last().last);
    return QString();
}

// The words of the PDF's text that no ink stands under where the text puts them, each as
// "page N: word", the pages drawn at 72 dots per inch (a dot a point); or what failed.
QStringList unseenWords(const QString &pdf, const PdfPages &words)
{
    // If pdftoppm fails, qFail is raised and the empty drawing turns into a page-count message.
    const QList<GreyPage> drawn = pagesDrawn(pdf, pdf + "-ink");
    if (drawn.size() != words.pages.size())
        return {QString("%1 pages drawn of %2").arg(drawn.size()).arg(words.pages.size())};
    QStringList unseen;
    for (int page = 0; page < drawn.size(); ++page) {
        const int width = drawn.at(page).width;
        const int height = drawn.at(page).height;
        const QByteArray &dots = drawn.at(page).dots;
        for (const Word &word : words.pages.at(page)) {
            bool inked = false;
            // A word counts as seen if any dot in its box, truncated to whole dots and clamped to
            // the page, is darker than 192. The scan stops at the first such dot.
            for (int row = qMax(0, int(word.top)); row <= qMin(height - 1, int(word.bottom)) && !inked;
                 ++row) {
                for (int column = qMax(0, int(word.left)); column <= qMin(width - 1, int(word.right));
                     ++column) {
                    if (quint8(dots.at(qint64(row) * width + column)) < 192) {
                        inked = true;
                        break;
                    }
                }
            }
            if (!inked)
                unseen << QString("page %1: %2 at %3 pt").arg(page + 1).arg(word.text).arg(word.top);
        }
    }
    return unseen;
}

} // namespace PrintedPdf
