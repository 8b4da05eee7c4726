/*
 * Keeps a table's columns within the width of its viewport. Whenever the model gains or loses
 * rows, gains columns, resets or changes layout, and whenever the view is resized, fitColumns
 * takes for each shown column the larger of its header and content size hints. It hands these to
 * shareWidths and applies the result with resizeSection. The horizontal scroll bar is off and the
 * sections are fixed, so the user cannot drag them wider than the view.
 */
#include "fittedtableview.h"

#include "elidingitemdelegate.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

FittedTableView::FittedTableView(QWidget *parent) : QTableView(parent)
{
    // The delegate is parented to the view and gives cut texts their tool tips.
    setItemDelegate(new ElidingItemDelegate(this));
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
}

void FittedTableView::setModel(QAbstractItemModel *newModel)
{
    // Connections to the old model are dropped so that its signals no longer refit this view.
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QTableView::setModel(newModel);
    if (!newModel)
        return;
    // Rows fetched after the first ones may be wider than those.
    connect(newModel, &QAbstractItemModel::rowsInserted, this, &FittedTableView::fitColumns);
    connect(newModel, &QAbstractItemModel::rowsRemoved, this, &FittedTableView::fitColumns);
    connect(newModel, &QAbstractItemModel::columnsInserted, this, &FittedTableView::fitColumns);
    connect(newModel, &QAbstractItemModel::modelReset, this, &FittedTableView::fitColumns);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, &FittedTableView::fitColumns);
    fitColumns();
}

void FittedTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

QVector<int> FittedTableView::shareWidths(const QVector<int> &wanted, int room)
{
    const int count = wanted.size();
    QVector<int> widths = wanted;
    if (count == 0)
        return widths;
    // With no room, every column whose wanted width is above zero gets zero.
    room = std::max(room, 0);
    // Narrowest first: each keeps its width while it is no more than an equal share of what is left.
    QVector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps columns of equal wanted width in column order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return wanted.at(a) < wanted.at(b); });
    int left = room;
    for (int k = 0; k < count; ++k) {
        const int column = order.at(k);
        // Example: wanted {50, 300, 200} in room 400 visits 50, 200, 300. The first share is 133
        // and 50 fits, leaving 350; the next share is 175, which 200 exceeds, so the rest is
        // shared equally and the result is {50, 175, 175}.
        const int share = left / (count - k);
        if (wanted.at(column) <= share) {
            left -= wanted.at(column);
            continue;
        }
        // This column and every wider one share the rest.
        for (int j = k; j < count; ++j) {
            const int wide = order.at(j);
            // Integer division leaves each remainder to the columns after it; the last one takes
            // exactly what is left, so the widths sum to room.
            widths[wide] = left / (count - j);
            left -= widths.at(wide);
        }
        return widths;
    }
    // When all columns fit, the spare width goes to the last shown column, not the widest one:
    // wanted {50, 100} in 200 gives {50, 150}.
    widths[count - 1] += left;
    return widths;
}

void FittedTableView::fitColumns()
{
    QAbstractItemModel *m = model();
    // m_fitting stops a fit from starting while another one is running.
    if (m_fitting || !m)
        return;
    m_fitting = true;
    QHeaderView *header = horizontalHeader();
    const int columns = m->columnCount(rootIndex());
    QVector<int> wanted;
    QVector<int> shown;
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c))
            continue;
        shown << c;
        wanted << std::max(header->sectionSizeHint(c), sizeHintForColumn(c));
    }
    // The viewport width leaves out the frame and the vertical scroll bar.
    const QVector<int> widths = shareWidths(wanted, viewport()->width());
    for (int i = 0; i < shown.size(); ++i)
        header->resizeSection(shown.at(i), widths.at(i));
    m_fitting = false;
}
