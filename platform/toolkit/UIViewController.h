#pragma once
// UIViewController: manages one view (loaded on first need) and any child controllers.
//
// A controller holds its view and its child controllers; its parent is a weak back pointer,
// and so is the view's pointer back to its controller (which _viewControllerForAncestor
// reads). A controller whose view enters or leaves a window hears viewWillAppear:/
// viewDidAppear: or viewWillDisappear:/viewDidDisappear: around the move, and
// viewWillLayoutSubviews/viewDidLayoutSubviews around its view's layoutSubviews in a layout
// pass.
//
// Messages: init, initWithNibName:bundle:, view (loads it: loadView, which makes a view the
// size of the main screen, then viewDidLoad), viewIfLoaded, setView:, isViewLoaded,
// viewDidLoad, viewWillAppear: void(bool), viewDidAppear:, viewWillDisappear:,
// viewDidDisappear:, viewWillLayoutSubviews, viewDidLayoutSubviews, addChildViewController:
// (sends the child willMoveToParentViewController:), removeFromParentViewController (sends it
// didMoveToParentViewController: with none), willMoveToParentViewController:,
// didMoveToParentViewController:, childViewControllers, parentViewController, title/setTitle:,
// traitCollection (its loaded view's; before that, the main screen's), navigationItem (a
// UINavigationItem made on first need, whose title follows the controller's),
// navigationController (the nearest UINavigationController among its parents, or none),
// additionalSafeAreaInsets/setAdditionalSafeAreaInsets: UIEdgeInsets (default none; what the
// view's safe area keeps out of beyond what the screen and the containers do, SafeAreas.h).
#include "platform/runtime/Send.h"

Class UIViewControllerClass();
