/*
 * Defines the "base_info_c" section of format 27-2 over a 168-byte payload. The shown fields are
 * the crane's counters, hours and lifted loads. After them the constructor appends two hidden
 * 15-bin histograms. Their names and captions come from CycleBins, and each bin gets its counter,
 * taken from the histogram's start offset. CycleBins gives the same keys and captions without
 * decoders.
 */
#include "filesection_baseinfoc_27_02.h"

#include "decoderkit.h"

#include <QObject>

#include <array>
#include <utility>

using namespace DecoderKit;

namespace {

// With uint32 bins, the load histogram fills bytes 4 to 63 and the work histogram fills 68 to 127,
// which ends just before the hours at 128.
constexpr int kBins = 15;
constexpr int kLoadBinsAt = 4;  // ld_10 at 4
constexpr int kWorkBinsAt = 68; // ref_10 at 68

// Bin captions and the key suffixes that go with them; no bin for 130.
const char *const kBinCaptions[kBins] = {"10", "20",  "30",  "40",  "50",  "60",  "70",  "80",
                                         "90", "100", "110", "120", "125", "140", ">140"};
// Index-parallel to kBinCaptions. Only the last entry differs, with "m140" as the key for the
// caption ">140".
const char *const kBinKeys[kBins] = {"10", "20",  "30",  "40",  "50",  "60",  "70",  "80",
                                     "90", "100", "110", "120", "125", "140", "m140"};

} // namespace

FileSection_BaseInfoC_27_02::FileSection_BaseInfoC_27_02(bool show) : FileSection_List(show)
{
    // The payload size 168 is where the last field ends: liftQPrevDay is the uint32 at 164.
    Define(QStringLiteral("base_info_c"), QObject::tr("Crane oper. times"), LongTermLowerRight, 168);

    const auto N = RecordItem::Number;
    const auto I = RecordItem::Integer;
    const QString none;
    // Mch and MchLoad are divided by 60 and the mechanism hours by 3600. For example, 5400 at 128
    // shows as 1.50 hrs of hoist work.
    const QString hours = QStringLiteral("hrs");
    // Loads are kept in hundredths of a tonne, so 1250 at 148 shows as 12.50 t. Tc has no offset
    // of its own and is the sum of the 15 work bins.
    const QString tonnes = QStringLiteral("t");
    // clang-format off
    items = QList<RecordItem>()
        << RecordItem(I, "Tc", tr("Total count operating cycles"), none, counterSum<kWorkBinsAt, kBins>)
        << RecordItem(I, "Tl", tr("Total count loaded cycles"), none, asUInt<U32<64>>)
        << RecordItem(N, "Np", QObject::tr("Characteristic number"), none, 0, float32<0>)
        << RecordItem(N, "Mch", tr("Total operating hours"), hours, 2, dividedBy<U32<144>, 60>)
        << RecordItem(N, "MchLoad", tr("Operating hours of loaded boom"), hours, 2, dividedBy<U32<164>, 60>)
        << RecordItem(N, "MchH", tr("Operating hours of hoist mechanism"), hours, 2, dividedBy<U32<128>, 3600>)
        << RecordItem(N, "MchAng", tr("Operating hours of boom angle mechanism"), hours, 2, dividedBy<U32<132>, 3600>)
        << RecordItem(N, "MchLen", tr("Operating hours of boom length mechanism"), hours, 2, dividedBy<U32<136>, 3600>)
        << RecordItem(N, "MchAz", tr("Operating hours of rotate mechanism"), hours, 2, dividedBy<U32<140>, 3600>)
        << RecordItem(N, "liftQSum", tr("Lift Q summary"), tonnes, 2, dividedBy<U32<148>, 100>)
        << RecordItem(N, "liftQToday", tr("Lift Q today"), tonnes, 2, dividedBy<U32<152>, 100>)
        << RecordItem(RecordItem::Date, "TodayDate", QObject::tr("Today date"), none, dmy3Date<156>)
        << RecordItem(N, "liftQPrevDay", tr("Lift Q prev. day"), tonnes, 2, dividedBy<U32<160>, 100>);
    // clang-format on

    // The histograms stay in the table for the cycle charts, hidden from this list.
    const auto addBins = [this](const QString &prefix, const std::array<FieldDecoding, kBins> &counters) {
        // Taking names from CycleBins keeps these hidden rows under the same keys and captions as
        // any table built from it.
        const QList<RecordItem> bins = CycleBins(prefix);
        // Bin i takes counter i, so captions, keys and payload words stay in the same order.
        for (int i = 0; i < kBins; ++i)
            items << RecordItem(RecordItem::Integer, bins.at(i).name, bins.at(i).caption, QString(),
                                counters[std::size_t(i)], RecordItem::Hidden);
    };
    // The work rows go first, then the load rows, and items keeps that order.
    addBins(QStringLiteral("ref_"), counters<kWorkBinsAt, kBins>);
    addBins(QStringLiteral("ld_"), counters<kLoadBinsAt, kBins>);
}

// Builds rows with a null decoder: they name bins and read nothing. The same prefix as addBins
// gives the same keys, for example "ld_" gives "ld_10" to "ld_m140".
QList<RecordItem> FileSection_BaseInfoC_27_02::CycleBins(const QString &prefix)
{
    QList<RecordItem> bins;
    for (int i = 0; i < kBins; ++i)
        bins << RecordItem(RecordItem::Integer, prefix + QLatin1String(kBinKeys[i]),
                           QString::fromLatin1(kBinCaptions[i]), QString(), nullptr);
    return bins;
}
