/*
 * Loads a Qt .ts file into a map from context and source text to finished translation, and
 * compares field texts built with and without a translator.
 */
#include "tsfiletranslator.h"

#include <QFile>
#include <QXmlStreamReader>

TsFileTranslator::TsFileTranslator(const QString &relativePath)
{
    // The path is taken relative to the parent of the folder in QUELVAR_TEST_SOURCE_DIR.
    QFile file(QString::fromLocal8Bit(qgetenv("QUELVAR_TEST_SOURCE_DIR")) + QStringLiteral("/../") +
               relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name precedes its messages, so each message is stored under the last name
        // seen.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute, such as unfinished, marks the entry as not finished.
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            translation = xml.readElementText();
            if (finished && !translation.isEmpty())
                m_texts.insert(qMakePair(context, source), translation);
        }
    }
    m_loaded = !xml.hasError() && !m_texts.isEmpty();
}

QString TsFileTranslator::translate(const char *context, const char *source, const char *, int) const
{
    // A missing pair yields an empty string, which counts as no translation.
    return m_texts.value(qMakePair(QString::fromLatin1(context), QString::fromUtf8(source)));
}

QStringList untranslatedTexts(const QList<RecordItem> &english, const QList<RecordItem> &translated)
{
    QStringList same;
    auto compare = [&same](const QStringList &a, const QStringList &b) {
        for (int i = 0; i < a.size(); ++i) {
            if (!a.at(i).isEmpty() && a.at(i) == b.value(i))
                same << a.at(i);
        }
    };
    for (int i = 0; i < english.size(); ++i) {
        const RecordItem &e = english.at(i);
        // A shorter translated list gives default items, whose empty texts never match a non-empty
        // one.
        const RecordItem &t = translated.value(i);
        compare({e.caption, e.unit}, {t.caption, t.unit});
        compare(e.valueTexts, t.valueTexts);
        compare(e.bitNames, t.bitNames);
    }
    return same;
}
