#pragma once
// NCNotificationListStackDimmingOverlayView: the shade the notification list lays over a
// notification that sits behind another in a stack. A plain UIView subclass.
//
// Its own behaviour: it gives itself its dimming colour (black at alpha 0.3) through
// setBackgroundColor: as it is made, and again, deeper the further back the notification
// sits, at updateDimmingForStackScale: void(double) — sent by its notification view whenever
// the stack changes, with the scale of that notification in the stack (1 at the front).
#include "platform/runtime/Send.h"

Class NCNotificationListStackDimmingOverlayViewClass();
