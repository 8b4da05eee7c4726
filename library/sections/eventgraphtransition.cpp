/*
 * The default transition runs from state 0 to state 0, with no text and no duration.
 */
#include "eventgraphtransition.h"

EventGraphTransition::EventGraphTransition() : from(0), to(0), withDuration(false) {}

EventGraphTransition::EventGraphTransition(int from, int to, QString text, bool withDuration)
    : from(from), to(to), text(text), withDuration(withDuration)
{
}
