#include "filesection_statch_11_10.h"

#include <QCoreApplication>

FileSection_Statch_11_10::FileSection_Statch_11_10(bool show) : FileSection_Statch(show)
{
    const QString m = QCoreApplication::translate("FileSection_Statch_11_10", "m");
    const QString deg = QCoreApplication::translate("FileSection_Statch_11_10", "deg");
    // Cyrillic capital A (ampere), the letter 0xC0 stands for in Windows-1251.
    const QString amp = QCoreApplication::translate("FileSection_Statch_11_10", "\u0410");
    const QString amps = QCoreApplication::translate("FileSection_Statch_11_10", "A/s");
    const QString hz = QCoreApplication::translate("FileSection_Statch_11_10", "Hz");
    const QString pc = QStringLiteral("%");
    const QString none = QStringLiteral("");
    const QString noDesc = QStringLiteral("");

    // name, code, scale, offset, unit; value = raw * scale - offset
    spnDescriptions = {
        {QStringLiteral("L0"), 0x007200A5, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("L1"), 0x80004C31, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("L1"), 0x80004C32, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("L8"), 0x80004C38, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("L9"), 0x80004C39, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("A2"), 0x80004132, 1.0f, -125.0f, deg, noDesc},
        {QStringLiteral("A9"), 0x80004139, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("H2"), 0x80004832, 0.001f, -32.0f, m, noDesc},
        {QStringLiteral("R1"), 0x80005231, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("R2"), 0x80005232, 0.001f, -32.0f, m, noDesc},
        {QStringLiteral("R5"), 0x80005235, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("W2"), 0x80005732, 0.1f, -12.5f, deg, noDesc},
        {QStringLiteral("R3"), 0x80005233, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("R6"), 0x80005236, 0.001f, 0.0f, m, noDesc},
        {QStringLiteral("F0"), 0x80004630, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("R4"), 0x80005234, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("W0"), 0x80005730, 1.0f, -125.0f, deg, noDesc},
        {QStringLiteral("W1"), 0x80005731, 1.0f / 128, -200.0f, deg, noDesc},
        {QStringLiteral("W9"), 0x80005739, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("DR"), 0x80004452, 1.0f, 0.0f, pc, noDesc},
        {QStringLiteral("DL"), 0x8000444C, 1.0f, 0.0f, pc, noDesc},
        {QStringLiteral("DA"), 0x80004441, 1.0f, 0.0f, pc, noDesc},
        {QStringLiteral("DW"), 0x80004457, 1.0f, 0.0f, pc, noDesc},
        {QStringLiteral("F8"), 0x80004638, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("F9"), 0x80004639, 1.0f, 0.0f, none, noDesc},
        // Scaled like the 11-9 row; a zero scale would make every value the same.
        {QStringLiteral("RPM"), 0x8052504D, 1.0f, 0.0f, none, noDesc},
        {QStringLiteral("I11"), 0x80493031, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I21"), 0x80493131, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I31"), 0x80493231, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I41"), 0x80493331, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I51"), 0x80493431, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I61"), 0x80493531, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I12"), 0x80493032, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I22"), 0x80493132, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I32"), 0x80493232, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I42"), 0x80493332, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I52"), 0x80493432, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I62"), 0x80493532, 0.001f, 0.0f, amp, noDesc},
        {QStringLiteral("I13"), 0x80493033, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I23"), 0x80493133, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I33"), 0x80493233, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I43"), 0x80493333, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I53"), 0x80493433, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I63"), 0x80493533, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I14"), 0x80493034, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I24"), 0x80493134, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I34"), 0x80493234, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I44"), 0x80493334, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I54"), 0x80493434, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("I64"), 0x80493534, 0.001f, 0.0f, amps, noDesc},
        {QStringLiteral("FRQ"), 0x80465251, 1.0f / 128, 0.0f, hz, noDesc},
    };
}
