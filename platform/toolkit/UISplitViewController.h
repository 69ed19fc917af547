#pragma once
// UISplitViewController: a container that shows a primary and a secondary child controller
// side by side or, collapsed, only the secondary.
//
// Its child controllers are its view controllers, in order: the first is the primary, the last
// the secondary (one child is both; any between are kept as children and not shown). It is
// collapsed when its traits have the phone idiom (the device profile's): the last child's view
// then fills the container's view. Otherwise the primary's column is kSplitPrimaryColumnWidth
// points wide on the left and the secondary fills the rest (a single child fills the view).
// The children's views are placed when the children change, when the view loads and in each
// layout pass; the view of a child not shown is taken out of the container's view.
//
// A navigation controller shown in a column has its bar held by the container, as on the
// device: the bar is a subview of the container's own view, lying over the top of that child's
// view, which holds the page stack's top view below the bar's height. So, for a navigation
// controller `nav` in split view controller `split`:
//
//   split.view
//     nav.view                 (_viewControllerForAncestor: nav)
//       top page's view        (its controller, the last of nav's childViewControllers)
//     UINavigationBar          (superview split.view: _viewControllerForAncestor is split,
//       _UIBarBackground        whose last child is nav)
//       _UINavigationBarContentView > _UIButtonBarButton
//
// A navigation controller that leaves the container gets its bar back along its own view's top.
//
// Messages (beyond UIViewController's):
// - viewControllers (NSArray: the children), setViewControllers: (an array; controllers that
//   are no longer in it leave as children, the new ones join, each shown as described; none or
//   duplicates of a controller, and the container itself, are skipped),
// - showDetailViewController:sender: void(id, id): collapsed with a navigation controller
//   shown, pushes the controller onto it (animated); otherwise the controller becomes the
//   secondary (added after a single child, in place of the last of two or more),
// - isCollapsed bool, primaryColumnWidth double (kSplitPrimaryColumnWidth when expanded with
//   two or more children, else 0), loadView, viewWillLayoutSubviews (places the children).
#include "platform/runtime/Send.h"

Class UISplitViewControllerClass();

inline constexpr double kSplitPrimaryColumnWidth = 320;
