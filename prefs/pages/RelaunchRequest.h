#pragma once
// The pane's way of applying what only a fresh SpringBoard reads: a relaunch of SpringBoard
// through its relaunch service, reopening the Settings app at the pane ("prefs:root=Lumiqa").
#include "platform/runtime/Send.h"

namespace lumiqa {

// Sends the relaunch request `delay` seconds from now, on the main queue. While a request that
// `page` asked for is waiting, the page asking again schedules nothing, so quick repeated taps
// give one relaunch. A device without the relaunch service gets no request; that is logged once.
void scheduleRelaunch(id page, double delay);

} // namespace lumiqa
