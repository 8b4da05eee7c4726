#pragma once

#include <QStyledItemDelegate>

// Item texts that fit their cells or say they do not: one column may wrap its texts at word
// boundaries (a single word wider than the cell loses its middle), every other column shows its
// text on one line ending with "…". A cut text is read whole in its tool tip (the model's own tool
// tip, where it gives one). GUI thread only.
class ElidingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ElidingItemDelegate(QObject *parent = nullptr);

    // The column whose texts wrap; -1 (the default) for none.
    void setWrappedColumn(int column) { m_wrapped = column; }
    int wrappedColumn() const { return m_wrapped; }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int m_wrapped = -1;
};
