#pragma once
// UINavigationController: a view controller that shows a stack of child controllers, the top
// one's view filling the area below its navigation bar.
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
// controller), loadView (a view at screen size holding the bar along its top),
// viewDidLayoutSubviews (the bar, while the view holds it, and the top view follow the view's
// size; in a split view the container holds the bar, see UISplitViewController.h).
#include "platform/runtime/Send.h"

Class UINavigationControllerClass();
