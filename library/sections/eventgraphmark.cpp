/*
 * The default mark has state -1 and a null time, meaning nothing has been seen yet.
 */
#include "eventgraphmark.h"

EventGraphMark::EventGraphMark() : state(-1) {}

EventGraphMark::EventGraphMark(QDateTime time, int state) : state(state), time(time) {}
