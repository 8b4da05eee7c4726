/*
 * Builds the parameter table of the 11-9 settings-change section. The constructor translates the
 * unit texts once and hands FileSection_Statch::AddParams one row per parameter code, in the
 * listed order. The base class later uses these rows to name and scale each logged raw value by
 * its code. Nothing else happens here, so the table is complete as soon as the object exists.
 */
#include "filesection_statch_11_09.h"

#include <QCoreApplication>

FileSection_Statch_11_09::FileSection_Statch_11_09(bool show) : FileSection_Statch(show)
{
    // The units are translated once, here, in this class's own translation context. Every row
    // below takes the text as it stands at construction.
    const QString m = QCoreApplication::translate("FileSection_Statch_11_09", "m");
    const QString deg = QCoreApplication::translate("FileSection_Statch_11_09", "deg");
    const QString kg = QCoreApplication::translate("FileSection_Statch_11_09", "kg");
    // The percent sign and the empty unit are fixed texts, so they are the same in every language.
    const QString pc = QStringLiteral("%");
    // Under Param's rule (value = raw * scale - offset), a raw 1500 for L0, with scale 0.001 and
    // offset 0, reads 1.5 m. Rows with scale 1 and offset 0 show the raw number unchanged.
    const QString none = QStringLiteral("");

    // name, code, scale, offset, unit
    AddParams({
        {"L0", 0x80004C30, 0.001f, 0.0f, m},
        {"L1", 0x80004C31, 0.001f, 0.0f, m},
        {"L8", 0x80004C38, 1.0f, 0.0f, none},
        {"L9", 0x80004C39, 1.0f, 0.0f, none},
        {"A0", 0x80004130, 1.0f, -125.0f, deg},
        {"A1", 0x80004131, 1.0f, -125.0f, deg},
        {"A2", 0x80004132, 1.0f, -125.0f, deg},
        {"A3[0]", 0x80413300, 1.0f, -125.0f, deg},
        {"A3[1]", 0x80413301, 1.0f, -125.0f, deg},
        {"A4", 0x80004134, 1.0f, 0.0f, none},
        {"A5", 0x80004135, 1.0f, 0.0f, deg},
        {"A8", 0x80004138, 1.0f, 0.0f, none},
        {"A9", 0x80004139, 1.0f, 0.0f, none},
        {"R1[0]", 0x80523100, 0.001f, 0.0f, m},
        {"R1[1]", 0x80523101, 0.001f, 0.0f, m},
        {"R5[0]", 0x80523500, 0.001f, 0.0f, m},
        {"R5[1]", 0x80523501, 0.001f, 0.0f, m},
        {"R2", 0x80005232, 0.001f, -32.0f, m},
        {"R4", 0x80005234, 1.0f, 0.0f, none},
        {"H2", 0x80004832, 0.001f, -32.0f, m},
        {"W0", 0x80005730, 1.0f, -125.0f, deg},
        {"W1", 0x80005731, 1.0f / 128, -200.0f, deg},
        {"W2", 0x80005732, 0.1f, -12.5f, deg},
        {"W3", 0x80005733, 1.0f, -125.0f, deg},
        {"W4", 0x80005734, 1.0f, 0.0f, none},
        {"W6", 0x80005736, 1.0f, 0.0f, none},
        {"W7", 0x80005737, 1.0f, 0.0f, none},
        {"W8", 0x80005738, 1.0f, 0.0f, none},
        {"W9", 0x80005739, 1.0f, 0.0f, none},
        {"F0[0]", 0x80463030, 1.0f, 0.0f, kg},
        {"F0[1]", 0x80463031, 1.0f, 0.0f, kg},
        {"F1[0]", 0x80463130, 1.0f, 0.0f, kg},
        {"F1[1]", 0x80463131, 1.0f, 0.0f, kg},
        {"F8", 0x80004638, 1.0f, 0.0f, kg},
        {"F9", 0x80004639, 1.0f, 0.0f, kg},
        {"F10", 0x8000463A, 1.0f, 0.0f, kg},
        {"DR", 0x80004452, 0.001f, 0.0f, m},
        {"DR1[0]", 0x80445230, 1.0f, 0.0f, pc},
        {"DR1[1]", 0x80445231, 1.0f, 0.0f, pc},
        {"DR2[0]", 0x80445240, 1.0f, 0.0f, pc},
        {"DR2[1]", 0x80445241, 1.0f, 0.0f, pc},
        {"DL", 0x8000444C, 0.001f, 0.0f, m},
        {"DA0", 0x80444100, 1.0f, -125.0f, deg},
        {"DA1", 0x80444101, 1.0f, -125.0f, deg},
        {"DW", 0x80004457, 1.0f, -125.0f, deg},
        {"RPM", 0x8052504D, 1.0f, 0.0f, none},
        // The recorders write the FRQ code for LCK; the code is what matters.
        {"LCK", 0x80465251, 1.0f, 0.0f, none},
        {"TF", 0x80005446, 0.1f, 0.0f, none},
    });
}
