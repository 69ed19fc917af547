#pragma once
// Touch handling every view has: the responder defaults and hit testing, added to UIView.
//
// Messages added to UIView:
// - touchesBegan:withEvent:, touchesMoved:withEvent:, touchesEnded:withEvent:,
//   touchesCancelled:withEvent: void(id NSSet, id event): a plain view passes them on to its
//   superview, as the next responder; the root passes them nowhere.
// - pointInside:withEvent: bool(CGPoint, id): whether the point (in the view's coordinates)
//   lies in its bounds.
// - hitTest:withEvent: id(CGPoint, id): the frontmost, deepest view at the point that takes
//   touches (shown, interaction enabled, alpha at least 0.01), searching the view's own tree;
//   none when the point is outside or the view takes no touches.
#include "platform/runtime/Send.h"

namespace device {

// Adds the messages above to UIView (once; later calls do nothing). A method UIView already
// defines is kept.
void installViewTouches();

} // namespace device
