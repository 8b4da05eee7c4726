#include "filesection_basicinfovornbug.h"

#include "decoderkit.h"

#include <QCoreApplication>

FileSection_BasicInfoVornBug::FileSection_BasicInfoVornBug(bool show) : FileSection_BasicInfo(show)
{
    struct Row
    {
        const char *key;
        const char *caption;
    };
    static const Row rows[] = {
        {"CraneModel", QT_TRANSLATE_NOOP("QObject", "Crane model")},
        {"ReadDateTime", QT_TRANSLATE_NOOP("QObject", "Date/time of reading")},
        {"CraneSN", QT_TRANSLATE_NOOP("QObject", "Crane serial number")},
        {"SystemSN", QT_TRANSLATE_NOOP("QObject", "System serial number")},
        {"MountDate", QT_TRANSLATE_NOOP("QObject", "Date of mounting")},
        {"SetupDate", QT_TRANSLATE_NOOP("QObject", "Setup date")},
    };

    // The same six fields in the same order; the decoders are the base's except the model's.
    QList<RecordItem> own;
    for (const Row &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        const RecordItem *base = FindItem(items, key);
        RecordItem::Decoder decoder = base ? base->decoder : nullptr;
        if (key == QLatin1String("CraneModel"))
            decoder = &CraneModelDecoder;
        own.append(RecordItem(RecordItem::Text, key, QCoreApplication::translate("QObject", row.caption),
                              QString(), decoder, RecordItem::Shown));
    }
    items = own;
}

QVariant FileSection_BasicInfoVornBug::CraneModelDecoder(const void *record)
{
    const QString model = DecoderKit::win1251Text(record, 0, 15);
    if (model.startsWith(QLatin1Char('0')))
        return QStringLiteral("KC-5871");
    return model;
}
