#pragma once

#include "quelvar4global.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Collects the lines of an HTML report from fixed tag templates. Texts are
// inserted as they stand: callers escape data texts themselves.
class QUELVAR4_EXPORT HtmlBuilder
{
public:
    // Index into alignWords.
    enum HtmlAlign
    {
        AlignCenter = 0,
        AlignLeft = 1,
        AlignRight = 2
    };

    HtmlBuilder();

    void StartDocument(QString title);
    void EndDocument();
    // A level outside 1 to 3 becomes 2.
    void AddHeader(QString text, int level);
    void StartTable(QString caption, bool noBorder, HtmlAlign align, int padding, int spacing);
    // count 0: one cell per text; fontSize 0: no font tag.
    void AddLineToTable(HtmlAlign align, QStringList cells, int count, int fontSize);
    void AddLineToTable(QStringList cells);
    // One cell per text; a cell flagged in oneLine never wraps (NOWRAP), in a browser either.
    void AddLineToTable(const QStringList &cells, const QVector<bool> &oneLine);
    // The same row a cell at a time, for rows too long to build in one go.
    void StartRow();
    void AddCell(const QString &cell, bool oneLine);
    void EndRow();
    void EndTable();
    void AddParamPair(int widthPercent, QString name, QString value, int fontSize);
    void AddCustom(QString line);

    QStringList Release() const;

    static QString StartDocumentR(QString title);
    static QString EndDocumentR();
    static QString AddHeaderR(QString text, int level);

    // The span that keeps a short text on one line, in a browser and in print.
    static const QLatin1String NoWrapStart;
    static const QLatin1String NoWrapEnd;
    // The escaped text with its short texts that must not break put in no-wrap spans: a change
    // of state ("Bypass->OFF") and a duration ("(7 sec.)").
    static QString KeptWhole(const QString &escaped);

    QStringList lines;
    QStringList alignWords;
};
