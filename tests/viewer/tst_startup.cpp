/*
 * Exercises start-up: the catalogues installed for the default locale, the application's names and
 * version, the update feed address, and the built program run as a process. Installed translators
 * are found as children of the application; cleanup removes and deletes them and resets the
 * default locale after each test, so every test sees only what its own calls installed.
 * MessageCapture gathers the messages start-up writes and translatorLines keeps those about
 * translators. The program test runs the binary offscreen with its own home and settings, pointing
 * its feed at a loopback HTTP server.
 */
#include "loopbackhttpserver.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "startup.h"

#include "filesection.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "quelvar4.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Start-up: translators for the locale, the application's identity, the feed address, and the
// program itself started as a process.
class TestStartup : public QObject
{
    Q_OBJECT

    static void removeTranslators()
    {
        // Each translator is removed from the application before it is deleted, so no deleted
        // translator stays installed.
        const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
        for (QTranslator *t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    static QStringList translatorLines(const MessageCapture &capture)
    {
        QStringList lines;
        for (const QString &m : capture.messages()) {
            if (m.startsWith("Translator ") || m.startsWith("Unable to install translator"))
                lines << m;
        }
        return lines;
    }

    static QString programPath()
    {
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../viewer/Tessaron4");
    }

private slots:
    void initTestCase()
    {
        // The program's resources and its catalogues are registered before :/tr or :/help can be
        // read.
        Q_INIT_RESOURCE(tessaron4);
        Q_INIT_RESOURCE(translations);
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }

    void cleanup()
    {
        removeTranslators();
        // Runs after every test function and every data row, so translators and the locale of one
        // row do not carry into the next.
        QLocale::setDefault(QLocale::c());
    }

    void resourcesHoldTwoTranslations()
    {
        // Only Russian catalogues, the program's and the library's, are among the resources;
        // English texts come untranslated.
        QCOMPARE(QDir(":/tr").entryList(), QStringList({"quelvar_ru.qm", "tessaron4_ru.qm"}));
        QVERIFY(QFile::exists(":/help/index.html"));
    }

    void installTranslation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QString>("message");
        // A failed install logs one message: the translator's name, the prefix followed by the
        // locale's name, then the catalogues of the resources, one per line; an empty message
        // means a silent install. A locale without a country still finds tessaron4_ru, while no
        // qt_ catalogue is among the resources.
        const QString list = "\navailable translations: quelvar_ru.qm\ntessaron4_ru.qm";
        QTest::newRow("ru viewer") << "ru_RU" << QByteArray("tessaron4_") << QString();
        QTest::newRow("ru library") << "ru_RU" << QByteArray("quelvar_") << QString();
        QTest::newRow("ru qt") << "ru_RU" << QByteArray("qt_") << "Translator qt_ru_RU unavailable" + list;
        QTest::newRow("ru without country") << "ru" << QByteArray("tessaron4_") << QString();
        QTest::newRow("en viewer") << "en_US" << QByteArray("tessaron4_")
                                   << "Translator tessaron4_en_US unavailable" + list;
        QTest::newRow("en library") << "en_US" << QByteArray("quelvar_")
                                    << "Translator quelvar_en_US unavailable" + list;
        QTest::newRow("c") << "C" << QByteArray("tessaron4_") << "Translator tessaron4_C unavailable" + list;
    }
    void installTranslation()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, prefix);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(locale));
        MessageCapture capture;
        Startup::installTranslation(prefix);
        // The translators on the application show whether the install took: one on success, none
        // left behind on failure.
        const int installed = qApp->findChildren<QTranslator *>().size();
        if (message.isEmpty()) {
            QCOMPARE(translatorLines(capture), QStringList());
            QCOMPARE(installed, 1);
        } else {
            QCOMPARE(translatorLines(capture), QStringList(message));
            QCOMPARE(installed, 0);
        }
    }

    void russianTexts()
    {
        QLocale::setDefault(QLocale("ru_RU"));
        MessageCapture capture;
        // All three translators install for ru_RU without a message, and before the window is
        // built, so its menus and actions come out translated.
        Startup::installTranslations();
        QCOMPARE(translatorLines(capture), QStringList());
        // Qt's own texts, from the system's catalogue: a question's buttons, a file dialog's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Да"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QString("&Открыть"));

        MainWindow window;
        QCOMPARE(window.findChild<QMenu *>("menuFile")->title(), QString("Файл"));
        QCOMPARE(window.findChild<QMenu *>("menuHelp")->title(), QString("Справка"));
        QCOMPARE(window.findChild<QAction *>("actionOpen")->text(), QString("Открыть.."));
        QCOMPARE(window.findChild<QAction *>("actionShowShortTermInfo")->text(),
                 QString("Оперативная информация"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Uncompatible registrator format!"),
                 QString("Несовместимый формат регистратора!"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Log conversion error\n%1"),
                 QString("Ошибка преобразования журнала\n%1"));
        QCOMPARE(QCoreApplication::translate("AppcastUpdater", "Error"), QString("Ошибка"));
        QCOMPARE(QCoreApplication::translate("Tpchr01_01", "Boom angle"), QString("Угол стрелы"));
        // A library text, translated when the registry was built.
        QVERIFY(window.facade()->converter->SelectFormat(99, 0));
        FileSection *info = window.facade()->converter->CurrentFormat()->FindSection("basic_info");
        QVERIFY(info);
        QCOMPARE(info->description, QString("Сведения о кране"));
    }

    void englishTexts()
    {
        QLocale::setDefault(QLocale("en_US"));
        MessageCapture capture;
        Startup::installTranslations();
        const QString list = "\navailable translations: quelvar_ru.qm\ntessaron4_ru.qm";
        const QStringList lines = translatorLines(capture);
        // For en_US none of the three catalogues exists, and the messages follow the order the
        // translators are tried: program, library, then Qt.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), "Translator tessaron4_en_US unavailable" + list);
        QCOMPARE(lines.at(1), "Translator quelvar_en_US unavailable" + list);
        // Qt's English catalogue holds no text.
        QVERIFY2(lines.at(2).startsWith("Translator qt_en_US unavailable\navailable translations: "),
                 qPrintable(lines.at(2)));

        MainWindow window;
        QCOMPARE(window.findChild<QMenu *>("menuFile")->title(), QString("File"));
        QCOMPARE(window.findChild<QAction *>("actionOpen")->text(), QString("Open.."));
        QVERIFY(window.facade()->converter->SelectFormat(99, 0));
        QCOMPARE(window.facade()->converter->CurrentFormat()->FindSection("basic_info")->description,
                 QString("Crane info"));
    }

    // A language Qt has no catalogue for is said with the catalogues of Qt's folder.
    void noQtCatalogue()
    {
        // The C locale has no catalogue anywhere; the Qt line lists what Qt's folder holds, which
        // depends on the system, so only its form is checked: every name begins with qt_ and
        // qt_ru.qm is among them.
        QLocale::setDefault(QLocale::c());
        MessageCapture capture;
        Startup::installTranslations();
        const QStringList lines = translatorLines(capture);
        QCOMPARE(lines.size(), 3);
        QStringList qtLines = lines.at(2).split('\n');
        QCOMPARE(qtLines.takeFirst(), QString("Translator qt_C unavailable"));
        const QString heading = "available translations: ";
        QVERIFY2(qtLines.first().startsWith(heading), qPrintable(lines.at(2)));
        // The heading shares a line with the first listed name, so it is cut off before the names
        // are checked.
        qtLines.first().remove(0, heading.size());
        QVERIFY2(qtLines.contains("qt_ru.qm"), qPrintable(lines.at(2)));
        for (const QString &name : qAsConst(qtLines))
            QVERIFY2(name.startsWith("qt_"), qPrintable(name));
        QCOMPARE(qApp->findChildren<QTranslator *>().size(), 0);
    }

    void identity()
    {
        Startup::setApplicationIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QString("Quorell"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Tessaron4"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString("2.6.1"));
        // The domain is checked only for being set.
        QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
    }

    void feedUrl()
    {
        Startup::setApplicationIdentity();
        QSettings().remove("Update/FeedURL");
        // With no FeedURL in the settings the address falls back to a local one serving
        // /appcast.xml.
        const QUrl fallback(Startup::feedUrl());
        QCOMPARE(fallback.scheme(), QString("http"));
        QCOMPARE(fallback.path(), QString("/appcast.xml"));
        QVERIFY(fallback.host() == "localhost" || fallback.host() == "127.0.0.1");

        QSettings().setValue("Update/FeedURL", "http://127.0.0.1:9/feeds/x.xml?a=1");
        // A stored address comes back as written, port and query included; the key is removed
        // again so later tests start without it.
        QCOMPARE(Startup::feedUrl(), QString("http://127.0.0.1:9/feeds/x.xml?a=1"));
        QSettings().remove("Update/FeedURL");
    }

    // The program itself: translators by the locale of its environment, the feed from its
    // settings asked once the window is up.
    void program_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expectedLines");
        // Only the first line of each message is expected, since the output is split into lines
        // before filtering; the catalogue list is checked apart.
        QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QStringList();
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << QStringList({"Translator tessaron4_en_US unavailable",
                                               "Translator quelvar_en_US unavailable",
                                               "Translator qt_en_US unavailable"});
    }
    void program()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, expectedLines);
        // Fails naming the path looked at when the program was not built beside the tests.
        QVERIFY2(QFile::exists(programPath()), qPrintable(programPath()));

        LoopbackHttpServer server;
        QVERIFY(server.start());
        LoopbackHttpServer::Answer hang;
        // The server keeps the request to this path open without an answer; the test needs only
        // that the request arrived.
        hang.hang = true;
        server.setAnswer("/feed-from-settings.xml", hang);

        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath("config/Quorell")));
        {
            // The settings object ends with the block, which writes the file before the program
            // starts; the path is where QSettings looks for the organization and application names
            // under XDG_CONFIG_HOME.
            QSettings conf(home.filePath("config/Quorell/Tessaron4.conf"), QSettings::IniFormat);
            conf.setValue("Update/FeedURL", server.url("/feed-from-settings.xml").toString());
        }

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        // Emptied so only LC_ALL and LANG carry the locale.
        env.insert("LANGUAGE", QString());
        // HOME and XDG_CONFIG_HOME lead the program to the settings written above and to none of
        // the user's.
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        // The offscreen platform lets the window show without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.path());
        // Merging the channels lets readAll see the warnings, translator messages among them,
        // written to the error channel.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(programPath(), QStringList());
        QVERIFY(process.waitForStarted());

        // The silent check runs once the window is shown: its request proves the whole start.
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 120000);
        // The path asked proves the address came from the settings and not from the fallback.
        QCOMPARE(server.requests().first().path, QByteArray("/feed-from-settings.xml"));

        // The program does not end by itself; waiting for it to finish makes all its output
        // readable.
        process.kill();
        process.waitForFinished();
        const QString output = QString::fromLocal8Bit(process.readAll());
        QStringList lines;
        for (const QString &line : output.split('\n')) {
            if (line.startsWith("Translator ") || line.startsWith("Unable to install"))
                lines << line;
        }
        QCOMPARE(lines, expectedLines);
        // When messages are expected, the resource list must follow the first one as in
        // installTranslation's messages.
        QVERIFY2(expectedLines.isEmpty() ||
                     output.contains("available translations: quelvar_ru.qm\ntessaron4_ru.qm"),
                 qPrintable(output));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
