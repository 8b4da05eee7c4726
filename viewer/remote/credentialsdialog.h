#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CredentialsDialog;
}

// "Credentials": asks for the telemetry account; on OK saves it (login in the settings,
// password in the credential store) or, with "Save credentials" unticked, forgets a saved one.
// Run modally on the stack; GUI thread only.
class CredentialsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CredentialsDialog(QWidget *parent = nullptr);
    ~CredentialsDialog() override;

    QString login() const;
    QString password() const;

public slots:
    void on_buttonBox_accepted();

private:
    Ui::CredentialsDialog *ui;
};
