#include "recordplotpicker.h"

#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_text.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTextDocument>

#include <cmath>

namespace {

// Between the text's box and the pointer or the canvas's edge.
constexpr int kMargin = 5;

} // namespace

RecordPlotPicker::RecordPlotPicker(QWidget *canvas)
    : QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::VLineRubberBand, QwtPicker::AlwaysOn, canvas)
{
    setStateMachine(new QwtPickerClickPointMachine());
    setRubberBandPen(QPen(Qt::green));
    setTrackerPen(QPen(Qt::black));
}

QRect RecordPlotPicker::trackerArea() const
{
    return pickArea().boundingRect().toAlignedRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

QwtText RecordPlotPicker::trackerTextF(const QPointF &pos) const
{
    QwtText text(QString{});
    emit requestTrackerTextF(pos, &text);
    // Black text straight on the curves is lost among them: it stands on a pale box.
    text.setBackgroundBrush(QColor(255, 255, 240, 235));
    text.setBorderPen(QPen(QColor(96, 96, 96), 1.0));
    text.setBorderRadius(2.0);
    return text;
}

QwtText RecordPlotPicker::shownTrackerText(const QFont &font) const
{
    QwtText text = trackerText(trackerPosition());
    const QString shown = text.text();
    if (Qt::mightBeRichText(shown))
        return text;
    // A line wider than the room on the pointer's wider side ends with "…" where the room ends.
    const QFontMetrics metrics(font);
    const QRect area = trackerArea();
    const int x = trackerPosition().x();
    const int room = qMax(qMax(x - kMargin - area.left(), area.right() - x - kMargin + 1) - 2, 0);
    QStringList lines = shown.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (metrics.horizontalAdvance(line) > room)
            line = metrics.elidedText(line, Qt::ElideRight, room);
    }
    const QString fitted = lines.join(QLatin1Char('\n'));
    if (fitted != shown)
        text.setText(fitted);
    return text;
}

QRect RecordPlotPicker::trackerRect(const QFont &font) const
{
    return placedRect(shownTrackerText(font), font);
}

QRect RecordPlotPicker::placedRect(const QwtText &text, const QFont &font) const
{
    const QPoint pointer = trackerPosition();
    if (trackerMode() == AlwaysOff || (trackerMode() == ActiveOnly && !isActive()) || pointer.x() < 0 ||
        pointer.y() < 0 || text.isEmpty())
        return QRect();
    const QSizeF size = text.textSize(font);
    // Above and right of the pointer; left of it or below it where that side has no room; and
    // within the canvas whatever its size.
    const QRect area = trackerArea();
    QRect rect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())));
    int x = pointer.x() + kMargin;
    if (x + rect.width() - 1 > area.right())
        x = pointer.x() - kMargin - rect.width();
    int y = pointer.y() - kMargin - rect.height();
    if (y < area.top())
        y = pointer.y() + kMargin;
    x = qMax(area.left(), qMin(x, area.right() - rect.width() + 1));
    y = qMax(area.top(), qMin(y, area.bottom() - rect.height() + 1));
    rect.moveTopLeft(QPoint(x, y));
    return rect.intersected(area);
}

void RecordPlotPicker::drawTracker(QPainter *painter) const
{
    // The text is asked for once a paint: its box is placed from it.
    const QwtText text = shownTrackerText(painter->font());
    const QRect rect = placedRect(text, painter->font());
    if (!rect.isEmpty())
        text.draw(painter, rect);
}
