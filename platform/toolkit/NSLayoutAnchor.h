#pragma once
// Layout anchors: an edge, centre or size of one view, from which constraints are made.
//
// NSLayoutAnchor (NSObject subclass) and its subclasses NSLayoutXAxisAnchor (leading, trailing,
// centre x), NSLayoutYAxisAnchor (top, bottom, centre y) and NSLayoutDimension (width, height).
// Messages on every anchor: constraintEqualToAnchor: id(id) and
// constraintEqualToAnchor:constant: id(id, double), a new inactive constraint "this anchor =
// that anchor + constant"; on dimensions also constraintEqualToConstant: id(double). Anchors
// of different kinds (an x-axis and a y-axis anchor, a position and a size) cannot be related;
// such a request, a missing anchor or a constant that is not a finite number is logged and
// gives no constraint. Sizes of either axis may be related to each other.
//
// UIView answers topAnchor, bottomAnchor, leadingAnchor, trailingAnchor, centerXAnchor,
// centerYAnchor, widthAnchor and heightAnchor: the same anchor object each time for one view
// and attribute. The view owns its anchors; an anchor refers to its view weakly.
#include "platform/runtime/Send.h"

Class NSLayoutAnchorClass();
Class NSLayoutXAxisAnchorClass();
Class NSLayoutYAxisAnchorClass();
Class NSLayoutDimensionClass();

namespace device {

// Adds the eight anchor getters to `viewClass` (UIView, as the platform loads).
void addLayoutAnchorMethods(Class viewClass);

// The anchor's view (none once it has been deallocated) and its NSLayoutAttribute.
id layoutAnchorItem(id anchor);
long layoutAnchorAttribute(id anchor);

} // namespace device
