#include "sectionlistarea.h"

#include <QScrollBar>

SectionListArea::SectionListArea(QWidget *parent) : QScrollArea(parent) {}

QSize SectionListArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // The list's room and the frame's; the bar's width too, as the list scrolls once the window
    // is smaller than that.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}
