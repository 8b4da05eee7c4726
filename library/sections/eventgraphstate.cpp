/*
 * Pairs a digit value with the rule group that recognises it.
 */
#include "eventgraphstate.h"

EventGraphState::EventGraphState(int value, EventCondGroup group) : value(value), group(group) {}
