/*
 * Installs itself as an application-wide event filter for its whole lifetime and reacts to each
 * non-spontaneous Show of a top-level window. Message boxes, file dialogs and other dialogs are
 * told apart in that order, because QMessageBox and QFileDialog are themselves QDialogs. A modal
 * window is answered by a zero-delay timer, which fires inside the window's own exec() loop.
 * Answers are taken from the front of the public queues, and a QPointer drops the answer if the
 * window is destroyed first.
 */
#include "modaldriver.h"

#include <QtCore/QEvent>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

ModalDriver::ModalDriver()
{
    qApp->installEventFilter(this);
}

ModalDriver::~ModalDriver()
{
    qApp->removeEventFilter(this);
}

QList<ModalDriver::Box> ModalDriver::modalBoxes() const
{
    QList<Box> list;
    for (const Box &box : boxes) {
        if (box.modal)
            list << box;
    }
    return list;
}

void ModalDriver::clear()
{
    boxes.clear();
    fileDialogTitles.clear();
    fileDialogFilters.clear();
    otherDialogs = 0;
}

bool ModalDriver::eventFilter(QObject *watched, QEvent *event)
{
    // Only shows the application itself requests are handled. Child widgets and window-system
    // shows pass through, and the event is never consumed.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow())
        return false;
    if (auto *box = qobject_cast<QMessageBox *>(widget))
        shown(box);
    else if (auto *fileDialog = qobject_cast<QFileDialog *>(widget))
        shown(fileDialog);
    else if (auto *dialog = qobject_cast<QDialog *>(widget))
        shown(dialog);
    return false;
}

void ModalDriver::shown(QMessageBox *box)
{
    const bool modal = box->isModal();
    QMap<int, QString> texts;
    // The QMap orders the texts by standard-button value, not by on-screen order. Buttons sharing
    // a value, such as several custom NoButton ones, keep only the last text.
    for (QAbstractButton *button : box->buttons())
        texts.insert(int(box->standardButton(button)), button->text());
    boxes << Box{box->windowTitle(),
                 box->text(),
                 box->icon(),
                 int(box->standardButtons()),
                 int(box->standardButton(box->defaultButton())),
                 box->informativeText(),
                 box->parentWidget() != nullptr,
                 modal,
                 texts.values()};
    if (!modal)
        return;
    // When nothing is queued, NoButton stands for "use the default button".
    const QMessageBox::StandardButton answer =
        answers.isEmpty() ? QMessageBox::NoButton : answers.takeFirst();
    // Later, inside the box's own loop: its buttons are complete once it has handled the show.
    QPointer<QMessageBox> guard(box);
    QTimer::singleShot(0, this, [guard, answer] {
        if (!guard)
            return;
        QAbstractButton *button =
            answer == QMessageBox::NoButton ? guard->defaultButton() : guard->button(answer);
        // Falls back to the first button, then to done(0) for a box with no buttons at all.
        if (!button)
            button = guard->buttons().value(0);
        if (button)
            button->click();
        else
            guard->done(0);
    });
}

void ModalDriver::shown(QFileDialog *dialog)
{
    if (!dialog->isModal())
        return;
    fileDialogTitles << dialog->windowTitle();
    fileDialogFilters << dialog->nameFilters().join(QStringLiteral(";;"));
    // With no path queued, the dialog's title and filters are still recorded, and it is also
    // counted in otherDialogs and handed to onDialog.
    if (fileAnswers.isEmpty()) {
        shown(static_cast<QDialog *>(dialog));
        return;
    }
    const QString answer = fileAnswers.takeFirst();
    QPointer<QFileDialog> guard(dialog);
    QTimer::singleShot(0, this, [guard, answer] {
        if (!guard)
            return;
        // Only a null QString cancels; an empty but non-null string is selected as a file name.
        if (answer.isNull()) {
            guard->reject();
        } else {
            guard->selectFile(answer);
            static_cast<QDialog *>(guard.data())->accept(); // QFileDialog's own, protected there
        }
    });
}

void ModalDriver::shown(QDialog *dialog)
{
    if (!dialog->isModal())
        return;
    ++otherDialogs;
    // Later, inside the dialog's own loop: the handler may run nested loops of its own.
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(0, this, [this, guard] {
        if (!guard)
            return;
        // The handler is copied before the call, so it may reassign onDialog while it runs without
        // destroying the function being executed.
        const std::function<void(QDialog *)> handler = onDialog;
        if (handler)
            handler(guard);
        else
            guard->reject();
    });
}
