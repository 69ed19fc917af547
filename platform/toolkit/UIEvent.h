#pragma once
// UIEvent: the touch event that travels with a touch sequence, holding its touches. The touch
// simulation makes one event per sequence and passes it with every phase, as the device reuses
// its event object; the event holds its touches strongly.
//
// Messages: type long (0, touches), timestamp double, allTouches (NSSet), touchesForView: id(id)
// (the touches that began in that view or inside it; none when there are none).
#include "platform/runtime/Send.h"

Class UIEventClass();

inline constexpr long UIEventTypeTouches = 0;

namespace device {

// A new touch event (+1) holding `touch`.
Ref<Object> makeTouchEvent(id touch, double timestamp);

void setEventTimestamp(id event, double timestamp);

} // namespace device
