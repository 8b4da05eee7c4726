#pragma once

#include <qwt_plot_picker.h>

class QwtText;

// A click-point picker on a plot canvas whose tracker text is filled by whoever
// handles requestTrackerTextF (a direct connection on the GUI thread). The text stays inside
// the canvas: beside the pointer on the side that has room, a line too long for that side ending
// with "…".
class RecordPlotPicker : public QwtPlotPicker
{
    Q_OBJECT

public:
    explicit RecordPlotPicker(QWidget *canvas);

    QwtText trackerTextF(const QPointF &pos) const override;
    QRect trackerRect(const QFont &font) const override;
    // The tracker text at the tracker's position as it is painted in that font: each line cut
    // to the room beside the pointer.
    QwtText shownTrackerText(const QFont &font) const;

protected:
    void drawTracker(QPainter *painter) const override;

signals:
    void requestTrackerTextF(QPointF p, QwtText *out) const;

private:
    // The room inside the canvas for the text's box.
    QRect trackerArea() const;
    // Where the text's box goes beside the pointer, inside the canvas; empty when none is shown.
    QRect placedRect(const QwtText &text, const QFont &font) const;
};
