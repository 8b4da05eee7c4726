#pragma once

#include <QWidget>

class DiagramModel;
class QTableView;

// The tab page of a bar-chart section: for now the section's rows in a plain table.
// The view does not own its model; whoever creates the tab does.
class BarChartCyclesView : public QWidget
{
    Q_OBJECT

public:
    explicit BarChartCyclesView(QWidget *parent = nullptr);

    bool setModel(DiagramModel *model);

private:
    QTableView *m_table;
    DiagramModel *m_model = nullptr;
};
