#pragma once
// A simulated finger, for tests and scene scripts: one touch at a time, taken through its
// phases by the caller. The touch goes where the device would send it: the view the first
// phase names is hit-tested at the point, and every later phase goes to the view that was hit.
// The gesture recognisers of that view and its ancestors hear each phase before the view does
// (see UIGestureRecognizer.h); once one that cancels touches in the view recognises, the view
// hears touchesCancelled:withEvent: and no later phase.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

namespace device {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Moves the simulated finger to `pointInView` (in `view`'s coordinates) in `phase` and sends
// the matching touches...:withEvent: message with the touch and its event.
// - Began: `hitTest:withEvent:` on `view` chooses the touched view; nothing is sent when no
//   view is hit (the point is outside, or `view` or an ancestor takes no touches).
// - Moved, Ended, Cancelled: go to the touched view; Ended and Cancelled finish the touch.
//   Here `view` only gives the point's coordinates (none: the root's).
// Returns whether a message was sent. A phase out of order (Began during a touch, any other
// phase without one) sends nothing and writes a line to the system log.
bool simulateTouch(id view, CGPoint pointInView, TouchPhase phase);

// Whether the touch down, or the last one to finish, was taken: some phase of it reached a
// view that handled it (rather than passing up the responder chain past the root), or one of
// its recognisers recognised. A touch that only lands on plain views and labels is not.
bool lastTouchWasTaken();

// Whether a touch is down (begun and neither ended nor cancelled).
bool touchIsDown();

// Forgets a touch left down, sending nothing.
void resetTouchForTesting();

// A tap: Began then Ended at the same point. Returns whether both were sent.
bool simulateTap(id view, CGPoint pointInView);

} // namespace device
