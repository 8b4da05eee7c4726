/*
 * Keeps one shown main window for a test and opens logs in it from files written into its own
 * temporary folder. The window is owned by a raw pointer and deleted with the object. Free helpers
 * read ids back from a model or from the open log's database through the default SQL connection.
 */
#include "viewerlogwindow.h"

#include "startup.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>
#include <QtCore/QTranslator>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

void ViewerLogWindow::prepareApplication()
{
    Q_INIT_RESOURCE(tessaron4);
    Q_INIT_RESOURCE(translations);
    // The C locale is the default until useLanguage sets another.
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    Startup::setApplicationIdentity();
}

ViewerLogWindow::ViewerLogWindow()
    : window(new MainWindow()), scratch(QDir::tempPath() + QStringLiteral("/logwindow_XXXXXX"))
{
    window->show();
}

ViewerLogWindow::~ViewerLogWindow()
{
    delete window;
}

bool ViewerLogWindow::waitForExposed()
{
    return QTest::qWaitForWindowExposed(window);
}

TimeFrameView *ViewerLogWindow::open(const QByteArray &log)
{
    // Each call writes a fresh file, log1.zkt, then log2.zkt, so an earlier log is never
    // overwritten.
    const QString path = scratch.filePath(QStringLiteral("log%1.zkt").arg(++opened));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
        return nullptr;
    file.close();
    window->openPath(path);
    QTabWidget *records = window->recordsTabWidget();
    // Only the first tab is looked at; null too when its widget is no TimeFrameView.
    return records->count() > 0 ? qobject_cast<TimeFrameView *>(records->widget(0)) : nullptr;
}

QList<uint> shownIds(QAbstractItemModel *model)
{
    // Rows are fetched until the model has no more, so rowCount covers every row and not only the
    // first batch.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QList<uint> list;
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->index(row, 0).data().toUInt();
    return list;
}

QList<uint> idsByText(const QString &from, const QString &until)
{
    QSqlQuery query;
    // RecordDate is compared as text, character by character, not as a date; a failed query gives
    // an empty list.
    query.prepare(
        QStringLiteral("SELECT id FROM tpchr WHERE RecordDate >= ? AND RecordDate < ? ORDER BY id"));
    query.addBindValue(from);
    query.addBindValue(until);
    QList<uint> ids;
    if (query.exec()) {
        while (query.next())
            ids << query.value(0).toUInt();
    }
    return ids;
}

void ViewerLogWindow::useLanguage(const QString &language)
{
    // Only translators that are children of the application are found, removed and deleted.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // Any name other than "Russian" gives en_US.
    QLocale::setDefault(QLocale(language == QLatin1String("Russian") ? "ru_RU" : "en_US"));
    // The format registry translates its names when it is built.
    Startup::installTranslations();
}
