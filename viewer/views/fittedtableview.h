#pragma once

#include <QTableView>

class ElidingItemDelegate;

// A table whose columns share the width of its view, so that no column hides behind the view's
// edge: each column takes what its header and texts need while they fit; when they do not, the
// narrow columns keep their widths and the wide ones share the rest equally. Texts cut that way
// end with "…" and are read whole in their tool tips. GUI thread only.
class FittedTableView : public QTableView
{
    Q_OBJECT

public:
    explicit FittedTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // Sets the column widths for the view's current width.
    void fitColumns();

    // The widths that `wanted` columns get within `room`: wanted widths that fit keep them, the
    // rest share equally what is left; the last column takes what remains.
    static QVector<int> shareWidths(const QVector<int> &wanted, int room);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_fitting = false;
};
