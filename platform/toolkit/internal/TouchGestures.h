#pragma once
// The recognisers that take part in the simulated touch that is down: the enabled ones of the
// touched view and of each of its ancestors, nearest first, gathered as the touch begins.
#include "platform/runtime/Send.h"

namespace device {

// Sends `message` (touchesBegan: and so on) to the touch's recognisers, gathering them first
// for touchesBegan:. Returns whether the touched view should hear the phase too: not once a
// recogniser that cancels touches in the view has recognised.
bool deliverTouchToGestures(SEL message, id touch, id event);

// Ends the touch for its recognisers: one still possible fails, then each hears reset.
void finishGestureTouch();

// Drops the touch and its recognisers, sending nothing (for tests).
void forgetGestureTouch();

// Whether the views from the touched view up to the recogniser's view let it begin.
bool gestureMayBegin(id recognizer);

// Called as `recognizer` recognises: cancels the touch in the touched view when it asks so.
void gestureRecognized(id recognizer);

} // namespace device
