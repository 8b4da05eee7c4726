#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class CustomTableModel;
class QComboBox;
class QSignalMapper;
class QStringListModel;
class TableModel;

namespace Ui {
class TimeFrameView;
}

// The tab page of a time-table section: its records narrowed to a time frame and by value
// filters, the description of the current cell, and the commands that open a graph of the
// records as a page of the main window's records tab widget.
//
// The view owns its model (a Qt child) and its form. The graph is a page of the records tab
// widget, which owns it; it reads the view's model and so goes with the view. A custom-table
// model is shown whole: its time frame, value filters and graph commands stay inert, since such
// tables carry no record dates. GUI thread only.
class TimeFrameView : public QWidget
{
    Q_OBJECT

public:
    explicit TimeFrameView(QWidget *parent = nullptr);
    ~TimeFrameView() override;

    // Binds the view to a non-null model, once; the view takes it as its child.
    void setModel(TableModel *model);
    TableModel *tableModel() const;

    void showAllColumns();
    // Mode 0 plots over the record id, mode 1 over the record time.
    void showGraph(int mode);
    void enableGraphActions();
    void disableGraphActions();
    // Position in the model's field list of the field offered in that row of the field combo.
    int fieldIndexOfComboRow(int row) const;
    void closeGraph();
    void resetModel();

    // The graph page now open, or null.
    QWidget *graph() const { return m_graph; }

signals:
    void selectedSampleId(uint index);
    void currentModelRowChanged(uint index);

public slots:
    void setSelectedSampleId(uint id);
    void processNewData();

private slots:
    void combo_box_changed(int row);
    void slotUpdateFieldInfo();
    void on_refreshTimeButton_clicked();
    void on_actionShowGraphId_triggered();
    void on_actionShowGraphTime_triggered();
    void on_tableView_doubleClicked(QModelIndex index);
    void on_tableView_clicked(QModelIndex index);
    void on_fieldInfoTextEdit_textChanged();
    void on_comboBoxParams_currentIndexChanged(int index);
    void on_buttonFilterClear_clicked();
    void on_buttonAddFilterValue_clicked();

private:
    void buildMaskEditor(int field);
    // Bit names wider than a name column of that width get themselves as tool tip; the others none.
    void updateBitNameTips(int columnWidth);
    // Makes the box's list as wide as its widest text, whatever the width of the box.
    static void fitListToTexts(QComboBox *box);
    QPair<QDateTime, QDateTime> chosenTimeFrame() const;
    // Runs the query the model stands for: the records query, or a custom table whole.
    void rebuildQuery();
    QWidget *createGraph(int mode);

    Ui::TimeFrameView *ui;
    TableModel *m_model = nullptr;
    CustomTableModel *m_customModel = nullptr;
    QDateTime m_fullStart;
    QDateTime m_fullEnd;
    QPointer<QWidget> m_graph;
    QStringListModel *m_filterListModel = nullptr;
    QSignalMapper *m_maskMapper = nullptr;
};

// Whether every character is a digit, '.' or '-'; true for the empty text.
bool isNumericText(const QString &text);
