// LogFormat::GetNewFileName lives beside the basic-information sections that it reads.
#include "logformat.h"

#include "filesection_abstractbasicinfo.h"

#include <QDateTime>

namespace {

QString cleaned(QString text)
{
    text.remove(QChar(0));
    return text.trimmed();
}

} // namespace

QString LogFormat::GetNewFileName()
{
    auto *info = dynamic_cast<FileSection_AbstractBasicInfo *>(FindSection(QStringLiteral("basic_info")));
    if (!info)
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));

    const QString serialText = info->GetValue(FileSection_AbstractBasicInfo::CraneSN).toString();
    const QString timeText = info->GetValue(FileSection_AbstractBasicInfo::ReadDateTime).toString();
    const QString modelText = info->GetValue(FileSection_AbstractBasicInfo::CraneModel).toString();

    const QString model = cleaned(modelText);
    QString serial = cleaned(serialText);
    if (serial.isEmpty())
        serial = QStringLiteral("0");
    QString time = timeText;
    time.replace(QLatin1Char(':'), QLatin1Char('.')).replace(QLatin1Char(' '), QLatin1Char('-'));

    return SafeFileName(model + QLatin1Char('_') + serial + QLatin1Char('_') + time);
}
