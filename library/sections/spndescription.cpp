/*
 * Stores the given values in the fields as they are, moving the three strings in rather than
 * copying them.
 */
#include "spndescription.h"

#include <utility>

SpnDescription::SpnDescription(QString name, unsigned int code, float scale, float offset, QString units,
                               QString description)
    : name(std::move(name)), code(code), scale(scale), offset(offset), units(std::move(units)),
      description(std::move(description))
{
}
