#pragma once
// UIScrollView: a view that shows part of a larger content, which its bounds' origin (the
// content offset) picks. It lives like any view.
//
// Its adjusted content inset is its own contentInset plus, at the top and bottom, its safe
// area's insets (SafeAreas.h) unless its adjustment behaviour is never: so under a navigation
// bar and above the home indicator the content can be read whole. A scroll view at rest at the
// top of its content (its offset at minus the adjusted top inset, as it starts) stays there
// when the adjusted inset changes: its first layout in a window moves the content under the
// bars' bottom edge.
//
// Messages (beyond UIView's):
// - contentOffset/setContentOffset: CGPoint (the bounds' origin), setContentOffset:animated:,
// - contentSize/setContentSize: CGSize, contentInset/setContentInset: UIEdgeInsets,
// - contentInsetAdjustmentBehavior/setContentInsetAdjustmentBehavior: long (0 automatic,
//   1 scrollable axes, 2 never, 3 always; all but never take the safe area's top and bottom),
// - adjustedContentInset UIEdgeInsets (as worked out at the last layout),
//   adjustedContentInsetDidChange (sent when the layout finds another one; nothing by default),
// - layoutSubviews (works out the adjusted inset), scrollRectToVisible:animated:
//   void(CGRect, bool) (moves the content the least that shows the rect, of the content's
//   coordinates, between the adjusted insets),
// - isTracking, isDragging: a touch is down on the view; it has moved up or down (more than
//   sideways) by kScrollStartDistance and so drags the content, which follows the finger
//   between the top and the bottom of the content (touchesBegan/Moved/Ended/Cancelled:
//   withEvent:, which subclasses pass on).
#include "platform/runtime/Send.h"

Class UIScrollViewClass();

inline constexpr long UIScrollViewContentInsetAdjustmentAutomatic = 0;
inline constexpr long UIScrollViewContentInsetAdjustmentScrollableAxes = 1;
inline constexpr long UIScrollViewContentInsetAdjustmentNever = 2;
inline constexpr long UIScrollViewContentInsetAdjustmentAlways = 3;

// How far a finger moves up or down before it drags the content.
inline constexpr double kScrollStartDistance = 10;
