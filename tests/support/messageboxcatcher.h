#pragma once

// Records and closes every modal QMessageBox that appears while it lives: a short repeating
// timer looks for the active modal widget, so boxes run by exec() deep inside the code under
// test are seen and answered. Header only (the support library does not link QtWidgets).

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

class MessageBoxCatcher : public QObject
{
public:
    struct Box
    {
        QMessageBox::Icon icon;
        QString text;
        QString informativeText;
        bool hasParent;
    };

    explicit MessageBoxCatcher(QObject *parent = nullptr) : QObject(parent)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_boxes.append(
                {box->icon(), box->text(), box->informativeText(), box->parentWidget() != nullptr});
            box->done(0);
        });
        m_timer.start();
    }

    const QList<Box> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    QTimer m_timer;
    QList<Box> m_boxes;
};
