#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTranslator>

// A translator that answers every text of the listed contexts with
// "[context]source", so tests see which texts pass through translation and
// under which context. Other contexts stay untranslated.
class ContextMarkingTranslator : public QTranslator
{
public:
    explicit ContextMarkingTranslator(const QList<QByteArray> &contexts) : m_contexts(contexts) {}

    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (!m_contexts.contains(QByteArray(context)))
            return QString();
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    QList<QByteArray> m_contexts;
};
