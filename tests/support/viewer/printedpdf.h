#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reports read back from their PDF (pdftotext, pdftoppm) and from their HTML, and tables
// printed on their own, for the printing tests.
namespace PrintedPdf {

// The standard output of an outside tool run to its end; when it fails, nothing, and the current
// test fails naming the tool and its arguments (so do the readers below).
QString run(const QString &program, const QStringList &arguments);

// The pages of a PDF as pdftotext lays them out, each without its number at the foot.
QList<QStringList> pagesOf(const QString &pdf);

// The text lines of each page of a PDF with their tops and bottoms, top to bottom.
struct TextLine
{
    qreal top;
    qreal bottom;
    QString text;
};
QList<QList<TextLine>> linesOf(const QString &pdf);

QString unescaped(QString text);

// The cells of the first table of a report's HTML after the heading given, row by row, the
// header row first: the printer's input.
QList<QStringList> htmlTable(const QString &path, const QString &heading);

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
PdfPages wordsOf(const QString &pdf);

// wordsOf() while pdftoppm draws the pages, with what inkFault() would find set in `inkFault`:
// the PDF read once by each tool, the two at the same time.
PdfPages wordsAndInkOf(const QString &pdf, QString *inkFault);

// A page pdftoppm drew in grey at 72 dots per inch (a dot a point): one byte a dot, row by row.
struct GreyPage
{
    int width;
    int height;
    QByteArray dots;
};
// The pages drawn into files named by `prefix`, in page order, read and removed; none when one
// cannot be read.
QList<GreyPage> drawnPages(const QString &prefix);
// The pages of the PDF so drawn; none, and the test failed with pdftoppm's words, when it fails.
QList<GreyPage> pagesDrawn(const QString &pdf, const QString &prefix);

// The words of the PDF's text that no ink stands under where the text puts them, each as
// "page N: word", the pages drawn at 72 dots per inch (a dot a point); or what failed.
QStringList unseenWords(const QString &pdf, const PdfPages &words);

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
QList<PageInk> inkOf(const QString &pdf, const QString &prefix, const QList<QList<Word>> &words);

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
RowParts rowParts(const PdfPages &pdf);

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
QList<GroupName> groupNames(const PdfPages &pdf);

// What is wrong with the rows of a table in its PDF, or nothing: each row (its cells given) must
// stand once in each of the groups of columns, whole on one page, its parts opened by its id,
// date and time, all its words printed; only a row that fills its pages may come in more parts.
QString rowFaults(const RowParts &parts, const QList<QStringList> &rows, int groups);

// A report of one table as the HTML builder lays it out (the date cells kept on one line).
QByteArray tableHtml(const QStringList &header, const QList<QStringList> &rows);
// A report of one records table laid out by the library's HTML builder (the date cells kept on
// one line), printed to the PDF given.
bool printTable(const QStringList &header, const QList<QStringList> &rows, const QString &pdf);

// The first page whose ink runs into the page's margins of 2 cm left or right, whose table
// header row is open at the top, or whose table shows a seam between two rows; or nothing.
QString inkFault(const QString &pdf, const PdfPages &words);

// The pages the row of id 1 is printed on, once for each group of columns.
QList<int> firstRowPages(const RowParts &parts);

// What is wrong with the names of a table's groups of columns, or nothing: the groups follow one
// another up to the table's last column, each named on the page of its first row, those after
// the first with the page the table starts on when that is an earlier page, on a fresh page or
// under a clear gap.
QString groupFaults(const RowParts &parts, const QList<GroupName> &names, int columns);

} // namespace PrintedPdf
