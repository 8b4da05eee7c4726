#pragma once

// Header only: TestSupport itself does not link Qt Widgets; viewer tests do.
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

// Answers modal windows run by exec() deep inside the code under test. A short repeating timer
// looks at the active modal widget: a message box is recorded and answered with the queued
// button (Ok, Yes or No; the box's default when none is queued), any other dialog is handed to
// the dialog handler once each time it is shown. Records every box it saw.
class ModalDriver : public QObject
{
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
    };

    // Gets each modal dialog that is not a message box, once; it must close the dialog itself.
    std::function<void(QDialog *)> onDialog;
    QList<QMessageBox::StandardButton> answers;
    QList<Box> boxes;

    ModalDriver()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (m_handled.contains(box))
                return;
            m_handled << box;
            boxes << Box{box->windowTitle(),
                         box->text(),
                         box->icon(),
                         int(box->standardButtons()),
                         int(box->standardButton(box->defaultButton())),
                         box->informativeText(),
                         box->parentWidget() != nullptr};
            QAbstractButton *button =
                answers.isEmpty() ? box->defaultButton() : box->button(answers.takeFirst());
            if (!button)
                button = box->buttons().value(0);
            QPointer<QMessageBox> guard(box);
            if (button)
                button->click();
            else if (guard)
                box->done(0);
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog || m_handled.contains(dialog))
            return;
        m_handled << dialog;
        // A dialog that was closed counts as new when it is shown again.
        connect(dialog, &QDialog::finished, this, [this, dialog] { m_handled.removeAll(dialog); });
        // Later, outside this timer's slot: the handler may run nested modal loops of its own.
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [this, guard] {
            if (!guard)
                return;
            if (onDialog)
                onDialog(guard);
            else
                guard->reject();
        });
    }

    QTimer m_timer;
    QList<QPointer<QWidget>> m_handled;
};
