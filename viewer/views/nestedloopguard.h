#pragma once

#include <QList>
#include <QPoint>

class QObject;
class QWidget;

// Marks a loop that a view runs inside a handler of its own (its context menu, a dialog it
// opened). A command that arrives inside such a loop may close the log: the views it closes are
// retired, and deleted only once the last guarded loop has returned, never under a handler of
// theirs. GUI thread only.
class NestedLoopGuard
{
public:
    NestedLoopGuard();
    ~NestedLoopGuard();
    NestedLoopGuard(const NestedLoopGuard &) = delete;
    NestedLoopGuard &operator=(const NestedLoopGuard &) = delete;

    // Deletes the object once control is back in the event loop and no guarded loop runs.
    static void retire(QObject *object);
    // The widget's actions as a context menu at the global position, as Qt::ActionsContextMenu
    // shows them, inside a guard.
    static void execActionsMenu(QWidget *widget, const QPoint &globalPos);
};
