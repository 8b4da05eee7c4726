#pragma once

#include "quelvar4global.h"

#include <QString>

// One parameter of a settings-change parameter table: the code a record carries,
// the key shown for it and the linear rule (raw * scale - offset) that gives its value.
class QUELVAR4_EXPORT SpnDescription
{
public:
    SpnDescription(QString name, unsigned int code, float scale, float offset, QString units,
                   QString description);

    QString name;
    unsigned int code;
    float scale;
    float offset;
    QString units;
    QString description;
};
