// The Russian catalogues as the build compiles them: every folder under viewer/resources/tr
// becomes one catalogue of all its .ts files, every .ts file beside them one of its own. A
// catalogue keeps one translation per context and source text, so two files that translate the
// same text of the same context differently leave one family showing the other's wording.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QString translationFolder()
{
    return QDir::cleanPath(QString::fromLocal8Bit(qgetenv("QUELVAR_TEST_SOURCE_DIR")) +
                           QStringLiteral("/../viewer/resources/tr"));
}

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool dropped = false;
};

// The messages of one .ts file that lrelease compiles (obsolete and vanished ones it leaves out).
QList<Message> readMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!message.dropped)
                messages << message;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            message.dropped = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
            // Plural forms are compared joined, in their order.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void oneTranslationPerText_data();
    void oneTranslationPerText();
};

void TestTranslationCatalogues::oneTranslationPerText_data()
{
    QTest::addColumn<QStringList>("files");

    const QDir folder(translationFolder());
    const QStringList tsFilter{QStringLiteral("*.ts")};
    for (const QString &sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QStringList files;
        for (const QString &name : QDir(folder.filePath(sub)).entryList(tsFilter, QDir::Files, QDir::Name))
            files << folder.filePath(sub + QLatin1Char('/') + name);
        QTest::newRow(qPrintable(sub)) << files;
    }
    for (const QString &name : folder.entryList(tsFilter, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(QFileInfo(name).completeBaseName())) << QStringList{folder.filePath(name)};
}

void TestTranslationCatalogues::oneTranslationPerText()
{
    QFETCH(QStringList, files);
    QVERIFY2(!files.isEmpty(), "the catalogue has no .ts file");

    // context, source and comment -> translation -> the files that give it
    QMap<QString, QMap<QString, QStringList>> translations;
    for (const QString &path : files) {
        QString error;
        const QList<Message> messages = readMessages(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
        QVERIFY2(!messages.isEmpty(), qPrintable(path + QStringLiteral(" holds no message")));
        for (const Message &m : messages) {
            const QString key = m.comment.isEmpty()
                                    ? QStringLiteral("%1 \"%2\"").arg(m.context, m.source)
                                    : QStringLiteral("%1 \"%2\" (%3)").arg(m.context, m.source, m.comment);
            QStringList &givers = translations[key][m.translation];
            const QString file = QFileInfo(path).fileName();
            if (!givers.contains(file))
                givers << file;
        }
    }

    QStringList twice;
    for (auto text = translations.cbegin(); text != translations.cend(); ++text) {
        if (text.value().size() < 2)
            continue;
        QStringList ways;
        for (auto way = text.value().cbegin(); way != text.value().cend(); ++way)
            ways << QStringLiteral("\"%1\" in %2").arg(way.key(), way.value().join(QStringLiteral(", ")));
        twice << text.key() + QStringLiteral(": ") + ways.join(QStringLiteral("; "));
    }
    for (const QString &text : qAsConst(twice))
        qWarning("translated twice: %s", qPrintable(text));
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("%1 texts translated twice").arg(twice.size())));
}

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"
