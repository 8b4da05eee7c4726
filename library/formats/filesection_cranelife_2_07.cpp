/*
 * Rebuilds the crane operating times as the 2-x "kran_life" section. It keeps the base's title and
 * placement but sets an 88-byte payload and a field list of its own. Two work-mode groups share
 * byte 87 and are decoded by one template, picked by shift. The thirteen load-class counters
 * follow as hidden rows, named by LoadClasses and paired by index with uint32 counters.
 */
#include "filesection_cranelife_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// A work-mode group of byte 87: bits 4-7 (passport) or 0-3 (actual); 0 is unset.
template <int Shift> QVariant workMode(const void *record)
{
    // For example, byte 87 = 0x32 gives fact "2" and passport "3", while 0x30 gives fact "Not
    // setted".
    const quint32 group = (readU8(record, 87) >> Shift) & 0xFu;
    if (group == 0)
        return QCoreApplication::translate("FileSection_CraneLife_2_07", "Not setted");
    return QString::number(group);
}

} // namespace

FileSection_CraneLife_2_07::FileSection_CraneLife_2_07(bool show) : FileSection_CraneOptime(show)
{
    // The title and placement of the operating times, over a payload of its own.
    fileName = QStringLiteral("kran_life");
    // Table and file share the name "kran_life".
    table = QStringLiteral("kran_life");
    // Byte 87, the work-mode byte, is the last one read, so 88 bytes cover every field.
    SetPayloadSize(88);

    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // Drops the base fields so the list holds only those below.
    items.clear();
    // clang-format off
    items
        << RecordItem(RecordItem::Number, "Tc", tr("Total count operating cycles"), none, 0, asUInt<U32<20>>, shown)
        << RecordItem(RecordItem::Number, "Mch", tr("Total operating hours"), none, 2, float32<0>, shown)
        << RecordItem(RecordItem::Number, "MchR", tr("Operating hours of radius mechanism"), none, 2, float32<4>, shown)
        << RecordItem(RecordItem::Number, "MchH", tr("Operating hours of hoist mechanism"), none, 2, float32<8>, shown)
        << RecordItem(RecordItem::Number, "MchAz", tr("Operating hours of rotate mechanism"), none, 2, float32<12>, shown)
        << RecordItem(RecordItem::Number, "MchS", tr("Operating hours of moves mechanism"), none, 2, float32<16>, shown)
        << RecordItem(RecordItem::Integer, "Km", tr("Loading mode"), none, 0, asUInt<U8<77>>, shown)
        << RecordItem(RecordItem::Number, "Df", tr("Load distribution factor"), none, 3, float32<78>, shown)
        << RecordItem(RecordItem::Integer, "Np", tr("Characteristic number"), none, 0, asUInt<U32<82>>, shown)
        << RecordItem(RecordItem::Integer, "U", tr("Class of use"), none, 0, asUInt<U8<86>>, shown)
        << RecordItem(RecordItem::Text, "bA_fact", tr("Fact group of work mode"), none, 0, reads<88>(&workMode<0>), shown)
        << RecordItem(RecordItem::Text, "bA_pasport", tr("Passport group of work mode"), none, 0, reads<88>(&workMode<4>), shown);
    // clang-format on

    // uint32 counters from 24 on; key and caption are the class label.
    const QStringList &classes = LoadClasses();
    // Thirteen uint32 words at 24 take bytes 24 to 75. Km follows at 77.
    const auto &words = counters<24, 13>;
    // The loop runs over classes.size(), which is 13 and matches the number of counters, so word i
    // goes with class i.
    for (int i = 0; i < classes.size(); ++i)
        items << RecordItem(RecordItem::Integer, classes.at(i), classes.at(i), none, 0, words[std::size_t(i)],
                            RecordItem::Hidden);
}

const QStringList &FileSection_CraneLife_2_07::LoadClasses()
{
    // Built once on first call and returned by reference. Its order is payload order.
    static const QStringList classes = {QStringLiteral("10"),  QStringLiteral("20"),  QStringLiteral("30"),
                                        QStringLiteral("40"),  QStringLiteral("50"),  QStringLiteral("60"),
                                        QStringLiteral("70"),  QStringLiteral("80"),  QStringLiteral("90"),
                                        QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("115"),
                                        QStringLiteral(">115")};
    return classes;
}
