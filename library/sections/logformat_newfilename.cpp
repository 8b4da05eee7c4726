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

// The name comes from device texts and a locale's date format: nothing in it may
// act as a path separator or be refused by a file system.
QString safeFileName(QString name)
{
    static const QString forbidden = QStringLiteral("\\/?*:<>\"|");
    for (QChar &c : name) {
        if (!c.isPrint() || forbidden.contains(c))
            c = QLatin1Char('_');
    }
    return name;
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

    return safeFileName(model + QLatin1Char('_') + serial + QLatin1Char('_') + time);
}
