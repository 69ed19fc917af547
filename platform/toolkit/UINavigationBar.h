#pragma once
// UINavigationBar: the bar above a navigation controller's content. It shows the top item of
// its stack of UINavigationItems: its title in a label, a back button when there is an item
// below it, and the top item's right bar button items.
//
// Its subviews: a _UIBarBackground filling the bar, then a _UINavigationBarContentView
// filling it too, which holds the title label and the bar buttons (_UIButtonBarButton, a
// UIButton). So a bar button's superview's superview is the bar, which answers
// _accessibility_triggerBackButton by asking its delegate (the navigation controller) to pop.
// The back button (isBackButton YES) holds a back chevron symbol in its image view and the
// previous item's title ("Back" when it has none); a right item's button holds the item's
// custom view, or else shows its title, and a tap on it sends the item's action.
//
// Messages: items/setItems:animated: void(id, bool) (copied), topItem, backItem,
// delegate/setDelegate: (weak), _accessibility_triggerBackButton, prefersLargeTitles/
// setPrefersLargeTitles: bool, sizeThatFits: (the bar's width by kNavigationBarHeight, plus
// kNavigationBarLargeTitleHeight while the top item shows a large title: its display mode is
// always, or automatic on a bar that prefers large titles), layoutSubviews (places the
// background; in the top row of kNavigationBarHeight, the back button on the left as tall as
// the row, the right buttons from the right edge and the title, semibold 17, in the middle; a
// large title, bold 34, in the area below at the leading margin, in place of the small one). _UIBarBackground and
// _UIButtonBarButton answer layoutSubviews and didMoveToWindow of their own; _UIButtonBarButton answers isBackButton. A
// bar button is made whole (back flag, title, image, custom view) before it enters the bar, so its first
// didMoveToWindow finds it as it stays.
#include "platform/runtime/Send.h"

Class UINavigationBarClass();
Class UIBarBackgroundClass();
Class UINavigationBarContentViewClass();
Class UIButtonBarButtonClass();

// The height of a navigation bar's row of buttons; the large title's area below it, the large
// title's point size and its leading margin.
inline constexpr double kNavigationBarHeight = 44;
inline constexpr double kNavigationBarLargeTitleHeight = 52;
inline constexpr double kLargeTitlePointSize = 34;
inline constexpr double kNavigationBarTitleMargin = 16;
