#pragma once

#include <QObject>
#include <QtGlobal>

// A widget of a window under test by its object name; a missing one is said in the test's log,
// so that a renamed widget reads as such and not as a crash further on.
class NamedChild
{
public:
    template <class T> static T *of(const QObject *parent, const char *name)
    {
        T *child = parent->findChild<T *>(QLatin1String(name));
        if (!child)
            qWarning("no child %s", name);
        return child;
    }
};
