#pragma once

#include <QDialog>

namespace Ui {
class ReportGenerationOptionsDialog;
}

// Shows the report settings of the group "Reports" (reports folder, ConTeXt path, default report
// format) and lets the user browse for a folder and a program. Stores nothing: OK and Cancel
// only close it. GUI thread only.
class ReportGenerationOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportGenerationOptionsDialog(QWidget *parent = nullptr);
    ~ReportGenerationOptionsDialog() override;

public slots:
    void on_reportsFolderBrowseButton_clicked();
    void on_contextPathBrowseButton_clicked();

private:
    Ui::ReportGenerationOptionsDialog *ui;
};
