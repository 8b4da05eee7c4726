/*
 * Builds the "blocknum" counters list in one static Describe. The format 22-3 section and the
 * format 19-1 section both use it, although 19-1 is not derived from this class. Each gets the
 * same name, size and twelve counters under its own translation context.
 */
#include "filesection_numblocks_22_3.h"

#include "decoderkit.h"

using namespace DecoderKit;

FileSection_NumBlocks_22_3::FileSection_NumBlocks_22_3(bool show) : FileSection_List(show)
{
    // "QObject" is the context this class declares for its own tr.
    Describe(this, "QObject");
}

void FileSection_NumBlocks_22_3::Describe(FileSection_List *section, const char *context)
{
    // This local tr shadows the class's, so each label below is translated under the caller's
    // context.
    const FieldTexts tr(context);
    // PayloadSize 48 holds twelve 4-byte counters, the last at 44.
    section->Define(QStringLiteral("blocknum"), tr("Blocks count"), FileSection::LongTermLowerRight,
                    PayloadSize);

    const auto I = RecordItem::Integer;
    // The assignment below replaces whatever item list the section already had, so calling
    // Describe twice still leaves one set.
    const QString none;
    // clang-format off
    section->items = QList<RecordItem>()
        << RecordItem(I, "Stop", tr("Button stop pushed"), none, asUInt<U32<0>>)
        << RecordItem(I, "DatsFault", tr("Dats fault"), none, asUInt<U32<4>>)
        << RecordItem(I, "MaximumRadius", tr("Maximum radius"), none, asUInt<U32<8>>)
        << RecordItem(I, "OutriggerSubsidence", tr("Subsidence of outriggers"), none, asUInt<U32<12>>)
        << RecordItem(I, "DangerousHeeling", tr("Dangerous heeling"), none, asUInt<U32<16>>)
        << RecordItem(I, "CabinArea", tr("Cabin area"), none, asUInt<U32<20>>)
        << RecordItem(I, "MinDist", tr("Minimum distance to border"), none, asUInt<U32<24>>)
        << RecordItem(I, "MaximumWind", tr("Maximun wind speed"), none, asUInt<U32<28>>)
        << RecordItem(I, "ProgramFault2601", tr("TQ2.8-4-26-01 program fault"), none, asUInt<U32<32>>)
        << RecordItem(I, "HardwareFault2601", tr("TQ2.8-4-26-01 hardware fault"), none, asUInt<U32<36>>)
        << RecordItem(I, "ProgramFault2602", tr("TQ2.8-4-26-02 program fault"), none, asUInt<U32<40>>)
        << RecordItem(I, "HardwareFault2602", tr("TQ2.8-4-26-02 hardware fault"), none, asUInt<U32<44>>);
    // clang-format on
}
