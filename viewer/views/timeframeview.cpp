#include "timeframeview.h"

#include "tablemodel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TimeFrameView::TimeFrameView(QWidget *parent) : QWidget(parent), m_table(new QTableView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void TimeFrameView::setModel(TableModel *model)
{
    m_model = model;
    const QPair<QDateTime, QDateTime> range = m_model->GetFullTimeInterval();
    m_model->SetTimeFrame(range.first, range.second);
    m_model->RebuildQuery();
    m_table->setModel(model);
}

void TimeFrameView::showAllColumns()
{
    if (!m_model)
        return;
    m_model->UnhideAll();
    m_model->RebuildQuery();
}
