#pragma once
// UINavigationController: a view controller that shows a stack of child controllers, the top
// one's view filling its view, under its navigation bar: the bar lies below the status bar (the
// top of the safe area) and the top child's safe area keeps out of it, so its scroll view's
// content starts below the bar (SafeAreas.h, UIScrollView.h).
//
// The stack is its child controllers, root first. Pushing and popping take effect at once
// (the animated flag is accepted and changes nothing). When the controller's view is in a
// window, the outgoing top hears viewWillDisappear:, the incoming one viewWillAppear:, then
// the outgoing viewDidDisappear: and the incoming viewDidAppear:. After each change the bar
// shows the stack's navigation items.
//
// Messages (beyond UIViewController's): initWithRootViewController: id(id), viewControllers,
// topViewController, pushViewController:animated: void(id, bool) (a controller already in the
// stack, or none, is refused), popViewControllerAnimated: id(bool) (the popped controller; the
// root is never popped: none), popToRootViewControllerAnimated: id(bool) (the popped
// controllers, bottom first), navigationBar (a UINavigationBar whose delegate is the
// controller), loadView (a view at screen size holding the bar at its top),
// viewDidLayoutSubviews (the bar, while the view holds it, and the top view follow the view's
// size; in a split view the container holds the bar, see UISplitViewController.h),
// _safeAreaInsetsForChildViewController: (for the top child: what the bar covers of its view).
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class UINavigationControllerClass();

// Where the bar of `navigationController` goes over `column`, a rect of `container`'s
// coordinates: across the column, from the top of the container's safe area (below the status
// bar) at the bar's own height (sizeThatFits:).
CGRect UINavigationControllerBarFrame(id navigationController, id container, CGRect column);
