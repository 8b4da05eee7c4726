#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt debug and warning messages written while it exists (one at
// a time), so a test can check that a message was or was not written. The
// previous handler is restored on destruction.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();

    QStringList messages() const;
    // Whether any message contains the text.
    bool contains(const QString &text) const;
    void clear();

private:
    Q_DISABLE_COPY(MessageCapture)
    QtMessageHandler m_previous;
};
