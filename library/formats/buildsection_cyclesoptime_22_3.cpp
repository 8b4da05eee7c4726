/*
 * Describes the "oper_and_times" parameter list: Describe() sets table, description and kind, then
 * appends the cycles section's fields followed by Mch of the crane operating times, and the 22-3
 * constructor uses it with the upper right placement.
 */
#include "buildsection_cyclesoptime_22_3.h"

#include "filesection_craneoptime.h"
#include "filesection_cycles_22_3.h"

BuildSection_CyclesOptime_22_3::BuildSection_CyclesOptime_22_3(bool show) : Section_Build(show)
{
    FileSection_Cycles_22_3 cycles(false);
    Describe(this, &cycles, tr("Crane oper. times"), FileSection::LongTermUpperRight);
}

void BuildSection_CyclesOptime_22_3::Describe(Section_Build *section, FileSection *cycles,
                                              const QString &description, FileSection::SectionType placement)
{
    section->table = QStringLiteral("oper_and_times");
    section->description = description;
    // ORed in, so flags already in type stay.
    section->type = FileSection::SectionType(section->type | FileSection::ParamListView | placement);
    // The two source sections only lend their field descriptions and table names.
    section->AppendRecords(cycles);
    FileSection_CraneOptime optime(false);
    section->AppendRecords(&optime, {QStringLiteral("Mch")});
}
