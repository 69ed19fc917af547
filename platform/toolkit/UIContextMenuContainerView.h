#pragma once
// _UIContextMenuContainerView: a presented context menu. It covers the whole window it is
// presented in and holds, back to front, its dimming UIVisualEffectView (blurring the window
// behind the menu) and the menu's _UIContextMenuListView, placed beside the rect the menu was
// presented from. The window holds the container while it is presented; the container holds
// the menus on show (the presented one and any submenus opened from it), the configuration it
// was made for and, weakly, the interaction that presented it.
//
// Touches: a touch that ends outside the list dismisses the menu; one that ends on the open
// submenu's title strip goes back to the parent menu. A row's _contextMenuCellTapped: opens the
// row's submenu in the list, or dismisses the menu and then sends performWithSender:target: to
// the row's action.
//
// Messages (beyond UIView's): listView, menu (the presented one), configuration, interaction,
// dismissMenu (sends contextMenuInteraction:willEndForConfiguration:animator: (no animator) to
// the interaction's delegate when it answers it, then leaves the window; once dismissed it does
// nothing), _contextMenuCellTapped:, layoutSubviews (the dimming view fills the container, the
// list is placed at the size it asks for), and, for the presentation (ContextMenuPresentation.h),
// _setInteraction:configuration: void(id, id), _setAnchorRect: void(CGRect) (window
// coordinates), _displayMenu: (shows a menu, a submenu when one is already shown),
// _displayParentMenu.
#include "platform/runtime/Send.h"

Class UIContextMenuContainerViewClass();

// The gap between the list and the rect it was presented from, and the list's least distance
// from the edges of the window's safe area (inside the status bar and the home indicator). A
// menu taller than that room is cut to it, and its rows scroll (UIContextMenuListView.h).
inline constexpr double kContextMenuMargin = 8;
