#pragma once
// Block animations, class messages added to UIView:
// - animateWithDuration:animations: void(double, id)
// - animateWithDuration:animations:completion: void(double, id, id)
// - animateWithDuration:delay:options:animations:completion: void(double, double, unsigned long, id, id)
// - animateWithDuration:delay:usingSpringWithDamping:initialSpringVelocity:options:animations:completion:
//   void(double, double, double, double, unsigned long, id, id)
//
// The simulator does not interpolate: the animations block (void()) runs at once, inside the
// call, so every property takes its final value. The completion block (void(bool finished))
// is kept and runs with finished = yes on the main run loop once the run loop's clock has
// passed delay + duration from the call; a zero total still waits for the run loop, never
// running inside the call. Options, damping and velocity do not change what happens.
#include "platform/runtime/Send.h"

namespace device {

// Adds the class messages above to UIView (once; later calls do nothing).
void installViewAnimations();

} // namespace device
