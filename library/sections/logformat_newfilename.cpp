// LogFormat::GetNewFileName lives beside the basic-information sections that it reads.
#include "logformat.h"

#include "filesection_abstractbasicinfo.h"

#include <QDateTime>

#include <climits>

namespace {

QString cleaned(QString text)
{
    text.remove(QChar(0));
    return text.trimmed();
}

// Bytes of the character at i in UTF-8 (4 for a surrogate pair, 3 for a lone half) and its
// length in code units.
int utf8Size(const QString &text, int i, int *units)
{
    const QChar c = text.at(i);
    *units = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    if (*units == 2)
        return 4;
    return c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
}

// The longest start of the text that fits in that many UTF-8 bytes; a surrogate pair is never
// split. The bytes it takes are added to *used.
QString cutToBytes(const QString &text, int bytes, int *used = nullptr)
{
    int total = 0;
    int i = 0;
    int units = 1;
    while (i < text.size()) {
        const int size = utf8Size(text, i, &units);
        if (total + size > bytes)
            break;
        total += size;
        i += units;
    }
    if (used)
        *used = total;
    return text.left(i);
}

int utf8Bytes(const QString &text)
{
    int used = 0;
    cutToBytes(text, INT_MAX, &used);
    return used;
}

// Model and serial share what the time leaves: each keeps up to half, and what one does not need
// goes to the other.
void fitDeviceTexts(QString &model, QString &serial, int bytes)
{
    const int modelBytes = utf8Bytes(model);
    const int serialBytes = utf8Bytes(serial);
    if (modelBytes + serialBytes <= bytes)
        return;
    const int half = bytes / 2;
    if (modelBytes <= half) {
        serial = cutToBytes(serial, bytes - modelBytes);
    } else if (serialBytes <= half) {
        model = cutToBytes(model, bytes - serialBytes);
    } else {
        model = cutToBytes(model, half);
        serial = cutToBytes(serial, bytes - utf8Bytes(model));
    }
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

    QString model = cleaned(modelText);
    QString serial = cleaned(serialText);
    if (serial.isEmpty())
        serial = QStringLiteral("0");
    QString time = timeText;
    time.replace(QLatin1Char(':'), QLatin1Char('.')).replace(QLatin1Char(' '), QLatin1Char('-'));

    // Two '_' join the three texts; SafeFileName never makes a name longer.
    time = cutToBytes(time, NewFileNameBytes - 2);
    fitDeviceTexts(model, serial, NewFileNameBytes - 2 - utf8Bytes(time));
    return SafeFileName(model + QLatin1Char('_') + serial + QLatin1Char('_') + time);
}
