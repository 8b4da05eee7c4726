// Version ordering, skipped versions and platform names of the update checker.

#include "updateignoredversions.h"
#include "updateplatform.h"
#include "versioncompare.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

class TestUpdateVersion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void compare_data();
    void compare();
    void splitVersion_data();
    void splitVersion();
    void characterClass_data();
    void characterClass();

    void isIgnored_data();
    void isIgnored();
    void skipRemembersOnlyTheLatestVersion();
    void skippingOwnOrEmptyVersionStoresNothing();

    void matchesPlatform_data();
    void matchesPlatform();
};

void TestUpdateVersion::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorell.test"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaron4"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.6.1"));
}

void TestUpdateVersion::init()
{
    QSettings().remove(QStringLiteral("UpdateLatestSkippedVersion"));
}

void TestUpdateVersion::compare_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("1.10 newer than 1.9") << QByteArray("1.10") << QByteArray("1.9") << 1;
    QTest::newRow("10 newer than 2.6.1") << QByteArray("10") << QByteArray("2.6.1") << 1;
    QTest::newRow("leading zero") << QByteArray("1.01") << QByteArray("1.1") << 0;
    QTest::newRow("dot vs hyphen") << QByteArray("2.0") << QByteArray("2-0") << 0;
    QTest::newRow("dot vs space") << QByteArray("2.0") << QByteArray("2 0") << 0;
    QTest::newRow("hyphen vs space") << QByteArray("2-0") << QByteArray("2 0") << 0;
    QTest::newRow("2.6 older than 2.6.1") << QByteArray("2.6") << QByteArray("2.6.1") << -1;
    QTest::newRow("1.0 older than 1.0.0") << QByteArray("1.0") << QByteArray("1.0.0") << -1;
    QTest::newRow("2.6.1b older than 2.6.1") << QByteArray("2.6.1b") << QByteArray("2.6.1") << -1;
    QTest::newRow("2.6.1 newer than 2.6.1rc") << QByteArray("2.6.1") << QByteArray("2.6.1rc") << 1;
    QTest::newRow("2.6.1.1 newer than 2.6.1") << QByteArray("2.6.1.1") << QByteArray("2.6.1") << 1;
    QTest::newRow("1.0a older than 1.0b") << QByteArray("1.0a") << QByteArray("1.0b") << -1;
    QTest::newRow("alpha older than beta") << QByteArray("1.0alpha") << QByteArray("1.0beta") << -1;
    QTest::newRow("rc newer than beta") << QByteArray("1.0rc") << QByteArray("1.0beta") << 1;
    QTest::newRow("1.0a older than 1.0ab") << QByteArray("1.0a") << QByteArray("1.0ab") << -1;
    QTest::newRow("capital older than small") << QByteArray("1.0B") << QByteArray("1.0a") << -1;
    QTest::newRow("number meets string") << QByteArray("1.2") << QByteArray("1.b") << 1;
    QTest::newRow("separator meets string") << QByteArray("1.5") << QByteArray("1a") << 1;
    QTest::newRow("separator meets number") << QByteArray("1..2") << QByteArray("1.2") << -1;
    QTest::newRow("two empty texts") << QByteArray() << QByteArray() << 0;
    QTest::newRow("number newer than empty") << QByteArray("1") << QByteArray() << 1;
    QTest::newRow("same version") << QByteArray("2.6.1") << QByteArray("2.6.1") << 0;
    // 0xC3 (first byte of a UTF-8 letter) is larger than 'z'.
    QTest::newRow("byte above 127 is a string") << QByteArray("1.0\xC3\xA9") << QByteArray("1.0z") << 1;
    // Number parts far beyond 32 bits must still order by value.
    QTest::newRow("huge number part") << QByteArray("2.99999999999999999999") << QByteArray("2.6") << 1;
    QTest::newRow("huge numbers ordered")
        << QByteArray("1.99999999999999999998") << QByteArray("1.99999999999999999999") << -1;
    QTest::newRow("many leading zeros")
        << QByteArray("1.0000000000000000000000007") << QByteArray("1.7") << 0;
}

void TestUpdateVersion::compare()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, expected);
    QCOMPARE(VersionCompare::compare(a, b), expected);
    QCOMPARE(VersionCompare::compare(b, a), -expected);
}

void TestUpdateVersion::splitVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QList<QByteArray>>("parts");

    QTest::newRow("2.6.1") << QByteArray("2.6.1") << QList<QByteArray>{"2", ".", "6", ".", "1"};
    QTest::newRow("1.0beta2") << QByteArray("1.0beta2") << QList<QByteArray>{"1", ".", "0", "beta", "2"};
    QTest::newRow("with space") << QByteArray("2.6.1 rc")
                                << QList<QByteArray>{"2", ".", "6", ".", "1", " ", "rc"};
    QTest::newRow("1..2") << QByteArray("1..2") << QList<QByteArray>{"1", ".", ".", "2"};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("separators stay single") << QByteArray("a-_b") << QList<QByteArray>{"a", "-", "_", "b"};
}

void TestUpdateVersion::splitVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(QList<QByteArray>, parts);
    QCOMPARE(VersionCompare::splitVersion(version), parts);
}

void TestUpdateVersion::characterClass_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("expected");

    QTest::newRow("digit") << QByteArray("7") << 0;
    QTest::newRow("digits") << QByteArray("123") << 0;
    QTest::newRow("dot") << QByteArray(".") << 2;
    QTest::newRow("space") << QByteArray(" ") << 2;
    QTest::newRow("tab") << QByteArray("\t") << 2;
    QTest::newRow("line feed") << QByteArray("\n") << 2;
    QTest::newRow("vertical tab") << QByteArray("\v") << 2;
    QTest::newRow("form feed") << QByteArray("\f") << 2;
    QTest::newRow("carriage return") << QByteArray("\r") << 2;
    QTest::newRow("hyphen") << QByteArray("-") << 2;
    QTest::newRow("underscore") << QByteArray("_") << 2;
    QTest::newRow("plus") << QByteArray("+") << 2;
    QTest::newRow("parenthesis") << QByteArray("(") << 2;
    QTest::newRow("slash") << QByteArray("/") << 2;
    QTest::newRow("tilde") << QByteArray("~") << 2;
    QTest::newRow("small letter") << QByteArray("b") << 1;
    QTest::newRow("capital letter") << QByteArray("Z") << 1;
    QTest::newRow("byte above 127") << QByteArray("\xC3") << 1;
    QTest::newRow("control byte") << QByteArray("\x01") << 1;
    QTest::newRow("delete byte") << QByteArray("\x7F") << 1;
}

void TestUpdateVersion::characterClass()
{
    QFETCH(QByteArray, part);
    QFETCH(int, expected);
    QCOMPARE(VersionCompare::characterClass(part), expected);
}

void TestUpdateVersion::isIgnored_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("ignored");

    QTest::newRow("own version") << QStringLiteral("2.6.1") << true;
    QTest::newRow("2.6.0") << QStringLiteral("2.6.0") << true;
    QTest::newRow("2.6") << QStringLiteral("2.6") << true;
    QTest::newRow("2.5.9") << QStringLiteral("2.5.9") << true;
    QTest::newRow("pre-release of own") << QStringLiteral("2.6.1b") << true;
    QTest::newRow("2.6.2") << QStringLiteral("2.6.2") << false;
    QTest::newRow("2.7") << QStringLiteral("2.7") << false;
    QTest::newRow("2.6.1.1") << QStringLiteral("2.6.1.1") << false;
    QTest::newRow("3") << QStringLiteral("3") << false;
}

void TestUpdateVersion::isIgnored()
{
    QFETCH(QString, version);
    QFETCH(bool, ignored);
    QCOMPARE(UpdateIgnoredVersions::isIgnored(version), ignored);
}

void TestUpdateVersion::skipRemembersOnlyTheLatestVersion()
{
    UpdateIgnoredVersions::ignore(QStringLiteral("2.7"));
    QCOMPARE(QSettings().value(QStringLiteral("UpdateLatestSkippedVersion")).toString(),
             QStringLiteral("2.7"));
    QVERIFY(UpdateIgnoredVersions::isIgnored(QStringLiteral("2.7")));
    QVERIFY(!UpdateIgnoredVersions::isIgnored(QStringLiteral("2.7.1")));

    UpdateIgnoredVersions::ignore(QStringLiteral("2.7.1"));
    QCOMPARE(QSettings().value(QStringLiteral("UpdateLatestSkippedVersion")).toString(),
             QStringLiteral("2.7.1"));
    QVERIFY(UpdateIgnoredVersions::isIgnored(QStringLiteral("2.7.1")));
    QVERIFY(!UpdateIgnoredVersions::isIgnored(QStringLiteral("2.7")));
}

void TestUpdateVersion::skippingOwnOrEmptyVersionStoresNothing()
{
    UpdateIgnoredVersions::ignore(QStringLiteral("2.6.1"));
    UpdateIgnoredVersions::ignore(QString());
    QVERIFY(!QSettings().contains(QStringLiteral("UpdateLatestSkippedVersion")));

    UpdateIgnoredVersions::ignore(QStringLiteral("2.8"));
    UpdateIgnoredVersions::ignore(QString());
    UpdateIgnoredVersions::ignore(QStringLiteral("2.6.1"));
    QCOMPARE(QSettings().value(QStringLiteral("UpdateLatestSkippedVersion")).toString(),
             QStringLiteral("2.8"));
}

void TestUpdateVersion::matchesPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("matches");

    // This build's name is "linux".
    QTest::newRow("as built") << QStringLiteral("linux") << true;
    QTest::newRow("capitals") << QStringLiteral("LINUX") << true;
    QTest::newRow("mixed case with spaces") << QStringLiteral("  Linux \t") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("only spaces") << QStringLiteral("   ") << false;
    QTest::newRow("windows") << QStringLiteral("Q_OS_WIN32") << false;
    QTest::newRow("other") << QStringLiteral("macos") << false;
    QTest::newRow("longer name") << QStringLiteral("linux64") << false;
}

void TestUpdateVersion::matchesPlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, matches);
    QCOMPARE(UpdatePlatform::matchesPlatform(platform), matches);
}

QTEST_MAIN(TestUpdateVersion)
#include "tst_updateversion.moc"
