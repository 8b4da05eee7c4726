/*
 * Counts the guarded loops that are running and uses the count to decide when retired objects may
 * go. retire() calls deleteLater at once when no guard is alive, and otherwise parks the object in
 * a static list. The destructor of the outermost guard passes every parked object to deleteLater.
 * QPointer entries skip objects that were destroyed some other way in the meantime.
 */
#include "nestedloopguard.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {
int s_running = 0;
QList<QPointer<QObject>> &retired()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}
} // namespace

NestedLoopGuard::NestedLoopGuard()
{
    ++s_running;
}

NestedLoopGuard::~NestedLoopGuard()
{
    if (--s_running > 0)
        return;
    // Deferred once more: the handler that ran the loop may still be on the stack.
    const QList<QPointer<QObject>> objects = retired();
    retired().clear();
    for (const QPointer<QObject> &object : objects) {
        if (object)
            object->deleteLater();
    }
}

void NestedLoopGuard::retire(QObject *object)
{
    if (!object)
        return;
    if (s_running > 0)
        retired() << object;
    else
        object->deleteLater();
}

void NestedLoopGuard::execActionsMenu(QWidget *widget, const QPoint &globalPos)
{
    const QList<QAction *> actions = widget->actions();
    if (actions.isEmpty())
        return;
    // The guard spans QMenu::exec, whose nested event loop may run a command that retires this
    // very widget.
    NestedLoopGuard guard;
    QMenu::exec(actions, globalPos, nullptr, widget);
}
