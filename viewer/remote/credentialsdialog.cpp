/*
 * Collects the telemetry login and password, prefilling them from the "NimbralAuthentication"
 * settings group and the credential store only when "SaveCredentials" was set. On OK it stores or
 * forgets them according to the check box, then closes accepted.
 */
#include "credentialsdialog.h"
#include "ui_credentialsdialog.h"

#include "credentialstore.h"

#include <QSettings>

namespace {
const QString authGroup = QStringLiteral("NimbralAuthentication");
} // namespace

CredentialsDialog::CredentialsDialog(QWidget *parent) : QDialog(parent), ui(new Ui::CredentialsDialog)
{
    ui->setupUi(this);

    QSettings settings;
    settings.beginGroup(authGroup);
    // Without the saved flag both fields stay empty, even when a user name is still in the
    // settings.
    if (settings.value(QStringLiteral("SaveCredentials"), false).toBool()) {
        ui->saveCredentialsCheckBox->setChecked(true);
        ui->loginLineEdit->setText(settings.value(QStringLiteral("User")).toString());
        ui->passwordLineEdit->setText(CredentialStore::readPassword(authGroup));
    }
}

CredentialsDialog::~CredentialsDialog()
{
    delete ui;
}

QString CredentialsDialog::login() const
{
    return ui->loginLineEdit->text();
}

QString CredentialsDialog::password() const
{
    return ui->passwordLineEdit->text();
}

void CredentialsDialog::on_buttonBox_accepted()
{
    const bool save = ui->saveCredentialsCheckBox->isChecked();
    QSettings settings;
    settings.beginGroup(authGroup);
    settings.setValue(QStringLiteral("SaveCredentials"), save);
    // An empty password here removes the store entry instead of saving an empty one.
    if (save) {
        settings.setValue(QStringLiteral("User"), login());
        CredentialStore::writePassword(authGroup, password());
    } else {
        settings.remove(QStringLiteral("User"));
        CredentialStore::clearPassword(authGroup);
    }
    accept();
}
