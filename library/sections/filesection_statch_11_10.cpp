/*
 * Builds the parameter table of the 11-10 settings-change section. The constructor translates its
 * unit texts once and passes FileSection_Statch::AddParams one row per parameter, in the listed
 * order. The base class uses these rows to name and scale each logged raw value by its code.
 * Compared with the 11-9 table, it adds current rows in amperes and amperes per second, and it
 * lists code 0x80465251 as FRQ in hertz instead of as a unitless LCK.
 */
#include "filesection_statch_11_10.h"

#include <QCoreApplication>

FileSection_Statch_11_10::FileSection_Statch_11_10(bool show) : FileSection_Statch(show)
{
    // Each unit is translated once, at construction, in this class's context. The rows take the
    // text current at that moment.
    const QString m = QCoreApplication::translate("FileSection_Statch_11_10", "m");
    const QString deg = QCoreApplication::translate("FileSection_Statch_11_10", "deg");
    // Cyrillic capital A (ampere), the letter 0xC0 stands for in Windows-1251.
    const QString amp = QCoreApplication::translate("FileSection_Statch_11_10", "\u0410");
    // The I13 to I64 rows use this unit. The I11 to I62 rows above them use the ampere letter.
    // Both groups share the scale 0.001, so a raw 2500 reads 2.5.
    const QString amps = QCoreApplication::translate("FileSection_Statch_11_10", "A/s");
    // Only the FRQ row uses hertz. With its scale of 1/128 and offset 0, a raw 6400 reads 50 Hz.
    const QString hz = QCoreApplication::translate("FileSection_Statch_11_10", "Hz");
    const QString pc = QStringLiteral("%");
    // Counters and switches (L8, A9, R4, F8 and others) get this empty unit, so they show just the
    // scaled number.
    const QString none = QStringLiteral("");

    // name, code, scale, offset, unit
    AddParams({
        {"L0", 0x007200A5, 0.001f, 0.0f, m},
        {"L1", 0x80004C31, 0.001f, 0.0f, m},
        {"L1", 0x80004C32, 0.001f, 0.0f, m},
        {"L8", 0x80004C38, 1.0f, 0.0f, none},
        {"L9", 0x80004C39, 1.0f, 0.0f, none},
        {"A2", 0x80004132, 1.0f, -125.0f, deg},
        {"A9", 0x80004139, 1.0f, 0.0f, none},
        {"H2", 0x80004832, 0.001f, -32.0f, m},
        {"R1", 0x80005231, 0.001f, 0.0f, m},
        {"R2", 0x80005232, 0.001f, -32.0f, m},
        {"R5", 0x80005235, 0.001f, 0.0f, m},
        {"W2", 0x80005732, 0.1f, -12.5f, deg},
        {"R3", 0x80005233, 0.001f, 0.0f, m},
        {"R6", 0x80005236, 0.001f, 0.0f, m},
        {"F0", 0x80004630, 1.0f, 0.0f, none},
        {"R4", 0x80005234, 1.0f, 0.0f, none},
        {"W0", 0x80005730, 1.0f, -125.0f, deg},
        {"W1", 0x80005731, 1.0f / 128, -200.0f, deg},
        {"W9", 0x80005739, 1.0f, 0.0f, none},
        {"DR", 0x80004452, 1.0f, 0.0f, pc},
        {"DL", 0x8000444C, 1.0f, 0.0f, pc},
        {"DA", 0x80004441, 1.0f, 0.0f, pc},
        {"DW", 0x80004457, 1.0f, 0.0f, pc},
        {"F8", 0x80004638, 1.0f, 0.0f, none},
        {"F9", 0x80004639, 1.0f, 0.0f, none},
        // Scaled like the 11-9 row; a zero scale would make every value the same.
        {"RPM", 0x8052504D, 1.0f, 0.0f, none},
        {"I11", 0x80493031, 0.001f, 0.0f, amp},
        {"I21", 0x80493131, 0.001f, 0.0f, amp},
        {"I31", 0x80493231, 0.001f, 0.0f, amp},
        {"I41", 0x80493331, 0.001f, 0.0f, amp},
        {"I51", 0x80493431, 0.001f, 0.0f, amp},
        {"I61", 0x80493531, 0.001f, 0.0f, amp},
        {"I12", 0x80493032, 0.001f, 0.0f, amp},
        {"I22", 0x80493132, 0.001f, 0.0f, amp},
        {"I32", 0x80493232, 0.001f, 0.0f, amp},
        {"I42", 0x80493332, 0.001f, 0.0f, amp},
        {"I52", 0x80493432, 0.001f, 0.0f, amp},
        {"I62", 0x80493532, 0.001f, 0.0f, amp},
        {"I13", 0x80493033, 0.001f, 0.0f, amps},
        {"I23", 0x80493133, 0.001f, 0.0f, amps},
        {"I33", 0x80493233, 0.001f, 0.0f, amps},
        {"I43", 0x80493333, 0.001f, 0.0f, amps},
        {"I53", 0x80493433, 0.001f, 0.0f, amps},
        {"I63", 0x80493533, 0.001f, 0.0f, amps},
        {"I14", 0x80493034, 0.001f, 0.0f, amps},
        {"I24", 0x80493134, 0.001f, 0.0f, amps},
        {"I34", 0x80493234, 0.001f, 0.0f, amps},
        {"I44", 0x80493334, 0.001f, 0.0f, amps},
        {"I54", 0x80493434, 0.001f, 0.0f, amps},
        {"I64", 0x80493534, 0.001f, 0.0f, amps},
        {"FRQ", 0x80465251, 1.0f / 128, 0.0f, hz},
    });
}
