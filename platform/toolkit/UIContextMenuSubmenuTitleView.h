#pragma once
// _UIContextMenuSubmenuTitleView: the strip at the top of a context menu's list while a
// submenu is open, showing the submenu's title; a tap on it goes back to the parent menu. It
// owns its background and its label.
//
// Messages (beyond UIView's), the same as _UIContextMenuTitleView's, each its own: bgView,
// titleLabel, backgroundMaterialGroupName and setBackgroundMaterialGroupName: (sent by the menu
// as the submenu opens), layoutSubviews.
#include "platform/runtime/Send.h"

Class UIContextMenuSubmenuTitleViewClass();
