/*
 * Input interface defaults: never new data, nothing in reserved.
 */
#include "abstractconverterinput.h"

AbstractConverterInput::~AbstractConverterInput() = default;

bool AbstractConverterInput::hasNewData()
{
    return false;
}

void AbstractConverterInput::reserved() {}
