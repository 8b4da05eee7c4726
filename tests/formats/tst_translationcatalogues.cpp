// The Russian catalogues as the build compiles them: every folder under viewer/resources/tr
// becomes one catalogue of all its .ts files, every .ts file beside them one of its own. A
// catalogue keeps one translation per context and source text, so two files that translate the
// same text of the same context differently leave one family showing the other's wording.
// Beyond that, a term reads alike wherever the library shows it: one Russian term for each English
// one, and one wording for a text in all the versions of a context. The viewer's own catalogue
// follows its sources: every text they translate has its Russian, and nothing more.
#include "outsidetool.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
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

// The context without its version numbers: "Tpchr16_01" and "Tpchr20_03" are both "Tpchr",
// "FileSection_HardEvents_2_07" is "FileSection_HardEvents".
QString contextFamily(const QString &context)
{
    static const QRegularExpression version(QStringLiteral("_?\\d+"));
    return QString(context).remove(version);
}

// A row of the glossary: the English term as a pattern and the pattern of its one Russian wording.
void glossaryRow(const char *name, const char *term, const char *wording)
{
    QTest::newRow(name) << QString::fromUtf8(term) << QString::fromUtf8(wording);
}

QString describe(const QString &file, const Message &m)
{
    return QStringLiteral("%1 %2 \"%3\" -> \"%4\"").arg(file, m.context, m.source, m.translation);
}

QString messageKey(const Message &m)
{
    return m.comment.isEmpty() ? QStringLiteral("%1 \"%2\"").arg(m.context, m.source)
                               : QStringLiteral("%1 \"%2\" (%3)").arg(m.context, m.source, m.comment);
}

#ifdef QUELVAR_LUPDATE
// The texts the viewer's sources and forms pass through the translator, as lupdate finds them.
QList<Message> viewerSourceTexts(QString *error)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        *error = scratch.errorString();
        return {};
    }
    const QString found = scratch.filePath(QStringLiteral("viewer.ts"));
    OutsideTool lupdate(
        QStringLiteral(QUELVAR_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
         QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
         QDir::cleanPath(translationFolder() + QStringLiteral("/../..")), QStringLiteral("-ts"), found});
    lupdate.process.setProcessChannelMode(QProcess::MergedChannels);
    if (!lupdate.run()) {
        *error = lupdate.failure() + QLatin1Char('\n') + QString::fromLocal8Bit(lupdate.output());
        return {};
    }
    return readMessages(found, error);
}
#endif

// Texts of the viewer that need no Russian of its own: the update windows load a translation of
// their own ("updater_"), and a text that is markup alone (a form's placeholder the code replaces)
// has no words.
bool needsNoViewerTranslation(const Message &m)
{
    static const QSet<QString> updater{QStringLiteral("AppcastUpdater"), QStringLiteral("UpdateWindow"),
                                       QStringLiteral("UpdateConfirmDialog")};
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    return updater.contains(m.context) || QString(m.source).remove(markup).trimmed().isEmpty();
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneTranslationPerText_data();
    void oneTranslationPerText();
    void oneWordingPerContextFamily_data();
    void oneWordingPerContextFamily();
    void oneRussianTermPerEnglishTerm_data();
    void oneRussianTermPerEnglishTerm();
    void oneWordingOfWhereAFileWent_data();
    void oneWordingOfWhereAFileWent();
    void everyViewerTextTranslated();

private:
    // The library's catalogue: file name and message.
    QList<QPair<QString, Message>> m_library;
};

void TestTranslationCatalogues::initTestCase()
{
    const QDir folder(translationFolder() + QStringLiteral("/quelvar_ru"));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(folder.path() + QStringLiteral(" holds no .ts file")));
    for (const QString &name : files) {
        QString error;
        const QList<Message> messages = readMessages(folder.filePath(name), &error);
        QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
        for (const Message &m : messages)
            m_library << qMakePair(name, m);
    }
}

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
            QStringList &givers = translations[messageKey(m)][m.translation];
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

void TestTranslationCatalogues::oneWordingPerContextFamily_data()
{
    oneTranslationPerText_data();
}

// The versions of a list or a section show a text the same way in each catalogue; a text that
// reads differently in two versions (a unit in the caption of one, none in the other) stands in
// contexts of different families.
void TestTranslationCatalogues::oneWordingPerContextFamily()
{
    QFETCH(QStringList, files);

    // family, source and comment -> translation -> where it is given
    QMap<QString, QMap<QString, QStringList>> wordings;
    for (const QString &path : files) {
        QString error;
        const QList<Message> messages = readMessages(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
        const QString file = QFileInfo(path).fileName();
        for (const Message &m : messages) {
            const QString key =
                QStringLiteral("%1 \"%2\" (%3)").arg(contextFamily(m.context), m.source, m.comment);
            QStringList &where = wordings[key][m.translation];
            const QString place = file + QLatin1Char(' ') + m.context;
            if (!where.contains(place))
                where << place;
        }
    }

    QStringList differing;
    for (auto text = wordings.cbegin(); text != wordings.cend(); ++text) {
        if (text.value().size() < 2)
            continue;
        QStringList ways;
        for (auto way = text.value().cbegin(); way != text.value().cend(); ++way)
            ways << QStringLiteral("\"%1\" in %2").arg(way.key(), way.value().join(QStringLiteral(", ")));
        differing << text.key() + QStringLiteral(": ") + ways.join(QStringLiteral("; "));
    }
    for (const QString &text : qAsConst(differing))
        qWarning("worded differently: %s", qPrintable(text));
    QVERIFY2(differing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts worded differently in one family").arg(differing.size())));
}

// The glossary of the library's texts: every message whose English text holds the term (a pattern,
// case aside) says it with the one Russian wording. The viewer's catalogue is not bound by it: its
// "Left" and "Right" are the names of keys.
void TestTranslationCatalogues::oneRussianTermPerEnglishTerm_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("wording");

    glossaryRow("Bypass", "\\bbypass\\b", "обход");
    glossaryRow("a protection ignored or bypassed", "(?-i:^[A-Za-z].* (Ignore|Bypass)$)",
                "^\\S.*: (игнорирование|обход)$");
    glossaryRow("Install mode", "\\binstall mode\\b", "режим установки");
    glossaryRow("Install flag", "(?-i:^Install$)", "^режим установки$");
    glossaryRow("IGN", "(?-i:\\bIGN\\b)", "(?<!\\w)ИГНОР\\.");
    glossaryRow("Left", "^left$", "^влево$");
    glossaryRow("Right", "^right$", "^вправо$");
    glossaryRow("Hook up", "\\bhook up\\b", "крюк вверх(?!\\w)");
    glossaryRow("Hook down", "\\bhook down\\b", "крюк вниз(?!\\w)");
    glossaryRow("Boom up", "\\bboom up\\b", "стрела вверх(?!\\w)");
    glossaryRow("Boom down", "\\bboom down\\b", "стрела вниз(?!\\w)");
    glossaryRow("Load weight", "\\bload weight\\b", "масса груза");
    glossaryRow("Load", "^load( %)?$", "^загрузка(, %)?$");
    glossaryRow("Flags", "\\bflags\\b", "флаги");
    glossaryRow("Actions", "\\bactions\\b", "действия");
    glossaryRow("Restricted zone", "\\brestricted zone\\b", "запретная зона");
    glossaryRow("Reeving", "^(reeving|part line)$", "^кратность$");
    glossaryRow("Fast hoist", "\\bfast hoist\\b", "быстрый подъём");
    glossaryRow("Ambient temp", "\\bambient temp\\b", "температура окружающей среды");
    glossaryRow("Water temp", "\\bwater temp\\b", "температура охлаждающей жидкости");
    glossaryRow("Hydraulic temp", "\\btemp hydro\\b|\\bhydrosystem temp\\b", "температура гидросистемы");
    glossaryRow("Transmission oil pressure", "\\btransmission (oil )?press",
                "давлени\\w+ масла в трансмиссии");
    glossaryRow("Max wind speed", "^max(imum|imun)?\\.? wind speed$", "^превышение скорости ветра$");
    glossaryRow("Max radius", "^max radius$", "^макс\\. вылет$");
    glossaryRow("KD", "\\bKD\\d", "КД\\d");
    glossaryRow("OLMEK", "\\bOLMEK\\b", "ОЛМЕК");
    glossaryRow("VRM", "\\bVRM", "(?<!\\w)РН");
    glossaryRow("Jib", "\\bjib\\b", "гус(ёк|ьк)");
    glossaryRow("Transport axis", "\\btransport axis\\b", "в транспортном положении");
    glossaryRow("Unset", "\\bunset\\b", "не установлен(?!\\w)");
    glossaryRow("Not set", "\\bnot set\\b", "не установлен(?!\\w)");
    glossaryRow("Set", "^1 = set$", "^1 = установлен$");
    glossaryRow("On", "^1 = on$", "^1 = вкл$");
    glossaryRow("Off", "^0 = off$", "^0 = выкл$");
    glossaryRow("Enabled", "^1 = enabled$", "^1 = включено$");
    glossaryRow("Disabled", "^0 = disabled$", "^0 = отключено$");
    glossaryRow("Crane mode", "\\bcrane mode\\b", "режим крана");
    glossaryRow("Work mode", "^work mode$", "^рабочий режим$");
    glossaryRow("Aux hoist", "\\baux hoist\\b", "вспом\\S* лебёдк");
    glossaryRow("Hardware fault", "\\bhardware fault\\b", "аппаратная неисправность");
    glossaryRow("Setup mode", "\\bsetup mode\\b", "режим\\S* настройки");
    glossaryRow("Summary distance", "\\bsummary distance\\b", "общий пробег");
    glossaryRow("Count", "\\bcount\\b", "(?<!\\w)число(?!\\w)");
    glossaryRow("Counterweight index", "\\bcounterweight index\\b", "номер противовеса");
    glossaryRow("Counterweight flag", "^CW index$", "^флаг противовеса$");
    glossaryRow("Stability flag", "^stable index$", "^флаг устойчивости$");
    glossaryRow("Mode flag", "^(mode index|index mode)$", "^флаг режима$");
    glossaryRow("Slewing angle", "^(azimuth|slewing) angle$", "^угол поворота$");
    // The raw reading of 2-7 and the fault bit of 7-x name the same sensor.
    glossaryRow("Slewing angle sensor", "^(azimuth dat|slew angle sensor)$", "^датчик угла поворота$");
    glossaryRow("Azimuth", "\\bazimuth\\b", "(?<!\\w)поворот");
    glossaryRow("Battery no charging", "\\bbattery no charging\\b", "^нет зарядки АКБ$");
    glossaryRow("Approaching the maximum radius while slewing", "^oncomm?ing a turn for maximum radius$",
                "^приближение к максимальному вылету при повороте$");
    glossaryRow("Signal button", "^signal button$", "^кнопка звукового сигнала$");
    glossaryRow("Outriggers folded", "\\boutrigger auto roll\\b|\\bfolding outriggers\\b",
                "складывание опор");
    glossaryRow("Stop button", "\\b(stop button|button stop|key stop)\\b", "кнопк\\w «стоп»");
    glossaryRow("Pilot", "\\bpilot\\b", "пилотный клапан");
    glossaryRow("Radius speed", "\\bradius speed\\b", "скорость изменения вылета");
}

void TestTranslationCatalogues::oneRussianTermPerEnglishTerm()
{
    QFETCH(QString, term);
    QFETCH(QString, wording);

    const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression english(term, options);
    const QRegularExpression russian(wording, options);
    QVERIFY2(english.isValid(), qPrintable(english.errorString()));
    QVERIFY2(russian.isValid(), qPrintable(russian.errorString()));

    int holding = 0;
    QStringList astray;
    for (const auto &entry : qAsConst(m_library)) {
        const Message &m = entry.second;
        if (!english.match(m.source).hasMatch())
            continue;
        ++holding;
        if (!russian.match(m.translation).hasMatch())
            astray << describe(entry.first, m);
    }
    QVERIFY2(holding > 0, "no message of the library holds the term");
    for (const QString &text : qAsConst(astray))
        qWarning("another wording: %s", qPrintable(text));
    QVERIFY2(astray.isEmpty(),
             qPrintable(QStringLiteral("%1 messages word the term otherwise").arg(astray.size())));
}

// What the messages of the library and of the viewer say about a file that went elsewhere reads
// one way in both catalogues: a path is where a file is ("по пути"; "в %1" reads as inside it).
void TestTranslationCatalogues::oneWordingOfWhereAFileWent_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("wording");
    QTest::addColumn<QString>("never");

    QTest::newRow("has left the folder")
        << "\\bhas left the folder\\b" << QString::fromUtf8("больше не находится в папке") << QString();
    QTest::newRow("is now at") << "\\b(is now|is at|at) %\\d" << QString::fromUtf8("находится по пути %\\d")
                               << QString::fromUtf8("(?<!\\w)в %\\d");
    QTest::newRow("replaced") << "\\breplace[ds]?\\b" << QString::fromUtf8("(?<!\\w)замен")
                              << QString::fromUtf8("подмен");
}

void TestTranslationCatalogues::oneWordingOfWhereAFileWent()
{
    QFETCH(QString, term);
    QFETCH(QString, wording);
    QFETCH(QString, never);

    const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression english(term, options);
    const QRegularExpression russian(wording, options);
    const QRegularExpression astrayWording(never.isEmpty() ? QStringLiteral("(?!)") : never, options);
    QVERIFY2(english.isValid() && russian.isValid() && astrayWording.isValid(), qPrintable(term));

    QList<QPair<QString, Message>> messages = m_library;
    QString error;
    for (const Message &m : readMessages(translationFolder() + QStringLiteral("/tessaron4_ru.ts"), &error))
        messages << qMakePair(QStringLiteral("tessaron4_ru.ts"), m);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    int holding = 0;
    QStringList astray;
    for (const auto &entry : qAsConst(messages)) {
        const Message &m = entry.second;
        if (m.translation.isEmpty() || !english.match(m.source).hasMatch())
            continue;
        ++holding;
        if (!russian.match(m.translation).hasMatch() || astrayWording.match(m.translation).hasMatch())
            astray << describe(entry.first, m);
    }
    QVERIFY2(holding > 1, "fewer than two messages hold the term");
    for (const QString &text : qAsConst(astray))
        qWarning("another wording: %s", qPrintable(text));
    QVERIFY2(astray.isEmpty(),
             qPrintable(QStringLiteral("%1 messages word the term otherwise").arg(astray.size())));
}

// Every text the viewer translates has its Russian in the viewer's catalogue, or in the library's
// for the library's classes it names; and every Russian of the viewer's catalogue is for a text
// that its sources still translate.
void TestTranslationCatalogues::everyViewerTextTranslated()
{
#ifndef QUELVAR_LUPDATE
    QSKIP("the viewer is not built, so lupdate is not at hand");
#else
    QString error;
    const QList<Message> texts = viewerSourceTexts(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!texts.isEmpty(), "lupdate found no text in the viewer's sources");

    const QString viewerFile = translationFolder() + QStringLiteral("/tessaron4_ru.ts");
    const QList<Message> viewer = readMessages(viewerFile, &error);
    QVERIFY2(error.isEmpty(), qPrintable(viewerFile + QStringLiteral(": ") + error));

    QMap<QString, QString> russian;
    for (const auto &entry : qAsConst(m_library))
        russian.insert(messageKey(entry.second), entry.second.translation);
    for (const Message &m : viewer)
        russian.insert(messageKey(m), m.translation);

    QSet<QString> used;
    QStringList untranslated;
    for (const Message &m : texts) {
        used.insert(messageKey(m));
        if (!needsNoViewerTranslation(m) && russian.value(messageKey(m)).isEmpty())
            untranslated << messageKey(m);
    }
    QStringList unused;
    for (const Message &m : viewer) {
        if (!m.translation.isEmpty() && !used.contains(messageKey(m)))
            unused << describe(QStringLiteral("tessaron4_ru.ts"), m);
    }
    for (const QString &text : qAsConst(untranslated))
        qWarning("no Russian: %s", qPrintable(text));
    for (const QString &text : qAsConst(unused))
        qWarning("translated but unused: %s", qPrintable(text));
    QVERIFY2(untranslated.isEmpty() && unused.isEmpty(),
             qPrintable(QStringLiteral("%1 viewer texts without Russian, %2 translations no source uses")
                            .arg(untranslated.size())
                            .arg(unused.size())));
#endif
}

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"
