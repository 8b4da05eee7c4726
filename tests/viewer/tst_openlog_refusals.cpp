#include "logconversion.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "viewerlogwindow.h"
#include "zipwriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An archive with a symbolic link among its entries, as a packer of Unix files writes it.
bool writeWithLink(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const QString &name : {QStringLiteral("records.sqlite3"), QStringLiteral("link")}) {
        QuaZipNewInfo info(name);
        info.externalAttr = quint32(name == QLatin1String("link") ? 0120777 : 0100644) << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return false;
        file.write(name == QLatin1String("link") ? "/etc/passwd" : "db");
        file.close();
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// A pattern of the whole text: {free} stands for a number of bytes, {temp} for the viewer's
// temporary folder of this open.
QRegularExpression textPattern(const QString &text)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression::escape(QStringLiteral("{free}")), QStringLiteral("[0-9]+"));
    pattern.replace(QRegularExpression::escape(QStringLiteral("{temp}")),
                    QRegularExpression::escape(QDir::tempPath()) + QStringLiteral("/tessaron_temp_[^ ]+"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
} // namespace

// An archive the viewer refuses says why, below "Error opening file": one row per rule, with
// the sizes where sizes decide. Nothing of it stays unpacked.
class TestOpenLogRefusals : public QObject
{
    Q_OBJECT

    QTemporaryDir *scratch = nullptr;

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    }

    void init()
    {
        scratch = new QTemporaryDir(QDir::tempPath() + "/refusals_XXXXXX");
        QVERIFY(scratch->isValid());
    }

    void cleanup()
    {
        QSettings().remove("Archive/MaxUnpackedSize");
        delete scratch;
        scratch = nullptr;
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("over the size limit")
            << "limit"
            << "Error opening file\nThe archive's files take 16777216 bytes, more than the limit of "
               "1048576 bytes";
        QTest::newRow("not enough free space")
            << "space"
            << "Error opening file\nThe archive's files take 1099511627776 bytes, more than the {free} "
               "bytes free in the folder {temp}";
        QTest::newRow("an entry inflating past its size")
            << "inflates"
            << "Error opening file\nThe entry records.sqlite3 of the archive holds more than the 1000 bytes "
               "it "
               "declares";
        QTest::newRow("an entry outside the folder")
            << "parent"
            << "Error opening file\nThe archive names a file outside its folder: ../escaped";
        QTest::newRow("an absolute entry") << "absolute"
                                           << "Error opening file\nThe archive names a file outside its "
                                              "folder: /tmp/escaped";
        QTest::newRow("a symbolic link") << "link"
                                         << "Error opening file\nThe archive holds a symbolic link: link";
        QTest::newRow("a cut ZIP") << "cut"
                                   << "Error opening file\n{archive} is no ZIP archive, or it is damaged or "
                                      "cut short";
        QTest::newRow("a damaged entry")
            << "damaged"
            << "Error opening file\nThe entry records.sqlite3 of the archive is damaged or cut short";
        QTest::newRow("no database") << "nodb"
                                     << "Error opening file\nThe archive holds no log database "
                                        "(records.sqlite3)";
        QTest::newRow("no file") << "missing"
                                 << "Error opening file\nCannot read {archive}: No such file or directory";
    }
    void refusal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const QString archive = scratch->filePath(kind + ".tmv4");
        ZipWriter writer;
        if (kind == "limit") {
            QSettings().setValue("Archive/MaxUnpackedSize", 1 << 20);
            writer.add("records.sqlite3", QByteArray(16 << 20, '\0'));
        } else if (kind == "space") {
            QSettings().setValue("Archive/MaxUnpackedSize", qint64(1) << 50);
            ZipWriter::Entry huge;
            huge.name = "records.sqlite3";
            huge.data = "db";
            huge.declaredSize = qint64(1) << 40;
            writer.add(huge);
        } else if (kind == "inflates") {
            ZipWriter::Entry liar;
            liar.name = "records.sqlite3";
            liar.data = QByteArray(1 << 20, 'L');
            liar.declaredSize = 1000;
            writer.add(liar);
        } else if (kind == "parent") {
            writer.add("records.sqlite3", "db").add("../escaped", "evil");
        } else if (kind == "absolute") {
            writer.add("records.sqlite3", "db").add("/tmp/escaped", "evil");
        } else if (kind == "cut") {
            writer.add("records.sqlite3", QByteArray(4096, 'd')).add("source.zkt", "QORZKT");
        } else if (kind == "damaged") {
            ZipWriter::Entry wrong;
            wrong.name = "records.sqlite3";
            wrong.data = QByteArray(4096, 'd');
            wrong.crcBytes = 10;
            writer.add(wrong);
        } else if (kind == "nodb") {
            writer.add("source.zkt", "QORZKT");
        }
        if (kind == "link")
            QVERIFY(writeWithLink(archive));
        else if (kind == "cut")
            QVERIFY(writeFile(archive, writer.bytes().left(writer.bytes().size() / 2)));
        else if (kind != "missing")
            QVERIFY(writer.write(archive));

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalDriver catcher;
        window.openPath(archive);

        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QString("Error"));
        text.replace("{archive}", QDir::toNativeSeparators(archive));
        QVERIFY2(textPattern(text).match(boxes.first().text).hasMatch(), qPrintable(boxes.first().text));
        QVERIFY(!window.isLogOpen());
        QVERIFY(!QFileInfo::exists(scratch->filePath("escaped")));
    }
};

QTEST_MAIN(TestOpenLogRefusals)
#include "tst_openlog_refusals.moc"
