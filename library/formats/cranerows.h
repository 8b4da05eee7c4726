#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>
#include <QStringList>

// Groups of record-list rows that several crane versions share: the same bytes
// and the same texts, each version building them under its own translation
// context (the list's class, or "QObject" where the list translates there).
// A list takes a group where its table has those rows in that order; a row that
// differs in an offset, a limit or a text stays in the list itself. Safe on any
// thread once a translator is installed.
class QUELVAR4_EXPORT CraneRows
{
public:
    // UgStr: (u16 at 4 & 0x7FFF) / 256 - 20, limits -90 / 95 / 95; LStr: 8.8 of u16 at 6 & 0x3FFF.
    static QList<RecordItem> Boom(const char *context);
    // UgAz: u16 at 8 & 0x1FF, limits -1 / 361 / 361; Pp and Psh: (u16 at 10, at 12 & 0x7FFF)
    // x 6.25 / 256 MPa, limits 0 / 1000 / 1000.
    static QList<RecordItem> SlewAndPressures(const char *context);

    // The bit names of the eight movements: turn right, turn left, hoist up and down, boom
    // extension, retraction, lifting and lowering.
    static QStringList ActionNames(const char *context);
    // The bit names of the eight permissions: hook up and down, boom up, down, extension and
    // retraction, rotate right and left.
    static QStringList PermissionNames(const char *context);

    CraneRows() = delete;
};
