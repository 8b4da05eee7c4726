#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "recorditem.h"

class QCheckBox;

namespace Ui {
class ColumnsSelectionDialog;
}

// Lets the user choose fields of a time-table section: one check box per field, named by its
// caption and checked when the field is shown, and an "All" box that shows and sets the state of
// all. The dialog only reads the field list; the caller decides what OK and Cancel mean.
// GUI thread only.
class ColumnsSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    ColumnsSelectionDialog(QList<RecordItem> &items, QWidget *parent = nullptr);
    ~ColumnsSelectionDialog() override;

    // Names of the checked fields, in field-list order.
    QStringList selectedColumns() const;

private slots:
    void slotOnCheckboxClicked(bool on);
    void on_allCheckBox_clicked();

private:
    void updateAllCheckBox();

    QList<QCheckBox *> m_checkBoxes;
    Ui::ColumnsSelectionDialog *ui;
};
