#pragma once
// Converting points between a view's own coordinates and those of the root of its tree (its
// window, when it is in one). Frames and bounds are read through messages, so a replaced
// getter is what the conversion sees. Transforms are not modelled.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

namespace device {

// `point` in `view`'s coordinates, in its superview's; and back.
CGPoint pointToSuperview(id view, CGPoint point);
CGPoint pointFromSuperview(id view, CGPoint point);

// The topmost ancestor of `view` (the view itself when it has no superview).
id rootViewOf(id view);

// `point` in `view`'s coordinates, in its root's coordinates. No view: the point unchanged.
CGPoint pointToRoot(id view, CGPoint point);

// `point` in the root's coordinates, in `view`'s coordinates. No view: the point unchanged.
CGPoint pointFromRoot(id view, CGPoint point);

// True when the view and every ancestor take touches: shown, interaction enabled, alpha of
// at least 0.01.
bool takesTouchesWithAncestors(id view);

// True when the view itself takes touches (the same three tests).
bool takesTouches(id view);

} // namespace device
