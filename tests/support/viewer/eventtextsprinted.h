#pragma once

#include <QString>

// The events of a 21-1 log, in English and in Russian: no change of state ("Bypass->OFF")
// and no duration ("(60 sec.)") is broken across lines, in the PDF or in a browser (the HTML
// keeps each in a no-wrap span, its text as it stands).
// Each language is a test program of its own, for the time a report takes.
namespace EventTextsPrinted {

// The column of the data table: "russian", the report's language.
void addColumns();
// The check of the current data row; the report's files go into `folder`.
void check(const QString &folder);

} // namespace EventTextsPrinted
