#pragma once

#include <QWidget>

namespace Ui {
class UpdateWindow;
}

// Top-level window that announces a newer version, shows its release notes and passes the
// user's choice (skip, remind later, install) to AppcastUpdater::instance(). Created by the
// checker without parent; deletes itself when closed. GUI thread only.
class UpdateWindow : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateWindow(QWidget *parent = nullptr);
    ~UpdateWindow() override;

    // Fills the texts and starts loading the release notes of the checker's proposed update;
    // false, with nothing changed, when there is none.
    bool showProposedUpdate();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_installUpdateButton_clicked();

private:
    Ui::UpdateWindow *ui;
};
