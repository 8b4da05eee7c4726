#pragma once

#include "recorditem.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTranslator>

// A translator over one Qt .ts file of the source tree, read as plain XML, so
// library tests see the shipped translations without the viewer's resources.
// Unfinished entries count as missing.
class TsFileTranslator : public QTranslator
{
public:
    // `relativePath` from the repository root, e.g. "viewer/resources/tr/quelvar_ru/format09.ts".
    explicit TsFileTranslator(const QString &relativePath);

    bool isLoaded() const { return m_loaded; }
    QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QPair<QString, QString>, QString> m_texts;
    bool m_loaded = false;
};

// The texts of a field list (captions, units, value texts, bit names) that read
// the same in `translated` as in `english`, empty texts left out; the two lists
// are the same list built without and with a translator.
QStringList untranslatedTexts(const QList<RecordItem> &english, const QList<RecordItem> &translated);
