#pragma once

#include <QWidget>

class QTableView;
class TableModel;

// The tab page of a time-table section: for now the section's records in a plain table.
// The view does not own its model; whoever creates the tab does.
class TimeFrameView : public QWidget
{
    Q_OBJECT

public:
    explicit TimeFrameView(QWidget *parent = nullptr);

    void setModel(TableModel *model);
    TableModel *tableModel() const { return m_model; }
    void showAllColumns();

private:
    QTableView *m_table;
    TableModel *m_model = nullptr;
};
