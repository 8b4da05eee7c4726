/*
 * Takes the base basic information and swaps the crane model decoder for one that replaces a model
 * text starting with "0" by a fixed name.
 */
#include "filesection_basicinfovornbug.h"

#include "decoderkit.h"

FileSection_BasicInfoVornBug::FileSection_BasicInfoVornBug(bool show) : FileSection_BasicInfo(show, "QObject")
{
    // The field must already exist in the list the base constructor built.
    SetItemDecoder(items, QStringLiteral("CraneModel"), DecoderKit::reads<16>(&CraneModelDecoder));
}

QVariant FileSection_BasicInfoVornBug::CraneModelDecoder(const void *record)
{
    const QString model = DecoderKit::win1251Text(record, 0, 15);
    if (model.startsWith(QLatin1Char('0')))
        return QStringLiteral("KC-5871");
    return model;
}
