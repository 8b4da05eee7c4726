/*
 * Paints a non-editable combo box with its current text elided at the right to the width of the
 * style's edit field, while editable boxes paint as the base class does.
 */
#include "elidedcombobox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidedComboBox::ElidedComboBox(QWidget *parent) : QComboBox(parent) {}

QRect ElidedComboBox::textRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString ElidedComboBox::shownText() const
{
    // Measured against the same edit-field rectangle that paintEvent draws the label into, so the
    // result matches what the box shows.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textRect().width());
}

void ElidedComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the label gets the shortened text; the frame and arrow were already drawn from the
    // unchanged option.
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
