#pragma once

#include <QString>

// Reports of 2,000 records of wide and narrower formats, in English and in Russian, read back
// from the PDF: each row is printed whole on one page in each group of columns (its id, date
// and time opening it), every word of every cell stands in its row, no ink is past the page's
// margins, each group of columns is named on the page it starts on, and no letters are joined
// into a ligature. Each report is a test program of its own, for the time one takes.
namespace RowsPrintedWhole {

// The columns of the data table: the version's "major" and "minor", "russian" (the report's
// language) and "grouped" (whether the table is printed in groups of columns).
void addColumns();
// The check of the current data row; the report's files go into `folder`.
void check(const QString &folder);

} // namespace RowsPrintedWhole
