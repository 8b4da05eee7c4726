#include "inisettingstable.h"
#include "textutils.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QList<QChar> kInvalid = {'/', '\\', '?', ':', '*', '|', '<', '>'};
const QList<QChar> kAllowed = {'_', '-', '.'};
} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT
private slots:
    void containsChar_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("expected");
        QTest::newRow("present") << QChar('b') << "abc" << true;
        QTest::newRow("absent") << QChar('d') << "abc" << false;
        QTest::newRow("empty list") << QChar('a') << "" << false;
        QTest::newRow("duplicates") << QChar('a') << "aa" << true;
        QTest::newRow("case matters") << QChar('A') << "a" << false;
        QTest::newRow("cyrillic") << QChar(0x0416) << QString(QChar(0x0416)) << true;
    }
    void containsChar()
    {
        QFETCH(QChar, c);
        QFETCH(QString, list);
        QFETCH(bool, expected);
        QList<QChar> chars;
        for (QChar x : list)
            chars << x;
        QCOMPARE(::containsChar(c, chars), expected);
    }

    void replaceInvalidChars_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("time") << "12:30/15"
                              << "12-30-15";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("all invalid") << "/\\?:*|<>"
                                     << "--------";
        QTest::newRow("untouched") << "Кран 5, ok"
                                   << "Кран 5, ok";
    }
    void replaceInvalidChars()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString out = ::replaceInvalidChars(input, kInvalid, QChar('-'));
        QCOMPARE(out, expected);
        QCOMPARE(out.size(), input.size());
    }

    void filterFileNameChars_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("cyr");
        QTest::addColumn<bool>("lat");
        QTest::addColumn<bool>("dig");
        QTest::addColumn<bool>("withList");
        QTest::addColumn<QString>("expected");
        QTest::newRow("device text") << "Кран№5(ё)_x-y.z" << true << true << true << true << "Кран5_x-y.z";
        QTest::newRow("spaces") << "    " << true << true << true << true << "";
        QTest::newRow("all off") << "Кран5_x-y.z" << false << false << false << false << "";
        QTest::newRow("only latin") << "Ab1Жz" << false << true << false << false << "Abz";
        QTest::newRow("only digits") << "Ab1Ж2" << false << false << true << false << "12";
        QTest::newRow("only cyrillic") << "AЖ1яЁё" << true << false << false << false << "Жя";
        QTest::newRow("range ends") << QString::fromUtf8("\xd0\x90\xd1\x8f\xd0\x8f\xd1\x90") << true << false
                                    << false << false << QString::fromUtf8("\xd0\x90\xd1\x8f");
        QTest::newRow("accents dropped") << "Café 12" << true << true << true << true << "Caf12";
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xef\xbc\x91"
                                                              "1")
                                         << true << true << true << true << "1";
        QTest::newRow("surrogate pair dropped") << QString::fromUtf8("a\xf0\x9f\x98\x80"
                                                                     "b")
                                                << true << true << true << true << "ab";
    }
    void filterFileNameChars()
    {
        QFETCH(QString, input);
        QFETCH(bool, cyr);
        QFETCH(bool, lat);
        QFETCH(bool, dig);
        QFETCH(bool, withList);
        QFETCH(QString, expected);
        QCOMPARE(::filterFileNameChars(input, cyr, lat, dig, withList ? kAllowed : QList<QChar>()), expected);
    }

    void renameChain()
    {
        // The chain the converted archive's name goes through.
        const QString name = "Кран №5/ёлка:12.03.2024_10.30.00 é";
        const QString out =
            ::filterFileNameChars(::replaceInvalidChars(name, kInvalid, '-'), true, true, true, kAllowed);
        QCOMPARE(out, QString("Кран5-лка-12.03.2024_10.30.00"));
    }

    void transliterate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("capitals") << "ЩУКА-2"
                                  << "SchUKA-2";
        QTest::newRow("hard sign and yo") << "ЪЁ"
                                          << "Ё";
        QTest::newRow("passes latin") << "Abc 1.2, x!"
                                      << "Abc 1.2, x!";
        QTest::newRow("all capitals") << "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                      << "ABVGDEJhZIIKLMNOPRSTUFHCChShSchIEUYa";
        QTest::newRow("small letters") << "щука"
                                       << "schuka";
        QTest::newRow("empty") << ""
                               << "";
    }
    void transliterate()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(::transliterate(input), expected);
    }

    void iniSettingsTable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        {
            IniSettingsTable table;
            QCOMPARE(table.value(100, 0), QVariant(10));
            QCOMPARE(table.value(90, 10).toInt(), 10);
            QVERIFY(!table.value(101, 0).isValid());
            QVERIFY(!table.setValue(0, 0, 5));
            QVERIFY(!table.setValue(100, 0, QVariant()));
            QVERIFY(!table.setDefault(7, 0, 5));
            QVERIFY(!table.setDefault(100, 0, QVariant()));
            QVERIFY(!QFile::exists(dir.filePath("tessa_settings.ini")));
            QVERIFY(table.setValue(100, 0, 7));
            QCOMPARE(table.value(100, 0).toInt(), 7);
        }
        QFile f(dir.filePath("tessa_settings.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.contains("[Main]") && text.contains("TestField=7"), qPrintable(text));
        f.close();
        {
            IniSettingsTable table;
            QCOMPARE(table.value(100, 0).toInt(), 7);
        }
        QVERIFY(f.remove());
        {
            IniSettingsTable table;
            QVERIFY(table.setDefault(50, 50, 42));
            QCOMPARE(table.value(100, 0).toInt(), 42);
            // Defaults live in memory only.
            QVERIFY(!QFile::exists(dir.filePath("tessa_settings.ini")));
        }
        QVERIFY(QDir::setCurrent(oldCwd));
    }
};

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
