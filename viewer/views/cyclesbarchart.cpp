#include "cyclesbarchart.h"

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Markers keep this many pixels between their point and their label.
constexpr double kLabelSpacing = 2.0;

QSizeF countLabelSize(const QString &count, const QFont &font, bool upright)
{
    const QSizeF size = QwtText(count, QwtText::PlainText).textSize(font);
    return upright ? size.transposed() : size;
}

} // namespace

CyclesBarChart::CyclesBarChart() : QwtPlotBarChart(QwtText(QString())), hueFrom(1.0 / 3.0), hueTo(0.0) {}

CyclesBarChart::~CyclesBarChart()
{
    titles.clear();
    values.clear();
    counts.clear();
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

void CyclesBarChart::getCanvasMarginHint(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                         const QRectF &canvasRect, double &left, double &top, double &right,
                                         double &bottom) const
{
    QwtPlotBarChart::getCanvasMarginHint(xMap, yMap, canvasRect, left, top, right, bottom);
    const int bars = std::min(values.size(), counts.size());
    if (bars == 0 || !plot())
        return;
    const QFont &font = countFont;
    const bool up = uprightCounts;
    left = std::max(left, std::ceil(countLabelSize(counts.first(), font, up).width() / 2.0) + 1.0);
    right = std::max(right, std::ceil(countLabelSize(counts.at(bars - 1), font, up).width() / 2.0) + 1.0);
    // Each label stands over its bar; what the scale leaves above the bar is part of its room.
    // Over a higher bar a count is never taller, but what stands where a value is no count is
    // written at the foot of its bar and may be taller than any count.
    for (int i = 0; i < bars; ++i) {
        const double above = std::abs(yMap.transform(values.at(i)) - yMap.p2());
        const double needed = countLabelSize(counts.at(i), font, up).height() + kLabelSpacing - above;
        if (needed > 0.0)
            top = std::max(top, std::ceil(needed) + 1.0);
    }
}
