#include "containerwriter.h"
#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "formatregistry.h"
#include "htmlbuilder.h"
#include "logformat07.h"
#include "logformat22.h"
#include "packedstampwriter.h"
#include "reportgenerator.h"
#include "reportprinter.h"
#include "viewerlogwindow.h"

#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString clock(int hour, int minute, int second)
{
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

// One record as a report prints it: its id, date and time open the line of each group of
// columns it is printed in; the values stand on those lines; the remark may run on below.
struct Row
{
    QString id;
    QString date;
    QString time;
    QStringList values;
    QString remark;
};

// A log of one record format: its container, the converter of its version, and the records'
// rows worked out from their bytes.
struct RecordsLog
{
    QByteArray container;
    std::function<LogFormat *()> format;
    QList<Row> rows;
};

QByteArray basicInfo82(const QByteArray &model)
{
    Bytes b(82);
    b.put(0, model).put(32, "4410").put(48, "S-99");
    b.u8(64, 10).u8(65, 20).u8(66, 12).u8(67, 15).u8(68, 3).u8(69, 7);
    b.u8(76, 30).u8(77, 20).u8(78, 10).u8(79, 15).u8(80, 2).u8(81, 1);
    return b.data();
}

// Format 22-3: 122-byte records of 66 fields, 68 columns with the id and the remark. Record k
// (id k + 1) of 2019-03-15 at 8:00:30 + k minutes:
//   bytes 38-39 engine rpm 10000 + 7k; bytes 72-73 joystick 2 down 60000 + k;
//   byte 74 0xE4: buttons KD3.2 digits 11..4 of the two-bit states 0,0,0,3,2,1,0,0 -> "00032100000";
//   byte 84 0x10: buttons KD12 digit 5 pushed -> "00001000";
//   byte 118 0x40 on even k: inputs TQ2.8-4-26-01 digit 5 on -> "0000100", else "0000000"; the
//   digit going off is remarked "Boom removed from the rack", going on "Boom setupped to the rack".
RecordsLog log22(int count)
{
    RecordsLog log;
    QList<QByteArray> records;
    for (int k = 0; k < count; ++k) {
        Bytes r(122);
        r.put(0, packedStampBytes(2019, 3, 15, 8 + k / 60, k % 60, 30));
        r.u16(38, quint16(10000 + 7 * k)).u16(72, quint16(60000 + k)).u8(74, 0xE4).u8(84, 0x10);
        r.u8(118, k % 2 ? 0x00 : 0x40);
        records << r.data();
        Row row{QString::number(k + 1),
                "15 Mar 2019",
                clock(8 + k / 60, k % 60, 30),
                {QString::number(10000 + 7 * k), QString::number(60000 + k), "00032100000", "00001000",
                 k % 2 ? "0000000" : "0000100"},
                k == 0  ? QString()
                : k % 2 ? "Boom removed from the rack"
                        : "Boom setupped to the rack"};
        log.rows << row;
    }
    ContainerWriter writer;
    writer.formatSection("AP-32", 22, 3);
    writer.section("basic_info", basicInfo82("AP-32"));
    writer.section("blocknum", Bytes(48).u32(0, 5).u32(8, 7).data());
    writer.section("kran_optime", Bytes(12).f32(0, 1234.25f).f32(4, 56.5f).f32(8, 9.0f).data());
    writer.section("cycles", QByteArray("\x10\0\0\0", 4));
    writer.recordSection("tpchr", 122, records);
    writer.recordSection("tp", 122, {Bytes(122).put(0, packedStampBytes(2019, 3, 16, 0, 0, 0)).data()});
    log.container = writer.bytes();
    log.format = [] { return new LogFormat22_03Converter; };
    return log;
}

// Format 7-4: 37-byte records of 26 fields, 28 columns with the id and the remark. Record k
// (id k + 1) of 2015-06-26 at 10:00:05 + k minutes:
//   bytes 12-13 force 16380 - k (the largest value shown); bytes 22-23 voltage 12000 + k;
//   byte 29 0x02: actions digit 1 (bit 1 of byte 29) -> "100000000000";
//   byte 24 the load, 90 % on odd k and 0 on even: the load reaching 90 % is remarked "Warn load".
RecordsLog log07(int count)
{
    RecordsLog log;
    QList<QByteArray> records;
    for (int k = 0; k < count; ++k) {
        Bytes r(37);
        r.put(0, packedStampBytes(2015, 6, 26, 10 + k / 60, k % 60, 5));
        r.u16(12, quint16(16380 - k)).u16(22, quint16(12000 + k)).u8(29, 0x02).u8(24, k % 2 ? 90 : 0);
        records << r.data();
        log.rows << Row{QString::number(k + 1),
                        "26 Jun 2015",
                        clock(10 + k / 60, k % 60, 5),
                        {QString::number(16380 - k), QString::number(12000 + k), "100000000000"},
                        k % 2 ? "Warn load" : QString()};
    }
    ContainerWriter writer;
    writer.formatSection("RDK-250", 7, 4);
    writer.section("basic_info", basicInfo82("RDK-250"));
    writer.section("max_val", Bytes(16).f32(0, 25.0f).f32(4, 18.5f).f32(8, 40.0f).f32(12, 33.75f).data());
    writer.section("kran_optime", Bytes(12).f32(0, 1500.25f).f32(4, 3.5f).f32(8, 2.0f).data());
    writer.section("cycles", Bytes(52).data());
    writer.section("blocks", Bytes(12).u32(0, 5).u32(4, 6).u32(8, 7).data());
    writer.recordSection("tpchr", 37, records);
    writer.recordSection("tp", 37, {Bytes(37).put(0, packedStampBytes(2016, 1, 2, 3, 4, 5)).data()});
    log.container = writer.bytes();
    log.format = [] { return new LogFormat07_04Converter; };
    return log;
}

// The pages of a PDF as pdftotext lays them out, each without its number at the foot.
QList<QStringList> pagesOf(const QString &pdf)
{
    QList<QStringList> pages;
    const QStringList texts = run("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    for (const QString &text : texts) {
        QStringList lines;
        for (const QString &line : text.split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        if (!lines.isEmpty())
            lines.removeLast();
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// The text lines of each page of a PDF with their tops and bottoms, top to bottom.
struct TextLine
{
    qreal top;
    qreal bottom;
    QString text;
};
QList<QList<TextLine>> linesOf(const QString &pdf)
{
    const QRegularExpression line(
        "<line xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\" xMax=\"[-\\d.]+\" yMax=\"([-\\d.]+)\">(.*?)</line>",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word("<word[^>]*>([^<]*)</word>");
    QList<QList<TextLine>> pages;
    const QStringList texts = run("pdftotext", {"-bbox-layout", pdf, "-"}).split("<page ");
    for (int page = 1; page < texts.size(); ++page) {
        QList<TextLine> lines;
        for (auto found = line.globalMatch(texts.at(page)); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            QStringList words;
            for (auto each = word.globalMatch(match.captured(3)); each.hasNext();)
                words << each.next().captured(1);
            lines << TextLine{match.captured(1).toDouble(), match.captured(2).toDouble(), words.join(' ')};
        }
        std::sort(lines.begin(), lines.end(),
                  [](const TextLine &a, const TextLine &b) { return a.top < b.top; });
        pages << lines;
    }
    return pages;
}

// A log of `count` "tpchr" records of the registered version, a minute apart from 2019-03-15
// 08:00:30: records cycle through all zeros, a byte pattern 0x11 * (k % 15 + 1), all zeros
// again and random bytes (a fixed seed), so that nearly every record changes many states and
// its remark names them. Record k has the id k + 1 and the date and time of its stamp.
QByteArray cycledLog(const LogFormat &format, int count)
{
    const FileSection *tpchr = format.FindSection("tpchr");
    QRandomGenerator random(61);
    QList<QByteArray> records;
    for (int k = 0; k < count; ++k) {
        Bytes record(tpchr->reach, k % 4 == 1 ? char(0x11 * (k % 15 + 1)) : char(0));
        if (k % 4 == 3) {
            for (int i = 4; i < tpchr->reach; ++i)
                record.u8(i, quint8(random.bounded(256)));
        }
        const QDateTime at = QDateTime(QDate(2019, 3, 15), QTime(8, 0, 30)).addSecs(60 * k);
        record.put(0, packedStampBytes(at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                                       at.time().minute(), at.time().second()));
        records << record.data();
    }
    ContainerWriter writer;
    writer.formatSection("CYCLE", quint16(format.major), quint16(format.minor));
    writer.recordSection("tpchr", quint32(tpchr->reach), records);
    return writer.bytes();
}

QString unescaped(QString text)
{
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

// The cells of the first table of a report's HTML after the heading given, row by row, the
// header row first: the printer's input.
QList<QStringList> htmlTable(const QString &path, const QString &heading)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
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

// A PDF as pdftotext -bbox reads it: per page, its words with their boxes, in points.
struct Word
{
    qreal left;
    qreal top;
    qreal right;
    qreal bottom;
    QString text;
};
struct PdfPages
{
    QSizeF size;
    QList<QList<Word>> pages;
    QString text; // all the words, for the characters they hold
};
PdfPages wordsOf(const QString &pdf)
{
    PdfPages read;
    const QString bbox = run("pdftotext", {"-bbox", pdf, "-"});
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

// What a page drawn at 72 dots per inch (a dot a point) shows: where its ink ends left and right
// above the foot's margin (its page number); the tops of the header rows (their "id") with no
// ruled line right above them; and where two ruled lines across a table stand apart by a gap of
// a few points (a seam between two rows).
struct PageInk
{
    qreal left;
    qreal right;
    QList<qreal> openHeaders;
    QList<qreal> seams;
};
QList<PageInk> inkOf(const QString &pdf, const QString &prefix, const QList<QList<Word>> &words)
{
    QList<PageInk> pages;
    if (QProcess::execute("pdftoppm", {"-r", "72", "-gray", pdf, prefix}) != 0)
        return pages;
    const QFileInfo info(prefix);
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
        while (header.size() < 3) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith('#'))
                continue;
            for (const QByteArray &field : line.split(' ')) {
                if (field != "P5")
                    header << field.toInt();
            }
        }
        const int width = header.at(0);
        const int height = header.at(1);
        const QByteArray dots = file.read(qint64(width) * height);
        if (dots.size() < qint64(width) * height)
            return {};
        const auto ink = [&](int row, int column) {
            return quint8(dots.at(qint64(row) * width + column)) < 160;
        };
        PageInk page{qreal(width), -1, {}, {}};
        int left = width;
        int right = -1;
        const int foot = height - int(2 / 2.54 * 72);
        // Each line is read only from its ends inwards, as far as the ink found so far.
        for (int row = 0; row < foot; ++row) {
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
            if (row < 0 || row >= height || !ink(row, from) || !ink(row, (from + to) / 2) ||
                !ink(row, to - 1))
                return false;
            int inked = 0;
            for (int column = qMax(from, 0); column < qMin(to, width); ++column)
                inked += ink(row, column);
            return inked >= (to - from) * 19 / 20;
        };
        // Each table's header row, its "id" first on its line: the table's width is the line's.
        const QList<Word> &pageWords = words.value(pages.size());
        QList<QPair<int, QPair<int, int>>> headers; // top, left and right
        for (const Word &word : pageWords) {
            const auto sameLine = [&](const Word &other) { return qAbs(other.top - word.top) < 0.5; };
            if (word.text != "id" ||
                std::any_of(pageWords.cbegin(), pageWords.cend(),
                            [&](const Word &other) { return sameLine(other) && other.left < word.left; }))
                continue;
            qreal right = word.right;
            for (const Word &other : pageWords) {
                if (sameLine(other))
                    right = qMax(right, other.right);
            }
            headers << qMakePair(int(word.top), qMakePair(int(word.left) + 1, int(right) - 1));
        }
        std::sort(headers.begin(), headers.end());
        for (int h = 0; h < headers.size(); ++h) {
            const int top = headers.at(h).first;
            const int from = headers.at(h).second.first;
            const int to = headers.at(h).second.second;
            bool closed = false;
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
                if (!inRule && row - lastRuled > 1 && row - lastRuled <= 4)
                    page.seams << row;
                inRule = true;
                lastRuled = row;
            }
        }
        pages << page;
        file.remove();
    }
    return pages;
}

// One printed line of a table row: the row's id, date and time opening it.
struct RowStart
{
    int page;
    QString id;
    qreal top;
};

using RowParts = QList<QPair<RowStart, QStringList>>;

// The words of each printed part of a table's rows: a part runs from the line its id, date and
// time open down to the next such line or the page's end (the page number apart).
RowParts rowParts(const PdfPages &pdf)
{
    static const QRegularExpression number("^\\d+$");
    static const QRegularExpression time("^\\d\\d:\\d\\d:\\d\\d$");
    RowParts parts;
    for (int page = 0; page < pdf.pages.size(); ++page) {
        QList<Word> words = pdf.pages.at(page);
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
            return qAbs(a.top - b.top) > 0.5 ? a.top < b.top : a.left < b.left;
        });
        // The page number stands alone in the foot.
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [&](const Word &word) {
                                       return word.bottom > pdf.size.height() - 2 / 2.54 * 72 + 1;
                                   }),
                    words.end());
        QList<RowStart> starts;
        for (int i = 0; i + 4 < words.size(); ++i) {
            const auto sameLine = [&](int j) { return qAbs(words.at(j).top - words.at(i).top) < 0.5; };
            if (number.match(words.at(i).text).hasMatch() && sameLine(i + 4) &&
                words.at(i + 3).text == "2019" && time.match(words.at(i + 4).text).hasMatch() &&
                (i == 0 || !sameLine(i - 1)))
                starts << RowStart{page, words.at(i).text, words.at(i).top - 0.5};
        }
        // A table's header row (its "id" first) or a group's name ends the part above it.
        int next = 0;
        bool open = false;
        for (int i = 0; i < words.size(); ++i) {
            const Word &word = words.at(i);
            const bool lineStart = i == 0 || qAbs(words.at(i - 1).top - word.top) >= 0.5;
            while (next < starts.size() && word.top >= starts.at(next).top) {
                parts << qMakePair(starts.at(next++), QStringList());
                open = true;
            }
            if (lineStart && (word.text == "id" || word.text.startsWith("Column") ||
                              word.text.startsWith(QString("Столб"))))
                open = false;
            if (open)
                parts.last().second << word.text;
        }
    }
    return parts;
}

// The names of a table's groups of columns on the pages: page, first and last column, the
// count of columns, and the page the table starts on (0 for the first group).
struct GroupName
{
    int page;
    int first;
    int last;
    int columns;
    int from;
    qreal gap;   // the room above the name, in its line's heights; 0 at a page's top
    bool single; // named as one column
};
QList<GroupName> groupNames(const PdfPages &pdf)
{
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

// What is wrong with the rows of a table in its PDF, or nothing: each row (its cells given) must
// stand once in each of the groups of columns, whole on one page, its parts opened by its id,
// date and time, all its words printed; only a row that fills its pages may come in more parts.
QString rowFaults(const RowParts &parts, const QList<QStringList> &rows, int groups)
{
    QMap<QString, QList<int>> byId;
    for (int i = 0; i < parts.size(); ++i)
        byId[parts.at(i).first.id] << i;
    const auto pageOf = [&](int i) { return i >= 0 && i < parts.size() ? parts.at(i).first.page : -1; };
    for (const QStringList &cells : rows) {
        const QString id = cells.value(0);
        const QStringList keys = cells.mid(0, 3).join(' ').split(' ');
        const QList<int> printed = byId.value(id);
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
            words << part.second.mid(keys.size());
        }
        QStringList expected;
        for (const QString &cell : cells.mid(3))
            expected << cell.split(' ', Qt::SkipEmptyParts);
        std::sort(words.begin(), words.end());
        std::sort(expected.begin(), expected.end());
        if (words != expected) {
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

// A report of one records table laid out by the library's HTML builder (the date cells kept on
// one line), printed to the PDF given.
bool printTable(const QStringList &header, const QList<QStringList> &rows, const QString &pdf)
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
    QByteArray bytes = html.lines.join('\n').toUtf8();
    QBuffer input(&bytes);
    QFile output(pdf);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return false;
    ReportPrinter printer([] { return true; }, [](qint64) { return true; });
    return printer.print(&input, &output);
}

// The first page whose ink runs into the page's margins of 2 cm left or right, whose table
// header row is open at the top, or whose table shows a seam between two rows; or nothing.
QString inkFault(const QString &pdf, const PdfPages &words)
{
    const qreal margin = 2 / 2.54 * 72;
    const QList<PageInk> ink = inkOf(pdf, pdf + "-page", words.pages);
    if (ink.size() != words.pages.size())
        return QString("%1 pages drawn of %2").arg(ink.size()).arg(words.pages.size());
    int headers = 0;
    for (int page = 0; page < ink.size(); ++page) {
        const PageInk &drawn = ink.at(page);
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
    if (headers == 0)
        return QString("no header row");
    return QString();
}

// The pages the row of id 1 is printed on, once for each group of columns.
QList<int> firstRowPages(const RowParts &parts)
{
    QList<int> pages;
    for (const auto &part : parts) {
        if (part.first.id == "1")
            pages << part.first.page + 1;
    }
    return pages;
}

// What is wrong with the names of a table's groups of columns, or nothing: the groups follow one
// another up to the table's last column, each named on the page of its first row, those after
// the first with the page the table starts on, on a fresh page or under a clear gap.
QString groupFaults(const RowParts &parts, const QList<GroupName> &names, int columns)
{
    const QList<int> pages = firstRowPages(parts);
    for (int i = 0; i < names.size(); ++i) {
        const GroupName &name = names.at(i);
        const QString what = QString("group %1 on page %2: ").arg(i + 1).arg(name.page);
        if (name.first != (i == 0 ? 1 : names.at(i - 1).last + 1) || name.columns != columns)
            return what + QString("columns %1-%2 of %3").arg(name.first).arg(name.last).arg(name.columns);
        // One column is named as one.
        if (name.single != (name.first == name.last))
            return what + QString("columns %1-%2 named %3")
                              .arg(name.first)
                              .arg(name.last)
                              .arg(name.single ? "as one" : "as a range");
        if (name.from != (i == 0 ? 0 : names.first().page))
            return what + QString("continued from page %1").arg(name.from);
        if (name.page != pages.value(i))
            return what + QString("its first row on page %1").arg(pages.value(i));
        if (i > 0 && name.gap > 0 && name.gap < 1.2)
            return what + QString("%1 lines above it").arg(name.gap);
    }
    if (!names.isEmpty() && names.last().last != columns)
        return QString("the last group ends at column %1").arg(names.last().last);
    return QString();
}
} // namespace

class TestReportPrinter : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The records table of a wide and of a medium log printed whole: every value of every row
    // stands whole on the lines its id, date and time open (the date's words on one line), in
    // one table where smaller type lets it fit, else in groups of columns that each repeat them;
    // the remarks' words are whole, and every page the table runs onto begins with its header row.
    void recordsTableReadsWhole_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("split");
        QTest::newRow("22-3, 68 columns") << "22-3" << 150 << true;
        QTest::newRow("7-4, 28 columns") << "7-4" << 120 << false;
    }
    void recordsTableReadsWhole()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        QFETCH(bool, split);
        const RecordsLog records = version == "22-3" ? log22(count) : log07(count);
        DefaultDbLog log(records.container);
        QVERIFY2(log.ok(), qPrintable(log.error()));
        std::unique_ptr<LogFormat> format(records.format());
        FileSection *tpchr = format->FindSection("tpchr");
        QVERIFY(tpchr);
        const QString html = scratch.filePath(version + "/records.html");
        ReportGenerator generator;
        QCOMPARE(generator.write(
                     {qMakePair(tpchr, ReportParams(qMakePair(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                                                              QDateTime(QDate(2030, 1, 1), QTime(0, 0))),
                                                    tpchr->GetItemsNames()))},
                     html),
                 1);
        const QList<QStringList> pages = pagesOf(scratch.filePath(version + "/records.pdf"));
        QVERIFY(pages.size() > 2);

        QMap<QString, int> words;
        QMap<QString, int> expectedWords;
        for (const QStringList &page : pages) {
            for (const QString &line : page) {
                for (const QString &word : line.split(' '))
                    ++words[word];
            }
        }
        for (const Row &row : records.rows) {
            const QString opening = QStringList{row.id, row.date, row.time}.join(' ') + ' ';
            QStringList cells;
            int lines = 0;
            for (const QStringList &page : pages) {
                for (const QString &line : page) {
                    if (line.startsWith(opening)) {
                        cells << line.mid(opening.size()).split(' ');
                        ++lines;
                    }
                }
            }
            // In smaller type, 28 columns fit the page; 68 do not.
            if (split)
                QVERIFY2(lines > 1, qPrintable(opening));
            else
                QVERIFY2(lines == 1, qPrintable(opening));
            for (const QString &value : row.values)
                QVERIFY2(cells.contains(value), qPrintable(opening + value));
            for (const QString &word : row.remark.split(' ', Qt::SkipEmptyParts))
                ++expectedWords[word];
        }
        // Words of the remarks that no caption holds: each as often as the rows give it.
        for (const QString &word : QStringList{"removed", "setupped", "Warn"}) {
            if (expectedWords.contains(word))
                QCOMPARE(words.value(word), expectedWords.value(word));
        }

        // The rows' pages: the first line, the headings and a group's name apart, is the header row's.
        const QRegularExpression rowLine("^\\d+ " + QRegularExpression::escape(records.rows.at(0).date));
        for (int page = 0; page < pages.size(); ++page) {
            QStringList lines = pages.at(page);
            if (lines.filter(rowLine).isEmpty())
                continue;
            while (!lines.isEmpty() &&
                   (lines.first() == "Params logger report" || lines.first() == tpchr->description ||
                    lines.first().startsWith("Column")))
                lines.removeFirst();
            QVERIFY2(!lines.isEmpty() && lines.first().startsWith("id "),
                     qPrintable(QString("page %1: %2").arg(page + 1).arg(lines.value(0))));
        }
    }

    // Reports of 2,000 records of wide and narrower formats, in English and in Russian, read back
    // from the PDF: each row is printed whole on one page in each group of columns (its id, date
    // and time opening it), every word of every cell stands in its row, no ink is past the page's
    // margins, each group of columns is named on the page it starts on, and no letters are joined
    // into a ligature.
    void rowsPrintedWhole_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<bool>("grouped");
        QTest::newRow("22-3") << 22 << 3 << false << true;
        QTest::newRow("21-1") << 21 << 1 << false << false;
        QTest::newRow("24-3") << 24 << 3 << false << false;
        QTest::newRow("22-3, Russian") << 22 << 3 << true << true;
    }
    void rowsPrintedWhole()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, russian);
        QFETCH(bool, grouped);
        static constexpr int Records = 2000;
        ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
        const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
        std::unique_ptr<LogFormat> format;
        for (LogFormat *each : FormatRegistry::Build()) {
            if (int(each->major) == major && int(each->minor) == minor && !format)
                format.reset(each);
            else
                delete each;
        }
        QVERIFY(format);
        DefaultDbLog log(cycledLog(*format, Records));
        QVERIFY2(log.ok(), qPrintable(log.error()));
        FileSection *tpchr = format->FindSection("tpchr");
        const QString name = QString("whole-%1-%2%3/records").arg(major).arg(minor).arg(russian ? "-ru" : "");
        ReportGenerator generator;
        QCOMPARE(
            generator.write({qMakePair(tpchr, ReportParams(DbQuery::EveryRecord(), tpchr->GetItemsNames()))},
                            scratch.filePath(name + ".html")),
            1);
        const QList<QStringList> table = htmlTable(scratch.filePath(name + ".html"), tpchr->description);
        QCOMPARE(table.size(), Records + 1);
        const PdfPages pdf = wordsOf(scratch.filePath(name + ".pdf"));
        QVERIFY(pdf.pages.size() > 10);

        // The groups of columns: named where they start, one after another, the table's start
        // page named by those after the first.
        const RowParts parts = rowParts(pdf);
        const QList<GroupName> names = groupNames(pdf);
        QCOMPARE(names.size() > 1, grouped);
        const QString named = groupFaults(parts, names, table.first().size());
        QVERIFY2(named.isEmpty(), qPrintable(named));
        // The names in the report's language.
        QCOMPARE(pdf.text.contains(QString("Столбцы 1-")), russian && grouped);
        const int groups = qMax(1, names.size());

        // The id, date and time of each record as its stamp gives them (the month's name as the
        // language writes it).
        for (int k = 0; k < Records; ++k) {
            const QDateTime at = QDateTime(QDate(2019, 3, 15), QTime(8, 0, 30)).addSecs(60 * k);
            const QStringList cells = table.at(k + 1);
            QCOMPARE(cells.value(0), QString::number(k + 1));
            QVERIFY2(
                QRegularExpression("^" + at.toString("dd") + " \\S+ 2019$").match(cells.value(1)).hasMatch(),
                qPrintable(cells.value(1)));
            QCOMPARE(cells.value(2), at.toString("HH:mm:ss"));
        }
        const QString fault = rowFaults(parts, table.mid(1), groups);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        const QString ink = inkFault(scratch.filePath(name + ".pdf"), pdf);
        QVERIFY2(ink.isEmpty(), qPrintable(ink));
        const int ligature = pdf.text.indexOf(QRegularExpression("[\\x{FB00}-\\x{FB06}]"));
        QVERIFY2(ligature < 0, qPrintable(pdf.text.mid(ligature, 1)));
    }

    // A row taller than a page breaks between its lines, each part alone on its page and opened
    // by the row's id, date and time; the rows around it are whole, every word printed once, its
    // letters never joined into ligatures ("fi", "ff", "fl").
    void rowTallerThanAPage()
    {
        // Row 3's remarks: 2,400 words in eight cells of 300 each (each cell well within what
        // one cell carries onto paper).
        static constexpr int Remarks = 8;
        QStringList header{"id", "Record Date", "Record Time", "Load"};
        for (int column = 1; column <= Remarks; ++column)
            header << QString("Remark %1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 6; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                QString("%1.50").arg(id)};
            for (int column = 0; column < Remarks; ++column) {
                QStringList remark;
                for (int i = 1; i <= 300; ++i)
                    remark << QString("w%1").arg(column * 300 + i, 4, 10, QLatin1Char('0'));
                rows.last() << (id == 3       ? remark.join(' ')
                                : column == 0 ? QString("Remark of row %1, fine offset flow").arg(id)
                                              : QString("r%1c%2").arg(id).arg(column));
            }
        }
        QVERIFY(printTable(header, rows, scratch.filePath("tall.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("tall.pdf"));
        const RowParts parts = rowParts(pdf);
        const QString fault = rowFaults(parts, rows, 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const int tallParts = int(std::count_if(parts.cbegin(), parts.cend(),
                                                [](const auto &part) { return part.first.id == "3"; }));
        QVERIFY2(tallParts > 1, qPrintable(QString::number(tallParts)));
        QCOMPARE(pdf.pages.size(), tallParts + 1);
    }

    // A table of numbers only, too wide for a page: its groups of columns fill the width between
    // the margins as the layout sets columns, never past them, every number whole in its row.
    void unbreakableGroupsInsideMargins()
    {
        QStringList header{"id", "Record Date", "Record Time"};
        for (int column = 1; column <= 150; ++column)
            header << QString("C%1").arg(column);
        QList<QStringList> rows;
        for (int id = 1; id <= 20; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(9, id, 0)};
            for (int column = 1; column <= 150; ++column)
                rows.last() << QString("%1%2").arg(id).arg(column * 7, 6, 10, QLatin1Char('0'));
        }
        QVERIFY(printTable(header, rows, scratch.filePath("numbers.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("numbers.pdf"));
        const RowParts parts = rowParts(pdf);
        const QList<GroupName> names = groupNames(pdf);
        QVERIFY(names.size() > 1);
        const QString named = groupFaults(parts, names, header.size());
        QVERIFY2(named.isEmpty(), qPrintable(named));
        const QString fault = rowFaults(parts, rows, names.size());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString ink = inkFault(scratch.filePath("numbers.pdf"), pdf);
        QVERIFY2(ink.isEmpty(), qPrintable(ink));
    }

    // A table whose every value column is too wide to share a page with another: each group
    // holds one column beside the id, date and time, and those after the first are named for
    // their column alone ("Column 5 of 6").
    void oneColumnGroups()
    {
        const QStringList header{"id", "Record Date", "Record Time", "Wide A", "Wide B", "Wide C"};
        QList<QStringList> rows;
        for (int id = 1; id <= 4; ++id) {
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(9, id, 0)};
            for (int column = 1; column <= 3; ++column)
                rows.last() << QString::number(id * 3 + column)
                                   .repeated(150 / QString::number(id * 3 + column).size());
        }
        QVERIFY(printTable(header, rows, scratch.filePath("one-column.pdf")));
        const PdfPages pdf = wordsOf(scratch.filePath("one-column.pdf"));
        const QList<GroupName> names = groupNames(pdf);
        QCOMPARE(names.size(), 3);
        const QString named = groupFaults(rowParts(pdf), names, header.size());
        QVERIFY2(named.isEmpty(), qPrintable(named));
        QCOMPARE(names.at(0).last, 4);
        QVERIFY(names.at(1).single && names.at(2).single);
    }

    // A cell of a megabyte, of one word or of many: the report ends, the cell carries its first
    // few thousand characters onto paper and says how long it is; the rows around it are whole.
    void longCellBounded_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("one word") << "x";
        QTest::newRow("words") << "ab ";
    }
    void longCellBounded()
    {
        QFETCH(QString, unit);
        const QString text = unit.repeated(1048576 / unit.size() + 1).left(1048576);
        QList<QStringList> rows;
        for (int id = 1; id <= 3; ++id)
            rows << QStringList{QString::number(id), "15 Mar 2019", clock(8, id, 30),
                                QString("%1.50").arg(id),
                                id == 2 ? text : QString("Remark of row %1").arg(id)};
        const QString name = scratch.filePath(QString("long-%1.pdf").arg(unit.size()));
        QVERIFY(printTable({"id", "Record Date", "Record Time", "Load", "Remark"}, rows, name));
        const PdfPages pdf = wordsOf(name);
        QVERIFY2(pdf.text.contains("(1048576 characters)"), qPrintable(pdf.text.right(300)));
        QString printed = pdf.text;
        printed.remove(' ');
        const int units = printed.count(unit.trimmed());
        QVERIFY2(units >= 1000 / unit.size() && units <= 5000 / unit.size(),
                 qPrintable(QString::number(units)));
        const RowParts parts = rowParts(pdf);
        for (const char *id : {"1", "3"}) {
            QVERIFY(std::any_of(parts.cbegin(), parts.cend(), [&](const auto &part) {
                return part.first.id == id &&
                       part.second.join(' ').endsWith(QString("Remark of row %1").arg(id));
            }));
        }
    }

    // The events of a 21-1 log, in English and in Russian: no change of state ("Bypass->OFF")
    // and no duration ("(60 sec.)") is broken across lines, in the PDF or in a browser (the HTML
    // keeps each in a no-wrap span, its text as it stands).
    void eventTextsKeptWhole_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void eventTextsKeptWhole()
    {
        QFETCH(bool, russian);
        ViewerLogWindow::useLanguage(russian ? "Russian" : "English");
        const auto english = qScopeGuard([] { ViewerLogWindow::useLanguage("English"); });
        std::unique_ptr<LogFormat> format;
        for (LogFormat *each : FormatRegistry::Build()) {
            if (int(each->major) == 21 && int(each->minor) == 1 && !format)
                format.reset(each);
            else
                delete each;
        }
        QVERIFY(format);
        DefaultDbLog log(cycledLog(*format, 200));
        QVERIFY2(log.ok(), qPrintable(log.error()));
        FileSection *events = format->FindSection("events");
        QVERIFY(events);
        const QString name = scratch.filePath(QString("events-%1/events").arg(russian ? "ru" : "en"));
        ReportGenerator generator;
        QCOMPARE(generator.write(
                     {qMakePair(events, ReportParams(DbQuery::EveryRecord(), events->GetItemsNames()))},
                     name + ".html"),
                 1);
        QFile html(name + ".html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        const QRegularExpression kept("<span style=\"white-space:nowrap\">([^<]*)</span>");
        int spans = 0;
        QString outside = text;
        for (auto found = kept.globalMatch(text); found.hasNext(); ++spans)
            outside.replace(found.next().captured(0), QString());
        QVERIFY2(spans > 50, qPrintable(QString::number(spans)));
        QVERIFY2(!outside.contains("-&gt;"), qPrintable(outside.mid(outside.indexOf("-&gt;") - 100, 200)));
        QVERIFY(!outside.contains(QRegularExpression("\\(\\d+ ")));

        const PdfPages pdf = wordsOf(name + ".pdf");
        int arrows = 0;
        for (const QList<Word> &words : pdf.pages) {
            for (int i = 0; i < words.size(); ++i) {
                const Word &word = words.at(i);
                arrows += word.text.contains("->");
                QVERIFY2(!word.text.endsWith('-') && !word.text.startsWith('>'), qPrintable(word.text));
                // "(60" and "sec.)" on one line.
                if (QRegularExpression("^\\(\\d+$").match(word.text).hasMatch()) {
                    QVERIFY(i + 1 < words.size());
                    QVERIFY2(qAbs(words.at(i + 1).top - word.top) < 0.5,
                             qPrintable(word.text + ' ' + words.at(i + 1).text));
                }
            }
        }
        QVERIFY2(arrows > 50, qPrintable(QString::number(arrows)));
    }

    // Every section of a log, its records table of so many rows that the headings after it fall
    // at different heights of a page: every heading is printed, no page ends in one, and a
    // heading has clearly more room above it than between it and its table.
    void headingsStayWithTheirTables_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        for (int count : {22, 38, 44, 56})
            QTest::newRow(qPrintable(QString("7-4, %1 records").arg(count))) << "7-4" << count;
    }
    void headingsStayWithTheirTables()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        const RecordsLog records = log07(count);
        DefaultDbLog log(records.container);
        QVERIFY2(log.ok(), qPrintable(log.error()));
        std::unique_ptr<LogFormat> format(records.format());
        QList<QPair<FileSection *, ReportParams>> parts;
        QStringList headings{"Params logger report"};
        for (FileSection *section : qAsConst(format->sections)) {
            ReportParams params;
            if (section->type & FileSection::TimeTableView)
                params = ReportParams(qMakePair(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                                                QDateTime(QDate(2030, 1, 1), QTime(0, 0))),
                                      section->GetItemsNames());
            parts << qMakePair(section, params);
            headings << section->description;
        }
        const QString html = scratch.filePath(QString("all-%1/all.html").arg(count));
        ReportGenerator generator;
        QCOMPARE(generator.write(parts, html), 1);
        const QList<QStringList> pages = pagesOf(scratch.filePath(QString("all-%1/all.pdf").arg(count)));
        QVERIFY(pages.size() > 1);
        // Every heading is printed, once.
        QStringList printed;
        for (const QStringList &page : pages)
            printed << page;
        for (const QString &heading : qAsConst(headings))
            QVERIFY2(printed.count(heading) == 1, qPrintable(heading));
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(!headings.contains(pages.at(page).last()),
                     qPrintable(QString("page %1 ends in %2").arg(page + 1).arg(pages.at(page).last())));
        // A heading below a table: more than twice the room above it than below it.
        int spaced = 0;
        for (const QList<TextLine> &lines : linesOf(scratch.filePath(QString("all-%1/all.pdf").arg(count)))) {
            for (int i = 1; i + 1 < lines.size(); ++i) {
                if (!headings.mid(1).contains(lines.at(i).text))
                    continue;
                const qreal above = lines.at(i).top - lines.at(i - 1).bottom;
                const qreal below = lines.at(i + 1).top - lines.at(i).bottom;
                QVERIFY2(above > 2 * below,
                         qPrintable(
                             QString("%1: %2 above, %3 below").arg(lines.at(i).text).arg(above).arg(below)));
                ++spaced;
            }
        }
        QVERIFY(spaced > 0);
    }
};

QTEST_MAIN(TestReportPrinter)
#include "tst_reportprinter.moc"
