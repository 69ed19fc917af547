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
// delegate/setDelegate: (weak), _accessibility_triggerBackButton, layoutSubviews (places the
// background, the back button on the left, the right buttons from the right edge and the
// title in the middle). _UIBarBackground and _UIButtonBarButton answer layoutSubviews and
// didMoveToWindow of their own; _UIButtonBarButton answers isBackButton. A bar button is made
// whole (back flag, title, image, custom view) before it enters the bar, so its first
// didMoveToWindow finds it as it stays.
#include "platform/runtime/Send.h"

Class UINavigationBarClass();
Class UIBarBackgroundClass();
Class UINavigationBarContentViewClass();
Class UIButtonBarButtonClass();

// The height of a navigation bar; the content below starts there.
inline constexpr double kNavigationBarHeight = 44;
