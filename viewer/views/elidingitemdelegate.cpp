/*
 * A delegate that chooses wrapping and elide mode per column in initStyleOption and answers
 * tool-tip events for cells whose text does not fit. helpEvent runs the same initStyleOption
 * before measuring, so the fit test sees the text and font the cell is painted with. Cells whose
 * model supplies a tool tip, and every event other than a tool tip, go to the base class.
 */
#include "elidingitemdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

ElidingItemDelegate::ElidingItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ElidingItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The wrapped column elides in the middle. Every other column clears WrapText whatever the
    // view's word-wrap setting, so it stays on one line ending in "…".
    if (index.column() == m_wrapped) {
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideMiddle;
    } else {
        option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideRight;
    }
}

bool ElidingItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid() ||
        index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // No tool tip of the model's own: the text itself, where the cell cuts it.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget ? item.widget : view;
    QStyle *style = widget->style();
    // The text is compared against the text rectangle less this margin on each side: the style's
    // horizontal focus-frame margin plus one pixel.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // The whole text is measured as one line, so in the wrapped column a text that takes several
    // lines counts as cut.
    const bool cut =
        !item.text.isEmpty() && item.fontMetrics.horizontalAdvance(item.text) > text.width() - 2 * margin;
    // A text that fits hides any tool tip still shown for another cell, and true marks the event
    // handled.
    if (!cut) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), item.text, view);
    return true;
}
