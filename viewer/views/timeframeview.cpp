#include "timeframeview.h"
#include "ui_timeframeview.h"

#include "customtablemodel.h"
#include "dbquery.h"
#include "mainwindow.h"
#include "nestedloopguard.h"
#include "recorditem.h"
#include "recordsfilter.h"
#include "recordstimeplot.h"
#include "storedvalue.h"
#include "tablemodel.h"
#include "wallclock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringListModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QTextEdit>

#include <cmath>

namespace {

// Rows measured when sizing a column: a screenful and some.
constexpr int kSizedRows = 100;
// The lines the field information shows until the user gives it more.
constexpr int kFieldInfoLines = 2;

bool isOffered(RecordItem::RecordType type)
{
    return type == RecordItem::Number || type == RecordItem::Integer || type == RecordItem::Text ||
           type == RecordItem::StateDigits;
}

// A range bound must be a number through and through: the digits, '.' and '-' of the form's
// check, and a text that also reads as one ("", "-", "--" and "1.2.3" do not).
bool isRangeBound(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok && isNumericText(text);
}

// The values a text filter can choose: rows without a value (NULL, read as an empty text) give
// no choice.
QStringList storedTexts(const QStringList &values)
{
    QStringList texts;
    for (const QString &value : values) {
        if (!value.isEmpty())
            texts << value;
    }
    return texts;
}

} // namespace

bool isNumericText(const QString &text)
{
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
              c == QLatin1Char('-')))
            return false;
    }
    return true;
}

TimeFrameView::TimeFrameView(QWidget *parent) : QWidget(parent), ui(new Ui::TimeFrameView)
{
    ui->setupUi(this);
    // The records table takes the height the view gains and loses (its stretch); the field
    // information keeps a few lines of its own, more when the user moves the splitter.
    QTextEdit *info = ui->fieldInfoTextEdit;
    ui->groupBoxTimeFrame->ensurePolished();
    info->ensurePolished();
    const int infoLines = kFieldInfoLines * info->fontMetrics().lineSpacing() + 2 * info->frameWidth() +
                          2 * int(std::ceil(info->document()->documentMargin()));
    // Its scroll bar's least height would keep it taller than the lines.
    info->setMinimumHeight(infoLines);
    const int infoHeight = ui->groupBoxTimeFrame->sizeHint().height() - info->sizeHint().height() + infoLines;
    ui->fieldInfoSplitter->setSizes({qMax(1, ui->fieldInfoSplitter->height() - infoHeight), infoHeight});
    m_fullStart = WallClock::now();
    m_fullEnd = m_fullStart;
    // The same readings in every zone: Qt's default limits are local times.
    for (QDateTimeEdit *edit : {ui->startDateTimeEdit, ui->endDateTimeEdit})
        edit->setDateTimeRange(WallClock::earliestEdited(), WallClock::latest());
    ui->tableView->addAction(ui->actionShowGraphId);
    ui->tableView->addAction(ui->actionShowGraphTime);
    // Its actions in a menu of the view's own running, so that a command arriving inside the
    // menu's loop does not delete the view under it.
    ui->tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableView, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        NestedLoopGuard::execActionsMenu(ui->tableView, ui->tableView->viewport()->mapToGlobal(at));
    });
    ui->tableView->verticalHeader()->hide();
    // Columns are sized from the rows on screen and a few beyond, not from a thousand rows of a
    // large log; wider rows widen them as they scroll into view.
    ui->tableView->horizontalHeader()->setResizeContentsPrecision(kSizedRows);
    ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The header tells a new width while it is still laying its sections out.
    connect(ui->tableWidgetDiscrSelect->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int width) {
                if (section == 0)
                    updateBitNameTips(width);
            });
    connect(ui->comboBoxStringFilter, &QComboBox::currentTextChanged, ui->comboBoxStringFilter,
            &QComboBox::setToolTip);
    disableGraphActions();
}

TimeFrameView::~TimeFrameView()
{
    // The graph reads the model this view owns: it cannot outlive the view.
    delete m_graph.data();
    delete ui;
}

TableModel *TimeFrameView::tableModel() const
{
    return m_model;
}

void TimeFrameView::setModel(TableModel *model)
{
    if (!model || m_model)
        return;
    m_model = model;
    if (model->parent() != this)
        model->setParent(this);
    m_customModel = qobject_cast<CustomTableModel *>(model);

    ui->tableView->setModel(model);
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TimeFrameView::slotUpdateFieldInfo);
    // A new query leaves no row current; the field information must not keep a row that went.
    connect(model, &QAbstractItemModel::modelReset, this, &TimeFrameView::slotUpdateFieldInfo);
    // The header sizes its columns when the query runs; rows fetched later may be wider.
    QHeaderView *header = ui->tableView->horizontalHeader();
    connect(model, &QAbstractItemModel::rowsInserted, header,
            [header] { header->resizeSections(QHeaderView::ResizeToContents); });
    // A model that knows all its rows sizes them from the first ones: widen, never narrow,
    // as wider rows scroll into view.
    QTableView *table = ui->tableView;
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [table] {
        QHeaderView *columns = table->horizontalHeader();
        for (int c = 0; c < columns->count(); ++c) {
            const int wanted = static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c);
            if (!columns->isSectionHidden(c) && wanted > columns->sectionSize(c))
                columns->resizeSection(c, wanted);
        }
    });

    if (!m_customModel) {
        const QPair<QDateTime, QDateTime> full = model->GetFullTimeInterval();
        m_fullStart = full.first;
        m_fullEnd = full.second;
        if (m_fullStart.isValid() && m_fullEnd.isValid()) {
            ui->calendarWidget->setDateRange(m_fullStart.date(), m_fullEnd.date());
            ui->startDateTimeEdit->setDateTime(m_fullStart);
            ui->endDateTimeEdit->setDateTime(m_fullEnd);
        }
    }

    // A copy: choosing the first field below may not change the list under the walk.
    const QList<RecordItem> items = model->items ? *model->items : QList<RecordItem>();
    for (const RecordItem &item : items) {
        if (isOffered(item.type))
            ui->comboBoxParams->addItem(item.caption);
    }

    m_filterListModel = new QStringListModel(this);
    ui->listViewValueFilter->setModel(m_filterListModel);

    if (m_customModel)
        ui->tabWidget->setEnabled(false);
    ui->last2HoursRadioButton->click();
    on_refreshTimeButton_clicked();
}

void TimeFrameView::showAllColumns()
{
    if (!m_model)
        return;
    m_model->UnhideAll();
    rebuildQuery();
}

void TimeFrameView::rebuildQuery()
{
    if (m_customModel)
        m_customModel->RebuildQuery();
    else
        m_model->RebuildQuery();
}

void TimeFrameView::enableGraphActions()
{
    ui->actionShowGraphId->setEnabled(true);
    ui->actionShowGraphTime->setEnabled(true);
}

void TimeFrameView::disableGraphActions()
{
    ui->actionShowGraphId->setEnabled(false);
    ui->actionShowGraphTime->setEnabled(false);
}

void TimeFrameView::fitListToTexts(QComboBox *box)
{
    QAbstractItemView *list = box->view();
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        widest = qMax(widest, metrics.horizontalAdvance(box->itemText(i)));
        box->setItemData(i, box->itemText(i), Qt::ToolTipRole);
    }
    // Room for the frame, a scroll bar and the item's own margins, but no wider than the screen:
    // a text longer than that ends with "…" and is read whole in its tool tip.
    const int wanted = widest + 2 * list->frameWidth() +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * metrics.averageCharWidth();
    const QScreen *screen = box->screen();
    const int room = screen ? screen->availableGeometry().width() : wanted;
    list->setMinimumWidth(qMin(wanted, room));
    list->setTextElideMode(Qt::ElideRight);
}

int TimeFrameView::fieldIndexOfComboRow(int row) const
{
    if (row < 0 || !m_model || !m_model->items)
        return row;
    const QList<RecordItem> &items = *m_model->items;
    for (int i = 0; i <= row && i < items.size(); ++i) {
        if (!isOffered(items.at(i).type))
            ++row;
    }
    return row;
}

void TimeFrameView::closeGraph()
{
    NestedLoopGuard::retire(m_graph);
    m_graph = nullptr;
}

void TimeFrameView::resetModel()
{
    closeGraph();
    if (m_model && m_model->query().driver())
        m_model->clear();
    disableGraphActions();
}

QPair<QDateTime, QDateTime> TimeFrameView::chosenTimeFrame() const
{
    const QDate day = ui->calendarWidget->selectedDate();
    // Records whose date could not be decoded are shown too.
    if (ui->allDatesRadioButton->isChecked())
        return DbQuery::EveryRecord();
    // Dates are stored as the recorder's clock read them: a day runs from its 00:00:00 to the
    // next day's on the clock, also where the local clocks jump over midnight or go back before it.
    if (ui->dayRadioButton->isChecked())
        return qMakePair(WallClock::at(day, QTime(0, 0)), WallClock::at(day, QTime(23, 59, 59)));
    // Two hours of elapsed time up to the last record; two hours of its reading where the local
    // clock skips it.
    if (ui->last2HoursRadioButton->isChecked())
        return qMakePair(WallClock::elapsedBefore(m_fullEnd, 7200), m_fullEnd);
    if (ui->weekRadioButton->isChecked())
        return qMakePair(WallClock::at(day, QTime(0, 0)), WallClock::at(day.addDays(6), QTime(23, 59, 59)));
    // The editors hold clock readings (their time spec is UTC), skipped local times included.
    if (ui->periodRadioButton->isChecked())
        return qMakePair(ui->startDateTimeEdit->dateTime(), ui->endDateTimeEdit->dateTime());
    return qMakePair(QDateTime(), QDateTime());
}

void TimeFrameView::on_refreshTimeButton_clicked()
{
    if (!m_model)
        return;
    if (m_customModel) {
        // A custom table has no record dates: it is always shown whole.
        m_customModel->RebuildQuery();
        return;
    }
    const QPair<QDateTime, QDateTime> frame = chosenTimeFrame();
    m_model->SetTimeFrame(frame.first, frame.second);
    m_model->RebuildQuery();
    closeGraph();
    enableGraphActions();
}

void TimeFrameView::slotUpdateFieldInfo()
{
    if (!m_model)
        return;
    const QModelIndex index = ui->tableView->currentIndex();
    ui->fieldInfoTextEdit->setText(m_model->data(index, Qt::UserRole).toString());
    ui->fieldValueLineEdit->setText(m_model->data(index, Qt::UserRole + 1).toString());
    const uint id = index.isValid() ? m_model->index(index.row(), 0).data().toUInt() : 0u;
    emit selectedSampleId(id);
    emit currentModelRowChanged(uint(index.row()));
}

void TimeFrameView::setSelectedSampleId(uint id)
{
    if (!m_model)
        return;
    const QModelIndex index = m_model->FindId(id);
    ui->tableView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TimeFrameView::processNewData() {}

void TimeFrameView::on_fieldInfoTextEdit_textChanged() {}

void TimeFrameView::on_actionShowGraphId_triggered()
{
    showGraph(0);
}

void TimeFrameView::on_actionShowGraphTime_triggered()
{
    showGraph(1);
}

void TimeFrameView::showGraph(int mode)
{
    MainWindow *window = MainWindow::instance();
    if (!m_model || m_customModel || !window)
        return;
    closeGraph();
    // Loading the samples of a large frame takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget *plot = createGraph(mode);
    QApplication::restoreOverrideCursor();
    QTabWidget *records = window->recordsTabWidget();
    const int own = window->recordsTabIndexOf(this);
    const QString section = own >= 0 ? records->tabText(own) : QString();
    const QString title = mode == 0 ? tr("%1 - Graph Id").arg(section) : tr("%1 - Graph Time").arg(section);
    m_graph = plot;
    records->addTab(plot, title);
    slotUpdateFieldInfo();
}

QWidget *TimeFrameView::createGraph(int mode)
{
    auto *plot = new RecordsTimePlot(nullptr);
    plot->setModel(m_model, mode);
    connect(plot, &RecordsTimePlot::selectedSampleId, this, &TimeFrameView::setSelectedSampleId,
            Qt::DirectConnection);
    connect(this, &TimeFrameView::selectedSampleId, plot, &RecordsTimePlot::setSelectedSampleId,
            Qt::DirectConnection);
    connect(this, &TimeFrameView::currentModelRowChanged, plot, &RecordsTimePlot::setDetailsModelRow,
            Qt::DirectConnection);
    return plot;
}

void TimeFrameView::on_tableView_doubleClicked(QModelIndex index)
{
    if (!m_model)
        return;
    if (!m_customModel) {
        m_model->HideColumn(index.column());
        return;
    }
    // The records query would empty a custom table: hide the field, then show the table whole.
    const int field = m_model->VisibleIndex(index.column());
    if (field >= 0 && m_model->items && field < m_model->items->size())
        (*m_model->items)[field].visibility = RecordItem::Hidden;
    m_customModel->RebuildQuery();
}

void TimeFrameView::on_tableView_clicked(QModelIndex index)
{
    ui->tableView->resizeColumnToContents(index.column());
}

void TimeFrameView::on_comboBoxParams_currentIndexChanged(int index)
{
    if (index < 0) {
        ui->groupBoxAnalogParam->hide();
        ui->groupBoxDiscreteParam->hide();
        return;
    }
    const int field = fieldIndexOfComboRow(index);
    if (!m_model || !m_model->items || field >= m_model->items->size())
        return;
    const RecordItem item = m_model->items->at(field);
    switch (item.type) {
    case RecordItem::Number:
    case RecordItem::Integer:
        ui->groupBoxAnalogParam->show();
        ui->groupBoxDiscreteParam->hide();
        ui->comboBoxStringFilter->hide();
        ui->lineEditAnalogMin->setText(QString::number(item.min, 'g', 6));
        ui->lineEditAnalogMax->setText(QString::number(item.max, 'g', 6));
        break;
    case RecordItem::Text:
        ui->comboBoxStringFilter->show();
        ui->groupBoxAnalogParam->hide();
        ui->groupBoxDiscreteParam->hide();
        ui->comboBoxStringFilter->clear();
        // Each shown as a cell shows it, the text it filters by kept whole beside it.
        for (const QString &text : storedTexts(m_model->GetStringValues(item.name)))
            ui->comboBoxStringFilter->addItem(StoredValue::Bounded(text), text);
        // Stored texts can be long (a remark joins several events): the box keeps the panel's
        // width and shows the chosen text as its tool tip, the list shows every text as a cell does.
        fitListToTexts(ui->comboBoxStringFilter);
        break;
    case RecordItem::StateDigits:
        ui->groupBoxDiscreteParam->show();
        ui->groupBoxAnalogParam->hide();
        ui->comboBoxStringFilter->hide();
        buildMaskEditor(field);
        break;
    default:
        break;
    }
}

void TimeFrameView::buildMaskEditor(int field)
{
    const RecordItem item = m_model->items->at(field);
    m_maskMapper = new QSignalMapper(this);

    QTableWidget *table = ui->tableWidgetDiscrSelect;
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Param"), tr("Val")});
    // The state column is 35 pixels wide, or what its title or its choices need.
    int stateWidth = qMax(35, table->horizontalHeader()->sectionSizeHint(1));
    // The names take the room the state column leaves; a name that still does not fit carries
    // itself whole as its tool tip.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Bit names often differ only at their end: a long one takes more lines, a single word too
    // long loses its middle. Rows are as high as their names and state choices need.
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideMiddle);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    for (int r = 0; r < item.bitNames.size(); ++r) {
        auto *combo = new QComboBox(table);
        combo->addItem(QStringLiteral("X"));
        if (item.valueTexts.isEmpty()) {
            combo->addItem(QStringLiteral("0"));
            combo->addItem(QStringLiteral("1"));
        } else {
            for (const QString &text : item.valueTexts) {
                for (const QChar c : text) {
                    if (c.isDigit()) {
                        combo->addItem(QString(c));
                        break;
                    }
                }
            }
        }
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), m_maskMapper,
                QOverload<>::of(&QSignalMapper::map));
        m_maskMapper->setMapping(combo, r);
        table->insertRow(r);
        table->setItem(r, 0, new QTableWidgetItem(item.bitNames.at(r)));
        table->setCellWidget(r, 1, combo);
        stateWidth = qMax(stateWidth, combo->sizeHint().width());
    }
    table->setColumnWidth(1, stateWidth);
    connect(m_maskMapper, &QSignalMapper::mappedInt, this, &TimeFrameView::combo_box_changed);
    ui->lineEditDiscrMask->setText(QString(item.bitNames.size(), QLatin1Char('X')));
    updateBitNameTips(table->columnWidth(0));
}

void TimeFrameView::updateBitNameTips(int columnWidth)
{
    QTableWidget *table = ui->tableWidgetDiscrSelect;
    // Item views keep this margin on either side of a cell's text.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int room = columnWidth - 2 * margin;
    for (int r = 0; r < table->rowCount(); ++r) {
        QTableWidgetItem *name = table->item(r, 0);
        if (!name)
            continue;
        const bool cut = table->fontMetrics().horizontalAdvance(name->text()) > room;
        name->setToolTip(cut ? name->text() : QString());
    }
}

void TimeFrameView::combo_box_changed(int row)
{
    Q_UNUSED(row)
    QString mask;
    QTableWidget *table = ui->tableWidgetDiscrSelect;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (auto *combo = qobject_cast<QComboBox *>(table->cellWidget(r, 1)))
            mask += combo->currentText();
    }
    ui->lineEditDiscrMask->setText(mask);
}

void TimeFrameView::on_buttonAddFilterValue_clicked()
{
    if (!m_model || !m_model->items || ui->comboBoxParams->count() == 0 ||
        ui->comboBoxParams->currentIndex() < 0)
        return;
    const int field = fieldIndexOfComboRow(ui->comboBoxParams->currentIndex());
    if (field >= m_model->items->size())
        return;
    const RecordItem item = m_model->items->at(field);
    bool added = false;
    switch (item.type) {
    case RecordItem::Text:
        // Only a value the field has can be chosen.
        if (ui->comboBoxStringFilter->currentIndex() >= 0)
            added = m_model->AddFilter(RecordsFilter(item.name, item.caption,
                                                     ui->comboBoxStringFilter->currentData().toString(),
                                                     RecordsFilter::Text));
        break;
    case RecordItem::StateDigits: {
        const QString mask = ui->lineEditDiscrMask->text();
        if (!mask.isEmpty())
            added =
                m_model->AddFilter(RecordsFilter(item.name, item.caption, mask, RecordsFilter::BitPattern));
        break;
    }
    case RecordItem::Number:
    case RecordItem::Integer: {
        const QString min = ui->lineEditAnalogMin->text();
        const QString max = ui->lineEditAnalogMax->text();
        // Values are compared as the table shows them.
        const int precision = item.type == RecordItem::Number ? int(item.precision) : -1;
        if (isRangeBound(min) && isRangeBound(max))
            added = m_model->AddFilter(RecordsFilter(item.name, item.caption, min, max, precision));
        break;
    }
    default:
        break;
    }
    m_filterListModel->setStringList(m_model->GetFiltersDesc());
    if (added)
        rebuildQuery();
}

void TimeFrameView::on_buttonFilterClear_clicked()
{
    if (!m_model)
        return;
    m_filterListModel->setStringList(QStringList());
    m_model->ClearFilters();
    rebuildQuery();
}
