#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the aerial platform record of format 31-1 ("tpchr" and "tp"):
// 60 fields: boom, knees and platform geometry, roll, wind, loads, the active
// control post, movements and their limits, three joystick pairs, movement
// channel values, buttons, outputs and inputs of the machine and its panels,
// outriggers and flags. Filled by the constructor, then only read; the format
// hands the address of `items` to its sections, which copy it.
//
// A record carries each pair of joysticks as a six-byte block: the 48-bit
// little-endian value holds, per axis, a 10-bit magnitude, a null flag and a
// direction bit. The two joystick operations decode such a block; they touch
// no object and are safe on any thread.
class QUELVAR4_EXPORT Tpchr31_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr31_01)

public:
    enum joy_axle_e
    {
        JoyAxleX = 0,
        JoyAxleY = 1
    };
    enum joy_pos_e
    {
        JoyLeft = 0,
        JoyRight = 1
    };
    // The six bytes of one joystick block, in record order.
    struct joy_state_t
    {
        quint8 bytes[6];
    };

    Tpchr31_01();

    // 0 with the null flag set, else the magnitude, negated when the direction is 0.
    static int JoyParcePrm(bool null, unsigned int direction, unsigned int magnitude);
    // The deflection of one axis of one joystick of the block (-1023..1023); 0 for an
    // axis or joystick other than the two defined ones. The block is not changed.
    static int JoyParce(joy_state_t *state, joy_axle_e axle, joy_pos_e pos);

    QList<RecordItem> items;
};
