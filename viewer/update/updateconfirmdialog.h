#pragma once

#include <QDialog>

namespace Ui {
class UpdateConfirmDialog;
}

// Modeless dialog that shows the download link of the proposed update; OK lets
// AppcastUpdater::instance() open it in the web browser, Cancel just closes the dialog.
// Created by the checker without parent; deletes itself when closed. GUI thread only.
class UpdateConfirmDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateConfirmDialog(QWidget *parent = nullptr);
    ~UpdateConfirmDialog() override;

    // Puts the download link into the link label; false, with nothing changed, without a
    // proposed update.
    bool showProposedUpdate();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::UpdateConfirmDialog *ui;
};
