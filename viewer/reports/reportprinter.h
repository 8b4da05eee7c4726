#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <functional>

class QIODevice;

// Prints a report's HTML to an A3 landscape PDF, page after page, as the rich-text printing of
// one document would (2 cm margins, the page number at the foot), in pieces of table rows so that
// memory stays bounded whatever the report's size.
// The HTML is read as the report writer lays it out: tags and table cells on lines of their own.
// It is read twice: first to measure every table's columns, then to print. A table is set with
// the same column widths on every page, wide enough that no value and no word is broken inside
// itself (a cell breaks at spaces only); a table too wide for the page in the document's type is
// set in a smaller one, down to SmallestPointSize, and where even that cannot hold it, printed
// once for each group of its columns, each group with the id, date and time columns again.
// A value far wider than every other of its column (a long text) leaves the other columns the
// room their values take on one line, unless the table would then take more pages than with its
// room shared as any table's.
// A table's header row opens every page it runs onto, and each group of columns is named where it
// starts. A row is kept on one page: only a row taller than a page breaks, between its lines, and
// each part repeats the row's id, date and time, each line drawn on its part's page only. A
// heading stays on the page of its table's header and first row. Letters are never joined into
// ligatures, so that the PDF's text searches as the report's. A text the report keeps whole
// (HtmlBuilder::NoWrapStart) is never broken; a text longer than a few thousand characters is
// printed cut, its length shown, the HTML keeping it whole. The same HTML always prints the same
// pages.
class ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(ReportPrinter)

public:
    // The smallest type a report's table is set in, in points.
    static constexpr qreal SmallestPointSize = 7;

    // pagePrinted is asked after every page, piecePrinted after every piece with the table rows
    // printed so far; either one answering false stops the printing. Both are also asked now
    // and then while the HTML is measured.
    ReportPrinter(std::function<bool()> pagePrinted, std::function<bool(qint64 rows)> piecePrinted);

    // Prints the HTML read from html (open for reading, with random access: a table printed in
    // groups of columns is read once for each) into pdf (open for writing). False when stopped
    // or when the PDF could not be written.
    bool print(QIODevice *html, QIODevice *pdf);

    // A line of the report's HTML as it is printed: each text between its tags cut as a view cuts
    // a text (StoredValue::CutLength, ShownCharacters; an entity counts as one character), the
    // cut marked with the text's length; the tags of what was cut go with it.
    static QString PrintedLine(const QString &line);

private:
    std::function<bool()> m_pagePrinted;
    std::function<bool(qint64)> m_piecePrinted;
};
