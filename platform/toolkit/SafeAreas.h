#pragma once
// Safe areas, added to UIView and UIViewController as the toolkit loads: the part of a view
// that the screen's status bar and home indicator, the bars of the containers it is in and its
// controllers' additional insets leave for content.
//
// A window's safe area is the screen's (UIScreen safeAreaInsets) where the window covers it;
// every view below takes what of its superview's safe area it covers, and a controller's view
// keeps in addition out of its controller's additionalSafeAreaInsets and of what its parent
// controller covers of it (a navigation controller's bar). A view that is in no window has
// no insets. Insets are worked out at each ask from the frames of the moment, so they follow
// any move without notice.
//
// Messages:
// - UIView: safeAreaInsets UIEdgeInsets (in the view's own coordinates, none negative),
//   safeAreaLayoutGuide (a UILayoutGuide, the same one each time: its owningView is the view,
//   its layoutFrame the view's bounds less the insets).
// - UIViewController (whose additionalSafeAreaInsets are its own, UIViewController.h):
//   _safeAreaInsetsForChildViewController: UIEdgeInsets(id), what the controller's own chrome
//   covers of a child's view, in the child view's coordinates (none here; a navigation
//   controller answers its bar).
// - UILayoutGuide: owningView, layoutFrame CGRect.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class UILayoutGuideClass();

namespace device {

// Adds the messages above to UIView and UIViewController (once; later calls do nothing).
void installSafeAreas();

// `rect` of `view`'s coordinates in the coordinates of the root of its tree.
CGRect rectToRoot(id view, CGRect rect);

} // namespace device
