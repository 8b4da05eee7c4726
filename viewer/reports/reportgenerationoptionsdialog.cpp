/*
 * Fills a dialog's fields from the stored settings of the group Reports and lets the user pick a
 * folder or a program into them. storedValue reads the settings afresh on each call, so both
 * browse dialogs start from what is stored, not from what was typed.
 */
#include "reportgenerationoptionsdialog.h"
#include "ui_reportgenerationoptionsdialog.h"

#include <QFileDialog>
#include <QSettings>

namespace {
// Empty by default; each call opens its own QSettings within the Reports group.
QString storedValue(const QString &key, const QString &fallback = QString())
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Reports"));
    return settings.value(key, fallback).toString();
}
} // namespace

ReportGenerationOptionsDialog::ReportGenerationOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::ReportGenerationOptionsDialog)
{
    ui->setupUi(this);
    ui->contextPathLineEdit->setText(storedValue(QStringLiteral("ContextPath")));
    ui->reportsFolderLineEdit->setText(storedValue(QStringLiteral("ReportsFolder")));
    // Anything stored other than PDF, or nothing, selects HTML.
    if (storedValue(QStringLiteral("DefaultReportType"), QStringLiteral("HTML")) == QLatin1String("PDF"))
        ui->pdfRadioButton->setChecked(true);
    else
        ui->htmlRadioButton->setChecked(true);
}

ReportGenerationOptionsDialog::~ReportGenerationOptionsDialog()
{
    delete ui;
}

void ReportGenerationOptionsDialog::on_reportsFolderBrowseButton_clicked()
{
    // Starts at the stored folder, not at what was typed.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Report Folder"), storedValue(QStringLiteral("ReportsFolder")), QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns empty and leaves the field as it was.
    if (!folder.isEmpty())
        ui->reportsFolderLineEdit->setText(folder);
}

void ReportGenerationOptionsDialog::on_contextPathBrowseButton_clicked()
{
    QFileDialog dialog(this, tr("ConTeXt exe file"), QString(), tr("Executable file (*.exe)"));
    dialog.selectFile(storedValue(QStringLiteral("ContextPath")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() == QDialog::Accepted)
        ui->contextPathLineEdit->setText(dialog.selectedFiles().value(0));
}
