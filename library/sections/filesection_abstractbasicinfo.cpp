/*
 * Shared part of the basic-information sections. The protected constructor names the table
 * "basic_info". GetValue reads one stored parameter back from the database by key. DecodeDate
 * turns a six-byte date group into locale text for the decoders declared in the header.
 */
#include "filesection_abstractbasicinfo.h"

#include "dbquery.h"
#include "recorditem.h"
#include "wallclock.h"

#include <QDateTime>
#include <QLocale>
#include <QTextCodec>

FileSection_AbstractBasicInfo::FileSection_AbstractBasicInfo(bool show) : FileSection_List(show) {}

FileSection_AbstractBasicInfo::FileSection_AbstractBasicInfo(bool show, const QString &description,
                                                             unsigned int payloadSize)
    : FileSection_List(show)
{
    Define(QStringLiteral("basic_info"), description, LongTermUpperRight, payloadSize);
}

QVariant FileSection_AbstractBasicInfo::GetValue(BasicInfoValueTypes type)
{
    // The keys follow the enum's order, so the value type is the array index; values outside 0 to
    // 6 give an empty text.
    static const char *const keys[] = {"CraneModel", "CraneSN",   "SystemModel", "SystemSN",
                                       "MountDate",  "SetupDate", "ReadDateTime"};
    const int index = int(type);
    if (index < 0 || index > 6)
        return QVariant(QString(""));
    return QVariant(DbQuery::GetParamValue(table, QString::fromLatin1(keys[index])).toString());
}

QVariant FileSection_AbstractBasicInfo::DecodeDate(const uchar *group, bool withTime)
{
    // Group bytes 0, 0, 12, 24, 3, 15 give 15 March 2024 at 12:00:00. An invalid date, such as one
    // with month 0, gives an empty text.
    const QDate date(2000 + group[3], group[4], group[5]);
    if (!date.isValid())
        return QVariant(QString());
    // An impossible time on a valid date becomes midnight. The clock's reading as written: no
    // local clock change drops or moves it.
    const QTime time(group[2], group[1], group[0], 0);
    const QDateTime moment = WallClock::at(date, time.isValid() ? time : QTime(0, 0));
    const QLocale *locale = RecordItem::Locale();
    // The text follows the short format of the locale shared through RecordItem.
    if (withTime)
        return locale->toString(moment, QLocale::ShortFormat);
    return locale->toString(moment.date(), QLocale::ShortFormat);
}
