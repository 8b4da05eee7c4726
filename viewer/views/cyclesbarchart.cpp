#include "cyclesbarchart.h"

#include <qwt_column_symbol.h>
#include <qwt_text.h>

#include <QPalette>

CyclesBarChart::CyclesBarChart() : QwtPlotBarChart(QwtText(QString())), hueFrom(1.0 / 3.0), hueTo(0.0) {}

CyclesBarChart::~CyclesBarChart()
{
    titles.clear();
    values.clear();
}

QColor CyclesBarChart::barColour(int sampleIndex) const
{
    const int n = values.size();
    double t = 1.0;
    if (n > 1)
        t = double(float(double(sampleIndex) / double(n - 1)));
    const double hue = (1.0 - t) * hueFrom + t * hueTo;
    return QColor::fromHsvF(hue, 1.0, 1.0, 1.0);
}

QwtColumnSymbol *CyclesBarChart::specialSymbol(int sampleIndex, const QPointF &point) const
{
    Q_UNUSED(point)
    const QColor colour = barColour(sampleIndex);
    auto *symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    QPalette palette = symbol->palette();
    palette.setBrush(QPalette::All, QPalette::Dark, QBrush(colour));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour));
    symbol->setPalette(palette);
    return symbol;
}

QwtText CyclesBarChart::barTitle(int sampleIndex) const
{
    if (sampleIndex < 0 || sampleIndex >= titles.size())
        return QwtText();
    return QwtText(titles.at(sampleIndex), QwtText::PlainText);
}
