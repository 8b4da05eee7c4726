/*
 * Only the output interface's virtual destructor, defaulted out of line.
 */
#include "abstractconverteroutput.h"

AbstractConverterOutput::~AbstractConverterOutput() = default;
