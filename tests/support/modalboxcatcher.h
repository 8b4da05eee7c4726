#pragma once

// Header only: TestSupport itself does not link Qt Widgets; viewer tests do.
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

// Watches every message box and dialog the application shows while it lives. Message boxes are
// recorded (title, text, icon, modality); modal ones are closed at once with their default answer.
// File dialogs take the queued answers in order: a path is typed and accepted, a null text
// cancels; with no answer left a file dialog is cancelled. Other modal dialogs are rejected.
class ModalBoxCatcher : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        bool modal;
    };

    ModalBoxCatcher() { qApp->installEventFilter(this); }
    ~ModalBoxCatcher() override { qApp->removeEventFilter(this); }

    void answerFileDialogs(const QStringList &answers) { m_answers = answers; }
    void setMessageBoxAnswer(QMessageBox::StandardButton answer) { m_boxAnswer = answer; }

    QList<Box> boxes;
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;
    int otherDialogs = 0;

    QStringList texts() const
    {
        QStringList list;
        for (const Box &b : boxes)
            list << b.text;
        return list;
    }
    QList<Box> modalBoxes() const
    {
        QList<Box> list;
        for (const Box &b : boxes) {
            if (b.modal)
                list << b;
        }
        return list;
    }
    void clear()
    {
        boxes.clear();
        fileDialogTitles.clear();
        fileDialogFilters.clear();
        otherDialogs = 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || m_seen.contains(widget))
            return false;
        m_seen.insert(widget);
        QObject::connect(widget, &QObject::destroyed, this, [this, widget] { m_seen.remove(widget); });

        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            const bool modal = box->isModal() || box->windowModality() != Qt::NonModal;
            boxes << Box{box->windowTitle(), box->text(), box->icon(), modal};
            if (modal) {
                const QMessageBox::StandardButton answer = m_boxAnswer;
                QPointer<QMessageBox> p(box);
                QTimer::singleShot(0, box, [p, answer] {
                    if (!p)
                        return;
                    if (QAbstractButton *b = p->button(answer))
                        b->click();
                    else
                        p->done(answer);
                });
            }
        } else if (auto *fileDialog = qobject_cast<QFileDialog *>(widget)) {
            fileDialogTitles << fileDialog->windowTitle();
            fileDialogFilters << fileDialog->nameFilters().join(QStringLiteral(";;"));
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            QPointer<QFileDialog> p(fileDialog);
            QTimer::singleShot(0, fileDialog, [p, answer] {
                if (!p)
                    return;
                if (answer.isNull()) {
                    p->reject();
                } else {
                    p->selectFile(answer);
                    static_cast<QDialog *>(p.data())->accept(); // QFileDialog's own, protected there
                }
            });
        } else if (auto *dialog = qobject_cast<QDialog *>(widget)) {
            if (dialog->isModal() || dialog->windowModality() != Qt::NonModal) {
                ++otherDialogs;
                QPointer<QDialog> p(dialog);
                QTimer::singleShot(0, dialog, [p] {
                    if (p)
                        p->reject();
                });
            }
        }
        return false;
    }

private:
    QStringList m_answers;
    QMessageBox::StandardButton m_boxAnswer = QMessageBox::Ok;
    QSet<QWidget *> m_seen;
};
