#pragma once
// UITouch: one finger on the screen, from the moment it comes down until it lifts or is
// cancelled. A touch holds the view it began in (strongly, as the device does) and keeps its
// locations in the coordinates of that view's root (its window), so that a view moving under
// the finger still converts correctly.
//
// Messages: view, window, phase long (UITouchPhase), tapCount unsigned long, timestamp double,
// locationInView: CGPoint(id), previousLocationInView: CGPoint(id) (none: the root's
// coordinates).
//
// Touches are made by the touch simulation (TouchSimulation.h).
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class UITouchClass();

enum UITouchPhase : long {
    UITouchPhaseBegan = 0,
    UITouchPhaseMoved = 1,
    UITouchPhaseStationary = 2,
    UITouchPhaseEnded = 3,
    UITouchPhaseCancelled = 4,
};

namespace device {

// A new touch (+1) in `view` at `rootPoint` (root coordinates), began at `timestamp`.
Ref<Object> makeTouch(id view, CGPoint rootPoint, double timestamp);

// Moves a touch on: the current location becomes the previous one.
void updateTouch(id touch, CGPoint rootPoint, UITouchPhase phase, double timestamp);

} // namespace device
