#include "barchartcyclesview.h"

#include "diagrammodel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

BarChartCyclesView::BarChartCyclesView(QWidget *parent) : QWidget(parent), m_table(new QTableView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->verticalHeader()->hide();
}

bool BarChartCyclesView::setModel(DiagramModel *model)
{
    m_model = model;
    m_model->RebuildQuery();
    m_table->setModel(model);
    return true;
}
