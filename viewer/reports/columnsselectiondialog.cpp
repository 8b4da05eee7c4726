/*
 * Builds one check box per field in checkBoxesFrame, each carrying its field name as a dynamic
 * property. It keeps the "All" box in step: checked, unchecked or partly checked from the count of
 * checked boxes. Clicking it sets every box.
 */
#include "columnsselectiondialog.h"
#include "ui_columnsselectiondialog.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
const char kRecordName[] = "recordName";
}

ColumnsSelectionDialog::ColumnsSelectionDialog(QList<RecordItem> &items, QWidget *parent)
    : QDialog(parent), ui(new Ui::ColumnsSelectionDialog)
{
    ui->setupUi(this);
    auto *layout = new QVBoxLayout(ui->checkBoxesFrame);
    for (const RecordItem &item : items) {
        auto *box = new QCheckBox(item.caption, ui->checkBoxesFrame);
        box->setChecked(item.visibility == RecordItem::Shown);
        // selectedColumns reads the field name back from this property.
        box->setProperty(kRecordName, item.name);
        connect(box, &QCheckBox::clicked, this, &ColumnsSelectionDialog::slotOnCheckboxClicked);
        m_checkBoxes << box;
        layout->addWidget(box);
    }
    // Sets the starting state; with no fields, 0 of 0 checked counts as all checked.
    updateAllCheckBox();
}

ColumnsSelectionDialog::~ColumnsSelectionDialog()
{
    delete ui;
}

QStringList ColumnsSelectionDialog::selectedColumns() const
{
    QStringList names;
    for (const QCheckBox *box : m_checkBoxes) {
        if (box->isChecked())
            names << box->property(kRecordName).toString();
    }
    return names;
}

void ColumnsSelectionDialog::slotOnCheckboxClicked(bool on)
{
    Q_UNUSED(on)
    if (!qobject_cast<QCheckBox *>(sender()))
        return;
    // clicked is emitted only for user clicks, not for setChecked, so on_allCheckBox_clicked does
    // not call back here once per box.
    updateAllCheckBox();
}

void ColumnsSelectionDialog::updateAllCheckBox()
{
    int checked = 0;
    for (const QCheckBox *box : qAsConst(m_checkBoxes)) {
        if (box->isChecked())
            ++checked;
    }
    if (checked == m_checkBoxes.size())
        ui->allCheckBox->setCheckState(Qt::Checked);
    else if (checked == 0)
        ui->allCheckBox->setCheckState(Qt::Unchecked);
    else
        ui->allCheckBox->setCheckState(Qt::PartiallyChecked);
}

void ColumnsSelectionDialog::on_allCheckBox_clicked()
{
    // Any state other than Checked after the click, including partly checked, clears every box.
    const bool all = ui->allCheckBox->checkState() == Qt::Checked;
    for (QCheckBox *box : qAsConst(m_checkBoxes))
        box->setChecked(all);
}
