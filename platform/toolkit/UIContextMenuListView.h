#pragma once
// _UIContextMenuListView: the visible list of a presented context menu, inside its container
// (_UIContextMenuContainerView). It owns its shadow and background views, the header or
// submenu title strip it shows, and one row (_UIContextMenuCell) per element.
//
// Its subviews, back to front: shadowView (a plain view casting the list's shadow),
// backgroundView (a UIVisualEffectView with rounded corners), rowsView (a plain view below the
// title strip, clipping the rows, top to bottom, that it holds), then for a titled menu a
// _UIContextMenuHeaderView holding the _UIContextMenuTitleView, or while a submenu is open a
// _UIContextMenuSubmenuTitleView with the submenu's title. The children of a submenu shown
// inline (UIMenuOptionsDisplayInline) are rows of their own.
//
// A list made shorter than its strip and rows (a menu taller than the room its window has)
// scrolls its rows under the strip: a vertical drag on it
// (_UIContextMenuScrollGestureRecognizer) moves them with the finger, between the first row at
// the top and the last at the bottom. A menu shown anew starts at its top.
//
// Messages (beyond UIView's): shadowView, backgroundView, rowsView, headerView,
// submenuTitleView (none when not shown), cells (NSArray of the rows), displayedMenu,
// _displayMenu:asSubmenu: void(id, bool) (shows that menu's rows, configuring the title strip
// it shows with setBackgroundMaterialGroupName:), sizeThatFits: (the width of a menu by the
// height of its strip and all its rows), scrollOffset/setScrollOffset: double (how far the
// rows are scrolled up, in points, kept between 0 and maximumScrollOffset), layoutSubviews.
#include "platform/runtime/Send.h"

Class UIContextMenuListViewClass();

inline constexpr double kContextMenuWidth = 250;
inline constexpr double kContextMenuRowHeight = 44;
inline constexpr double kContextMenuTitleHeight = 36;
inline constexpr double kContextMenuCornerRadius = 13;

// The material group of a menu's title strips, sent to them as they are configured.
inline constexpr const char* kContextMenuMaterialGroupName = "UIContextMenu";
