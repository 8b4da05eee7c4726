#pragma once

#include <QDialog>

namespace Ui {
class NimbralOptionsDialog;
}

// "Connection Options": edits the settings groups "VelmoraConnection" (remote log database) and
// "NimbralAuthentication" (telemetry account); both passwords go to the credential store, never
// to the settings. Run modally on the stack; GUI thread only.
class NimbralOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NimbralOptionsDialog(QWidget *parent = nullptr);
    ~NimbralOptionsDialog() override;

    // Writes every field back, then closes accepted.
    void accept() override;

private:
    Ui::NimbralOptionsDialog *ui;
};
