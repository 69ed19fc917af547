#pragma once
// UIView: the root class of views, whose instances are native C++ objects.
//
// A view owns its subviews (back to front) and its layer, which it makes as it is initialised
// from its class's `layerClass` and which has the view as its (weak) delegate. Its superview,
// window and view controller are back pointers that never own. A view lives while anyone
// holds it; a superview holds each of its subviews.
//
// Messages:
// - class: layerClass (CALayer); alloc, new inherited.
// - initWithFrame: id(CGRect), init (a zero frame): a plain, transparent, visible view.
// - geometry: frame, bounds (its size follows the frame's, its origin is kept), center, and
//   their setters; each setter passes the new geometry on to the layer through messages.
//   sizeThatFits: CGSize(CGSize) (the current size), sizeToFit.
// - tree: addSubview: (topmost), insertSubview:atIndex: void(id, long), insertSubview:aboveSubview:,
//   insertSubview:belowSubview:, bringSubviewToFront:, sendSubviewToBack:, removeFromSuperview,
//   subviews (a copy, back to front), superview, window, layer, isDescendantOfView: (true for
//   the view itself), viewWithTag:, tag/setTag:. The layers follow the subview order.
// - moves (sent by the toolkit; override to hear of them): willMoveToSuperview:,
//   didMoveToSuperview, willMoveToWindow:, didMoveToWindow (to a view and each descendant,
//   parents first, whenever the window it is in changes), didAddSubview:, willRemoveSubview:.
// - appearance: hidden/setHidden: (isHidden answers what `hidden` answers), alpha/setAlpha:
//   (the layer's opacity follows), clipsToBounds/setClipsToBounds: (the layer's
//   masksToBounds), backgroundColor/setBackgroundColor: (a UIColor; the layer gets its
//   CGColor), tintColor/setTintColor: (none inherits from the superview; system blue at the
//   root), tintColorDidChange (sent to the view and to the descendants that inherit its tint
//   when the tint it answers changes: it or an ancestor set another, or a move put it under
//   another), traitCollection (the main screen's),
//   userInteractionEnabled/isUserInteractionEnabled/setUserInteractionEnabled:,
//   translatesAutoresizingMaskIntoConstraints and its setter, setNeedsDisplay.
// - layout: layoutSubviews (nothing by default), setNeedsLayout, needsLayout, layoutIfNeeded
//   (lays out the view's tree now, as a layout pass does).
// - _viewControllerForAncestor: the controller of the nearest view, from this one up, that
//   is some controller's view; none otherwise.
#include "platform/runtime/Send.h"

Class UIViewClass();
