#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

// Watches the windows the application shows while it lives, also those run by exec() deep
// inside the code under test, and answers the modal ones once their own loop runs:
// - every message box is recorded; a modal one is answered with the next queued button (its
//   default button, else its first, when none is queued);
// - a modal file dialog is recorded and takes the next queued path: the path is typed and
//   accepted, a null text cancels; with no path queued it is handled as any other dialog;
// - any other modal dialog goes to the dialog handler each time it is shown, or is rejected
//   when there is none.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
        int defaultButton;
        QString informativeText;
        bool hasParent;
        bool modal;
        // The buttons' texts as they read, in the order of their standard buttons.
        QStringList buttonTexts;
    };

    ModalDriver();
    ~ModalDriver() override;

    // Gets each other modal dialog; it must close the dialog itself.
    std::function<void(QDialog *)> onDialog;
    QList<QMessageBox::StandardButton> answers;
    QStringList fileAnswers;

    QList<Box> boxes;
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;
    // Modal dialogs handed to the handler or rejected.
    int otherDialogs = 0;

    QList<Box> modalBoxes() const;
    // Forgets what was recorded; the queued answers stay.
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shown(QMessageBox *box);
    void shown(QFileDialog *dialog);
    void shown(QDialog *dialog);
};
